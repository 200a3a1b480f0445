pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// The month calendar's shell: month title, arrows, swipes and the seven-column grid of cells.
Item {
    id: skin

    // The control drawn here; the shell brings its own when the owner gives none.
    property CalendarDateField field: ownField
    property int cellHeight: App && App.calendarCellHeight > 0 ? App.calendarCellHeight : 50
    // True from a month request until its rebuild is done; requests meanwhile are dropped.
    property bool changing: false
    // Shortest movement that counts as a swipe.
    property real swipeDistance: 30

    signal monthStepped()

    function changeMonth(step: int) {
        if (skin.changing)
            return;
        skin.changing = true;
        if (App)
            App.showBusyCursor();
        // Rebuild on the next turn of the event loop, so the busy indicator can show first.
        Qt.callLater(skin.finishMonthChange, step);
    }

    function finishMonthChange(step: int) {
        skin.field.changeMonth(step);
        if (App)
            App.closeBusyCursor();
        skin.changing = false;
        skin.monthStepped();
    }

    implicitWidth: 360
    implicitHeight: titleBar.height + grid.height
    opacity: enabled ? 1.0 : 0.5

    CalendarDateField {
        id: ownField
    }

    Rectangle {
        id: titleBar
        width: parent.width
        height: 48
        color: Theme.header

        AbstractButton {
            id: previous
            objectName: "previousMonth"
            width: 48
            height: 48
            anchors.left: parent.left
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Previous month")
            onClicked: skin.changeMonth(-1)
            contentItem: Image {
                source: "../../assets/images/calendar-next.png"
                mirror: true
                fillMode: Image.Pad
                opacity: previous.pressed ? 0.6 : 1.0
            }
        }

        Label {
            id: current
            objectName: "monthTitle"
            anchors.centerIn: parent
            text: skin.field.title
            color: Theme.textOnHeader
            font.pixelSize: Metrics.fontTitle
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        AbstractButton {
            id: next
            objectName: "nextMonth"
            width: 48
            height: 48
            anchors.right: parent.right
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Next month")
            onClicked: skin.changeMonth(1)
            contentItem: Image {
                source: "../../assets/images/calendar-next.png"
                fillMode: Image.Pad
                opacity: next.pressed ? 0.6 : 1.0
            }
        }
    }

    Grid {
        id: grid
        objectName: "calendarGrid"
        anchors.top: titleBar.bottom
        width: parent.width
        columns: 7

        Repeater {
            model: skin.field.list
            delegate: CalendarDayCell {
                width: grid.width / 7
                cellHeight: skin.cellHeight
                onChosen: item => skin.field.chooseItem(item)
            }
        }
    }

    // Swipes over the title and the grid: to the right shows the month before, any other the month after.
    DragHandler {
        id: swipe
        target: null
        // Where the last move left the gesture; translation is not to be relied on after release.
        property real lastX: 0
        property real lastY: 0
        onTranslationChanged: {
            if (active) {
                lastX = translation.x;
                lastY = translation.y;
            }
        }
        onActiveChanged: {
            if (active) {
                lastX = 0;
                lastY = 0;
                return;
            }
            if (Math.max(Math.abs(lastX), Math.abs(lastY)) < skin.swipeDistance)
                return;
            skin.changeMonth(lastX > 0 && Math.abs(lastX) >= Math.abs(lastY) ? -1 : 1);
        }
    }
}
