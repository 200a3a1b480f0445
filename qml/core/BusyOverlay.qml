import QtQuick
import Vornix
import QtQuick.Controls

// The busy indicator: a modal popup that takes every input while a request is out.
Popup {
    id: busy
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: App.busy
    readonly property PopupName accessibleName: PopupName {
        target: busy
        name: qsTr("Working")
    }
    background: Item {}
    Overlay.modal: Rectangle { color: Theme.scrim }

    BusyIndicator {
        running: true
        implicitWidth: 64
        implicitHeight: 64
        Accessible.role: Accessible.Animation
        Accessible.name: qsTr("Working")
    }
}
