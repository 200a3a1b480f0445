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
    // A tablet's column: the pickers sit just under the fields, also in the detail pane beside
    // the home on an expanded window.
    readonly property bool wide: width >= 768 || Metrics.windowClass === "expanded"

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
        // Made on the first note and kept for the screen's life.
        notePopupLoader.active = true;
        const popup = notePopupLoader.item as PopupForTimeBlockNote;
        popup.pm = view.pm;
        popup.open();
        popup.selectedTime = null;
        popup.selectedTime = view.pm.blockAt(row);
    }

    function doDeleteTime(row: int) {
        if (view.pm && view.pm.canEdit)
            view.pm.doDeleteRow(row);
    }

    // The editor is built the first time it is wanted and kept: the list of a day opens without it.
    property bool editorWanted: inEditor
    onInEditorChanged: {
        if (inEditor)
            editorWanted = true;
    }

    // The app bar's actions: the one Cancel style, and OK as a text action beside it.
    Component {
        id: cancelButton
        CancelButton {
            objectName: "cancelButton"
            onClicked: view.pm.doCancel()
        }
    }
    Component {
        id: okButton
        AppButton {
            objectName: "okButton"
            kind: "text"
            text: qsTr("OK")
            onClicked: view.pm.doOk()
        }
    }

    background: Rectangle { color: Theme.ground }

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
                color: Theme.card
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.outlineVariant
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
                            font.pixelSize: Metrics.fontBody
                            color: Theme.textOnSurfaceVariant
                        }
                    }
                    EmployeeButton {
                        objectName: "addButton"
                        visible: view.pm !== null && view.pm.canAdd
                        text: qsTr("Add Time")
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
                EmptyState {
                    objectName: "blocksEmpty"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Metrics.margin
                    visible: blockList.count === 0
                    title: view.pm ? view.pm.blocksEmptyTitle : ""
                    hint: view.pm ? view.pm.blocksEmptyHint : ""
                }
            }
        }

        // The editor of one block: its fields, and the one picker area they share.
        Loader {
            anchors.fill: parent
            active: view.editorWanted
            visible: view.inEditor
            sourceComponent: DayBlockEditor {
                pm: view.pm
                screenState: view.state
                landscape: view.landscape
                wide: view.wide
            }
        }
    }

    Loader {
        id: notePopupLoader
        active: false
        sourceComponent: PopupForTimeBlockNote {
            objectName: "blockNotePopup"
            parent: Overlay.overlay
        }
    }
}
