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
    height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    // Without the style's shadow layer, which the software renderer leaves blank.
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
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 160
            Layout.minimumHeight: 96
            Layout.margins: 12
            TextArea {
                id: field
                objectName: "noteField"
                wrapMode: TextEdit.Wrap
                font.pixelSize: 16
                placeholderText: qsTr("Write your note")
                Accessible.name: qsTr("Note")
                leftPadding: 10
                rightPadding: 10
                topPadding: 10
                bottomPadding: 10
                background: Rectangle {
                    implicitHeight: 160
                    color: "white"
                    radius: 4
                    border.width: field.activeFocus ? 2 : 1
                    border.color: field.activeFocus ? AppConstants.BUTTON_GRADIENT : "#9CA3AF"
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 8
            spacing: 8
            Item {
                Layout.fillWidth: true
            }
            EmployeeButton {
                objectName: "noteCancel"
                Layout.preferredWidth: 100
                text: qsTr("Cancel")
                filled: false
                onClicked: popup.close()
            }
            PrimaryButton {
                objectName: "noteAdd"
                font.pixelSize: 15
                font.bold: true
                font.capitalization: Font.MixedCase
                Layout.preferredWidth: 100
                text: qsTr("Add")
                onClicked: popup.addClicked(field.text)
            }
        }
    }
}
