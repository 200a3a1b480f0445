pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls

// The employee's assignments; choosing one opens the home screen on it.
ViewBase {
    id: view

    title: qsTr("My Assignments")

    ListView {
        id: list
        objectName: "assignmentList"
        anchors.fill: parent
        clip: true
        model: view.presenter ? view.presenter.assignments : null
        ScrollBar.vertical: ScrollBar {}
        delegate: AssignmentRow {
            width: list.width
            current: view.presenter !== null && index === view.presenter.currentRow
            onChosen: row => view.presenter.selectAssignment(row)
        }

        // Passive: sees every press without taking it from the rows or the flick.
        PointHandler {
            onActiveChanged: if (active) FrameRateTimer.timeScroll(10, list)
        }
    }
}
