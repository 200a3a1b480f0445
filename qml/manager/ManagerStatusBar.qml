import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The top of the manager's list: the status and its count, the status filter, refresh, and All / None.
Rectangle {
    id: bar

    property MainManagerApplicationLogic pm: null
    property bool listShown: false

    implicitHeight: column.implicitHeight
    color: Theme.card

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        // One line when there is room (landscape, tablets), the selection under the summary otherwise.
        GridLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 4
            columns: bar.width >= 560 ? 6 : 3
            columnSpacing: 4
            rowSpacing: 0

            Label {
                objectName: "timesheetSummary"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                verticalAlignment: Text.AlignVCenter
                text: bar.pm && bar.pm.timesheetSummary !== "" ? bar.pm.timesheetSummary : qsTr("Loading timesheets…")
                font.pixelSize: Metrics.titleLarge
                font.bold: true
                color: Theme.onSurface
                elide: Text.ElideRight
            }
            Button {
                objectName: "statusButton"
                flat: true
                enabled: bar.pm !== null && bar.pm.hasStatus
                text: qsTr("Status \u25BE")
                font.capitalization: Font.MixedCase
                implicitHeight: 48
                Material.foreground: Theme.primary
                Accessible.name: qsTr("Choose the status")
                Accessible.role: Accessible.Button
                onClicked: bar.pm.showSetStatus()
            }
            ToolButton {
                objectName: "refreshButton"
                text: "\u21BB"
                font.pixelSize: Metrics.titleLarge
                implicitWidth: 48
                implicitHeight: 48
                Material.foreground: Theme.primary
                Accessible.name: qsTr("Refresh")
                Accessible.role: Accessible.Button
                onClicked: bar.pm.doRefresh()
            }
            Label {
                Layout.fillWidth: bar.width < 560
                visible: bar.listShown
                text: qsTr("Select:")
                color: Theme.onSurfaceVariant
            }
            Button {
                objectName: "selectAll"
                visible: bar.listShown
                flat: true
                text: qsTr("All")
                implicitHeight: 44
                font.capitalization: Font.MixedCase
                Accessible.name: qsTr("Select all")
                Accessible.role: Accessible.Button
                onClicked: bar.pm.setTimesheetSelection("All")
            }
            Button {
                objectName: "selectNone"
                visible: bar.listShown
                flat: true
                text: qsTr("None")
                implicitHeight: 44
                font.capitalization: Font.MixedCase
                Accessible.name: qsTr("Select none")
                Accessible.role: Accessible.Button
                onClicked: bar.pm.setTimesheetSelection("None")
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.divider
        }
    }
}
