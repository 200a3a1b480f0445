pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// One tumbler of a picker: rows of at least 44 px, turned by a drag or flick, a tap on a row, the
// mouse wheel or the arrow keys.
Tumbler {
    id: tumbler

    // The label of row value.
    property var labelFunc: function(value) { return String(value); }
    // A value list: the tumbler shows values[i] at row i.
    property var values: []
    property string accessibleName
    // The user turned the tumbler to row.
    signal chosen(int row)

    property bool syncing: false
    // Puts the tumbler on a row without it counting as a choice.
    function show(row: int) {
        tumbler.syncing = true;
        // At once: an animated turn passes the rows between and would count them as choices.
        tumbler.positionViewAtIndex(row, Tumbler.Center);
        tumbler.currentIndex = row;
        tumbler.syncing = false;
    }

    model: values.length
    visibleItemCount: 3
    implicitWidth: 72
    implicitHeight: 144
    // Fixed per tumbler: changing it while the tumbler is built crashes Qt 6.4.
    wrap: true
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: accessibleName
    // The user's turn: a tap or a key, or a drag while it moves and where it comes to rest.
    function choose(row: int) {
        tumbler.currentIndex = row;
        tumbler.chosen(row);
    }
    onCurrentIndexChanged: {
        if (!tumbler.syncing && tumbler.moving)
            tumbler.chosen(tumbler.currentIndex);
    }
    onMovingChanged: {
        if (!tumbler.syncing && !tumbler.moving)
            tumbler.chosen(tumbler.currentIndex);
    }
    // A mouse wheel or touchpad: one row per notch, up for the row before.
    property real wheelTurn: 0
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            tumbler.wheelTurn += wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.pixelDelta.y * 4;
            const rows = Math.trunc(tumbler.wheelTurn / 120);
            if (rows === 0)
                return;
            tumbler.wheelTurn -= rows * 120;
            const next = tumbler.wrap ? ((tumbler.currentIndex - rows) % tumbler.count + tumbler.count) % tumbler.count
                : Math.max(0, Math.min(tumbler.count - 1, tumbler.currentIndex - rows));
            if (next !== tumbler.currentIndex)
                tumbler.choose(next);
        }
    }
    // A flick runs on and slows as a list does, not the path view's near-endless coast.
    Component.onCompleted: {
        const views = [tumbler.contentItem];
        for (let i = 0; i < tumbler.contentItem.children.length; ++i)
            views.push(tumbler.contentItem.children[i]);
        for (const view of views) {
            if (view.flickDeceleration !== undefined)
                view.flickDeceleration = 600;
        }
    }
    Keys.onUpPressed: tumbler.choose((tumbler.currentIndex - 1 + tumbler.count) % tumbler.count)
    Keys.onDownPressed: tumbler.choose((tumbler.currentIndex + 1) % tumbler.count)

    background: Item {
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 8
            height: parent.height / tumbler.visibleItemCount
            radius: 4
            color: tumbler.activeFocus ? Theme.secondaryContainer : Theme.surfaceContainerHighest
        }
    }
    delegate: Label {
        id: row
        required property int index
        objectName: tumbler.objectName + "Row" + index
        text: tumbler.labelFunc(tumbler.values[index])
        font.pixelSize: Metrics.titleLarge
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
        Accessible.role: Accessible.ListItem
        Accessible.name: text
        MouseArea {
            anchors.fill: parent
            onClicked: {
                tumbler.forceActiveFocus();
                tumbler.choose(row.index);
            }
        }
    }
}
