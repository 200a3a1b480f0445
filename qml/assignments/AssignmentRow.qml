pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls

// One assignment of the list: its name and the arrow; a tap chooses it once the screen has updated.
ItemDelegate {
    id: row

    required property int index
    required property string name
    // The assignment the home screen is on.
    property bool current: false
    signal chosen(int row)

    implicitHeight: Math.max(Metrics.grown(80), nameLabel.implicitHeight + 2 * Metrics.margin)
    highlighted: current
    Accessible.name: name
    onClicked: Qt.callLater(row.chosen, row.index)

    leftPadding: Metrics.margin
    rightPadding: Metrics.margin
    Accessible.role: Accessible.Button

    contentItem: Item {
        Label {
            id: nameLabel
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.name
            textFormat: Text.PlainText
            font.pixelSize: Metrics.fontTitle
            font.bold: row.current
            // A long name wraps and the row grows with it: names are what tells assignments apart.
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        // The same "next" arrow as the day rows.
        Image {
            id: arrow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/Vornix/assets/images/next.png"
            width: 8
            height: 12
            smooth: true
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.outlineVariant
    }
}
