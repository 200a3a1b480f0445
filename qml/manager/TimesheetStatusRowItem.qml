pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// One status of the filter; a touch highlights it at once and chooses it a frame later.
ItemDelegate {
    id: row

    required property var record
    property SetTimesheetStatusViewLogic owner: null

    TimesheetStatusRow {
        id: texts
        view: row.owner
        record: row.record
    }

    implicitHeight: 56
    leftPadding: 16
    rightPadding: 16
    Accessible.name: texts.titleLbl
    Accessible.role: Accessible.Button
    onClicked: texts.doClick()

    background: Rectangle {
        color: texts.highlighted ? AppConstants.HIGHLIGHT_COLOR : (row.down ? "#F3F4F6" : "white")
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#E5E7EB"
        }
    }
    contentItem: RowLayout {
        Label {
            Layout.fillWidth: true
            text: texts.titleLbl
            font.pixelSize: 17
            font.bold: texts.current
            color: texts.highlighted ? "white" : "#111827"
            elide: Text.ElideRight
        }
        Label {
            visible: texts.current
            text: "\u2713"
            font.pixelSize: 20
            color: texts.highlighted ? "white" : AppConstants.BASE_BG_COLOR
        }
    }
}
