pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material

// The title bar of a popup: its title on the base colour and the close control.
Rectangle {
    id: bar

    property string title
    signal closeClicked

    implicitHeight: 48
    color: AppConstants.BASE_BG_COLOR

    Label {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: closeButton.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        color: "white"
        font.pixelSize: 18
        elide: Label.ElideRight
    }
    ToolButton {
        id: closeButton
        objectName: "titleWindowClose"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        text: "\u2715"
        Material.foreground: "white"
        Accessible.name: qsTr("Close")
        onClicked: bar.closeClicked()
    }
}
