import QtQuick
import Vornix

// A chevron drawn in a colour role (the images cannot follow the dark scheme): pointing right by
// default, or left, up or down.
Item {
    id: chevron

    property string direction: "right"
    property color color: Theme.textOnSurfaceVariant
    property real size: 24

    implicitWidth: size
    implicitHeight: size
    rotation: direction === "left" ? 180 : direction === "down" ? 90 : direction === "up" ? -90 : 0

    Repeater {
        model: [45, -45]
        Rectangle {
            required property int modelData
            width: chevron.size * 0.42
            height: 2
            radius: 1
            color: chevron.color
            antialiasing: true
            // Both bars end at the tip, right of the centre by half the chevron's depth.
            x: chevron.size * 0.65 - width
            y: chevron.size / 2 - 1
            transformOrigin: Item.Right
            rotation: modelData
        }
    }
}
