import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// A row of the expense form holding its label and one or more text fields.
Rectangle {
    id: row

    property string label
    default property alias fields: line.data

    implicitHeight: Math.max(60, line.implicitHeight + 12)
    color: Theme.card

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8
        // One width for the labels of every row where it fits, so the fields line up.
        ElidedLabel {
            Layout.preferredWidth: Math.min(Math.max(Math.round(100 * Metrics.scale), implicitWidth), row.width * 0.4)
            text: row.label
            font.pixelSize: Metrics.fontBody
            color: Theme.textOnSurfaceVariant
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.outlineVariant
    }
}
