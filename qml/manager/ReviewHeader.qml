import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// Whose timesheet, which assignment and period, and its status, above every panel.
Rectangle {
    id: header

    property TimeSheetDetailViewLogic pm: null

    implicitHeight: column.implicitHeight + 20
    color: Qt.darker(AppConstants.BASE_BG_COLOR, 1.25)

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
                color: "white"
                font.pixelSize: 17
                font.bold: true
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "reviewStatus"
                radius: 10
                color: "white"
                implicitWidth: statusText.implicitWidth + 16
                implicitHeight: statusText.implicitHeight + 6
                visible: statusText.text !== ""
                Label {
                    id: statusText
                    anchors.centerIn: parent
                    text: header.pm ? header.pm.timesheetStatus : ""
                    color: AppConstants.BASE_BG_COLOR
                    font.pixelSize: 13
                    font.bold: true
                }
            }
        }
        Label {
            objectName: "reviewPeriod"
            Layout.fillWidth: true
            text: header.pm ? header.pm.headerTimePeriod : ""
            color: "#DDE8F3"
            font.pixelSize: 14
            elide: Text.ElideRight
        }
    }
}
