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
    // The style's controls (fields, check boxes, switches) follow the colour roles.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary
    Material.primary: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.textOnSurface
    color: Theme.surface

    Loader {
        id: shell
        objectName: "shell"
        anchors.fill: parent
        active: false
        // By its file, not inline: the shell's types and the modules they import are then loaded
        // when it is made, after the splash's first frame, not before it.
        source: active ? Qt.resolvedUrl("AppShell.qml") : ""
    }

    SplashOverlay {
        anchors.fill: parent
    }
}
