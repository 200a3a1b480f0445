import QtQuick
import QtQuick.Controls
import Vornix

// One field of the block editor: its name and value; a tap binds the pickers to it.
ItemDelegate {
    id: field

    property TimesheetDayDetailPM pm: null
    property string label
    property string value
    readonly property bool current: pm !== null && pm.currentField === objectName
    readonly property bool editable: pm !== null && pm.canEdit

    implicitHeight: 52
    padding: 0
    enabled: true
    Accessible.role: Accessible.Button
    Accessible.name: field.label + ": " + field.value
    // A tap binds the pickers to this field (nothing on a day that cannot be changed).
    onClicked: {
        if (field.pm)
            field.pm.touchField(field.objectName);
    }

    background: Rectangle {
        color: field.current ? Theme.selectedRow : field.down && field.editable ? Theme.cardPressed : Theme.card
        Rectangle {
            anchors.left: parent.left
            width: 4
            height: parent.height
            visible: field.current
            color: Theme.primary
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }
    contentItem: Item {
        Label {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: valueLabel.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: field.label
            font.pixelSize: Metrics.fontBody
            font.bold: true
            elide: Text.ElideRight
            color: Theme.textOnSurfaceVariant
        }
        Label {
            id: valueLabel
            objectName: field.objectName + "Value"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width * 0.6)
            text: field.value
            font.pixelSize: Metrics.titleMedium
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            color: field.current ? Theme.primary : field.editable ? Theme.textOnSurface : Theme.textOnSurfaceVariant
        }
    }
}
