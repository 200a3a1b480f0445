pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// One day of the reviewed timesheet: its date, its hours and an arrow.
ItemDelegate {
    id: row

    required property var record
    property TimeSheetDetailViewLogic owner: null

    ReviewDayRow {
        id: texts
        view: row.owner
        record: row.record
    }

    implicitHeight: 48
    leftPadding: 16
    rightPadding: 12
    Accessible.name: qsTr("%1, %2 hours").arg(texts.dateLbl).arg(texts.timeLbl)
    Accessible.role: Accessible.Button
    onClicked: texts.doClick()
    background: Rectangle {
        color: row.down ? Theme.cardPressed : Theme.card
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }
    contentItem: RowLayout {
        Label {
            Layout.fillWidth: true
            text: texts.dateLbl
            elide: Text.ElideRight
        }
        Label {
            objectName: "dayHours"
            text: texts.timeLbl
            font.bold: true
        }
        Label {
            text: "\u203A"
            font.pixelSize: Metrics.titleLarge
            color: Theme.outline
        }
    }
}
