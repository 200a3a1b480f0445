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
    readonly property var months: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    property int firstYear: 2000

    implicitHeight: 176
    color: "#F9FAFB"

    function daysIn(year, month) { return new Date(year, month, 0).getDate(); }
    function syncFromForm() {
        if (!wheel.form || !wheel.form.wheelDate)
            return;
        const d = wheel.form.wheelDate;
        if (isNaN(d.getTime()))
            return;
        wheel.syncing = true;
        wheel.firstYear = d.getFullYear() - 5;
        yearWheel.currentIndex = 5;
        monthWheel.currentIndex = d.getMonth();
        dayWheel.model = wheel.daysIn(d.getFullYear(), d.getMonth() + 1);
        dayWheel.currentIndex = d.getDate() - 1;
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
            const keep = Math.min(dayWheel.currentIndex, days - 1);
            dayWheel.model = days;
            dayWheel.currentIndex = keep;
            wheel.syncing = false;
        }
        wheel.form.setWheelDate(year, month, dayWheel.currentIndex + 1);
    }

    onVisibleChanged: if (visible) syncFromForm()
    Component.onCompleted: syncFromForm()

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
                font.pixelSize: 18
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
                font.pixelSize: 18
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
        color: "#D1D5DB"
    }
}
