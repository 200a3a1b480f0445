pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The timesheet's notes and the control that adds one.
Rectangle {
    id: panel
    objectName: "notesPanel"

    property MainEmployeePM pm: null
    signal addNoteClicked()

    color: "white"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: notes
            objectName: "notesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: panel.pm ? panel.pm.timesheetNotes : null
            delegate: TimesheetNoteRow {
                width: notes.width
                pm: panel.pm
            }
            Label {
                anchors.centerIn: parent
                visible: notes.count === 0
                text: qsTr("No notes yet")
                color: "#6B7280"
            }
        }
        EmployeeButton {
            objectName: "addNoteButton"
            Layout.fillWidth: true
            Layout.margins: 12
            enabled: panel.pm !== null && !panel.pm.showPlusIcon
            text: qsTr("Add Note")
            onClicked: panel.addNoteClicked()
        }
    }
}
