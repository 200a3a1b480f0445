import QtQuick
import QtQuick.Controls
import Vornix

// The expenses of one timesheet under its pay-period header.
//
// Interface (kept stable; the employee's expense screen and the manager's review both host it):
//   expenseData          a model of expense records: an ElementListModel whose child names include
//                        title, amount, date, isMileage, hasAttachments, projectName, serviceName
//                        (EmployeeExpensePM.expenseModel, or ExpenseRecords::listModel in C++)
//   headerTimePeriod     text shown above the rows
//   canAdd               offers add expense and the rows' delete controls (default false)
//   canAddMileage        with canAdd, offers add mileage (default false)
//   fromEmployee         the host is the employee's screen: rows may show delete (default false)
//   billableOptions, reimbursableOptions   passed on in the events (default "")
// Raises expenseEvent(type, data), never bubbling, with the EmployeeEvent type texts:
//   "addNewExpense"  [null, isMileage, billableOptions, reimbursableOptions]
//   "editExpense"    [record, billableOptions, reimbursableOptions]   (a row tapped)
//   "deleteExpense"  record   (after the "Warning" question was answered OK)
// Left at its defaults (the manager's read-only review) nothing can be added or deleted and a tap
// only raises "editExpense" with empty settings. setViewState() recomputes the view state.
Item {
    id: list
    objectName: "expenseListView"

    property var expenseData: null
    property string headerTimePeriod
    property bool canAdd: false
    property bool canAddMileage: false
    property bool fromEmployee: false
    property string billableOptions
    property string reimbursableOptions
    // Wide screens keep the rows in a readable centred column.
    readonly property real columnWidth: Math.min(width, 720)
    readonly property bool compact: height < 420 && width >= 560

    signal expenseEvent(string type, var data)

    readonly property int count: expenseData ? expenseData.count : 0
    property var pendingDelete: null

    function setViewState() {
        // Read from the model itself: the count binding may not have caught up when this runs.
        list.state = ExpenseFormat.listState(list.canAdd, list.expenseData ? list.expenseData.count : 0);
    }
    function doCreateExpense(isMileage) {
        list.expenseEvent("addNewExpense", [null, isMileage === true, list.billableOptions, list.reimbursableOptions]);
    }
    function doEditExpense(record) {
        list.expenseEvent("editExpense", [record, list.billableOptions, list.reimbursableOptions]);
        rows.currentIndex = -1;
    }
    function confirmDelete(record) {
        list.pendingDelete = record;
        App.alert.show(qsTr("Are you sure you wish to delete this expense?"), qsTr("Warning"), function () { list.deleteExpense(); });
        rows.currentIndex = -1;
    }
    function deleteExpense() {
        if (list.pendingDelete !== null)
            list.expenseEvent("deleteExpense", list.pendingDelete);
        list.pendingDelete = null;
    }

    Component.onCompleted: setViewState()
    onCanAddChanged: setViewState()
    onExpenseDataChanged: setViewState()
    // A host may fill the same model later (the review does): the state follows its rows.
    Connections {
        target: list.expenseData
        ignoreUnknownSignals: true
        function onCountChanged() { list.setViewState(); }
    }

    states: [
        State { name: "default" },
        State { name: "noExpense" },
        State { name: "canAdd" },
        State { name: "bothOutside" }
    ]

    Column {
        id: top
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: list.columnWidth

        // A short landscape screen keeps the header and the add controls on one line.
        Item {
            width: parent.width
            height: bar.height
            Rectangle {
                anchors.fill: parent
                visible: list.compact && addRow.visible
                color: Theme.header
            }
            Grid {
                id: bar
                width: parent.width
                columns: list.compact ? 2 : 1
                Rectangle {
                    width: list.compact && addRow.visible ? parent.width * 0.4 : parent.width
                    height: list.compact && addRow.visible ? addRow.height : Math.max(44, periodText.implicitHeight + 8)
                    color: Theme.header
                    // The period wraps between words; a width too narrow for that elides, marked.
                    ElidedLabel {
                        id: periodText
                        objectName: "expenseHeader"
                        anchors.centerIn: parent
                        width: parent.width - 32
                        horizontalAlignment: Text.AlignHCenter
                        text: list.headerTimePeriod
                        font.pixelSize: Metrics.fontBody
                        font.bold: true
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                    }
                }
                Row {
                    id: addRow
                    visible: list.state === "canAdd" || list.state === "bothOutside"
                    width: list.compact ? parent.width * 0.6 : parent.width
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 8
                    bottomPadding: 8
                    spacing: 12
                    readonly property real buttonWidth: list.canAddMileage ? (width - 36) / 2 : width - 24

                    EmployeeButton {
                        objectName: "addExpenseButton"
                        width: parent.buttonWidth
                        text: qsTr("Add Expense")
                        Accessible.role: Accessible.Button
                        onClicked: list.doCreateExpense(false)
                    }
                    EmployeeButton {
                        objectName: "addMileageButton"
                        visible: list.canAddMileage
                        width: parent.buttonWidth
                        filled: false
                        text: qsTr("Add Mileage")
                        Accessible.role: Accessible.Button
                        onClicked: list.doCreateExpense(true)
                    }
                }
            }
        }
        Item {
            objectName: "noExpenseMessage"
            visible: list.state === "noExpense" || list.state === "bothOutside"
            width: parent.width
            implicitHeight: noExpense.implicitHeight + 2 * Metrics.margin
            EmptyState {
                id: noExpense
                x: Metrics.margin
                y: Metrics.margin
                width: parent.width - 2 * Metrics.margin
                title: ExpenseFormat.expensesEmptyTitle()
                hint: ExpenseFormat.expensesEmptyHint(list.canAdd && list.fromEmployee, list.canAddMileage)
            }
        }
    }

    ListView {
        id: rows
        objectName: "expenseRows"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: list.columnWidth
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        model: list.expenseData
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        delegate: ExpenseRow {
            id: delegateRow
            width: rows.width
            canAdd: list.canAdd
            fromEmployee: list.fromEmployee
            // A tap is resolved on the next frame, as the delete control may have taken it.
            onClicked: Qt.callLater(list.doEditExpense, delegateRow.record)
            onDeleteTapped: list.confirmDelete(delegateRow.record)
        }
    }
}
