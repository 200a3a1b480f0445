pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The clock line of a clock assignment: where the employee is clocked in, the server clock and the control.
Rectangle {
    id: line
    objectName: "clockLine"

    property MainEmployeePM pm: null
    property bool controlShown: true

    implicitHeight: Math.max(Metrics.barHeight, row.implicitHeight + 12)
    color: "#FFF7E6"

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Metrics.margin
        anchors.rightMargin: 12
        spacing: 8

        Column {
            Layout.fillWidth: true
            Label {
                objectName: "clockedInTxt"
                width: parent.width
                text: line.pm ? line.pm.clockedInTxt : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Metrics.fontBody - 1
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Label {
                objectName: "serverTime"
                width: parent.width
                // A narrow column (the tablet's, a longer button label) takes the time to a second line.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: line.pm && line.pm.serverTime !== "" ? qsTr("Server time %1").arg(line.pm.serverTime) : ""
                color: "#4B5563"
                font.pixelSize: Metrics.fontSmall
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        EmployeeButton {
            objectName: "clockButton"
            visible: line.controlShown
            enabled: line.pm !== null && line.pm.canClock
            text: line.pm ? line.pm.clockInOutLbl : ""
            implicitHeight: 48
            fillColor: line.pm && line.pm.currentlyClockedIn ? "#B45309" : AppConstants.BUTTON_GRADIENT
            onClicked: line.pm.doClockInOutProcess()
        }
    }
}
