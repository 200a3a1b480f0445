import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// Draws one open alert: its title with the close control in the corner, the message, and OK (and, to
// confirm, Cancel) at the bottom right.
DialogFrame {
    id: popup

    required property Mobile_LoggingAlert alert

    title: popup.alert.msgTitle
    // As wide as the message wants, between a comfortable minimum and the dialog's maximum.
    preferredWidth: Math.max(300, Math.min(Metrics.dialogMaxWidth, naturalMessage.implicitWidth + 2 * Metrics.margin + 2))

    // The message unwrapped: its widest line, which the dialog's width follows.
    Text {
        id: naturalMessage
        visible: false
        text: popup.alert.msg
        textFormat: Text.PlainText
        font: message.font
    }
    // The close control, Escape and the device's Back key decline.
    onCloseClicked: popup.alert.doClose()
    onClosed: if (popup.alert.open) popup.alert.doDecline()

    // Bound "visible" is not honoured before the popup is complete, so open it explicitly.
    readonly property bool wanted: alert.open
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()

    Label {
        id: message
        objectName: "alertMessage"
        Layout.fillWidth: true
        Layout.margins: Metrics.margin
        text: popup.alert.msg
        // Server texts are shown as they are, never as markup.
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Metrics.fontLarge
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    buttons: [
        CancelButton {
            objectName: "alertCancel"
            visible: popup.alert.confirmPopup
            text: popup.alert.declineLabel !== "" ? popup.alert.declineLabel : qsTr("Cancel")
            onClicked: popup.alert.doDecline()
        },
        PrimaryButton {
            objectName: "alertOk"
            text: popup.alert.okLabel !== "" ? popup.alert.okLabel : qsTr("OK")
            onClicked: popup.alert.doOK()
        }
    ]
}
