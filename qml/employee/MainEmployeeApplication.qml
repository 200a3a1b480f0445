import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The employee's home: one pay period of one assignment, its days, totals, clock and timesheet actions.
ViewBase {
    id: view
    objectName: "mainEmployeeView"

    readonly property MainEmployeePM pm: presenter as MainEmployeePM
    readonly property bool detailShown: state === "detail" || state === "setTime"
    property QtObject feedbackTimeManager: null

    title: qsTr("My Timesheet")
    state: pm ? pm.viewState : "default"

    states: [
        State { name: "default" },
        State { name: "detail" },
        State { name: "setTime" },
        State { name: "showNotes" }
    ]

    Component.onCompleted: view.feedbackTimeManager = FeedbackTimes.createInstance("mainEmployeeApplication", view)

    showBackButton: true

    Connections {
        target: view.pm
        function onClockInPopupRequested() { clockInPopup.now().openFor(view.pm); }
        function onCreationKindRequested() { kindPopup.now().open(); }
    }

    background: Rectangle { color: "#F4F5F7" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Who and where.
        Rectangle {
            objectName: "employeeHeader"
            Layout.fillWidth: true
            implicitHeight: headerColumn.implicitHeight + 16
            color: Qt.darker(AppConstants.BASE_BG_COLOR, 1.25)

            Column {
                id: headerColumn
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: parent.width - 32
                Label {
                    objectName: "employeeName"
                    width: parent.width
                    text: view.pm ? view.pm.employeeName : ""
                    color: "white"
                    font.pixelSize: 17
                    font.bold: true
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "employeeAssignment"
                    width: parent.width
                    text: view.pm ? view.pm.employeeAssignment : ""
                    color: "#DDE8F3"
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }
            }
        }

        EmployeePeriodBar {
            Layout.fillWidth: true
            pm: view.pm
            arrowsShown: view.detailShown
        }

        EmployeeStatusPanel {
            Layout.fillWidth: true
            pm: view.pm
            actionsShown: view.detailShown
        }

        EmployeeClockLine {
            Layout.fillWidth: true
            visible: view.pm ? view.pm.isClockAssignment : false
            pm: view.pm
            controlShown: view.detailShown
        }

        CalendarDateFieldSkin {
            objectName: "calendar"
            Layout.fillWidth: true
            visible: view.state === "setTime" && view.pm !== null && view.pm.calendar !== null
            field: view.pm && view.pm.calendar ? view.pm.calendar : ownCalendar
            CalendarDateField { id: ownCalendar }
        }

        ListView {
            id: dayList
            objectName: "dayList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.state !== "showNotes"
            clip: true
            model: view.pm ? view.pm.timesheetDetail : null
            delegate: DayListRow {
                width: dayList.width
                onItemClicked: item => {
                    if (view.pm && view.pm.listenersReady)
                        view.pm.getTimesheetDate(timesheetdetailId);
                }
                required property string timesheetdetailId
            }
            Label {
                anchors.centerIn: parent
                visible: dayList.count === 0 && view.pm !== null && view.pm.showPlusIcon
                text: qsTr("No timesheet for this period yet")
                color: "#6B7280"
            }
        }

        EmployeeNotesPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.state === "showNotes"
            pm: view.pm
            onAddNoteClicked: view.doCreateNewNote()
        }

        EmployeeHomeTabs {
            Layout.fillWidth: true
            pm: view.pm
        }
    }

    function doCreateNewNote() {
        view.pm.doCreateNewNote();
        noteView.now().openEmpty();
    }

    // The popups are built once the home is on screen, not on the way to it.
    LaterLoader {
        id: kindPopup
        owner: view
        sourceComponent: SelectTypeOfTimesheet {
            objectName: "creationKindPopup"
            parent: Overlay.overlay
            onKindChosen: kind => { if (view.pm) view.pm.doCreateTimesheet(kind); }
        }
    }

    LaterLoader {
        id: clockInPopup
        owner: view
        sourceComponent: PopupBeforeClockIn {
            objectName: "clockInPopup"
            parent: Overlay.overlay
        }
    }

    LaterLoader {
        id: noteView
        owner: view
        sourceComponent: AddNoteView {
            id: notePopup
            objectName: "addNotePopup"
            parent: Overlay.overlay
            onAddClicked: text => {
                if (!view.pm || view.pm.noteIsBlank(text))
                    return;
                notePopup.close();
                view.pm.doAddNote(text);
            }
        }
    }
}
