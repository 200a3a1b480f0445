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

    implicitHeight: column.implicitHeight + 2 * Metrics.gap + 4
    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("%1, %2: %3").arg(row.user).arg(noteWhen.text).arg(row.text)

    Column {
        id: column
        x: Metrics.margin
        y: Metrics.gap + 2
        width: parent.width - 2 * Metrics.margin
        spacing: 2

        // The author, and when beside it where both fit, under it otherwise.
        Flow {
            width: parent.width
            spacing: 8
            ElidedLabel {
                id: noteUser
                objectName: "noteUser"
                text: row.user
                font.bold: true
                font.pixelSize: Metrics.fontBody
                width: Math.min(implicitWidth, parent.width)
            }
            Label {
                id: noteWhen
                objectName: "noteWhen"
                text: row.pm ? row.pm.noteDate(row.date) + "  " + row.pm.noteTime(row.date) : row.date
                color: Theme.textOnSurfaceVariant
                font.pixelSize: Metrics.fontCaption
                // On the author's line, on the author's baseline.
                topPadding: y === noteUser.y ? Math.max(0, noteUser.baselineOffset - whenMetrics.ascent) : 0
                FontMetrics {
                    id: whenMetrics
                    font: noteWhen.font
                }
            }
        }
        Label {
            objectName: "noteText"
            width: parent.width
            text: row.text
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Metrics.fontBody
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
