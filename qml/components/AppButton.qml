import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// The app's one button, by emphasis: "filled" for the one main action of a screen, "tonal" or
// "outlined" for secondary ones, "text" for tertiary ones (Cancel, links). `destructive` draws it in
// the error colour (delete, reject). Written in the case of its text, at least 48 px high, drawing
// its own fill so every renderer shows it.
Button {
    id: button

    // "filled", "tonal", "outlined" or "text" ("flat" is read as "text").
    property string kind: "filled"
    property bool destructive: false

    readonly property bool textKind: kind === "text" || kind === "flat"
    readonly property color fillColor: destructive ? Theme.error : Theme.primary
    readonly property color textColor: !enabled ? Theme.textOnSurface
                                       : kind === "filled" ? (destructive ? Theme.textOnError : Theme.textOnPrimary)
                                       : kind === "tonal" ? (destructive ? Theme.textOnErrorContainer : Theme.textOnSecondaryContainer)
                                       : fillColor

    font.pixelSize: Metrics.labelLarge
    font.capitalization: Font.MixedCase
    // The label's room is the height less these 16 px, so two lines of larger text fit.
    topPadding: 8
    bottomPadding: 8
    implicitHeight: Math.max(Metrics.touchTarget, contentItem.implicitHeight + 16)
    // A label wider than the button (Spanish runs longer) takes the side padding first, down to 8 px,
    // then wraps between words; a layout never gives the button less than its widest word needs.
    // Both are measured off the label, whose own size follows the padding and would loop back.
    readonly property real sidePadding: textKind ? 12 : 24
    readonly property real roomyWidth: Math.ceil(naturalText.implicitWidth) + 2 * sidePadding
    readonly property real wordWidth: Math.ceil(widestWord.contentWidth) + 16
    implicitWidth: Math.max(textKind ? 64 : 88, roomyWidth)
    Layout.minimumWidth: wordWidth
    leftPadding: width > 0 && width < roomyWidth ? Math.max(8, sidePadding - (roomyWidth - width) / 2) : sidePadding
    rightPadding: leftPadding
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        y: (button.height - height) / 2
        height: Math.min(button.height, Math.max(40, button.height - 8))
        radius: height / 2
        color: !button.enabled ? (button.kind === "filled" || button.kind === "tonal" ? Theme.surfaceContainerHighest : "transparent")
             : button.kind === "filled" ? button.fillColor
             : button.kind === "tonal" ? (button.destructive ? Theme.errorContainer : Theme.secondaryContainer)
             : "transparent"
        border.width: button.kind === "outlined" ? 1 : 0
        border.color: button.enabled ? (button.destructive ? Theme.error : Theme.outline) : Theme.outlineVariant

        // The pressed state layer over any fill.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressedLayer
            visible: button.down
        }
    }
    // The label on one line, and its widest word alone on a line.
    Text {
        id: naturalText
        visible: false
        text: button.text
        font: button.font
    }
    Text {
        id: widestWord
        visible: false
        width: 1
        wrapMode: Text.WordWrap
        text: button.text
        font: button.font
    }
    // The label keeps the height its lines need, centred, whatever height a layout last gave the
    // button: layouts do not follow a height that changes with the width they set.
    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Label {
            id: label
            objectName: "buttonLabel"
            anchors.centerIn: parent
            width: parent.width
            text: button.text
            font: button.font
            color: button.textColor
            opacity: button.enabled ? 1 : 0.38
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
