import QtQuick
import Vornix

// The splash screen, stretched to the window and shown for at least 1500 ms.
Rectangle {
    id: splash

    color: Theme.surface
    z: 1000

    Image {
        anchors.fill: parent
        // Decoded at the window's size, and let go once the splash is gone: the 960x1600 picture
        // held 6 MiB for the app's whole life. Kept out of the picture cache, which would hold it
        // (a window's worth of pixels) long after the splash has gone.
        source: splash.visible ? AppConstants.SPLASH_SCREEN_960 : ""
        cache: false
        sourceSize: Qt.size(Math.ceil(splash.width * Screen.devicePixelRatio), Math.ceil(splash.height * Screen.devicePixelRatio))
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
