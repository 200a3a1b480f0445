import QtQuick
import QtQuick.Controls
import Vornix

// A one-line text that may be too long for its room: it elides, says so (elisionMarked, which the
// cut-label check reads), keeps its whole text as its accessible name, and shows it whole on a tap.
Label {
    id: label

    readonly property bool elisionMarked: true

    elide: Text.ElideRight
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    ToolTip.visible: tap.pressed && label.truncated
    ToolTip.text: label.text
    ToolTip.delay: 0

    TapHandler {
        id: tap
        enabled: label.truncated
    }
}
