import QtQuick
import QtQuick.Layouts
import Vornix

// A column of readable width centred in its parent: on a phone it fills the width, on a tablet
// it stops at maximumWidth. Children are laid out as in a ColumnLayout (Layout.fillHeight works).
Item {
    id: root

    default property alias content: layout.data
    property real maximumWidth: Metrics.readableWidth
    // Room kept at the left and right once the column is narrower than its parent.
    property real sideMargin: 0
    property alias spacing: layout.spacing
    readonly property alias columnWidth: layout.width

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    ColumnLayout {
        id: layout
        width: Math.max(0, Math.min(root.width - 2 * root.sideMargin, root.maximumWidth))
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0
    }
}
