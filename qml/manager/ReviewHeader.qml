import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// Whose timesheet, which assignment and period, and its status, above every panel. On a short
// window (a phone held sideways) all three share one line, so the panels keep their room.
Rectangle {
    id: header
    objectName: "reviewHeader"

    property TimeSheetDetailViewLogic pm: null
    readonly property bool oneLine: Metrics.compact

    implicitHeight: column.implicitHeight + (oneLine ? 8 : 20)
    color: Theme.header

    GridLayout {
        id: column
        x: 16
        width: parent.width - 32
        anchors.verticalCenter: parent.verticalCenter
        columns: header.oneLine ? 3 : 2
        rowSpacing: 2
        columnSpacing: header.oneLine ? 12 : 6
        ElidedLabel {
            objectName: "reviewAssignment"
            Layout.row: 0
            Layout.column: 0
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            text: header.pm ? header.pm.timesheetAssignmentName : ""
            color: Theme.textOnHeader
            font.pixelSize: Metrics.titleMedium
            font.bold: true
        }
        ElidedLabel {
            objectName: "reviewPeriod"
            Layout.row: header.oneLine ? 0 : 1
            Layout.column: header.oneLine ? 1 : 0
            Layout.columnSpan: header.oneLine ? 1 : 2
            Layout.fillWidth: true
            text: header.pm ? header.pm.headerTimePeriod : ""
            color: Theme.textOnHeaderVariant
            font.pixelSize: Metrics.bodyMedium
        }
        Rectangle {
            objectName: "reviewStatus"
            Layout.row: 0
            Layout.column: header.oneLine ? 2 : 1
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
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
}
