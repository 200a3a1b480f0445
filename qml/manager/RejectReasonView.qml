pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The reason for a rejection; OK hands the text, exactly as typed, to the owner's rejectSelectedTimesheets.
Popup {
    id: popup
    objectName: "rejectReasonPopup"
    readonly property PopupName accessibleName: PopupName {
        target: popup
        name: qsTr("Reject Timesheet")
    }

    // The manager list or the review screen.
    property QtObject owner: null

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 320, 480)
    height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    // The popup is made anew each time: it starts from what the owner kept of the last try.
    onOpened: {
        if (popup.owner && popup.owner.reasonDraft !== undefined)
            rejectReason.text = popup.owner.reasonDraft;
        rejectReason.forceActiveFocus();
    }
    onClosed: popup.destroy()
    background: Rectangle {
        color: Theme.card
        radius: 6
        border.color: Theme.outlineVariant
    }

    contentItem: ColumnLayout {
        spacing: 0

        TitleWindow {
            Layout.fillWidth: true
            title: qsTr("Reject Timesheet")
            onCloseClicked: popup.close()
        }
        Label {
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.bottomMargin: 0
            text: qsTr("Tell the employee why. They will read this reason.")
            wrapMode: Text.Wrap
            color: Theme.textOnSurfaceVariant
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 140
            Layout.minimumHeight: 88
            Layout.margins: 12
            TextArea {
                id: rejectReason
                objectName: "rejectReason"
                wrapMode: TextEdit.Wrap
                font.pixelSize: Metrics.bodyLarge
                placeholderText: qsTr("Reason for the rejection")
                Accessible.name: qsTr("Reason for the rejection")
                Accessible.role: Accessible.EditableText
                leftPadding: 10
                rightPadding: 10
                topPadding: 10
                bottomPadding: 10
                background: Rectangle {
                    implicitHeight: 140
                    color: Theme.card
                    radius: 4
                    border.width: rejectReason.activeFocus ? 2 : 1
                    border.color: rejectReason.activeFocus ? Theme.primary : Theme.outline
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 8
            spacing: 8
            Item { Layout.fillWidth: true }
            CancelButton {
                objectName: "btnCancel"
                onClicked: popup.close()
            }
            AppButton {
                objectName: "btnOK"
                destructive: true
                text: qsTr("Reject")
                onClicked: {
                    if (popup.owner)
                        popup.owner.rejectSelectedTimesheets(rejectReason.text);
                    popup.close();
                }
            }
        }
    }
}
