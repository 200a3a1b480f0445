pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// Status, period totals and the timesheet actions: create, submit, unsubmit, delete.
Rectangle {
    id: panel
    objectName: "statusPanel"

    property MainEmployeePM pm: null
    property bool actionsShown: true
    readonly property bool hasTimesheet: pm !== null && pm.hasTimesheet
    readonly property bool canCreate: actionsShown && pm !== null && pm.showPlusIcon
    readonly property bool canSubmit: pm !== null && pm.offersSubmit
    readonly property bool canUnsubmit: pm !== null && pm.offersUnsubmit
    readonly property bool anyAction: actionsShown && pm !== null && pm.offersTimesheetAction

    implicitHeight: column.implicitHeight + 2 * Metrics.gap + 4
    color: Theme.card

    // A period total: its name over its value, read as one text.
    component Total: Column {
        id: total
        required property string caption
        property string value
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("%1: %2").arg(caption).arg(value)
        Label {
            text: total.caption
            color: Theme.textOnSurfaceVariant
            font.pixelSize: Metrics.fontSmall
            Accessible.ignored: true
        }
        Label {
            text: total.value
            color: Theme.textOnSurface
            font.pixelSize: Metrics.fontTitle + 2
            font.bold: true
            Accessible.ignored: true
        }
    }

    ColumnLayout {
        id: column
        x: Metrics.margin
        y: Metrics.gap + 2
        width: parent.width - 2 * Metrics.margin
        spacing: Metrics.gap

        RowLayout {
            // Nothing to say before the first timesheet answer (or after a failed one).
            visible: panel.hasTimesheet || panel.canCreate || (panel.pm !== null && panel.pm.tsStatus !== "")
            Layout.fillWidth: true
            Layout.minimumHeight: panel.canCreate ? 52 : 0
            spacing: Metrics.gap

            // The timesheet's status as a coloured label; without a timesheet, the offer to create one.
            Item {
                id: statusBox
                Layout.fillWidth: true
                implicitHeight: panel.hasTimesheet ? chip.height : tsStatus.implicitHeight

                Rectangle {
                    id: chip
                    visible: panel.hasTimesheet
                    width: Math.min(parent.width, tsStatus.implicitWidth + 24)
                    height: Math.max(32, tsStatus.implicitHeight + 10)
                    anchors.verticalCenter: parent.verticalCenter
                    radius: height / 2
                    color: Theme.statusTint(panel.pm ? panel.pm.tsStatus : "")
                    border.color: Theme.statusColor(panel.pm ? panel.pm.tsStatus : "")
                }
                Label {
                    id: tsStatus
                    objectName: "tsStatus"
                    x: panel.hasTimesheet ? 12 : 0
                    width: panel.hasTimesheet ? chip.width - 24 : parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    text: !panel.pm ? "" : panel.hasTimesheet ? StatusStyle.label(panel.pm.tsStatus) : panel.pm.tsStatus
                    textFormat: Text.PlainText
                    font.pixelSize: panel.hasTimesheet ? Metrics.fontBody : Metrics.fontLarge
                    font.bold: true
                    color: panel.hasTimesheet ? Theme.statusColor(panel.pm.tsStatus) : Theme.textOnSurface
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: panel.hasTimesheet ? qsTr("Status: %1").arg(text) : text
                }
                // "Touch to Create a Timesheet" does what it says.
                TapHandler {
                    enabled: panel.canCreate
                    onTapped: panel.pm.doCreateNewTimesheet()
                }
            }
            AbstractButton {
                id: create
                objectName: "createButton"
                visible: panel.canCreate
                implicitWidth: 52
                implicitHeight: 52
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Create timesheet")
                background: Rectangle {
                    radius: width / 2
                    color: create.down ? Theme.primaryContainer : Theme.primary
                }
                contentItem: Label {
                    text: "+"
                    color: create.down ? Theme.textOnPrimaryContainer : Theme.textOnPrimary
                    font.pixelSize: Metrics.headlineMedium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
                onClicked: panel.pm.doCreateNewTimesheet()
            }
        }

        // The first load failed: say so and offer the way on.
        RowLayout {
            objectName: "loadFailed"
            Layout.fillWidth: true
            visible: panel.pm !== null && panel.pm.canRetry
            spacing: 12
            Label {
                Layout.fillWidth: true
                text: qsTr("Your timesheet could not be loaded.")
                wrapMode: Text.Wrap
                font.pixelSize: Metrics.fontBody
                color: Theme.textOnSurface
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            EmployeeButton {
                objectName: "retryButton"
                text: qsTr("Try again")
                onClicked: panel.pm.retryLoad()
            }
        }

        RowLayout {
            objectName: "totals"
            Layout.fillWidth: true
            visible: panel.hasTimesheet
            spacing: Metrics.margin
            Total {
                objectName: "totalHours"
                caption: qsTr("Hours")
                value: panel.pm ? panel.pm.totalHours : ""
            }
            Total {
                objectName: "totalExpenses"
                caption: qsTr("Payable expenses")
                value: panel.pm ? panel.pm.totalExpenses : ""
            }
        }

        RowLayout {
            objectName: "timesheetActions"
            Layout.fillWidth: true
            visible: panel.anyAction
            spacing: Metrics.gap

            component ActionButton: EmployeeButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            ActionButton {
                objectName: "submitButton"
                visible: panel.canSubmit
                // On a clock assignment the clock control is the screen's one filled action.
                kind: panel.pm !== null && panel.pm.isClockAssignment ? "tonal" : "filled"
                text: qsTr("Submit")
                onClicked: panel.pm.getTheNotifications()
            }
            ActionButton {
                objectName: "unsubmitButton"
                visible: panel.canUnsubmit
                text: qsTr("Unsubmit")
                filled: false
                onClicked: panel.pm.unsubmitTimesheetConfirm()
            }
            ActionButton {
                objectName: "deleteButton"
                destructive: true
                visible: panel.canSubmit
                text: qsTr("Delete")
                filled: false
                onClicked: panel.pm.deleteTimesheetConfirm()
            }
        }
    }
}
