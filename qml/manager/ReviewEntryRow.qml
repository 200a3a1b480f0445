import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// An entry of the overview that opens another panel.
ItemDelegate {
    id: row

    property string detail

    implicitHeight: Math.max(52, content.implicitHeight + 16)
    leftPadding: 16
    rightPadding: 12
    Accessible.name: row.text
    Accessible.role: Accessible.Button
    background: Rectangle {
        color: row.down ? Theme.cardPressed : Theme.card
        Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Theme.divider }
    }
    contentItem: RowLayout {
        ColumnLayout {
            id: content
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: row.text
                font.pixelSize: Metrics.bodyLarge
                color: Theme.textOnSurface
            }
            // A preview: the row's tap opens the whole text.
            Label {
                readonly property bool elisionMarked: true
                Layout.fillWidth: true
                visible: row.detail !== ""
                text: row.detail
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: Metrics.bodyMedium
                color: Theme.textOnSurfaceVariant
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
            }
        }
        Label {
            text: "\u203A"
            font.pixelSize: Metrics.headlineSmall
            color: Theme.outline
        }
    }
}
