import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vornix

// The window shows its splash at once; the shell (action bar, view stack, alerts) is built by
// the start-up code right after the first frame, under the splash, so the start does not wait.
ApplicationWindow {
    id: window

    width: 360
    height: 640
    visible: true
    title: AppConstants.COMPANY_NAME
    Material.accent: AppConstants.BUTTON_GRADIENT
    Material.primary: AppConstants.BASE_BG_COLOR

    Loader {
        id: shell
        objectName: "shell"
        anchors.fill: parent
        active: false
        sourceComponent: AppShell {}
    }

    SplashOverlay {
        anchors.fill: parent
    }
}
