pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// One note of the timesheet: its author, when it was written, and its text.
Item {
    id: row

    required property string user
    required property string text
    required property string date
    // Writes the sent date and time in the screen's formats.
    property MainEmployeePM pm: null

    implicitHeight: column.implicitHeight + 16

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
                text: row.user
                font.bold: true
                width: Math.min(implicitWidth, parent.width - noteWhen.width - 8)
                elide: Text.ElideRight
            }
            Label {
                id: noteWhen
                objectName: "noteWhen"
                text: row.pm ? row.pm.noteDate(row.date) + "  " + row.pm.noteTime(row.date) : row.date
                color: "#6B7280"
                font.pixelSize: 12
            }
        }
        Label {
            objectName: "noteText"
            width: parent.width
            text: row.text
            wrapMode: Text.Wrap
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#E5E7EB"
    }
}
