import QtQuick
import Vornix
import QtQuick.Controls

// The busy indicator: a modal popup that takes every input while a request is out. It takes the
// input at once but shows its scrim and spinner only once a request has taken a while: a quick
// answer neither flashes a spinner nor spends frames (a whole-window repaint each) on the way to
// the screen it opens.
Popup {
    id: busy
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    // Follows App.busy once the handler that changed it has returned: the request it guards goes
    // out first, and a request sent at once from an answer keeps it open rather than closing and
    // opening it again (each a popup transition and a frame).
    visible: false
    function followBusy() {
        busy.visible = App.busy;
    }
    Connections {
        target: App
        function onBusyChanged() {
            Qt.callLater(busy.followBusy);
        }
    }
    Component.onCompleted: busy.followBusy()
    enter: null
    exit: null
    readonly property PopupName accessibleName: PopupName {
        target: busy
        name: qsTr("Working")
    }
    // The scrim and spinner are in sight.
    property bool shown: false
    onVisibleChanged: if (!visible) shown = false
    Timer {
        interval: 300
        running: busy.visible && !busy.shown
        onTriggered: busy.shown = true
    }
    background: Item {}
    Overlay.modal: Rectangle {
        color: Theme.scrim
        opacity: busy.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    BusyIndicator {
        running: busy.shown
        visible: busy.shown
        implicitWidth: 64
        implicitHeight: 64
        Accessible.role: Accessible.Animation
        Accessible.name: qsTr("Working")
    }
}
