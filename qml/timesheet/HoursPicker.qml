pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// A duration on two wheels: 0 to 24 hours and the minutes.
Item {
    id: picker

    property int hour: 0
    property int minute: 0
    property int timeIncrementStepSize: 1
    // Offered to the caller; nothing here depends on it.
    property bool useDecimalValue: false
    signal durationChange(int hour, int minute)

    function minuteLblFunc(v: int): string { return v > 9 ? String(v) : "0" + v; }
    // Shows a duration without announcing it.
    function load(h: int, m: int) {
        picker.hour = h;
        picker.minute = m;
        hourWheel.show(Math.max(0, Math.min(24, h)));
        let row = 0;
        for (let i = 0; i < minuteWheel.values.length; ++i) {
            if (minuteWheel.values[i] <= m)
                row = i;
        }
        minuteWheel.show(row);
    }

    implicitWidth: wheels.implicitWidth
    implicitHeight: 144

    RowLayout {
        id: wheels
        anchors.centerIn: parent
        height: parent.height
        spacing: 8
        PickerWheel {
            id: hourWheel
            objectName: "durationHourWheel"
            Layout.fillHeight: true
            values: Array.from({ length: 25 }, (_, i) => i)
            accessibleName: qsTr("Hours")
            onChosen: row => {
                if (row === picker.hour)
                    return;
                picker.hour = row;
                picker.durationChange(picker.hour, picker.minute);
            }
        }
        Label {
            text: qsTr("h")
            font.pixelSize: Metrics.fontTitle
        }
        PickerWheel {
            id: minuteWheel
            objectName: "durationMinuteWheel"
            Layout.fillHeight: true
            values: {
                const out = [];
                for (let m = 0; m < 60; m += Math.max(1, picker.timeIncrementStepSize))
                    out.push(m);
                return out;
            }
            labelFunc: v => picker.minuteLblFunc(v)
            accessibleName: qsTr("Minutes")
            onChosen: row => {
                if (minuteWheel.values[row] === picker.minute)
                    return;
                picker.minute = minuteWheel.values[row];
                picker.durationChange(picker.hour, picker.minute);
            }
        }
        Label {
            text: qsTr("min")
            font.pixelSize: Metrics.fontTitle
        }
    }
}
