import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// Whose timesheet, which assignment and period, and its status, above every panel.
Rectangle {
    id: header

    property TimeSheetDetailViewLogic pm: null

    implicitHeight: column.implicitHeight + 20
    color: Theme.header

    ColumnLayout {
        id: column
        x: 16
        width: parent.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "reviewAssignment"
                Layout.fillWidth: true
                text: header.pm ? header.pm.timesheetAssignmentName : ""
                color: Theme.textOnHeader
                font.pixelSize: Metrics.titleMedium
                font.bold: true
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "reviewStatus"
                radius: 10
                color: Theme.card
                implicitWidth: statusText.implicitWidth + 16
                implicitHeight: statusText.implicitHeight + 6
                visible: statusText.text !== ""
                Label {
                    id: statusText
                    anchors.centerIn: parent
                    text: header.pm ? header.pm.timesheetStatus : ""
                    color: Theme.textOnSurface
                    font.pixelSize: Metrics.bodyMedium
                    font.bold: true
                }
            }
        }
        Label {
            objectName: "reviewPeriod"
            Layout.fillWidth: true
            text: header.pm ? header.pm.headerTimePeriod : ""
            color: Theme.textOnHeaderVariant
            font.pixelSize: Metrics.bodyMedium
            elide: Text.ElideRight
        }
    }
}
