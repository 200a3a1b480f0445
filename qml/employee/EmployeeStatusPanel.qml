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
            RoundButton {
                objectName: "createButton"
                visible: panel.actionsShown && panel.pm !== null && panel.pm.showPlusIcon
                text: "+"
                font.pixelSize: 26
                implicitWidth: 52
                implicitHeight: 52
                Material.background: AppConstants.BUTTON_GRADIENT
                Material.foreground: "white"
                Accessible.name: qsTr("Create timesheet")
                onClicked: panel.pm.doCreateNewTimesheet()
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

            component ActionButton: Button {
                Layout.fillWidth: true
                implicitHeight: 48
                Accessible.name: text
            }
            ActionButton {
                objectName: "submitButton"
                visible: panel.pm !== null && panel.pm.canEdit
                text: qsTr("Submit")
                Material.background: AppConstants.BUTTON_GRADIENT
                Material.foreground: "white"
                onClicked: panel.pm.getTheNotifications()
            }
            ActionButton {
                objectName: "unsubmitButton"
                visible: panel.pm !== null && panel.pm.canUnsubmit && !panel.pm.canEdit
                text: qsTr("Unsubmit")
                onClicked: panel.pm.unsubmitTimesheetConfirm()
            }
            ActionButton {
                objectName: "deleteButton"
                visible: panel.pm !== null && panel.pm.canEdit
                text: qsTr("Delete")
                flat: true
                onClicked: panel.pm.deleteTimesheetConfirm()
            }
        }
    }
}
