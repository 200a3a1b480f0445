pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// Reads, clears or changes the note of one time block; saving saves the whole day. Cancel, the
// close control and Escape leave the block as it was.
DialogFrame {
    id: popup

    property TimesheetDayDetailPM pm: null
    property var selectedTime: null
    property alias note: noteTA.text
    property string noteTitle: qsTr("Block Note")

    onSelectedTimeChanged: {
        noteTA.text = "";
        if (!popup.selectedTime || !popup.pm)
            return;
        popup.noteTitle = popup.pm.noteTitleFor(popup.selectedTime, popup.noteTitle);
        noteTA.text = popup.pm.noteOf(popup.selectedTime);
    }

    function save() {
        if (popup.pm && popup.selectedTime)
            popup.pm.saveNote(popup.selectedTime, noteTA.text);
        popup.close();
    }

    title: popup.noteTitle
    titleName: "noteTitle"
    closeName: "noteClose"
    preferredWidth: 520
    // The text area scrolls its own text.
    scrollBody: false

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 140
        Layout.minimumHeight: 72
        Layout.margins: 12
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        TextArea {
            id: noteTA
            objectName: "noteTA"
            wrapMode: TextEdit.Wrap
            font.pixelSize: Metrics.bodyLarge
            Accessible.name: qsTr("Block note")
            Accessible.role: Accessible.EditableText
            leftPadding: 10
            rightPadding: 10
            topPadding: 10
            bottomPadding: 10
            // The style's placeholder keeps to one line; this one wraps with larger text.
            Label {
                x: noteTA.leftPadding
                y: noteTA.topPadding
                width: noteTA.width - noteTA.leftPadding - noteTA.rightPadding
                visible: noteTA.length === 0 && noteTA.preeditText.length === 0
                text: qsTr("Note for this block of time")
                font: noteTA.font
                color: Theme.outline
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
            background: Rectangle {
                implicitHeight: 120
                radius: 4
                color: Theme.card
                border.width: noteTA.activeFocus ? 2 : 1
                border.color: noteTA.activeFocus ? Theme.primary : Theme.outline
            }
        }
    }

    buttons: [
        AppButton {
            objectName: "noteClear"
            kind: "text"
            text: qsTr("Clear")
            onClicked: noteTA.text = ""
        },
        CancelButton {
            objectName: "noteCancel"
            onClicked: popup.close()
        },
        PrimaryButton {
            objectName: "noteSave"
            text: qsTr("Save")
            onClicked: popup.save()
        }
    ]
}
