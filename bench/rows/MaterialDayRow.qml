pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// The peer of bench_row_build: the home's day row as a Material ItemDelegate, as it was.
ItemDelegate {
    id: row

    required property string timesheetdetailDateFormatted
    required property string totalHours
    // The day element this row shows.
    required property var record

    // ItemRenderEvent "itemClicked": hands the row's day element to the owner of the list.
    signal itemClicked(var item)

    implicitHeight: Metrics.rowHeight
    leftPadding: Metrics.margin
    rightPadding: 12
    font.pixelSize: Metrics.fontBody
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("%1, %2 hours").arg(row.timesheetdetailDateFormatted).arg(row.totalHours)
    onClicked: row.itemClicked(row.record)

    background: Rectangle {
        color: row.down ? "#E5E7EB" : "white"
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.leftMargin: Metrics.margin
            anchors.right: parent.right
            height: 1
            color: "#E5E7EB"
        }
    }

    // No ids inside: the content item is a deferred property.
    contentItem: Row {
        spacing: 8

        Label {
            width: parent.width - parent.width / 5 - 8 - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: row.timesheetdetailDateFormatted
            textFormat: Text.PlainText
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
            font.bold: true
            elide: Text.ElideLeft
            Accessible.ignored: true
        }

        Image {
            width: 8
            height: 12
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/Vornix/assets/images/next.png"
            smooth: true
        }
    }
}
