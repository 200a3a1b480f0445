pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls

// The employee's assignments; choosing one opens the home screen on it.
ViewBase {
    id: view

    readonly property SelectAssignmentPM pm: presenter as SelectAssignmentPM

    title: qsTr("My Assignments")
    // Back to the home screen it was opened from, keeping the assignment it had.
    showBackButton: view.pm !== null && view.pm.openedFromHome

    // A readable column on a tablet; the list fills a phone.
    ListView {
        id: list
        objectName: "assignmentList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Metrics.readableWidth)
        clip: true
        model: view.pm ? view.pm.assignments : null
        // The assignment the home screen is on, brought into sight.
        currentIndex: view.pm ? view.pm.currentRow : -1
        ScrollBar.vertical: ScrollBar {}
        delegate: AssignmentRow {
            width: ListView.view.width
            current: ListView.isCurrentItem
            onChosen: row => view.pm.selectAssignment(row)
        }
        EmptyState {
            objectName: "assignmentsEmpty"
            anchors.centerIn: parent
            width: parent.width - 2 * Metrics.margin
            visible: list.count === 0
            title: view.pm ? view.pm.emptyTitle : ""
            hint: view.pm ? view.pm.emptyHint : ""
        }
    }
    // Over the list, passive: sees each press on it without taking the press from the rows or the flick.
    Item {
        anchors.fill: list
        z: 1

        PointHandler {
            onActiveChanged: if (active) FrameRateTimer.timeScroll(10, list)
        }
    }
}
