pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// A clock time of day on three wheels: hour 1 to 12, minute, AM or PM.
Item {
    id: picker

    property alias currentTime: state.currentTime
    readonly property int hour: state.hour
    readonly property int minute: state.minute
    readonly property string ampm: state.ampm
    property int timeIncrementStepSize: 1
    // Carries the parts, so handlers need not wait for the bindings above to catch up.
    signal timeChange(int hour, int minute, string ampm)

    function adjustedHour(h: int): int { return state.adjustedHour(h); }
    function minuteLblFunc(v: int): string { return state.minuteLblFunc(v); }
    function minuteValues(step: int): var {
        const out = [];
        for (let m = 0; m < 60; m += Math.max(1, step))
            out.push(m);
        return out;
    }
    function nearestMinuteRow(m: int): int {
        const values = minuteWheel.values;
        let row = 0;
        for (let i = 0; i < values.length; ++i) {
            if (values[i] <= m)
                row = i;
        }
        return row;
    }
    function syncWheels() {
        hourWheel.show(state.hour - 1);
        minuteWheel.show(picker.nearestMinuteRow(state.minute));
        halfWheel.show(state.ampm === "AM" ? 0 : 1);
    }

    implicitWidth: wheels.implicitWidth
    implicitHeight: 144

    TimePickerState {
        id: state
        onTimeChange: {
            picker.syncWheels();
            picker.timeChange(state.hour, state.minute, state.ampm);
        }
    }

    RowLayout {
        id: wheels
        anchors.centerIn: parent
        height: parent.height
        spacing: 8
        PickerWheel {
            id: hourWheel
            objectName: "hourWheel"
            Layout.fillHeight: true
            values: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]
            accessibleName: qsTr("Hour")
            onChosen: row => { if (row + 1 !== state.hour) state.chooseHour(row + 1); }
        }
        Label {
            text: ":"
            font.pixelSize: Metrics.titleLarge
            font.bold: true
        }
        PickerWheel {
            id: minuteWheel
            objectName: "minuteWheel"
            Layout.fillHeight: true
            values: picker.minuteValues(picker.timeIncrementStepSize)
            labelFunc: v => picker.minuteLblFunc(v)
            accessibleName: qsTr("Minute")
            onChosen: row => { if (minuteWheel.values[row] !== state.minute) state.chooseMinute(minuteWheel.values[row]); }
        }
        PickerWheel {
            id: halfWheel
            objectName: "halfWheel"
            Layout.fillHeight: true
            values: ["AM", "PM"]
            wrap: false
            accessibleName: qsTr("AM or PM")
            onChosen: row => { if ((row === 0 ? "AM" : "PM") !== state.ampm) state.chooseHalf(row === 0 ? "AM" : "PM"); }
        }
    }
}
