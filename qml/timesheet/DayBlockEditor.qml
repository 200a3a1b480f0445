pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The editor of one time block: the fields its state shows, and the one picker area they share.
GridLayout {
    id: editor
    objectName: "blockEditor"

    property TimesheetDayDetailPM pm: null
    // The screen's state: "inOut", "clocks", "hours" or "basic".
    property string screenState
    property bool landscape: false
    property bool wide: false
    readonly property bool timeState: screenState === "inOut" || screenState === "clocks"

    // The pickers show what the current field holds.
    function loadPickers() {
        if (!editor.pm)
            return;
        if (editor.pm.showSelectTime)
            editTime.currentTime = editor.pm.pickerTime;
        if (editor.pm.showSelectHour)
            editHour.load(editor.pm.pickerHour, editor.pm.pickerMinute);
    }

    Component.onCompleted: loadPickers()
    Connections {
        target: editor.pm
        function onPickerLoaded() { editor.loadPickers(); }
    }

    columns: editor.landscape ? 2 : 1
    rowSpacing: 0
    columnSpacing: 0

    Flickable {
        id: fieldScroller
        objectName: "editorFields"
        Layout.fillWidth: true
        // On a tablet the pickers sit just under the fields; elsewhere the fields scroll above them.
        Layout.fillHeight: !editor.wide || editor.landscape
        Layout.preferredHeight: editor.wide && !editor.landscape ? fields.implicitHeight : -1
        Layout.preferredWidth: 1
        contentHeight: fields.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: fields
            width: fieldScroller.width
            spacing: 0

            Label {
                objectName: "readOnlyNotice"
                Layout.fillWidth: true
                Layout.margins: 12
                visible: editor.pm !== null && !editor.pm.canEdit
                text: qsTr("This day cannot be changed.")
                wrapMode: Text.Wrap
                color: Theme.textOnSurfaceVariant
            }
            EditorField {
                objectName: "editTimeIn"
                Layout.fillWidth: true
                visible: editor.timeState
                label: qsTr("Time In")
                value: editor.pm ? editor.pm.timeInText : ""
                pm: editor.pm
            }
            EditorField {
                objectName: "editTimeOut"
                Layout.fillWidth: true
                visible: editor.timeState
                label: qsTr("Time Out")
                value: editor.pm ? editor.pm.timeOutText : ""
                pm: editor.pm
            }
            EditorField {
                objectName: "workingHour"
                Layout.fillWidth: true
                visible: editor.screenState === "hours"
                label: qsTr("Working Hours")
                value: editor.pm ? editor.pm.workingHourText : ""
                pm: editor.pm
            }
            EditorField {
                objectName: "lunchTime"
                Layout.fillWidth: true
                // Only the simple form saves a lunch.
                visible: editor.pm !== null && editor.pm.canShowLunch && editor.pm.simpleEntry && (editor.timeState || editor.screenState === "hours")
                label: qsTr("Lunch")
                value: editor.pm && editor.pm.lunchText !== "" ? editor.pm.lunchText : qsTr("None")
                pm: editor.pm
            }
            EditorField {
                objectName: "hourTypeInput"
                Layout.fillWidth: true
                visible: editor.pm !== null && !editor.pm.simpleEntry
                label: qsTr("Hour Type")
                value: editor.pm && editor.pm.selectedHoursTypeName !== "" ? editor.pm.selectedHoursTypeName : qsTr("None")
                pm: editor.pm
            }
            EditorField {
                objectName: "projectInput"
                Layout.fillWidth: true
                visible: editor.pm !== null && !editor.pm.simpleEntry && editor.screenState !== "basic" && editor.pm.projectCategoryCount >= 1
                label: editor.pm && editor.pm.projectCategoryCount >= 1 ? editor.pm.categoryName(1) : ""
                value: editor.pm ? editor.pm.selectedProjectName : ""
                pm: editor.pm
            }
            EditorField {
                objectName: "projectInput2"
                Layout.fillWidth: true
                visible: editor.pm !== null && !editor.pm.simpleEntry && editor.screenState !== "basic" && editor.pm.projectCategoryCount >= 2
                label: editor.pm && editor.pm.projectCategoryCount >= 2 ? editor.pm.categoryName(2) : ""
                value: editor.pm ? editor.pm.selectedProjectName2 : ""
                pm: editor.pm
            }
            EditorField {
                objectName: "projectInput3"
                Layout.fillWidth: true
                visible: editor.pm !== null && !editor.pm.simpleEntry && editor.screenState !== "basic" && editor.pm.projectCategoryCount >= 3
                label: editor.pm && editor.pm.projectCategoryCount >= 3 ? editor.pm.categoryName(3) : ""
                value: editor.pm ? editor.pm.selectedProjectName3 : ""
                pm: editor.pm
            }
            EditorField {
                objectName: "basicRegularHours"
                Layout.fillWidth: true
                visible: editor.screenState === "basic"
                label: qsTr("Regular")
                value: editor.pm ? editor.pm.basicRegularText : ""
                pm: editor.pm
            }
            EditorField {
                objectName: "basicOvertimeHours"
                Layout.fillWidth: true
                visible: editor.screenState === "basic"
                label: qsTr("Overtime")
                value: editor.pm ? editor.pm.basicOvertimeText : ""
                pm: editor.pm
            }
            EditorField {
                objectName: "basicDoubletimeHours"
                Layout.fillWidth: true
                visible: editor.screenState === "basic"
                label: qsTr("Double Time")
                value: editor.pm ? editor.pm.basicDoubletimeText : ""
                pm: editor.pm
            }
        }
    }

    // The picker area: one time picker, one duration picker and one list, at most one showing.
    Rectangle {
        objectName: "pickerArea"
        visible: editor.pm !== null && editor.pm.canEdit
        Layout.fillWidth: true
        Layout.fillHeight: editor.landscape
        Layout.preferredWidth: 1
        Layout.preferredHeight: editor.landscape ? -1 : pickerColumn.implicitHeight + 16
        Layout.topMargin: editor.wide && !editor.landscape ? 16 : 0
        radius: editor.wide ? 6 : 0
        color: Theme.card
        border.color: Theme.outlineVariant

        ColumnLayout {
            id: pickerColumn
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4

            Label {
                objectName: "editLbl"
                Layout.fillWidth: true
                text: editor.pm && editor.pm.pickerCaption !== "" ? editor.pm.pickerCaption
                    : editor.pm && editor.pm.canEdit ? qsTr("Tap a field to change it") : ""
                font.pixelSize: Metrics.bodyLarge
                font.bold: editor.pm !== null && editor.pm.pickerCaption !== ""
                color: editor.pm && editor.pm.pickerCaption !== "" ? Theme.textOnSurface : Theme.textOnSurfaceVariant
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            TimePicker {
                id: editTime
                objectName: "editTime"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: implicitHeight
                visible: editor.pm !== null && editor.pm.showSelectTime
                onTimeChange: (hour, minute, ampm) => {
                    if (editor.pm && editor.pm.showSelectTime)
                        editor.pm.timeChanged(hour, minute, ampm);
                }
            }
            HoursPicker {
                id: editHour
                objectName: "editHour"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 144
                visible: editor.pm !== null && editor.pm.showSelectHour
                onDurationChange: (hour, minute) => {
                    if (editor.pm && editor.pm.showSelectHour)
                        editor.pm.durationChanged(hour, minute);
                }
            }
            ListView {
                id: list
                objectName: "list"
                Layout.fillWidth: true
                Layout.preferredHeight: editor.landscape ? -1 : 144
                Layout.fillHeight: editor.landscape
                visible: editor.pm !== null && editor.pm.showSelectList
                clip: true
                model: editor.pm ? editor.pm.pickerList : null
                delegate: ItemDelegate {
                    id: listRow
                    required property int index
                    required property var model
                    objectName: "listRow" + index
                    width: list.width
                    height: 48
                    text: editor.pm ? listRow.model[editor.pm.pickerListRole] : ""
                    highlighted: editor.pm !== null && editor.pm.pickerListRow === index
                    font.pixelSize: Metrics.bodyLarge
                    Accessible.role: Accessible.ListItem
                    Accessible.name: text
                    onClicked: editor.pm.listChosen(index)
                }
                ScrollIndicator.vertical: ScrollIndicator {}
            }
            Item {
                Layout.fillHeight: true
                visible: editor.landscape
            }
        }
    }
    Item {
        Layout.fillHeight: true
        visible: editor.wide && !editor.landscape
    }
}
