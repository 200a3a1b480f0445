import QtQuick
import Vornix

// The splash screen, stretched to the window and shown for at least 1500 ms.
Rectangle {
    id: splash

    color: Theme.surface
    z: 1000

    Image {
        anchors.fill: parent
        source: AppConstants.SPLASH_SCREEN_960
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    MouseArea {
        anchors.fill: parent
    }
    Timer {
        interval: 1500
        running: true
        onTriggered: splash.visible = false
    }
}
