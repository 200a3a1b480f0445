pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// Status line, period totals and the timesheet actions: create, submit, unsubmit, delete.
Rectangle {
    id: panel
    objectName: "statusPanel"

    property MainEmployeePM pm: null
    property bool actionsShown: true
    readonly property bool hasTimesheet: pm !== null && !pm.showPlusIcon && pm.tsStatus !== ""

    implicitHeight: column.implicitHeight + 16
    color: "white"

    ColumnLayout {
        id: column
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                objectName: "tsStatus"
                Layout.fillWidth: true
                text: panel.pm ? panel.pm.tsStatus : ""
                font.pixelSize: 17
                font.bold: true
                font.capitalization: panel.hasTimesheet ? Font.Capitalize : Font.MixedCase
                color: panel.pm && panel.pm.canEdit ? "#1F7A3A" : "#1F2937"
                wrapMode: Text.Wrap
            }
            AbstractButton {
                id: create
                objectName: "createButton"
                visible: panel.actionsShown && panel.pm !== null && panel.pm.showPlusIcon
                implicitWidth: 52
                implicitHeight: 52
                Accessible.name: qsTr("Create timesheet")
                background: Rectangle {
                    radius: width / 2
                    color: create.down ? Qt.darker(AppConstants.BUTTON_GRADIENT, 1.2) : AppConstants.BUTTON_GRADIENT
                }
                contentItem: Label {
                    text: "+"
                    color: "white"
                    font.pixelSize: 30
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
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
                font.pixelSize: 15
                color: "#1F2937"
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
            spacing: 16
            Label {
                objectName: "totalHours"
                text: qsTr("Hours: <b>%1</b>").arg(panel.pm ? panel.pm.totalHours : "")
                textFormat: Text.StyledText
                font.pixelSize: 15
            }
            Label {
                objectName: "totalExpenses"
                text: qsTr("Expenses: <b>%1</b>").arg(panel.pm ? panel.pm.totalExpenses : "")
                textFormat: Text.StyledText
                font.pixelSize: 15
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: panel.actionsShown && panel.hasTimesheet
            spacing: 8

            component ActionButton: EmployeeButton {
                Layout.fillWidth: true
            }
            ActionButton {
                objectName: "submitButton"
                visible: panel.pm !== null && panel.pm.canEdit
                text: qsTr("Submit")
                onClicked: panel.pm.getTheNotifications()
            }
            ActionButton {
                objectName: "unsubmitButton"
                visible: panel.pm !== null && panel.pm.canUnsubmit && !panel.pm.canEdit
                text: qsTr("Unsubmit")
                filled: false
                onClicked: panel.pm.unsubmitTimesheetConfirm()
            }
            ActionButton {
                objectName: "deleteButton"
                visible: panel.pm !== null && panel.pm.canEdit
                text: qsTr("Delete")
                filled: false
                onClicked: panel.pm.deleteTimesheetConfirm()
            }
        }
    }
}
