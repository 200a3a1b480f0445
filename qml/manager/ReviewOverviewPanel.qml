pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// The overview: totals, the entries to expenses and notes, and the days.
ListView {
    id: panel
    objectName: "reviewDays"

    property TimeSheetDetailViewLogic pm: null

    clip: true
    model: pm ? pm.days : null
    ScrollBar.vertical: ScrollBar {}

    header: Column {
        width: panel.width

        GridLayout {
            width: parent.width
            columns: 3
            columnSpacing: 0
            rowSpacing: 0
            Repeater {
                model: [
                    { label: qsTr("Regular"), value: panel.pm ? panel.pm.totalHours : "", name: "totalHours" },
                    { label: qsTr("Overtime"), value: panel.pm ? panel.pm.totalOvertime : "", name: "totalOvertime" },
                    { label: qsTr("Expenses"), value: panel.pm ? panel.pm.totalExpense : "", name: "totalExpense" }
                ]
                delegate: Rectangle {
                    id: cell
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 64
                    color: "white"
                    Column {
                        anchors.centerIn: parent
                        Label {
                            objectName: cell.modelData.name
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: cell.modelData.value
                            font.pixelSize: 20
                            font.bold: true
                            color: "#111827"
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: cell.modelData.label
                            font.pixelSize: 12
                            color: "#6B7280"
                        }
                    }
                }
            }
        }
        ReviewEntryRow {
            objectName: "expensesEntry"
            width: parent.width
            text: qsTr("Expenses (%1)").arg(panel.pm ? panel.pm.expenseCount : 0)
            onClicked: panel.pm.showExpenses()
        }
        ReviewEntryRow {
            objectName: "notesEntry"
            width: parent.width
            text: qsTr("Notes (%1)").arg(panel.pm ? panel.pm.noteCount : 0)
            detail: panel.pm ? panel.pm.timesheetNoteText.trim() : ""
            onClicked: panel.pm.viewNotes()
        }
        Label {
            leftPadding: 16
            topPadding: 12
            bottomPadding: 4
            text: qsTr("Days")
            font.pixelSize: 13
            font.bold: true
            color: "#6B7280"
        }
    }

    delegate: ReviewDayRowItem {
        width: panel.width
        owner: panel.pm
    }
}
