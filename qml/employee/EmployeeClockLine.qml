pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The clock line of a clock assignment: the clock control first (the main action of the screen),
// then where the employee is clocked in, for how long, and the server clock. Its mark is red while
// clocked in and green while clocked out.
Rectangle {
    id: line
    objectName: "clockLine"

    property MainEmployeePM pm: null
    property bool controlShown: true
    readonly property bool clockedIn: pm !== null && pm.currentlyClockedIn

    implicitHeight: column.implicitHeight + 2 * Metrics.gap
    color: Theme.card

    Rectangle {
        objectName: "clockMark"
        width: 4
        height: parent.height
        color: line.clockedIn ? Theme.clockInRed : Theme.clockInGreen
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Metrics.margin
        anchors.rightMargin: Metrics.margin
        spacing: Metrics.gapSmall

        AppButton {
            objectName: "clockButton"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(56, implicitHeight)
            visible: line.controlShown
            enabled: line.pm !== null && line.pm.canClock
            kind: "filled"
            font.pixelSize: Metrics.titleMedium
            text: line.pm ? line.pm.clockInOutLbl : ""
            onClicked: line.pm.doClockInOutProcess()
        }
        Label {
            objectName: "clockedInTxt"
            Layout.fillWidth: true
            text: line.pm ? line.pm.clockedInTxt : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Metrics.bodyMedium
            color: Theme.textOnSurface
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label {
            objectName: "clockedInFor"
            Layout.fillWidth: true
            visible: text !== ""
            text: line.pm && line.pm.clockedInFor !== "" ? qsTr("On the clock for %1").arg(line.pm.clockedInFor) : ""
            wrapMode: Text.Wrap
            font.pixelSize: Metrics.titleSmall
            color: Theme.clockInRed
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label {
            objectName: "serverTime"
            Layout.fillWidth: true
            visible: text !== ""
            wrapMode: Text.Wrap
            text: line.pm && line.pm.serverTime !== "" ? qsTr("Server time %1").arg(line.pm.serverTime) : ""
            color: Theme.textOnSurfaceVariant
            font.pixelSize: Metrics.bodySmall
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
