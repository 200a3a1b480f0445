import QtQuick
import Vornix

// A list row that acts as one button, drawn with plain items: a Material ItemDelegate costs a
// control, its ripple and its content and background items for every row created. Users put the
// row's look inside and read `down` for the pressed colour. Tab reaches it; Space or Return
// presses it; a screen reader presses it through its press action.
Item {
    id: row

    readonly property bool down: touch.pressed || keyDown
    property bool keyDown: false
    signal clicked()

    implicitHeight: Metrics.rowHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.focusable: true
    Accessible.onPressAction: row.clicked()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            row.keyDown = !event.isAutoRepeat;
            event.accepted = true;
        }
    }
    Keys.onReleased: event => {
        if (row.keyDown && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            row.keyDown = false;
            event.accepted = true;
            row.clicked();
        }
    }
    onActiveFocusChanged: if (!activeFocus) keyDown = false

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: row.clicked()
    }

    // Where the keyboard is, above the row's own look.
    Rectangle {
        z: 2
        anchors.fill: parent
        visible: row.activeFocus
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
    }
}
