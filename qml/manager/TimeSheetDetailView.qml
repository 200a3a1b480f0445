pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The review of one timesheet, one panel at a time, with approve, reject and the manager's note.
ViewBase {
    id: view
    objectName: "timesheetDetailView"

    readonly property TimeSheetDetailViewLogic pm: presenter as TimeSheetDetailViewLogic
    readonly property bool wide: width >= 768

    title: pm ? pm.timesheetDetailTitle : qsTr("Timesheet Details")
    showBackButton: true
    state: pm ? pm.viewState : "default"
    states: [
        State { name: "default" },
        State { name: "showTimesheet" },
        State { name: "showDetail" },
        State { name: "showNotes" },
        State { name: "showExpense" },
        State { name: "showAttachmentList" },
        State { name: "showPhoto" }
    ]
    background: Rectangle { color: Theme.ground }

    function openRejectReason() {
        const popup = rejectComponent.createObject(Overlay.overlay, { owner: view.pm });
        popup.open();
    }
    function doCreateNewNote() {
        view.pm.doCreateNewNote();
        noteView.openWith(view.pm.noteDraft);
    }

    Component {
        id: rejectComponent
        RejectReasonView {}
    }

    ColumnLayout {
        width: view.wide ? Metrics.columnWidth(parent.width, Metrics.readableWidth) : parent.width
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        ReviewHeader {
            Layout.fillWidth: true
            pm: view.pm
            visible: view.state !== "default"
        }

        ReviewOverviewPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.state === "showTimesheet"
            pm: view.pm
        }
        ReviewDayPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.state === "showDetail"
            pm: view.pm
        }
        ReviewNotesPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.state === "showNotes"
            pm: view.pm
        }
        ReviewExpensesPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.state === "showExpense" || view.state === "showAttachmentList"
            pm: view.pm
            showAttachments: view.state === "showAttachmentList"
        }
        ReviewPhotoPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.state === "showPhoto"
            pm: view.pm
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.state === "default"
        }

        Rectangle {
            objectName: "reviewActions"
            Layout.fillWidth: true
            visible: view.state === "showTimesheet" || view.state === "showNotes"
            implicitHeight: actions.implicitHeight + 16
            color: Theme.card
            Rectangle { width: parent.width; height: 1; color: Theme.divider }

            RowLayout {
                id: actions
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8
                EmployeeButton {
                    objectName: "addNoteButton"
                    // Three side by side on a phone: room for the words, not the padding.
                    leftPadding: 8
                    rightPadding: 8
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    filled: false
                    text: qsTr("Add Note")
                    onClicked: view.doCreateNewNote()
                }
                EmployeeButton {
                    objectName: "reviewRejectBtn"
                    destructive: true
                    leftPadding: 8
                    rightPadding: 8
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    visible: view.state === "showTimesheet" && view.pm !== null && view.pm.canDecide
                    filled: false
                    text: qsTr("Reject")
                    onClicked: view.openRejectReason()
                }
                EmployeeButton {
                    objectName: "reviewApproveBtn"
                    leftPadding: 8
                    rightPadding: 8
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    visible: view.state === "showTimesheet" && view.pm !== null && view.pm.canDecide
                    text: qsTr("Approve")
                    onClicked: view.pm.getNotifications()
                }
            }
        }
    }

    AddNoteView {
        id: noteView
        objectName: "addNotePopup"
        parent: Overlay.overlay
        onAddClicked: text => {
            if (!view.pm || view.pm.noteIsBlank(text))
                return;
            noteView.close();
            view.pm.doAddNote(text);
        }
    }
}
