import QtQuick
import QtQuick.Controls
import Vornix

// One figure of the overview with its label under it.
Rectangle {
    id: total

    property string label
    property string value

    implicitHeight: 64
    color: Theme.card
    Accessible.name: total.label + " " + total.value
    Accessible.role: Accessible.StaticText

    Column {
        anchors.centerIn: parent
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: total.value
            font.pixelSize: Metrics.titleLarge
            font.bold: true
            color: Theme.textOnSurface
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: total.label
            font.pixelSize: Metrics.bodySmall
            color: Theme.textOnSurfaceVariant
        }
    }
}
