import QtQuick
import QtQuick.Controls
import Vornix

// A button of the employee screens that draws its own fill, so every renderer shows it.
Button {
    id: button

    // Filled buttons carry the brand colour; plain ones are outlined.
    property bool filled: true
    property color fillColor: AppConstants.BUTTON_GRADIENT

    implicitHeight: 48
    Accessible.name: text

    background: Rectangle {
        implicitWidth: 88
        implicitHeight: 40
        y: (button.height - height) / 2
        height: 40
        radius: 4
        color: !button.enabled ? "#D1D5DB" : button.filled ? (button.down ? Qt.darker(button.fillColor, 1.2) : button.fillColor)
                                                          : (button.down ? "#F3F4F6" : "white")
        border.width: button.filled ? 0 : 1
        border.color: "#9CA3AF"
    }
    contentItem: Label {
        text: button.text
        font.pixelSize: 15
        font.bold: true
        color: !button.enabled ? "#6B7280" : button.filled ? "white" : AppConstants.BUTTON_GRADIENT
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
