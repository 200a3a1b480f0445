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
    function minuteValues(step: int): var { return Array.from(state.minuteValues(step)); }
    function nearestMinuteRow(m: int): int { return state.minuteRow(m, picker.timeIncrementStepSize); }
    // A wheel the user is turning keeps turning: putting it on its row would stop a flick.
    function syncWheels() {
        if (!hourWheel.moving)
            hourWheel.show(state.hour - 1);
        if (!minuteWheel.moving)
            minuteWheel.show(picker.nearestMinuteRow(state.minute));
        if (!halfWheel.moving)
            halfWheel.show(state.ampm === "AM" ? 0 : 1);
    }
    function startTyping() {
        typedField.text = state.timeText;
        typedField.refused = false;
        picker.typing = true;
        typedField.forceActiveFocus();
        typedField.selectAll();
    }
    function finishTyping() {
        if (!picker.typing)
            return;
        if (state.typeTime(typedField.text))
            picker.typing = false;
        else
            typedField.refused = true;
    }
    // The time text is being typed in place of the wheels' reading.
    property bool typing: false
    // Another field or block: what was half typed belongs to the one before.
    onCurrentTimeChanged: picker.typing = false

    implicitWidth: Math.max(wheels.implicitWidth, timeRow.implicitWidth)
    implicitHeight: timeRow.implicitHeight + 144

    TimePickerState {
        id: state
        onTimeChange: {
            picker.syncWheels();
            picker.timeChange(state.hour, state.minute, state.ampm);
        }
    }

    // The time as text: a tap lets the user type it.
    Item {
        id: timeRow
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(wheels.implicitWidth, 200)
        implicitWidth: 200
        implicitHeight: 48 + (typedHint.visible ? typedHint.implicitHeight : 0)

        // Drawn as the field it turns into, so it reads as a place to type.
        ItemDelegate {
            id: timeText
            objectName: "typedTimeText"
            width: parent.width
            height: 48
            visible: !picker.typing
            text: state.timeText
            font.pixelSize: Metrics.titleLarge
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Type the time, now %1").arg(state.timeText)
            onClicked: picker.startTyping()
            contentItem: Label {
                text: timeText.text
                font: timeText.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.textOnSurface
            }
            background: Rectangle {
                radius: 4
                color: timeText.down ? Theme.surfaceContainerHigh : "transparent"
                border.color: Theme.outlineVariant
            }
        }
        TextField {
            id: typedField
            objectName: "typedTimeField"
            property bool refused: false
            width: parent.width
            height: 48
            visible: picker.typing
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: Metrics.titleLarge
            inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
            Accessible.name: qsTr("Time")
            onTextEdited: refused = false
            onAccepted: picker.finishTyping()
            onActiveFocusChanged: if (!activeFocus) picker.finishTyping()
        }
        Label {
            id: typedHint
            objectName: "typedTimeHint"
            anchors.top: typedField.bottom
            width: parent.width
            visible: picker.typing && typedField.refused
            text: qsTr("Type a time like 9:30 am, 5 pm or 17:45")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.error
        }
    }

    RowLayout {
        id: wheels
        anchors.top: timeRow.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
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
