import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// A centred column of readable width that scrolls when its content is taller than the room
// (forms and cards on a phone in landscape). Short content sits at the top, or in the middle
// with centreVertically. showItem(item) scrolls a focused field into sight.
Flickable {
    id: root

    default property alias content: layout.data
    property real maximumWidth: Metrics.readableWidth
    property real margin: Metrics.margin
    property bool centreVertically: false
    property alias spacing: layout.spacing
    readonly property alias columnWidth: layout.width

    function showItem(item: Item) {
        if (!item)
            return;
        const box = item.mapToItem(layout, 0, 0, item.width, item.height);
        const top = layout.y + box.y - root.margin;
        const bottom = layout.y + box.y + box.height + root.margin;
        if (top < root.contentY)
            root.contentY = Math.max(0, top);
        else if (bottom > root.contentY + root.height)
            root.contentY = Math.min(bottom - root.height, root.contentHeight - root.height);
    }

    contentWidth: width
    contentHeight: Math.max(layout.implicitHeight + 2 * margin, centreVertically ? height : 0)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    ScrollBar.vertical: ScrollBar {
        policy: root.contentHeight > root.height + 1 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    }

    ColumnLayout {
        id: layout
        width: Math.max(0, Math.min(root.width - 2 * root.margin, root.maximumWidth))
        x: (root.width - width) / 2
        y: root.centreVertically ? Math.max(root.margin, (root.height - implicitHeight) / 2) : root.margin
        spacing: Metrics.gap
    }
}
