import QtQuick
import Vornix

// A tick box drawn with plain items, for rows made by the hundred (a Material CheckBox builds its
// indicator, ripple and label for each). 48 px square to touch; Tab reaches it and Space ticks it.
// It shows `checked` as its owner binds it and only asks for the other state (toggled), so the
// binding stays.
Item {
    id: box

    property bool checked: false
    signal toggled(bool wanted)

    implicitWidth: Metrics.touchTarget
    implicitHeight: Metrics.touchTarget
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: box.checked
    Accessible.focusable: true
    Accessible.onToggleAction: box.toggle()
    Accessible.onPressAction: box.toggle()

    function toggle() {
        box.toggled(!box.checked);
    }

    Keys.onSpacePressed: event => {
        if (!event.isAutoRepeat)
            box.toggle();
    }

    MouseArea {
        anchors.fill: parent
        onClicked: box.toggle()
    }

    Rectangle {
        anchors.centerIn: parent
        width: 20
        height: 20
        radius: 3
        color: box.checked ? Theme.primary : Theme.card
        border.width: box.activeFocus ? 3 : 2
        border.color: box.checked || box.activeFocus ? Theme.primary : Theme.outline

        Text {
            anchors.centerIn: parent
            visible: box.checked
            text: "\u2713"
            color: Theme.textOnPrimary
            font.pixelSize: Metrics.bodyLarge
            font.bold: true
        }
    }
}
