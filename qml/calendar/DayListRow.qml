pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// One day of the period in the home screen's list: the date at the left, its hours and an arrow at the right.
ItemDelegate {
    id: row

    required property string timesheetdetailDateFormatted
    required property string totalHours
    // The day element this row shows.
    required property var record

    // ItemRenderEvent "itemClicked": hands the row's day element to the owner of the list.
    signal itemClicked(var item)

    implicitHeight: 48
    leftPadding: 16
    rightPadding: 12
    Accessible.name: qsTr("%1, %2 hours").arg(row.timesheetdetailDateFormatted).arg(row.totalHours)
    onClicked: row.itemClicked(row.record)

    // No ids inside: the content item is a deferred property.
    contentItem: Row {
        spacing: 8

        Label {
            width: parent.width - parent.width / 5 - 8 - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: row.timesheetdetailDateFormatted
            elide: Text.ElideRight
        }

        Label {
            objectName: "totalHours"
            width: parent.width / 5
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: row.totalHours
            elide: Text.ElideLeft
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
