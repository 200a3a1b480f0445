pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The timesheet's notes; the home keeps the control that adds one in sight below them.
Rectangle {
    id: panel
    objectName: "notesPanel"

    property MainEmployeePM pm: null
    // False when the page around it scrolls: the list then takes the height of all its notes.
    property bool scrolls: true

    implicitHeight: Math.max(notes.contentHeight, notes.count === 0 ? Math.max(96, notesEmpty.implicitHeight + 2 * Metrics.margin) : 0)
    color: Theme.card

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: notes
            objectName: "notesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            interactive: panel.scrolls
            clip: true
            model: panel.pm ? panel.pm.timesheetNotes : null
            ScrollBar.vertical: ScrollBar { visible: panel.scrolls }
            delegate: TimesheetNoteRow {
                width: notes.width
                pm: panel.pm
            }
            EmptyState {
                id: notesEmpty
                objectName: "notesEmpty"
                anchors.centerIn: parent
                width: parent.width - 2 * Metrics.margin
                visible: notes.count === 0
                title: panel.pm ? panel.pm.notesEmptyTitle : ""
                hint: panel.pm ? panel.pm.notesEmptyHint : ""
            }
        }
    }
}
