pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// The open day: its date and hours, then its time blocks.
ColumnLayout {
    id: panel

    property TimeSheetDetailViewLogic pm: null

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 48
        color: Theme.card
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            Label {
                objectName: "dayTitle"
                Layout.fillWidth: true
                text: panel.pm ? panel.pm.day : ""
                font.pixelSize: Metrics.titleMedium
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                objectName: "hoursWorked"
                text: panel.pm ? qsTr("%1 hours").arg(panel.pm.hoursWorked) : ""
                color: Theme.textOnSurfaceVariant
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    ListView {
        id: blocks
        objectName: "blockList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: panel.pm ? panel.pm.blocks : null
        ScrollBar.vertical: ScrollBar {}
        delegate: ReviewBlockRowItem {
            width: blocks.width
            owner: panel.pm
        }
        EmptyState {
            objectName: "blocksEmpty"
            anchors.centerIn: parent
            width: parent.width - 2 * Metrics.margin
            visible: blocks.count === 0 && panel.pm !== null && panel.pm.day !== ""
            title: panel.pm ? panel.pm.blocksEmptyTitle : ""
        }
    }
}
