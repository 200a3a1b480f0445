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
            id: grid
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 4
            columns: bar.width >= 560 ? 6 : 3
            columnSpacing: 4
            rowSpacing: 0

            WrappedLabel {
                id: summary
                objectName: "timesheetSummary"
                // The room beside the two buttons; a status word too wide for it at the title style
                // (larger text) takes the smaller style rather than pushing the buttons out.
                readonly property real room: bar.width - 20 - 8 - (grid.columns > 3 ? 0
                    : Math.max(statusButton.implicitWidth, selectAll.implicitWidth) + Math.max(refreshButton.implicitWidth, selectNone.implicitWidth))
                Layout.fillWidth: true
                Layout.minimumWidth: widestWord
                Layout.preferredHeight: Math.max(56, implicitHeight + 8)
                verticalAlignment: Text.AlignVCenter
                text: bar.pm && bar.pm.timesheetSummary !== "" ? bar.pm.timesheetSummary : qsTr("Loading timesheets…")
                font.pixelSize: widestWordAt(titleMetrics) <= room ? Metrics.titleLarge : Metrics.titleMedium
                FontMetrics {
                    id: titleMetrics
                    font.family: summary.font.family
                    font.pixelSize: Metrics.titleLarge
                }
                color: Theme.textOnSurface
            }
            AppButton {
                id: statusButton
                objectName: "statusButton"
                kind: "outlined"
                enabled: bar.pm !== null && bar.pm.hasStatus
                text: qsTr("Status \u25BE")
                Accessible.name: qsTr("Choose the status")
                onClicked: bar.pm.showSetStatus()
            }
            IconButton {
                id: refreshButton
                objectName: "refreshButton"
                glyph: "\u21BB"
                tint: Theme.primary
                name: qsTr("Refresh")
                onClicked: bar.pm.doRefresh()
            }
            Label {
                Layout.fillWidth: bar.width < 560
                visible: bar.listShown
                text: qsTr("Select:")
                color: Theme.textOnSurfaceVariant
            }
            AppButton {
                id: selectAll
                objectName: "selectAll"
                visible: bar.listShown
                kind: "text"
                text: qsTr("All")
                Accessible.name: qsTr("Select all")
                onClicked: bar.pm.setTimesheetSelection("All")
            }
            AppButton {
                id: selectNone
                objectName: "selectNone"
                visible: bar.listShown
                kind: "text"
                text: qsTr("None")
                Accessible.name: qsTr("Select none")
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
