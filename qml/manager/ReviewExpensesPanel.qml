import QtQuick
import QtQuick.Controls
import Vornix

// The expenses of the reviewed timesheet, read-only, and the attachments of the expense touched.
Item {
    id: panel

    property TimeSheetDetailViewLogic pm: null
    property bool showAttachments: false

    Loader {
        id: expenses
        objectName: "reviewExpenseList"
        anchors.fill: parent
        visible: !panel.showAttachments
        source: App.viewSource("ExpenseListView")
    }
    Loader {
        id: attachments
        objectName: "reviewAttachmentList"
        anchors.fill: parent
        visible: panel.showAttachments
        source: App.viewSource("AttachmentListView")
    }
}
