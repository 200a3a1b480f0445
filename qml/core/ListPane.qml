import QtQuick
import QtQuick.Controls
import Vornix

// The list beside an open detail. It shows the list's own view, inert: a tap on one of its rows
// goes to the side-by-side road (leave the detail by its Back, then open the row); the mouse wheel
// still scrolls it, so every row can be reached.
Item {
    id: pane

    property SideBySide panes: null
    property Item view: null
    readonly property alias holder: holder

    visible: view !== null
    clip: true

    // The key of the row under a point of an item: the item or one of its shown children there
    // that names one. Items may lay children outside their own bounds, so only a clip prunes.
    function rowKeyAt(item: Item, x: real, y: real): string {
        const inside = x >= 0 && y >= 0 && x < item.width && y < item.height;
        if (item.paneRowKey !== undefined && item.paneRowKey !== "")
            return inside ? item.paneRowKey : "";
        if (item.clip && !inside)
            return "";
        const children = item.children;
        for (let i = children.length - 1; i >= 0; --i) {
            const child = children[i];
            if (!child.visible)
                continue;
            const p = item.mapToItem(child, x, y);
            const key = pane.rowKeyAt(child, p.x, p.y);
            if (key !== "")
                return key;
        }
        return "";
    }

    Item {
        id: holder
        anchors.fill: parent
        anchors.rightMargin: divider.width
    }
    Rectangle {
        id: divider
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.outlineVariant
    }
    MouseArea {
        objectName: "listPaneTaps"
        anchors.fill: holder
        onClicked: mouse => {
            const key = pane.view ? pane.rowKeyAt(pane.view, mouse.x, mouse.y) : "";
            if (key !== "" && pane.panes)
                pane.panes.tapRow(key);
        }
    }
    // The view keeps the pane's size, whatever the stack it belongs to sets.
    Connections {
        target: pane.view
        function onWidthChanged() { if (pane.view.width !== holder.width) pane.view.width = holder.width; }
        function onHeightChanged() { if (pane.view.height !== holder.height) pane.view.height = holder.height; }
    }
    Connections {
        target: holder
        function onWidthChanged() { if (pane.view) pane.view.width = holder.width; }
        function onHeightChanged() { if (pane.view) pane.view.height = holder.height; }
    }
}
