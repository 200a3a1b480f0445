pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls

// One message of the list: the full width, its text scrolling when it is taller than the row may grow.
Item {
    id: row

    required property string message
    // Rows grow with their text up to this height, then scroll.
    property real maximumHeight: 240

    implicitHeight: Math.min(text.implicitHeight + 24, maximumHeight)

    Flickable {
        id: area
        anchors.fill: parent
        anchors.leftMargin: Metrics.margin
        anchors.rightMargin: Metrics.margin
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        contentWidth: width
        contentHeight: text.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        ScrollBar.vertical: ScrollBar {
            // Shown only on a message that does not fit, so the user sees it scrolls.
            policy: area.contentHeight > area.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Label {
            id: text
            objectName: "notificationMessage"
            width: area.width - 14
            text: row.message
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Metrics.fontLarge
            Accessible.role: Accessible.StaticText
            Accessible.name: row.message
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.outlineVariant
    }
}
