import QtQuick
import Vornix

// A note: a sheet with lines of writing, filled when there is a note and outlined when there is
// none. Unlike a pencil it does not read as "edit".
Item {
    id: icon

    property bool filled: false
    property color color: Theme.textOnSurfaceVariant
    property real size: 24

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        id: sheet
        anchors.centerIn: parent
        width: icon.size * 0.7
        height: icon.size * 0.8
        radius: 2
        color: icon.filled ? icon.color : "transparent"
        border.width: 2
        border.color: icon.color

        Column {
            anchors.centerIn: parent
            spacing: sheet.height * 0.14
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    width: sheet.width * (index === 2 ? 0.35 : 0.55)
                    height: 2
                    color: icon.filled ? Theme.surface : icon.color
                }
            }
        }
    }
}
