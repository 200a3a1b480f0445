import QtQuick
import QtQuick.Controls
import Vornix

// The app's text field: outlined, its label on the outline, and a line under it for a hint or an
// error (the error wins and turns the outline to the error colour). A password field gets a control
// that shows the password; hide() masks it again (a view calls it when it is left).
TextField {
    id: field

    property string label
    property string hint
    property string error
    // The ground the field sits on: the label's patch over the outline takes it.
    property color groundColor: Theme.surface
    readonly property bool password: passwordField
    property bool passwordField: false
    property bool revealed: false
    readonly property string lineText: error !== "" ? error : hint
    readonly property real lineHeight: lineText !== "" ? underLine.implicitHeight + 4 : 0

    function hide() {
        field.revealed = false;
    }

    echoMode: passwordField && !revealed ? TextInput.Password : TextInput.Normal
    // The platform's mask (U+25CF) is not in the bundled typeface: each typed password would load a
    // fallback font for it.
    passwordCharacter: "\u2022"
    font.pixelSize: Metrics.bodyLarge
    color: Theme.textOnSurface
    placeholderTextColor: Theme.textOnSurfaceVariant
    selectionColor: Theme.primaryContainer
    selectedTextColor: Theme.textOnPrimaryContainer
    topInset: labelText.implicitHeight / 2
    bottomInset: lineHeight
    topPadding: topInset + 12
    bottomPadding: bottomInset + 12
    leftPadding: 16
    rightPadding: passwordField ? revealButton.width + 8 : 16
    implicitHeight: Math.max(Metrics.touchTarget + topInset, contentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.EditableText
    Accessible.name: label
    Accessible.description: lineText

    background: Rectangle {
        implicitWidth: 200
        radius: 4
        color: "transparent"
        border.width: field.activeFocus ? 2 : 1
        border.color: field.error !== "" ? Theme.error : field.activeFocus ? Theme.primary : Theme.outline

        Rectangle {
            x: 12
            y: -height / 2
            width: labelText.implicitWidth + 8
            height: labelText.implicitHeight
            visible: field.label !== ""
            color: field.groundColor
        }
    }
    Label {
        id: labelText
        objectName: field.objectName + "Label"
        x: 16
        y: 0
        width: Math.min(implicitWidth, field.width - 32)
        visible: field.label !== ""
        text: field.label
        elide: Text.ElideRight
        font.pixelSize: Metrics.bodySmall
        color: field.error !== "" ? Theme.error : field.activeFocus ? Theme.primary : Theme.textOnSurfaceVariant
        Accessible.ignored: true
    }
    Label {
        id: underLine
        objectName: field.objectName + "Line"
        x: 16
        width: field.width - 32
        y: field.height - field.bottomInset + 4
        visible: field.lineText !== ""
        text: field.lineText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Metrics.bodySmall
        color: field.error !== "" ? Theme.error : Theme.textOnSurfaceVariant
        Accessible.ignored: true
    }
    AppButton {
        id: revealButton
        objectName: field.objectName + "Reveal"
        visible: field.passwordField
        kind: "text"
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: field.topInset + (field.height - field.topInset - field.bottomInset - height) / 2
        text: field.revealed ? qsTr("Hide") : qsTr("Show")
        Accessible.name: field.revealed ? qsTr("Hide password") : qsTr("Show password")
        focusPolicy: Qt.NoFocus
        onClicked: field.revealed = !field.revealed
    }
}
