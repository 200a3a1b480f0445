pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// Reads, clears or changes the note of one time block; saving saves the whole day.
Popup {
    id: popup

    property TimesheetDayDetailPM pm: null
    property var selectedTime: null
    property alias note: noteTA.text
    property string noteTitle: qsTr("Block Note")
    readonly property PopupName accessibleName: PopupName {
        target: popup
        name: popup.noteTitle
    }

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

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 320, 520)
    height: Math.min(implicitHeight, parent ? parent.height - 16 : implicitHeight)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    background: Rectangle {
        color: Theme.card
        radius: 6
        border.color: Theme.outlineVariant
    }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Math.max(56, title.implicitHeight + 12)
            color: Theme.header
            Label {
                id: title
                objectName: "noteTitle"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: popup.noteTitle
                color: Theme.textOnHeader
                font.pixelSize: Metrics.bodyLarge
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            ToolButton {
                id: closeButton
                objectName: "noteClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                text: "\u2715"
                Material.foreground: Theme.textOnHeader
                Accessible.name: qsTr("Close")
                Accessible.role: Accessible.Button
                onClicked: popup.close()
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 140
            Layout.minimumHeight: 72
            Layout.margins: 12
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
                    border.width: noteTA.activeFocus ? 2 : 1
                    border.color: noteTA.activeFocus ? Theme.primary : Theme.outline
                }
            }
        }
        // At the bottom right; a row too wide for the popup (larger text) wraps, Save staying last.
        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 8
            spacing: 8
            layoutDirection: Qt.RightToLeft
            EmployeeButton {
                objectName: "noteSave"
                text: qsTr("Save")
                onClicked: popup.save()
            }
            AppButton {
                objectName: "noteClear"
                kind: "text"
                text: qsTr("Clear")
                onClicked: noteTA.text = ""
            }
            CancelButton {
                objectName: "noteCancel"
                onClicked: popup.close()
            }
        }
    }
}
