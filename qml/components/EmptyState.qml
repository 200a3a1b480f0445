import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// What an empty list shows: a sentence of what is missing and what to do, centred in its room.
ColumnLayout {
    id: state

    // What is missing ("No expenses in this period.").
    property string title
    // What to do about it; may be empty.
    property string hint

    spacing: Metrics.gapSmall
    Accessible.role: Accessible.StaticText
    Accessible.name: hint ? title + " " + hint : title

    Label {
        Layout.fillWidth: true
        text: state.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Metrics.titleMedium
        color: Theme.textOnSurface
        Accessible.ignored: true
    }
    Label {
        Layout.fillWidth: true
        visible: state.hint !== ""
        text: state.hint
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Metrics.bodyMedium
        color: Theme.textOnSurfaceVariant
        Accessible.ignored: true
    }
}
