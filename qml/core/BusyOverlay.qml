import QtQuick
import Vornix
import QtQuick.Controls

// The busy indicator. While a request is out nothing beneath it takes a press or a wheel: at once by
// a blocker that draws nothing, and once the request has taken a while also by a modal popup with
// its scrim and spinner. A quick answer neither flashes a spinner nor spends a frame (a
// whole-window repaint) on a popup that shows nothing; an answer that lands while such a frame is
// drawn waits for it.
Item {
    id: busy
    anchors.fill: parent

    // The scrim and spinner are in sight.
    property bool shown: false

    // Changes no item, so it costs no frame.
    InputBlocker {
        objectName: "busyBlocker"
        active: App.busy
    }
    Timer {
        interval: 300
        running: App.busy && !busy.shown
        onTriggered: busy.shown = true
    }
    // Put away once the handler that closed it has returned: a request sent at once from an answer
    // keeps it in sight rather than hiding and showing it again.
    function settle() {
        if (!App.busy)
            busy.shown = false;
    }
    Connections {
        target: App
        function onBusyChanged() {
            if (!App.busy)
                Qt.callLater(busy.settle);
        }
    }

    Popup {
        id: popup
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: busy.shown
        enter: null
        exit: null
        readonly property PopupName accessibleName: PopupName {
            target: popup
            name: qsTr("Working")
        }
        background: Item {}
        Overlay.modal: Rectangle {
            color: Theme.scrim
        }

        BusyIndicator {
            running: popup.visible
            implicitWidth: 64
            implicitHeight: 64
            Accessible.role: Accessible.Animation
            Accessible.name: qsTr("Working")
        }
    }
}
