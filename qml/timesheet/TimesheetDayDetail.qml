pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// One day of the timesheet: the list of its time blocks, and the editor of one block with its picker area.
ViewBase {
    id: view
    objectName: "dayDetailView"

    readonly property TimesheetDayDetailPM pm: presenter as TimesheetDayDetailPM
    readonly property bool inEditor: state === "inOut" || state === "clocks" || state === "hours" || state === "basic"
    readonly property bool timeState: state === "inOut" || state === "clocks"
    readonly property bool landscape: width > height && width >= 560
    readonly property bool wide: width >= 768

    title: pm ? pm.selectedDay : ""
    state: pm ? pm.currentState : "default"
    states: [
        State { name: "default" },
        State { name: "detail" },
        State { name: "inOut" },
        State { name: "clocks" },
        State { name: "hours" },
        State { name: "basic" }
    ]
    showBackButton: true
    navigationContent: state === "detail" ? null : cancelButton
    actionContent: state === "detail" ? null : okButton

    function doShowNote(row: int) {
        notePopup.pm = view.pm;
        notePopup.open();
        notePopup.selectedTime = null;
        notePopup.selectedTime = view.pm.blockAt(row);
    }

    function doDeleteTime(row: int) {
        if (view.pm && view.pm.canEdit)
            view.pm.doDeleteRow(row);
    }

    // The pickers show what the current field holds.
    function loadPickers() {
        if (!view.pm)
            return;
        if (view.pm.showSelectTime)
            editTime.currentTime = view.pm.pickerTime;
        if (view.pm.showSelectHour)
            editHour.load(view.pm.pickerHour, view.pm.pickerMinute);
    }

    Component.onCompleted: loadPickers()
    Connections {
        target: view.pm
        function onPickerLoaded() { view.loadPickers(); }
    }

    Component {
        id: cancelButton
        ToolButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            implicitHeight: 48
            Accessible.name: qsTr("Cancel")
            Accessible.role: Accessible.Button
            onClicked: view.pm.doCancel()
        }
    }
    Component {
        id: okButton
        ToolButton {
            objectName: "okButton"
            text: qsTr("OK")
            implicitHeight: 48
            implicitWidth: 64
            font.bold: true
            Accessible.name: qsTr("OK")
            Accessible.role: Accessible.Button
            onClicked: view.pm.doOk()
        }
    }

    background: Rectangle { color: "#F4F5F7" }

    // A readable column on tablets, the whole width on phones.
    Item {
        id: column
        width: view.wide ? Math.min(view.width - 48, 720) : view.width
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter

        // The list of the day's blocks.
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            visible: view.state === "detail"

            Rectangle {
                objectName: "dayHeader"
                Layout.fillWidth: true
                implicitHeight: 64
                color: "white"
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#D1D5DB"
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 8
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            objectName: "dayLabel"
                            Layout.fillWidth: true
                            text: view.pm ? view.pm.editLbl : ""
                            font.pixelSize: view.wide ? 18 : 16
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "hoursWorked"
                            Layout.fillWidth: true
                            text: view.pm ? qsTr("Total %1").arg(view.pm.hoursWorked) : ""
                            font.pixelSize: 15
                            color: "#374151"
                        }
                    }
                    EmployeeButton {
                        objectName: "addButton"
                        visible: view.pm !== null && view.pm.canAdd
                        text: qsTr("Add Time")
                        Layout.preferredWidth: 120
                        onClicked: {
                            view.pm.doAddNewEntry();
                            view.pm.programmaticallySetHightlight();
                        }
                    }
                }
            }

            ListView {
                id: blockList
                objectName: "blockList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: view.pm ? view.pm.dp : null
                delegate: TimeBlockRow {
                    width: blockList.width
                    canDelete: view.pm !== null && view.pm.canEdit
                    onEditClicked: row => view.pm.doEditRow(row)
                    onNoteClicked: row => view.doShowNote(row)
                    onDeleteClicked: row => view.doDeleteTime(row)
                }
                Label {
                    anchors.centerIn: parent
                    width: parent.width - 32
                    visible: blockList.count === 0
                    text: qsTr("No time entered for this day")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: "#6B7280"
                }
            }
        }

        // The editor of one block: its fields, and the one picker area they share.
        GridLayout {
            objectName: "blockEditor"
            anchors.fill: parent
            columns: view.landscape ? 2 : 1
            rowSpacing: 0
            columnSpacing: 0
            visible: view.inEditor

            Flickable {
                id: fieldScroller
                objectName: "editorFields"
                Layout.fillWidth: true
                Layout.fillHeight: true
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
                        visible: view.pm !== null && !view.pm.canEdit
                        text: qsTr("This day cannot be changed.")
                        wrapMode: Text.Wrap
                        color: "#6B7280"
                    }
                    EditorField {
                        objectName: "editTimeIn"
                        Layout.fillWidth: true
                        visible: view.timeState
                        label: qsTr("Time In")
                        value: view.pm ? view.pm.timeInText : ""
                        current: view.pm !== null && view.pm.currentField === objectName
                        editable: view.pm !== null && view.pm.canEdit
                        onClicked: view.pm.touchField(objectName)
                    }
                    EditorField {
                        objectName: "editTimeOut"
                        Layout.fillWidth: true
                        visible: view.timeState
                        label: qsTr("Time Out")
                        value: view.pm ? view.pm.timeOutText : ""
                        current: view.pm !== null && view.pm.currentField === objectName
                        editable: view.pm !== null && view.pm.canEdit
                        onClicked: view.pm.touchField(objectName)
                    }
                    EditorField {
                        objectName: "workingHour"
                        Layout.fillWidth: true
                        visible: view.state === "hours"
                        label: qsTr("Working Hours")
                        value: view.pm ? view.pm.workingHourText : ""
                        current: view.pm !== null && view.pm.currentField === objectName
                        editable: view.pm !== null && view.pm.canEdit
                        onClicked: view.pm.touchField(objectName)
                    }
                    EditorField {
                        objectName: "lunchTime"
                        Layout.fillWidth: true
                        visible: view.pm !== null && view.pm.canShowLunch && (view.timeState || view.state === "hours")
                        label: qsTr("Lunch")
                        value: view.pm && view.pm.lunchText !== "" ? view.pm.lunchText : qsTr("None")
                        current: view.pm !== null && view.pm.currentField === objectName
                        editable: view.pm !== null && view.pm.canEdit
                        onClicked: view.pm.touchField(objectName)
                    }
                    EditorField {
                        objectName: "hourTypeInput"
                        Layout.fillWidth: true
                        visible: view.pm !== null && !view.pm.simpleEntry
                        label: qsTr("Hour Type")
                        value: view.pm && view.pm.selectedHoursTypeName !== "" ? view.pm.selectedHoursTypeName : qsTr("None")
                        current: view.pm !== null && view.pm.currentField === objectName
                        editable: view.pm !== null && view.pm.canEdit
                        onClicked: view.pm.touchField(objectName)
                    }
                    Repeater {
                        model: view.pm && !view.pm.simpleEntry && view.state !== "basic" ? Math.min(3, view.pm.projectCategoryCount) : 0
                        delegate: EditorField {
                            required property int index
                            objectName: index === 0 ? "projectInput" : "projectInput" + (index + 1)
                            Layout.fillWidth: true
                            label: view.pm.categoryName(index + 1)
                            value: index === 0 ? view.pm.selectedProjectName : index === 1 ? view.pm.selectedProjectName2 : view.pm.selectedProjectName3
                            current: view.pm.currentField === objectName
                            editable: view.pm.canEdit
                            onClicked: view.pm.touchField(objectName)
                        }
                    }
                    EditorField {
                        objectName: "basicRegularHours"
                        Layout.fillWidth: true
                        visible: view.state === "basic"
                        label: qsTr("Regular")
                        value: view.pm ? view.pm.basicRegularText : ""
                        current: view.pm !== null && view.pm.currentField === objectName
                        editable: view.pm !== null && view.pm.canEdit
                        onClicked: view.pm.touchField(objectName)
                    }
                    EditorField {
                        objectName: "basicOvertimeHours"
                        Layout.fillWidth: true
                        visible: view.state === "basic"
                        label: qsTr("Overtime")
                        value: view.pm ? view.pm.basicOvertimeText : ""
                        current: view.pm !== null && view.pm.currentField === objectName
                        editable: view.pm !== null && view.pm.canEdit
                        onClicked: view.pm.touchField(objectName)
                    }
                    EditorField {
                        objectName: "basicDoubletimeHours"
                        Layout.fillWidth: true
                        visible: view.state === "basic"
                        label: qsTr("Double Time")
                        value: view.pm ? view.pm.basicDoubletimeText : ""
                        current: view.pm !== null && view.pm.currentField === objectName
                        editable: view.pm !== null && view.pm.canEdit
                        onClicked: view.pm.touchField(objectName)
                    }
                }
            }

            // The picker area: one time picker, one duration picker and one list, at most one showing.
            Rectangle {
                objectName: "pickerArea"
                Layout.fillWidth: true
                Layout.fillHeight: view.landscape
                Layout.preferredWidth: 1
                Layout.preferredHeight: view.landscape ? -1 : pickerColumn.implicitHeight + 16
                color: "white"
                border.color: "#D1D5DB"

                ColumnLayout {
                    id: pickerColumn
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 4

                    Label {
                        objectName: "editLbl"
                        Layout.fillWidth: true
                        text: view.pm && view.pm.pickerCaption !== "" ? view.pm.pickerCaption
                            : view.pm && view.pm.canEdit ? qsTr("Tap a field to change it") : ""
                        font.pixelSize: 16
                        font.bold: view.pm !== null && view.pm.pickerCaption !== ""
                        color: view.pm && view.pm.pickerCaption !== "" ? "#111827" : "#6B7280"
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                    TimePicker {
                        id: editTime
                        objectName: "editTime"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredHeight: 144
                        visible: view.pm !== null && view.pm.showSelectTime
                        onTimeChange: {
                            if (view.pm && view.pm.showSelectTime)
                                view.pm.timeChanged(editTime.hour, editTime.minute, editTime.ampm);
                        }
                    }
                    HoursPicker {
                        id: editHour
                        objectName: "editHour"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredHeight: 144
                        visible: view.pm !== null && view.pm.showSelectHour
                        onDurationChange: {
                            if (view.pm && view.pm.showSelectHour)
                                view.pm.durationChanged(editHour.hour, editHour.minute);
                        }
                    }
                    ListView {
                        id: list
                        objectName: "list"
                        Layout.fillWidth: true
                        Layout.preferredHeight: view.landscape ? -1 : 144
                        Layout.fillHeight: view.landscape
                        visible: view.pm !== null && view.pm.showSelectList
                        clip: true
                        model: view.pm ? view.pm.pickerList : null
                        delegate: ItemDelegate {
                            id: listRow
                            required property int index
                            required property var model
                            objectName: "listRow" + index
                            width: list.width
                            height: 48
                            text: view.pm ? listRow.model[view.pm.pickerListRole] : ""
                            highlighted: view.pm !== null && view.pm.pickerListRow === index
                            font.pixelSize: 16
                            Accessible.role: Accessible.ListItem
                            Accessible.name: text
                            onClicked: view.pm.listChosen(index)
                        }
                        ScrollIndicator.vertical: ScrollIndicator {}
                    }
                    Item {
                        Layout.fillHeight: true
                        visible: view.landscape
                    }
                }
            }
        }
    }

    PopupForTimeBlockNote {
        id: notePopup
        objectName: "blockNotePopup"
        parent: Overlay.overlay
    }
}
