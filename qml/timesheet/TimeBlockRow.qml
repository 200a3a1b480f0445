pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// One time block in the day's list: its text, a mark when it has a note, note and delete controls, an arrow.
// Plain items, its two controls too: the rows are made while the day's first request is out, and its
// answer waits for them.
RowButton {
    id: row

    required property int index
    required property string rowText
    required property bool hasNote
    property bool canDelete: false
    signal editClicked(int row)
    signal noteClicked(int row)
    signal deleteClicked(int row)

    objectName: "timeBlockRow" + index
    implicitHeight: Math.max(Metrics.grown(70), rowLabel.implicitHeight + 16)
    Accessible.name: (row.rowText !== "" ? row.rowText.replace("\n", " ") : qsTr("Time block")) + (row.hasNote ? qsTr(", has a note") : "")
    onClicked: row.editClicked(row.index)

    Rectangle {
        anchors.fill: parent
        color: row.down ? Theme.cardPressed : Theme.card
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    // A round touch target of the row that presses only itself: its pressed layer, and a name.
    component RowControl: RowButton {
        id: control
        property string name
        width: Metrics.touchTarget
        height: Metrics.touchTarget
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: name
        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 20
            color: control.down ? Theme.pressedLayer : "transparent"
        }
    }

    Label {
        id: rowLabel
        objectName: "rowText"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: deleteButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.rowText !== "" ? row.rowText : qsTr("Time block")
        font.pixelSize: Metrics.bodyLarge
        font.weight: Font.Medium
        wrapMode: Text.Wrap
        color: Theme.textOnSurface
    }
    // The delete stays apart from the chevron: the note control sits between them.
    RowControl {
        id: deleteButton
        objectName: "deleteButton"
        anchors.right: noteButton.left
        anchors.rightMargin: 4
        width: row.canDelete ? Metrics.touchTarget : 0
        visible: row.canDelete
        name: qsTr("Delete time block")
        onClicked: row.deleteClicked(row.index)
        Label {
            anchors.centerIn: parent
            text: "\u2715"
            color: Theme.error
            font.pixelSize: Metrics.titleLarge
            Accessible.ignored: true
        }
    }
    RowControl {
        id: noteButton
        objectName: "noteButton"
        anchors.right: arrow.left
        anchors.rightMargin: 4
        name: qsTr("Block note")
        onClicked: row.noteClicked(row.index)

        NoteIcon {
            id: noteMark
            objectName: "noteMark"
            anchors.centerIn: parent
            filled: row.hasNote
            color: row.hasNote ? Theme.primary : Theme.textOnSurfaceVariant
        }
    }
    Chevron {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
}
