import QtQuick
import Vornix
import QtQuick.Controls

// Not bound: the action bar instantiates the back control outside this file.
// The employee's assignments; choosing one opens the home screen on it.
ViewBase {
    id: view

    title: qsTr("My Assignments")
    // Back to the home screen it was opened from, keeping the assignment it had.
    navigationContent: Component {
        ToolButton {
            visible: view.presenter !== null && view.presenter.openedFromHome
            text: "\u2039"
            font.pixelSize: 28
            implicitWidth: 48
            implicitHeight: 48
            Accessible.name: qsTr("Back")
            onClicked: view.goBack()
        }
    }

    ListView {
        id: list
        objectName: "assignmentList"
        anchors.fill: parent
        clip: true
        model: view.presenter ? view.presenter.assignments : null
        // The assignment the home screen is on, brought into sight.
        currentIndex: view.presenter ? view.presenter.currentRow : -1
        ScrollBar.vertical: ScrollBar {}
        delegate: AssignmentRow {
            width: ListView.view.width
            current: ListView.isCurrentItem
            onChosen: row => view.presenter.selectAssignment(row)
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
