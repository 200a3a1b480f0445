import QtQuick
import QtQuick.Controls
import Vornix

// A 48 px round button that shows one icon (an image or a glyph) and is named for screen readers
// by `name`: app-bar actions, a dialog's close control, a row's delete.
ToolButton {
    id: button

    // A chevron ("left", "right", "up", "down"), an image, or a glyph.
    property string chevron
    property url source
    property string glyph
    property string name
    property bool destructive: false
    property bool mirrorIcon: false
    readonly property color iconColor: !enabled ? Theme.outline : destructive ? Theme.error : tint
    property color tint: Theme.textOnSurfaceVariant

    implicitWidth: Metrics.touchTarget
    implicitHeight: Metrics.touchTarget
    padding: 0
    Accessible.role: Accessible.Button
    Accessible.name: name

    background: Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: button.down ? Theme.pressedLayer : "transparent"
    }
    contentItem: Item {
        Chevron {
            anchors.centerIn: parent
            visible: button.chevron !== ""
            direction: button.chevron
            color: button.iconColor
        }
        Image {
            anchors.centerIn: parent
            visible: button.source.toString() !== ""
            source: button.source
            mirror: button.mirrorIcon
            fillMode: Image.Pad
            opacity: button.enabled ? 1 : 0.38
        }
        Label {
            anchors.centerIn: parent
            visible: button.chevron === "" && button.source.toString() === ""
            text: button.glyph
            color: button.iconColor
            font.pixelSize: Metrics.titleLarge
            Accessible.ignored: true
        }
    }
}
