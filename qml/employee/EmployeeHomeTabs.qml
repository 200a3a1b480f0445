pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// The three tabs of the home: calendar, expenses and notes; the marked one takes the accent colour.
Row {
    id: tabs
    objectName: "homeTabs"

    property MainEmployeePM pm: null

    component Tab: AbstractButton {
        id: tab
        required property string name
        property color restColor: Theme.highlight
        readonly property bool marked: tabs.pm !== null && tabs.pm.markedTab === name
        width: tabs.width / 3
        height: Metrics.barHeight
        Accessible.role: Accessible.PageTab
        Accessible.name: text
        Accessible.selected: marked
        background: Rectangle {
            objectName: tab.name + "TabBackground"
            color: tab.marked ? Theme.accent : tab.restColor
            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: Theme.divider
            }
        }
        leftPadding: 4
        rightPadding: 4
        // A word too wide for its third (larger text, longer languages) takes a smaller size first.
        contentItem: ElidedLabel {
            text: tab.text
            color: tab.marked ? Theme.textOnAccent : Theme.textOnHighlight
            font.pixelSize: Metrics.fontBody
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Metrics.bodySmall
            Accessible.ignored: true
            // Dimmed text on the tab's own ground: a faded ground reads as the marked tab.
            opacity: tab.enabled ? 1.0 : 0.45
            font.bold: tab.marked
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Tab {
        objectName: "calendarTab"
        name: "calendar"
        text: qsTr("Calendar")
        restColor: Theme.darkHighlight
        onClicked: tabs.pm.doSetTime()
    }
    Tab {
        objectName: "expensesTab"
        name: "expenses"
        text: qsTr("Expenses")
        enabled: tabs.pm !== null && tabs.pm.canShowExpense && !tabs.pm.showPlusIcon
        onClicked: tabs.pm.doExpensesTab()
    }
    Tab {
        objectName: "notesTab"
        name: "notes"
        text: qsTr("Notes")
        onClicked: tabs.pm.doNotesTab()
    }
}
