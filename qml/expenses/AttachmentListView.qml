import QtQuick
import QtQuick.Controls
import Vornix

// The attachments of one expense.
//
// Interface (kept stable; the expense form and the manager's review both host it):
//   attachmentList   a model of attachment records: an ElementListModel whose child names include
//                    expenseAttachmentId, link, originalName, dateUploadedFormatted
//                    (EmployeeExpensePM.attachmentModel, or ExpenseRecords::attachmentModel in C++)
//   canEdit          offers the add control and the rows' delete controls (default false)
//   canAddAttachment the add control is shown (with canEdit); the photo road sets it when a source exists
// Raises attachmentEvent(type, data), never bubbling, with the EmployeeEvent type texts:
//   "addAttachment"     null     (the add control)
//   "loadAttachment"    record   (a row's body tapped)
//   "deleteAttachment"  record   (after the "Confirmation" question was answered OK)
Item {
    id: list
    objectName: "attachmentListView"

    property var attachmentList: null
    property bool canEdit: false
    property bool canAddAttachment: true
    readonly property real columnWidth: Math.min(width, 720)
    property var pendingDelete: null

    signal attachmentEvent(string type, var data)

    function createNewAttachment() {
        list.attachmentEvent("addAttachment", null);
    }
    function loadAttachment(record) {
        list.attachmentEvent("loadAttachment", record);
    }
    function doConfirmToDeleteAttachment(record) {
        list.pendingDelete = record;
        App.alert.show(qsTr("Are you sure you want to delete this attachment? Once deleted, the uploaded file will be removed from the system."),
                       qsTr("Confirmation"), function () { list.doDeleteAttachment(); });
    }
    function doDeleteAttachment() {
        if (list.pendingDelete !== null)
            list.attachmentEvent("deleteAttachment", list.pendingDelete);
        list.pendingDelete = null;
    }

    Column {
        id: top
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: list.columnWidth
        Item {
            visible: list.canEdit && list.canAddAttachment
            width: parent.width
            height: visible ? 64 : 0
            EmployeeButton {
                objectName: "addAttachmentButton"
                anchors.centerIn: parent
                width: parent.width - 24
                text: qsTr("Add a Picture")
                Accessible.role: Accessible.Button
                onClicked: list.createNewAttachment()
            }
        }
        Item {
            objectName: "noAttachmentMessage"
            visible: !list.attachmentList || list.attachmentList.count === 0
            width: parent.width
            implicitHeight: noAttachment.implicitHeight + 2 * Metrics.margin
            EmptyState {
                id: noAttachment
                x: Metrics.margin
                y: Metrics.margin
                width: parent.width - 2 * Metrics.margin
                title: ExpenseFormat.attachmentsEmptyTitle()
                hint: ExpenseFormat.attachmentsEmptyHint(list.canEdit && list.canAddAttachment)
            }
        }
    }

    ListView {
        id: rows
        objectName: "attachmentRows"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: list.columnWidth
        clip: true
        model: list.attachmentList
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        delegate: AttachmentRow {
            id: attachmentRow
            width: rows.width
            canEdit: list.canEdit
            onClicked: list.loadAttachment(attachmentRow.record)
            onDeleteTapped: list.doConfirmToDeleteAttachment(attachmentRow.record)
        }
    }
}
