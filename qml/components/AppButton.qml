import QtQuick
import QtQuick.Controls
import Vornix

// The app's one button: filled (the main action), outlined, or flat (a text link), always in the
// case its text is written in, at least 48 px high, drawing its own fill so every renderer shows it.
Button {
    id: button

    // "filled", "outlined" or "flat".
    property string kind: "filled"
    property color fillColor: AppConstants.BUTTON_GRADIENT
    property color textColor: kind === "filled" ? "white" : fillColor

    font.pixelSize: Metrics.fontBody
    font.bold: kind !== "flat"
    font.underline: kind === "flat"
    font.capitalization: Font.MixedCase
    implicitHeight: Metrics.touchTarget
    implicitWidth: Math.max(88, contentItem.implicitWidth + 32)
    // A text wider than the button (Spanish runs longer) takes the padding first, then a smaller font.
    readonly property bool tight: contentItem.implicitWidth + 32 > width
    leftPadding: tight ? 6 : 16
    rightPadding: tight ? 6 : 16
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        implicitWidth: 88
        implicitHeight: 40
        y: (button.height - height) / 2
        height: Math.min(button.height, Math.max(40, button.height - 8))
        radius: 4
        color: button.kind === "filled" ? (!button.enabled ? "#D1D5DB" : button.down ? Qt.darker(button.fillColor, 1.2) : button.fillColor)
                                        : (button.down ? "#E5E7EB" : button.kind === "flat" ? "transparent" : "white")
        border.width: button.kind === "outlined" ? 1 : 0
        border.color: "#9CA3AF"
    }
    contentItem: Label {
        text: button.text
        font: button.font
        color: !button.enabled ? "#6B7280" : button.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(button.font.pixelSize * 0.75)
        Accessible.ignored: true
    }
}
