pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// One attachment: its name and upload date, a forward arrow and, while the list can edit, a delete control.
ItemDelegate {
    id: row

    required property var record
    required property string originalName
    required property string dateUploadedFormatted
    required property int index
    property bool canEdit: false

    readonly property string filename: record ? row.originalName : ""
    readonly property string date: record ? row.dateUploadedFormatted : ""

    signal deleteTapped()

    objectName: "attachmentRow" + index
    implicitHeight: Math.max(60, column.implicitHeight + 20)
    padding: 0
    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("Attachment %1, uploaded %2").arg(row.filename).arg(row.date)

    background: Rectangle {
        color: row.down ? Theme.cardPressed : Theme.card
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.outlineVariant
        }
    }
    contentItem: Item {
        PaperclipMark {
            id: clip
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        Column {
            id: column
            anchors.left: clip.right
            anchors.leftMargin: 12
            anchors.right: trailing.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Label {
                objectName: "attachmentFilename"
                width: parent.width
                text: row.filename
                font.pixelSize: Metrics.bodyLarge
                elide: Text.ElideMiddle
            }
            Label {
                objectName: "attachmentDate"
                width: parent.width
                text: row.date
                font.pixelSize: Metrics.bodyMedium
                color: Theme.textOnSurfaceVariant
            }
        }
        Row {
            id: trailing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            ToolButton {
                objectName: "deleteAttachmentButton"
                visible: row.canEdit
                implicitWidth: 48
                implicitHeight: 48
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Delete attachment %1").arg(row.filename)
                contentItem: Label {
                    text: "\u2715"
                    font.pixelSize: Metrics.fontTitle
                    color: Theme.error
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: row.deleteTapped()
            }
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "../../assets/images/next.png"
                sourceSize.height: 20
                width: 28
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
            Item { width: 8; height: 1 }
        }
    }
}
