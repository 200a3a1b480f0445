pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// The date wheel of the expense form: month, day and year; a turn writes the date into the form.
Rectangle {
    id: wheel
    objectName: "expenseDateWheel"

    property ExpenseForm form: null
    property bool syncing: false
    // Only shown: a turn hands the month's number to the form.
    readonly property var months: [qsTr("Jan"), qsTr("Feb"), qsTr("Mar"), qsTr("Apr"), qsTr("May"), qsTr("Jun"), qsTr("Jul"), qsTr("Aug"),
        qsTr("Sep"), qsTr("Oct"), qsTr("Nov"), qsTr("Dec")]
    property int firstYear: 2000

    implicitHeight: 176
    color: Theme.ground

    function daysIn(year, month) { return wheel.form.daysInMonth(year, month); }
    function syncFromForm() {
        if (!wheel.form || wheel.form.wheelYear <= 0)
            return;
        const f = wheel.form;
        wheel.syncing = true;
        wheel.firstYear = f.wheelYear - 5;
        yearWheel.currentIndex = 5;
        monthWheel.currentIndex = f.wheelMonth - 1;
        const days = wheel.daysIn(f.wheelYear, f.wheelMonth);
        if (dayWheel.count !== days)
            dayWheel.model = days;
        dayWheel.currentIndex = f.wheelDay - 1;
        // A wheel set while hidden keeps its old position on screen unless told to move there.
        monthWheel.positionViewAtIndex(monthWheel.currentIndex, Tumbler.Center);
        dayWheel.positionViewAtIndex(dayWheel.currentIndex, Tumbler.Center);
        yearWheel.positionViewAtIndex(yearWheel.currentIndex, Tumbler.Center);
        wheel.syncing = false;
    }
    function commit() {
        if (wheel.syncing || !wheel.form)
            return;
        const year = wheel.firstYear + yearWheel.currentIndex;
        const month = monthWheel.currentIndex + 1;
        const days = wheel.daysIn(year, month);
        if (dayWheel.count !== days) {
            wheel.syncing = true;
            const keep = wheel.form.clampedDay(year, month, dayWheel.currentIndex + 1) - 1;
            dayWheel.model = days;
            dayWheel.currentIndex = keep;
            wheel.syncing = false;
        }
        wheel.form.setWheelDate(year, month, dayWheel.currentIndex + 1);
    }

    // Positioned once laid out: a wheel that is still hidden has no height to place its rows.
    onVisibleChanged: if (visible) Qt.callLater(syncFromForm)
    Connections {
        target: wheel.form
        function onChanged() { if (wheel.visible && !wheel.syncing) wheel.followForm(); }
    }
    function followForm() {
        const f = wheel.form;
        if (f.wheelYear <= 0)
            return;
        if (wheel.firstYear + yearWheel.currentIndex !== f.wheelYear || monthWheel.currentIndex !== f.wheelMonth - 1
                || dayWheel.currentIndex !== f.wheelDay - 1)
            Qt.callLater(wheel.syncFromForm);
    }

    Row {
        anchors.centerIn: parent
        spacing: 12

        Tumbler {
            id: monthWheel
            objectName: "monthWheel"
            width: 80
            height: wheel.height - 16
            model: wheel.months
            visibleItemCount: 3
            Accessible.role: Accessible.SpinBox
            Accessible.name: qsTr("Month")
            onCurrentIndexChanged: wheel.commit()
        }
        Tumbler {
            id: dayWheel
            objectName: "dayWheel"
            width: 64
            height: wheel.height - 16
            model: 31
            visibleItemCount: 3
            delegate: Label {
                required property int index
                text: (index + 1 < 10 ? "0" : "") + (index + 1)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Metrics.fontTitle
                opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
            }
            Accessible.role: Accessible.SpinBox
            Accessible.name: qsTr("Day")
            onCurrentIndexChanged: wheel.commit()
        }
        Tumbler {
            id: yearWheel
            objectName: "yearWheel"
            width: 84
            height: wheel.height - 16
            model: 11
            visibleItemCount: 3
            delegate: Label {
                required property int index
                text: wheel.firstYear + index
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Metrics.fontTitle
                opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
            }
            Accessible.role: Accessible.SpinBox
            Accessible.name: qsTr("Year")
            onCurrentIndexChanged: wheel.commit()
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.outlineVariant
    }
}
