pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// The overview: totals, the entries to expenses and notes, and the days, scrolled together.
Flickable {
    id: panel
    objectName: "reviewDays"

    property TimeSheetDetailViewLogic pm: null

    clip: true
    contentWidth: width
    contentHeight: content.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: content
        width: panel.width

        Row {
            id: totals
            // One height for the three, the tallest's (a label on two lines).
            readonly property real cellHeight: Math.max(hoursTotal.implicitHeight, overtimeTotal.implicitHeight, expenseTotal.implicitHeight)
            width: parent.width
            ReviewTotal {
                id: hoursTotal
                width: parent.width / 3
                height: totals.cellHeight
                objectName: "totalHours"
                label: qsTr("Regular")
                value: panel.pm ? panel.pm.totalHours : ""
            }
            ReviewTotal {
                id: overtimeTotal
                width: parent.width / 3
                height: totals.cellHeight
                objectName: "totalOvertime"
                label: qsTr("Overtime")
                value: panel.pm ? panel.pm.totalOvertime : ""
            }
            ReviewTotal {
                id: expenseTotal
                width: parent.width / 3
                height: totals.cellHeight
                objectName: "totalExpense"
                label: qsTr("All expenses")
                value: panel.pm ? panel.pm.totalExpense : ""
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
            font.pixelSize: Metrics.bodyMedium
            font.bold: true
            color: Theme.textOnSurfaceVariant
        }
        Repeater {
            id: dayRows
            model: panel.pm ? panel.pm.days : null
            delegate: ReviewDayRowItem {
                width: content.width
                owner: panel.pm
            }
        }
        EmptyState {
            objectName: "daysEmpty"
            width: content.width
            visible: dayRows.count === 0 && title !== ""
            title: panel.pm ? panel.pm.daysEmptyTitle : ""
        }
    }
}
