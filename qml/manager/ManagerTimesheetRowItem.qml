pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// One waiting timesheet: tick box, who, which assignment and period, hours, expenses and the clock line.
// Plain items laid out by hand: the list makes one for every row it shows, often at once.
RowButton {
    id: row

    required property var record
    required property string select
    required property int index
    property MainManagerApplicationLogic list: null
    // Names the row to a tap in the list pane beside the open review.
    readonly property string paneRowKey: timesheetId
    required property string timesheetId
    // Its review is open beside the list.
    property bool open: false

    ManagerTimesheetRow {
        id: texts
        list: row.list
        record: row.record
    }

    implicitHeight: content.implicitHeight + 20
    Accessible.name: qsTr("%1, %2, %3").arg(texts.nameLbl).arg(texts.assignmentLbl).arg(texts.periodLbl)
    onClicked: row.list.itemDetail(row.record)

    Rectangle {
        anchors.fill: parent
        color: row.select === "true" || row.open ? Theme.selectedRow : (row.down ? Theme.cardPressed : Theme.card)
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    TickBox {
        objectName: "rowCheck"
        y: 2
        checked: row.select === "true"
        Accessible.name: qsTr("Select %1").arg(texts.nameLbl)
        onToggled: wanted => texts.processTimesheetCheck(wanted)
    }

    Column {
        id: content
        x: Metrics.touchTarget + 4
        y: 10
        width: row.width - x - 4 - arrow.width - arrow.anchors.rightMargin
        spacing: 2

        // Who and the period on one line where both fit, else the period under the name (which wraps).
        Item {
            // Measured apart from the label: a wrapping label's own implicit width follows its width.
            readonly property bool oneLine: Math.ceil(nameMetrics.advanceWidth) + 1 + periodLbl.implicitWidth + 8 <= width
            width: parent.width
            height: oneLine ? Math.max(nameLbl.height, periodLbl.height) : nameLbl.height + periodLbl.height
            TextMetrics {
                id: nameMetrics
                font: nameLbl.font
                text: nameLbl.text
            }
            Label {
                id: nameLbl
                objectName: "nameLbl"
                width: parent.oneLine ? parent.width - periodLbl.width - 8 : parent.width
                text: texts.nameLbl
                font.pixelSize: Metrics.bodyLarge
                font.bold: true
                color: Theme.textOnSurface
                wrapMode: Text.Wrap
            }
            Label {
                id: periodLbl
                objectName: "periodLbl"
                x: parent.oneLine ? parent.width - width : 0
                y: parent.oneLine ? (nameLbl.height - height) / 2 : nameLbl.height
                text: texts.periodLbl
                font.pixelSize: Metrics.bodyMedium
                color: Theme.textOnSurfaceVariant
            }
        }
        Label {
            objectName: "assignmentLbl"
            width: parent.width
            text: texts.assignmentLbl
            color: Theme.textOnSurfaceVariant
            elide: Text.ElideRight
        }
        Flow {
            width: parent.width
            spacing: 2
            Label {
                objectName: "regHoursLbl"
                rightPadding: 12
                text: qsTr("Regular %1").arg(texts.regHoursLbl)
                font.pixelSize: Metrics.bodyMedium
                color: Theme.textOnSurfaceVariant
            }
            Label {
                objectName: "otHoursLbl"
                rightPadding: 12
                text: qsTr("Overtime %1").arg(texts.otHoursLbl)
                font.pixelSize: Metrics.bodyMedium
                color: Theme.textOnSurfaceVariant
            }
            Label {
                objectName: "expensesLbl"
                rightPadding: 12
                text: qsTr("Billable expenses %1").arg(texts.expensesLbl)
                font.pixelSize: Metrics.bodyMedium
                color: Theme.textOnSurfaceVariant
            }
        }
        Label {
            objectName: "clockLine"
            width: parent.width
            visible: texts.clockLineShown
            text: texts.clockText
            font.pixelSize: Metrics.bodyMedium
            font.bold: true
            color: texts.currentlyClockedIn ? Theme.success : Theme.error
            wrapMode: Text.Wrap
        }
    }

    Label {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: "\u203A"
        font.pixelSize: Metrics.headlineSmall
        color: Theme.outline
    }
}
