import QtQuick
import QtQuick.Controls
import Vornix

// The expenses of the reviewed timesheet, read-only, and the attachments of the expense touched.
Item {
    id: panel

    property TimeSheetDetailViewLogic pm: null
    property bool showAttachments: false

    ExpenseListView {
        objectName: "reviewExpenseList"
        anchors.fill: parent
        visible: !panel.showAttachments
        expenseData: panel.pm ? panel.pm.expenseModel : null
        headerTimePeriod: panel.pm ? panel.pm.headerTimePeriod : ""
        onExpenseEvent: (type, data) => {
            if (type === "editExpense" && panel.pm)
                panel.pm.editExpense(data[0]);
        }
    }
    AttachmentListView {
        objectName: "reviewAttachmentList"
        anchors.fill: parent
        visible: panel.showAttachments
        attachmentList: panel.pm ? panel.pm.attachmentModel : null
        onAttachmentEvent: (type, data) => {
            if (type === "loadAttachment" && panel.pm)
                panel.pm.loadAttachment(data);
        }
    }
}
