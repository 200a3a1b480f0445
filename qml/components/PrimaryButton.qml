import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vornix

// The app's filled button; it draws its own fill so every renderer shows it.
Button {
    id: button

    property color fillColor: AppConstants.BUTTON_GRADIENT

    implicitHeight: 48
    Material.foreground: "white"
    Accessible.name: text
    background: Rectangle {
        implicitWidth: 88
        implicitHeight: 48
        radius: 4
        color: button.down ? Qt.darker(button.fillColor, 1.25) : button.fillColor
        opacity: button.enabled ? 1 : 0.5
    }
}
