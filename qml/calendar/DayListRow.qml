pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// One day of the period in the home screen's list: the date at the left, its hours and an arrow at the right.
// Plain items: the home makes a row for every day of the period when its timesheet arrives.
RowButton {
    id: row

    required property string timesheetdetailDateFormatted
    required property string totalHours
    // The day element this row shows.
    required property var record

    // ItemRenderEvent "itemClicked": hands the row's day element to the owner of the list.
    signal itemClicked(var item)
    // Its day is open beside the list.
    property bool open: false
    // Made ahead of its day: shows nothing until the day is set, in the room the day will take.
    property bool blank: false

    implicitHeight: Metrics.rowHeight
    visible: !blank
    Accessible.name: qsTr("%1, %2 hours").arg(row.timesheetdetailDateFormatted).arg(row.totalHours)
    onClicked: row.itemClicked(row.record)

    Rectangle {
        anchors.fill: parent
        color: row.open ? Theme.selectedRow : row.down ? Theme.cardPressed : Theme.card
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.leftMargin: Metrics.margin
            anchors.right: parent.right
            height: 1
            color: Theme.divider
        }
    }

    Row {
        x: Metrics.margin
        width: row.width - Metrics.margin - 12
        height: row.height
        spacing: 8

        Label {
            // A tap opens the day, so the whole date is reached through the row's accessible name.
            readonly property bool elisionMarked: true

            width: parent.width - parent.width / 5 - 8 - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: row.timesheetdetailDateFormatted
            textFormat: Text.PlainText
            font.pixelSize: Metrics.fontBody
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        Label {
            objectName: "totalHours"
            width: parent.width / 5
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: row.totalHours
            textFormat: Text.PlainText
            font.pixelSize: Metrics.fontBody
            font.bold: true
            elide: Text.ElideLeft
            Accessible.ignored: true
        }

        Image {
            width: 8
            height: 12
            anchors.verticalCenter: parent.verticalCenter
            source: "../../assets/images/next.png"
            smooth: true
        }
    }
}
