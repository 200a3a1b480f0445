import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// Draws one open alert: title bar with its close control, the message, OK and, to confirm, Cancel.
Popup {
    id: popup

    required property Mobile_LoggingAlert alert

    anchors.centerIn: parent
    // Its owner places it on the window's overlay.
    width: Math.min(parent ? parent.width - 40 : 320, 420)
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0

    // Bound "visible" is not honoured before the popup is complete, so open it explicitly.
    readonly property bool wanted: alert.open
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()

    background: Rectangle {
        color: "white"
        radius: 4
        border.color: "#c8c8c8"
    }

    contentItem: ColumnLayout {
        spacing: 0

        TitleWindow {
            Layout.fillWidth: true
            title: popup.alert.msgTitle
            onCloseClicked: popup.alert.doClose()
        }
        Label {
            objectName: "alertMessage"
            Layout.fillWidth: true
            Layout.margins: 16
            text: popup.alert.msg
            // Server texts are shown as they are, never as markup.
            textFormat: Text.PlainText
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
            PrimaryButton {
                text: qsTr("OK")
                onClicked: popup.alert.doOK()
            }
        }
    }
}
