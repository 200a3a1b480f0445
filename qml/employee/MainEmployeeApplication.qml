import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The employee's home: one pay period of one assignment, its days, totals, clock and timesheet actions.
// Phone: one scrolling column, so the header scrolls away with the days. Wide windows (phone
// landscape, tablet): the header, period, status and clock in a side pane beside the days.
ViewBase {
    id: view
    objectName: "mainEmployeeView"

    readonly property MainEmployeePM pm: presenter as MainEmployeePM
    readonly property bool detailShown: state === "detail" || state === "setTime"
    readonly property bool twoPane: width >= 600
    // A phone held sideways: the open calendar takes the days' pane, where it fits whole; the
    // summary pane beside it would need a scroll to show it.
    readonly property bool calendarOverDays: twoPane && Metrics.compact && state === "setTime"
    // A phone held sideways: the clock line goes over the days, where it stays in sight (the open
    // calendar takes its place there).
    readonly property bool clockOverDays: twoPane && Metrics.compact && !calendarOverDays
    readonly property real sideWidth: Metrics.tablet ? Math.round(Math.min(440, Math.max(340, width * 0.45))) : Math.round(width * 0.46)
    property QtObject feedbackTimeManager: null

    title: qsTr("My Timesheet")
    state: pm ? pm.viewState : "default"

    states: [
        State {
            name: "default"
        },
        State {
            name: "detail"
        },
        State {
            name: "setTime"
        },
        State {
            name: "showNotes"
        }
    ]

    // The calendar opens below the status: bring it into sight on a short window.
    onStateChanged: if (state === "setTime")
        Qt.callLater(view.revealCalendar)
    function revealCalendar() {
        if (view.calendarOverDays)
            return;
        const scroller = view.twoPane ? sideScroller : pageScroller;
        const box = calendar.mapToItem(scroller.contentItem, 0, 0, calendar.width, calendar.height);
        const bottom = box.y + box.height;
        if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(Math.max(0, box.y - Math.max(0, scroller.height - box.height)), scroller.contentHeight - scroller.height);
    }

    Component.onCompleted: view.feedbackTimeManager = FeedbackTimes.createInstance("mainEmployeeApplication", view)

    showBackButton: true

    Connections {
        target: view.pm
        function onClockInPopupRequested() { clockInPopup.now().openFor(view.pm); }
        function onCreationKindRequested() { kindPopup.now().open(); }
        function onTimesheetOutcome(message) { snackbar.show(message); }
    }

    background: Rectangle {
        color: Theme.ground
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Phone: everything in one column that scrolls.
            Flickable {
                id: pageScroller
                objectName: "homeScroller"
                anchors.fill: parent
                visible: !view.twoPane
                contentWidth: width
                contentHeight: phoneHolder.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    id: pageBar
                }

                // Two slots in a fixed order, so the summary always comes before the days in the item tree.
                Item {
                    id: phoneHolder
                    width: pageScroller.width
                    height: view.twoPane ? 0 : summary.height + periodContent.height
                    Item {
                        id: phoneSummarySlot
                        width: parent.width
                    }
                    Item {
                        id: phoneContentSlot
                        y: summary.height
                        width: parent.width
                    }
                }
            }

            // Wide: the summary pane (scrolling on its own when short) beside the days or notes.
            Item {
                anchors.fill: parent
                visible: view.twoPane

                Flickable {
                    id: sideScroller
                    objectName: "sideScroller"
                    width: view.sideWidth
                    height: parent.height
                    contentWidth: width
                    contentHeight: sideHolder.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {
                        id: sideBar
                    }

                    Item {
                        id: sideHolder
                        width: sideScroller.width
                        height: view.twoPane ? Math.max(summary.height, sideScroller.height) : 0
                    }
                }
                Rectangle {
                    x: view.sideWidth
                    width: 1
                    height: parent.height
                    color: Theme.outlineVariant
                }
                Item {
                    id: mainHolder
                    x: view.sideWidth + 1
                    width: parent.width - x
                    height: parent.height
                }
            }

            ColumnLayout {
                id: summary
                parent: view.twoPane ? sideHolder : phoneSummarySlot
                width: parent.width
                spacing: 0

                EmployeeHeader {
                    Layout.fillWidth: true
                    pm: view.pm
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

                Item {
                    id: summaryClockSlot
                    Layout.fillWidth: true
                    implicitHeight: view.clockOverDays || !clockLine.visible ? 0 : clockLine.implicitHeight
                }

                Item {
                    id: summaryCalendarSlot
                    Layout.fillWidth: true
                    implicitHeight: calendar.visible && !view.calendarOverDays ? calendar.implicitHeight : 0
                }
            }

            CalendarDateFieldSkin {
                id: calendar
                objectName: "calendar"
                parent: view.calendarOverDays ? mainHolder : summaryCalendarSlot
                // In a scrolling pane the calendar keeps clear of its scroll bar, which would cover
                // the last column.
                width: parent.width - (view.calendarOverDays ? 0 : view.twoPane ? sideBar.width : pageBar.width)
                visible: view.state === "setTime" && view.pm !== null && view.pm.calendar !== null
                field: view.pm && view.pm.calendar ? view.pm.calendar : ownCalendar
                CalendarDateField {
                    id: ownCalendar
                }
            }

            Item {
                id: mainClockSlot
                parent: mainHolder
                width: parent.width
                height: view.clockOverDays && clockLine.visible ? clockLine.implicitHeight : 0
            }

            EmployeeClockLine {
                id: clockLine
                parent: view.clockOverDays ? mainClockSlot : summaryClockSlot
                width: parent.width
                visible: view.pm ? view.pm.isClockAssignment : false
                pm: view.pm
                controlShown: view.detailShown
            }

            // The days of the period, or its notes.
            Item {
                id: periodContent
                parent: view.twoPane ? mainHolder : phoneContentSlot
                y: view.twoPane ? mainClockSlot.height : 0
                width: parent.width
                height: view.twoPane ? mainHolder.height - y - (noteBar.visible ? noteBar.height : 0) : implicitHeight
                implicitHeight: view.state === "showNotes" ? notesPanel.implicitHeight : Math.max(dayList.contentHeight, dayRows.count === 0 ? Math.max(96, daysEmpty.implicitHeight + 2 * Metrics.margin) : 0)

                ListView {
                    id: dayList
                    objectName: "dayList"
                    // On a phone the page scrolls, not the list: the list covers only the part of
                    // the page in sight and moves down its rows with the page, so only the rows in
                    // sight are made (a month made all 31).
                    readonly property real sightTop: Math.max(0, pageScroller.contentY - phoneContentSlot.y)
                    readonly property real sightBottom: Math.min(parent.height, pageScroller.contentY + pageScroller.height - phoneContentSlot.y)
                    // Without days it is whole, so its empty state is never cut.
                    readonly property bool whole: view.twoPane || dayRows.count === 0
                    y: whole ? 0 : Math.min(sightTop, Math.max(0, parent.height - Metrics.rowHeight))
                    width: parent.width
                    height: whole ? parent.height : Math.max(Math.min(parent.height, Metrics.rowHeight), sightBottom - y)
                    cacheBuffer: view.twoPane ? 320 : Metrics.rowHeight
                    onYChanged: view.followPage()
                    onContentYChanged: if (!view.twoPane && contentY !== originY + y) Qt.callLater(view.followPage)
                    onWholeChanged: view.followPage()
                    visible: view.state !== "showNotes" && !view.calendarOverDays
                    interactive: view.twoPane
                    clip: true
                    // The rows in sight are made while the home is built ahead, blank, and take
                    // the period's days in place when its timesheet lands.
                    model: RowsAheadModel {
                        id: dayRows
                        source: view.pm ? view.pm.timesheetDetail : null
                        roles: ["timesheetdetailId", "timesheetdetailDateFormatted", "totalHours", "record"]
                        holding: !view.pm || view.pm.tsStatus === ""
                        // The rows the days take in sight (with the list's cache) before the page scrolls.
                        heldRows: Math.ceil(Math.max(0, view.twoPane ? dayList.height + dayList.cacheBuffer : pageScroller.height - phoneContentSlot.y + dayList.cacheBuffer) / Metrics.rowHeight)
                    }
                    ScrollBar.vertical: ScrollBar {
                        visible: view.twoPane
                    }
                    delegate: DayListRow {
                        width: dayList.width
                        required property bool heldBlank
                        blank: heldBlank
                        onItemClicked: item => {
                            if (view.pm && view.pm.listenersReady)
                                view.pm.getTimesheetDate(timesheetdetailId);
                        }
                        required property string timesheetdetailId
                        // Names the row to a tap in the list pane beside the open day.
                        readonly property string paneRowKey: timesheetdetailId
                        open: view.paneOpenRowKey !== "" && timesheetdetailId === view.paneOpenRowKey
                        // The keyboard brings its row into sight, which makes the next one.
                        onActiveFocusChanged: if (activeFocus)
                            view.revealRow(this)
                    }
                    EmptyState {
                        id: daysEmpty
                        objectName: "daysEmpty"
                        anchors.centerIn: parent
                        width: parent.width - 2 * Metrics.margin
                        visible: dayRows.count === 0 && title !== ""
                        title: view.pm ? view.pm.daysEmptyTitle : ""
                        hint: view.pm ? view.pm.daysEmptyHint : ""
                    }
                }

                EmployeeNotesPanel {
                    id: notesPanel
                    anchors.fill: parent
                    visible: view.state === "showNotes"
                    shown: view.state === "showNotes"
                    scrolls: view.twoPane
                    pm: view.pm
                }
            }

            Snackbar {
                id: snackbar
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Metrics.gap
            }
        }

        // On a phone the add-note bar sits over the tabs; wide windows keep it under the notes.
        Item {
            id: phoneNoteBarSlot
            Layout.fillWidth: true
            implicitHeight: noteBar.visible && !view.twoPane ? noteBar.implicitHeight : 0
        }

        EmployeeHomeTabs {
            Layout.fillWidth: true
            pm: view.pm
        }
    }

    // Adding a note stays in reach however long the notes are.
    Rectangle {
        id: noteBar
        parent: view.twoPane ? mainHolder : phoneNoteBarSlot
        width: parent.width
        y: parent.height - height
        implicitHeight: addNote.implicitHeight + 2 * Metrics.gap
        visible: view.state === "showNotes"
        color: Theme.card
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.divider
        }
        EmployeeButton {
            id: addNote
            objectName: "addNoteButton"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Metrics.margin, 360)
            enabled: view.pm !== null && !view.pm.showPlusIcon
            text: qsTr("Add Note")
            onClicked: view.doCreateNewNote()
        }
    }

    function revealRow(row) {
        if (view.twoPane)
            return;
        const box = row.mapToItem(pageScroller.contentItem, 0, 0, row.width, row.height);
        if (box.y < pageScroller.contentY)
            pageScroller.contentY = box.y;
        else if (box.y + box.height > pageScroller.contentY + pageScroller.height)
            pageScroller.contentY = Math.min(box.y + box.height - pageScroller.height, pageScroller.contentHeight - pageScroller.height);
    }

    function followPage() {
        if (!view.twoPane)
            dayList.contentY = dayList.originY + dayList.y;
    }

    function doCreateNewNote() {
        view.pm.doCreateNewNote();
        noteView.now().openWith(view.pm.noteDraft);
    }

    // Each popup is built when it is first opened and then re-used.
    LaterLoader {
        id: kindPopup
        sourceComponent: SelectTypeOfTimesheet {
            objectName: "creationKindPopup"
            onKindChosen: kind => { if (view.pm) view.pm.doCreateTimesheet(kind); }
        }
    }

    LaterLoader {
        id: clockInPopup
        sourceComponent: PopupBeforeClockIn {
            objectName: "clockInPopup"
        }
    }

    LaterLoader {
        id: noteView
        sourceComponent: AddNoteView {
            id: notePopup
            objectName: "addNotePopup"
            onAddClicked: text => {
                if (!view.pm || view.pm.noteIsBlank(text))
                    return;
                notePopup.close();
                view.pm.doAddNote(text);
            }
        }
    }
}
