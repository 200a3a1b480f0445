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

    implicitHeight: Metrics.touchTarget
    color: AppConstants.BASE_BG_COLOR

    Label {
        objectName: "titleWindowTitle"
        anchors.left: parent.left
        anchors.leftMargin: Metrics.margin
        anchors.right: closeButton.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: Metrics.fontTitle
        elide: Label.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: bar.title
    }
    ToolButton {
        id: closeButton
        objectName: "titleWindowClose"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        text: "\u2715"
        font.pixelSize: Metrics.fontTitle
        Material.foreground: "white"
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close")
        onClicked: bar.closeClicked()
    }
}
