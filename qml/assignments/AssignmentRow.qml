pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls

// One assignment of the list: its name and the arrow; a tap chooses it once the screen has updated.
ItemDelegate {
    id: row

    required property int index
    required property string name
    // The assignment the home screen is on.
    property bool current: false
    signal chosen(int row)

    implicitHeight: 80
    highlighted: current
    Accessible.name: name
    onClicked: Qt.callLater(row.chosen, row.index)

    contentItem: Item {
        Label {
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.name
            font.pixelSize: 18
            font.bold: row.current
            elide: Label.ElideRight
        }
        Image {
            id: arrow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/Vornix/assets/images/next.png"
            sourceSize.height: 24
            height: 24
            fillMode: Image.PreserveAspectFit
            visible: status === Image.Ready
        }
        Label {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: arrow.status !== Image.Ready
            text: "\u203A"
            font.pixelSize: 28
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#d8d8d8"
    }
}
