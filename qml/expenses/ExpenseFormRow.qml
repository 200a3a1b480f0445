import QtQuick
import QtQuick.Controls
import Vornix

// A tappable row of the expense form: its label, the chosen value and, when it opens something, an arrow.
ItemDelegate {
    id: row

    property string label
    property string value
    property string placeholder
    property bool opens: true

    implicitHeight: Metrics.grown(52)
    padding: 0
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: row.label + ": " + (row.value.length > 0 ? row.value : row.placeholder)

    background: Rectangle {
        color: row.down ? Theme.cardPressed : Theme.card
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.outlineVariant
        }
    }
    contentItem: Item {
        ElidedLabel {
            id: labelText
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width * 0.4)
            text: row.label
            font.pixelSize: Metrics.fontBody
            color: Theme.textOnSurfaceVariant
        }
        ElidedLabel {
            anchors.left: labelText.right
            anchors.leftMargin: 12
            anchors.right: arrow.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: row.value.length > 0 ? row.value : row.placeholder
            color: row.value.length > 0 ? Theme.textOnSurface : Theme.outline
            font.pixelSize: Metrics.fontBody
        }
        Image {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            source: "../../assets/images/next.png"
            sourceSize.height: 18
            width: row.opens ? 22 : 0
            visible: row.opens
            fillMode: Image.PreserveAspectFit
        }
    }
}
