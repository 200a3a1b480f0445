pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The reason for a rejection; Reject hands the text, exactly as typed, to the owner's
// rejectSelectedTimesheets. Cancel, the close control and Escape only close.
DialogFrame {
    id: popup
    objectName: "rejectReasonPopup"

    // The manager list or the review screen.
    property QtObject owner: null

    title: qsTr("Reject Timesheet")
    preferredWidth: 480
    // The text area scrolls its own text.
    scrollBody: false
    // The popup is made anew each time: it starts from what the owner kept of the last try.
    onOpened: {
        if (popup.owner && popup.owner.reasonDraft !== undefined)
            rejectReason.text = popup.owner.reasonDraft;
        rejectReason.forceActiveFocus();
    }
    onClosed: popup.destroy()

    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        text: qsTr("Tell the employee why. They will read this reason.")
        wrapMode: Text.Wrap
        color: Theme.textOnSurfaceVariant
        font.pixelSize: Metrics.bodyMedium
    }
    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 140
        Layout.minimumHeight: 88
        Layout.margins: 12
        Layout.leftMargin: 24
        Layout.rightMargin: 24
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

    buttons: [
        CancelButton {
            objectName: "btnCancel"
            onClicked: popup.close()
        },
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
    ]
}
