import QtQuick
import QtQuick.Controls
import Vornix

// One figure of the overview with its label under it.
Rectangle {
    id: total

    property string label
    property string value

    implicitHeight: Math.max(64, figures.implicitHeight + 8)
    color: Theme.card
    Accessible.name: total.label + " " + total.value
    Accessible.role: Accessible.StaticText

    // A figure too wide for its third of the row takes a smaller style; a label wraps between words.
    Column {
        id: figures
        anchors.centerIn: parent
        width: parent.width - 8
        ElidedLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: total.value
            font.pixelSize: Metrics.titleLarge
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Metrics.titleSmall
            font.bold: true
            color: Theme.textOnSurface
            Accessible.ignored: true
        }
        WrappedLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: total.label
            font.pixelSize: Metrics.bodySmall
            color: Theme.textOnSurfaceVariant
            Accessible.ignored: true
        }
    }
}
