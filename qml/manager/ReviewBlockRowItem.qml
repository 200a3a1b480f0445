pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// One time block: its hours, up to three project lines, its service, and a marker that shows its note.
Rectangle {
    id: row

    required property var record
    property TimeSheetDetailViewLogic owner: null

    ReviewBlockRow {
        id: texts
        view: row.owner
        record: row.record
    }

    implicitHeight: Math.max(56, column.implicitHeight + 20)
    color: Theme.card
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }

    ColumnLayout {
        id: column
        x: 16
        width: parent.width - 32 - (noteButton.visible ? noteButton.width : 0)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Label {
            objectName: "hoursLbl"
            Layout.fillWidth: true
            visible: text !== ""
            text: texts.hoursLbl.trim()
            font.pixelSize: Metrics.bodyLarge
            font.bold: true
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "project1Lbl"
            Layout.fillWidth: true
            visible: texts.showProj1
            text: texts.project1Lbl.trim()
            color: Theme.textOnSurfaceVariant
            elide: Text.ElideRight
        }
        Label {
            objectName: "project2Lbl"
            Layout.fillWidth: true
            visible: texts.showProj2
            text: texts.project2Lbl.trim()
            color: Theme.textOnSurfaceVariant
            elide: Text.ElideRight
        }
        Label {
            objectName: "project3Lbl"
            Layout.fillWidth: true
            visible: texts.showProj3
            text: texts.project3Lbl.trim()
            color: Theme.textOnSurfaceVariant
            elide: Text.ElideRight
        }
        Label {
            objectName: "serviceLbl"
            Layout.fillWidth: true
            visible: text !== ""
            text: texts.serviceLbl
            color: Theme.textOnSurfaceVariant
            font.pixelSize: Metrics.bodyMedium
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            visible: texts.hoursLbl === "" && texts.serviceLbl === ""
            text: qsTr("No time entered")
            color: Theme.outline
        }
    }
    ToolButton {
        id: noteButton
        objectName: "noteMarker"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: texts.showNote
        width: 48
        height: 48
        text: "\u270E"
        font.pixelSize: Metrics.titleLarge
        Accessible.name: qsTr("Show the block's note")
        Accessible.role: Accessible.Button
        onClicked: texts.doShowNote()
    }
}
