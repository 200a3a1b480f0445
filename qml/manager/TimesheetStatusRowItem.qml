pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// One status of the filter; a touch highlights it at once and chooses it a frame later.
ItemDelegate {
    id: row

    required property var record
    property SetTimesheetStatusViewLogic owner: null

    TimesheetStatusRow {
        id: texts
        view: row.owner
        record: row.record
    }

    implicitHeight: 56
    leftPadding: 16
    rightPadding: 16
    Accessible.name: texts.titleLbl
    Accessible.role: Accessible.Button
    onClicked: texts.doClick()

    background: Rectangle {
        color: texts.highlighted ? Theme.highlight : (row.down ? Theme.cardPressed : Theme.card)
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }
    contentItem: RowLayout {
        Label {
            Layout.fillWidth: true
            text: texts.titleLbl
            font.pixelSize: Metrics.titleMedium
            font.bold: texts.current
            color: texts.highlighted ? Theme.onHighlight : Theme.onSurface
            elide: Text.ElideRight
        }
        Label {
            visible: texts.current
            text: "\u2713"
            font.pixelSize: Metrics.titleLarge
            color: texts.highlighted ? Theme.onHighlight : Theme.primary
        }
    }
}
