pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// Takes the text of a note for the period's timesheet; Add hands it to the home screen.
DialogFrame {
    id: popup

    property alias note: field.text
    signal addClicked(string text)

    // Opens with the text the owner kept (empty for a new note).
    function openWith(text: string) {
        field.text = text;
        open();
        field.forceActiveFocus();
    }

    title: qsTr("Add Note")
    preferredWidth: Metrics.tablet ? 560 : 480
    // The text area scrolls its own text.
    scrollBody: false

    ScrollView {
        id: scroller
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: Metrics.tablet ? 220 : 160
        Layout.minimumHeight: 96
        Layout.margins: 12
        TextArea {
            id: field
            objectName: "noteField"
            wrapMode: TextEdit.Wrap
            font.pixelSize: Metrics.fontLarge
            placeholderText: qsTr("Write your note")
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTr("Note")
            Accessible.multiLine: true
            leftPadding: 10
            rightPadding: 10
            topPadding: 10
            bottomPadding: 10
            background: Rectangle {
                implicitHeight: 160
                color: Theme.card
                radius: 4
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? Theme.primary : Theme.outline
            }
        }
    }

    buttons: [
        CancelButton {
            objectName: "noteCancel"
            onClicked: popup.close()
        },
        PrimaryButton {
            objectName: "noteAdd"
            text: qsTr("Add")
            onClicked: popup.addClicked(field.text)
        }
    ]
}
