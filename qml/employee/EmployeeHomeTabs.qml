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
        property color restColor: AppConstants.HIGHLIGHT_COLOR
        readonly property bool marked: tabs.pm !== null && tabs.pm.markedTab === name
        width: tabs.width / 3
        height: Metrics.barHeight
        Accessible.role: Accessible.PageTab
        Accessible.name: text
        Accessible.selected: marked
        background: Rectangle {
            objectName: tab.name + "TabBackground"
            color: tab.marked ? AppConstants.ACCENT_COLOR : tab.restColor
            opacity: tab.enabled ? 1.0 : 0.45
            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: "#33FFFFFF"
            }
        }
        contentItem: Label {
            text: tab.text
            color: "white"
            font.pixelSize: Metrics.fontBody
            Accessible.ignored: true
            font.bold: tab.marked
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Tab {
        objectName: "calendarTab"
        name: "calendar"
        text: qsTr("Calendar")
        restColor: AppConstants.DARK_HIGHLIGHT_COLOR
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
