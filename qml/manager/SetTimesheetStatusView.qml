import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The status filter: one row per status of the server, the current one marked.
ViewBase {
    id: view
    objectName: "setStatusView"

    readonly property SetTimesheetStatusViewLogic pm: presenter as SetTimesheetStatusViewLogic
    readonly property bool wide: width >= 768

    title: qsTr("Select a Status")
    showBackButton: true
    background: Rectangle { color: Theme.ground }

    actionContent: Component {
        ToolButton {
            objectName: "statusRefresh"
            text: "\u21BB"
            font.pixelSize: Metrics.titleLarge
            implicitWidth: 48
            implicitHeight: 48
            Accessible.name: qsTr("Refresh the statuses")
            Accessible.role: Accessible.Button
            onClicked: view.pm.refreshTimesheet()
        }
    }

    ListView {
        id: list
        objectName: "statusList"
        width: view.wide ? Metrics.columnWidth(parent.width, Metrics.readableWidth) : parent.width
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        model: view.pm ? view.pm.statusList : null
        delegate: TimesheetStatusRowItem {
            width: list.width
            owner: view.pm
        }
        EmptyState {
            objectName: "statusesEmpty"
            anchors.centerIn: parent
            width: parent.width - 2 * Metrics.margin
            visible: list.count === 0
            title: view.pm ? view.pm.emptyTitle : ""
            hint: view.pm ? view.pm.emptyHint : ""
        }
    }
}
