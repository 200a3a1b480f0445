pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// Takes the text of a note for the period's timesheet; Add hands it to the home screen.
Popup {
    id: popup

    property alias note: field.text
    signal addClicked(string text)

    function openEmpty() {
        field.text = "";
        open();
        field.forceActiveFocus();
    }

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 320, 480)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    background: Rectangle {
        color: "white"
        radius: 6
        border.color: "#D1D5DB"
    }

    contentItem: ColumnLayout {
        spacing: 0

        TitleWindow {
            Layout.fillWidth: true
            title: qsTr("Add Note")
            onCloseClicked: popup.close()
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            Layout.margins: 12
            TextArea {
                id: field
                objectName: "noteField"
                wrapMode: TextEdit.Wrap
                placeholderText: qsTr("Write your note")
                Accessible.name: qsTr("Note")
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 8
            spacing: 8
            EmployeeButton {
                objectName: "noteCancel"
                text: qsTr("Cancel")
                filled: false
                onClicked: popup.close()
            }
            EmployeeButton {
                objectName: "noteAdd"
                text: qsTr("Add")
                onClicked: popup.addClicked(field.text)
            }
        }
    }
}
