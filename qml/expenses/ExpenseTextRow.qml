import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// A row of the expense form holding its label and one or more text fields.
Rectangle {
    id: row

    property string label
    default property alias fields: line.data

    implicitHeight: 60
    color: Theme.card

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8
        Label {
            // One width for every row, growing with the type (tablet, larger text); never narrower
            // than the label itself, so it is not cut.
            Layout.preferredWidth: Math.round(100 * Metrics.scale)
            Layout.minimumWidth: implicitWidth
            text: row.label
            font.pixelSize: Metrics.fontBody
            color: Theme.textOnSurfaceVariant
            elide: Text.ElideRight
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
