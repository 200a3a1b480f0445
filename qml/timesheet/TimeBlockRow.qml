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
    implicitHeight: 70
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
            objectName: "rowText"
            anchors.left: parent.left
            anchors.right: noteMark.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.rowText !== "" ? row.rowText : qsTr("Time block")
            font.pixelSize: Metrics.bodyLarge
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: Theme.textOnSurface
        }
        Rectangle {
            id: noteMark
            objectName: "noteMark"
            anchors.right: noteButton.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            visible: row.hasNote
            color: Theme.primary
        }
        ToolButton {
            id: noteButton
            objectName: "noteButton"
            anchors.right: deleteButton.left
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            text: "\u270E"
            font.pixelSize: Metrics.titleLarge
            Material.foreground: Theme.textOnSurfaceVariant
            Accessible.name: qsTr("Block note")
            Accessible.role: Accessible.Button
            onClicked: row.noteClicked(row.index)
        }
        ToolButton {
            id: deleteButton
            objectName: "deleteButton"
            anchors.right: arrow.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: row.canDelete ? 48 : 0
            height: 48
            visible: row.canDelete
            text: "\u2715"
            font.pixelSize: Metrics.fontTitle
            Material.foreground: Theme.primary
            Accessible.name: qsTr("Delete time block")
            Accessible.role: Accessible.Button
            onClicked: row.deleteClicked(row.index)
        }
        Image {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 12
            source: "../../assets/images/next.png"
            smooth: true
        }
    }
}
