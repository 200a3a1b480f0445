pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The manager's home: who waits under the chosen status, ticks, and the bulk approve and reject.
ViewBase {
    id: view
    objectName: "mainManagerView"

    readonly property MainManagerApplicationLogic pm: presenter as MainManagerApplicationLogic
    readonly property bool wide: width >= 768

    title: qsTr("Timesheets")
    state: pm ? pm.viewState : "default"
    states: [
        State { name: "default" },
        State { name: "main" }
    ]

    background: Rectangle { color: Theme.ground }

    function openRejectReason() {
        const popup = rejectComponent.createObject(Overlay.overlay, { owner: view.pm });
        popup.open();
    }

    Component {
        id: rejectComponent
        RejectReasonView {}
    }

    ColumnLayout {
        width: view.wide ? Metrics.columnWidth(parent.width, Metrics.readableWidth) : parent.width
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        ManagerStatusBar {
            Layout.fillWidth: true
            pm: view.pm
            listShown: view.state === "main"
        }

        ListView {
            id: list
            objectName: "timesheetList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.state === "main" || view.inPane
            clip: true
            model: view.pm ? view.pm.timesheets : null
            ScrollBar.vertical: ScrollBar {}
            delegate: ManagerTimesheetRowItem {
                width: list.width
                list: view.pm
                open: view.paneOpenRowKey !== "" && timesheetId === view.paneOpenRowKey
            }
            EmptyState {
                objectName: "emptyList"
                anchors.centerIn: parent
                width: parent.width - 2 * Metrics.margin
                visible: list.count === 0 && title !== ""
                title: view.pm ? view.pm.listEmptyTitle : ""
                hint: view.pm ? view.pm.listEmptyHint : ""
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.state !== "main" && !view.inPane
            BusyIndicator {
                anchors.centerIn: parent
                running: parent.visible && !failed.visible
                visible: !failed.visible
            }
            // The list could not be read: say so and offer the way on.
            ColumnLayout {
                id: failed
                objectName: "loadFailed"
                anchors.centerIn: parent
                width: parent.width - 48
                visible: view.pm !== null && view.pm.canRetry
                spacing: 12
                Label {
                    Layout.fillWidth: true
                    text: qsTr("The timesheets could not be loaded.")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.textOnSurface
                    font.pixelSize: Metrics.bodyLarge
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                EmployeeButton {
                    objectName: "retryButton"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Try again")
                    onClicked: view.pm.retryLoad()
                }
            }
        }

        Rectangle {
            objectName: "buttonContainer"
            Layout.fillWidth: true
            visible: view.pm !== null && view.pm.showButtonContainer && view.state === "main"
            implicitHeight: buttons.implicitHeight + 16
            color: Theme.card
            Rectangle { width: parent.width; height: 1; color: Theme.divider }

            RowLayout {
                id: buttons
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8
                EmployeeButton {
                    objectName: "rejectBtn"
                    destructive: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    filled: false
                    text: qsTr("Reject")
                    onClicked: view.openRejectReason()
                }
                EmployeeButton {
                    objectName: "approveBtn"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Approve")
                    onClicked: view.pm.getNotifications()
                }
            }
        }
    }
}
