pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// One wheel of a picker: rows of at least 44 px, turned by a drag, a tap on a row or the arrow keys.
Tumbler {
    id: wheel

    // The label of row value.
    property var labelFunc: function(value) { return String(value); }
    // A value list: the wheel shows values[i] at row i.
    property var values: []
    property string accessibleName
    // The user turned the wheel to row.
    signal chosen(int row)

    property bool syncing: false
    // Puts the wheel on a row without it counting as a choice.
    function show(row: int) {
        wheel.syncing = true;
        wheel.currentIndex = row;
        wheel.syncing = false;
    }

    model: values.length
    visibleItemCount: 3
    implicitWidth: 72
    implicitHeight: 144
    wrap: count > visibleItemCount
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: accessibleName
    // The user's turn: a tap or a key, or a drag while it moves and where it comes to rest.
    function choose(row: int) {
        wheel.currentIndex = row;
        wheel.chosen(row);
    }
    onCurrentIndexChanged: {
        if (!wheel.syncing && wheel.moving)
            wheel.chosen(wheel.currentIndex);
    }
    onMovingChanged: {
        if (!wheel.syncing && !wheel.moving)
            wheel.chosen(wheel.currentIndex);
    }
    Keys.onUpPressed: wheel.choose((wheel.currentIndex - 1 + wheel.count) % wheel.count)
    Keys.onDownPressed: wheel.choose((wheel.currentIndex + 1) % wheel.count)

    background: Item {
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 8
            height: parent.height / wheel.visibleItemCount
            radius: 4
            color: wheel.activeFocus ? "#DCE6F2" : "#EEF2F7"
        }
    }
    delegate: Label {
        id: row
        required property int index
        objectName: wheel.objectName + "Row" + index
        text: wheel.labelFunc(wheel.values[index])
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
        Accessible.role: Accessible.ListItem
        Accessible.name: text
        MouseArea {
            anchors.fill: parent
            onClicked: {
                wheel.forceActiveFocus();
                wheel.choose(row.index);
            }
        }
    }
}
