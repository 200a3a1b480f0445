pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// One status of the filter; a touch highlights it at once and chooses it a frame later.
RowButton {
    id: row

    required property var record
    property SetTimesheetStatusViewLogic owner: null

    TimesheetStatusRow {
        id: texts
        view: row.owner
        record: row.record
    }

    implicitHeight: 56
    Accessible.name: texts.titleLbl
    onClicked: texts.doClick()

    Rectangle {
        anchors.fill: parent
        color: texts.highlighted ? Theme.highlight : (row.down ? Theme.cardPressed : Theme.card)
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }
    Label {
        x: 16
        width: row.width - 32 - (tick.visible ? tick.width + 8 : 0)
        anchors.verticalCenter: parent.verticalCenter
        text: texts.titleLbl
        font.pixelSize: Metrics.titleMedium
        font.bold: texts.current
        color: texts.highlighted ? Theme.textOnHighlight : Theme.textOnSurface
        elide: Text.ElideRight
    }
    Label {
        id: tick
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: texts.current
        text: "\u2713"
        font.pixelSize: Metrics.titleLarge
        color: texts.highlighted ? Theme.textOnHighlight : Theme.primary
    }
}
