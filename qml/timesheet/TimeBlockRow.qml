pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vornix

// One time block in the day's list: its text, a mark when it has a note, note and delete controls, an arrow.
ItemDelegate {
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
    leftPadding: 16
    rightPadding: 8
    Accessible.role: Accessible.Button
    Accessible.name: (row.rowText !== "" ? row.rowText.replace("\n", " ") : qsTr("Time block")) + (row.hasNote ? qsTr(", has a note") : "")
    onClicked: row.editClicked(row.index)

    background: Rectangle {
        color: row.down ? Theme.cardPressed : Theme.card
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    contentItem: Item {
        Label {
            id: rowLabel
            objectName: "rowText"
            anchors.left: parent.left
            anchors.right: deleteButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.rowText !== "" ? row.rowText : qsTr("Time block")
            font.pixelSize: Metrics.bodyLarge
            wrapMode: Text.Wrap
            color: Theme.textOnSurface
        }
        // The delete stays apart from the chevron: the note control sits between them.
        IconButton {
            id: deleteButton
            objectName: "deleteButton"
            anchors.right: noteButton.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: row.canDelete ? implicitWidth : 0
            visible: row.canDelete
            glyph: "\u2715"
            destructive: true
            name: qsTr("Delete time block")
            onClicked: row.deleteClicked(row.index)
        }
        IconButton {
            id: noteButton
            objectName: "noteButton"
            anchors.right: arrow.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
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
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
