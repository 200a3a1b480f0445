import QtQuick
import QtQuick.Controls
import Vornix

// A Yes/No toggle of the expense form; it switches only while the assignment lets the employee choose.
Rectangle {
    id: row

    property string label
    property bool checked: false
    property bool switchable: false

    signal toggled(bool on)
    signal focused()

    implicitHeight: 56
    color: Theme.card

    Label {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        font.pixelSize: Metrics.fontBody
        color: Theme.textOnSurfaceVariant
    }
    Label {
        id: state
        objectName: row.objectName + "Text"
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        text: toggle.checked ? qsTr("Yes") : qsTr("No")
        font.pixelSize: Metrics.fontBody
        font.bold: toggle.checked
        color: row.switchable ? Theme.textOnSurface : Theme.textOnSurfaceVariant
    }
    Switch {
        id: toggle
        objectName: row.objectName + "Switch"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        checked: row.checked
        enabled: row.switchable
        implicitHeight: 48
        Accessible.role: Accessible.CheckBox
        Accessible.name: row.label + ": " + state.text
        onToggled: row.toggled(checked)
        onActiveFocusChanged: if (activeFocus) row.focused()
        onPressedChanged: if (pressed) row.focused()
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.outlineVariant
    }
}
