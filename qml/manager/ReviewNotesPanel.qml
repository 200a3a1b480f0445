pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// The timesheet's notes, oldest first.
ListView {
    id: panel
    objectName: "reviewNotes"

    property TimeSheetDetailViewLogic pm: null

    clip: true
    model: pm ? pm.notes : null
    ScrollBar.vertical: ScrollBar {}
    delegate: Rectangle {
        id: row
        required property var record
        width: panel.width
        implicitHeight: column.implicitHeight + 16
        color: Theme.card
        ReviewNoteRow {
            id: note
            record: row.record
        }
        Column {
            id: column
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 2
            Row {
                width: parent.width
                spacing: 8
                Label {
                    objectName: "noteUser"
                    text: note.userName
                    font.bold: true
                    width: Math.min(implicitWidth, parent.width - when.width - 8)
                    elide: Text.ElideRight
                }
                Label {
                    id: when
                    text: note.userDate + "  " + note.userTime
                    color: Theme.textOnSurfaceVariant
                    font.pixelSize: Metrics.bodySmall
                }
            }
            Label {
                objectName: "noteText"
                width: parent.width
                text: note.userText
                wrapMode: Text.Wrap
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }
    EmptyState {
        objectName: "notesEmpty"
        anchors.centerIn: parent
        width: parent.width - 2 * Metrics.margin
        visible: panel.count === 0
        title: panel.pm ? panel.pm.notesEmptyTitle : ""
        hint: panel.pm ? panel.pm.notesEmptyHint : ""
    }
}
