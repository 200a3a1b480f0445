import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Draws one open alert: title bar with its close control, the message, OK and, to confirm, Cancel.
Popup {
    id: popup

    required property QtObject alert

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 40 : 320, 420)
    // Its owner places it on the window's overlay.
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    // Bound "visible" is not honoured before the popup is complete, so open it explicitly.
    readonly property bool wanted: alert.open
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 48
            color: AppConstants.BASE_BG_COLOR

            Label {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: popup.alert.msgTitle
                color: "white"
                font.pixelSize: 18
                elide: Label.ElideRight
            }
            ToolButton {
                id: closeButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                text: "\u2715"
                Material.foreground: "white"
                Accessible.name: qsTr("Close")
                onClicked: popup.alert.doClose()
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.margins: 16
            text: popup.alert.msg
            wrapMode: Text.Wrap
            font.pixelSize: 16
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 8
            spacing: 8

            Button {
                visible: popup.alert.confirmPopup
                text: qsTr("Cancel")
                flat: true
                Accessible.name: qsTr("Cancel")
                onClicked: popup.alert.doDecline()
            }
            Button {
                text: qsTr("OK")
                Material.background: AppConstants.BUTTON_GRADIENT
                Material.foreground: "white"
                Accessible.name: qsTr("OK")
                onClicked: popup.alert.doOK()
            }
        }
    }
}
