pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// The peer of bench_row_build: the manager's timesheet row as a Material ItemDelegate with a CheckBox, as it was.
ItemDelegate {
    id: row

    required property var record
    required property string select
    required property int index
    property MainManagerApplicationLogic list: null

    ManagerTimesheetRow {
        id: texts
        list: row.list
        record: row.record
    }

    padding: 0
    implicitHeight: content.implicitHeight + 20
    Accessible.name: qsTr("%1, %2, %3").arg(texts.nameLbl).arg(texts.assignmentLbl).arg(texts.periodLbl)
    Accessible.role: Accessible.Button
    onClicked: row.list.itemDetail(row.record)

    background: Rectangle {
        color: row.select === "true" ? "#EEF4FB" : (row.down ? "#F3F4F6" : "white")
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#E5E7EB"
        }
    }

    contentItem: RowLayout {
        spacing: 4

        CheckBox {
            objectName: "rowCheck"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
            implicitWidth: 48
            implicitHeight: 48
            checked: row.select === "true"
            Accessible.name: qsTr("Select %1").arg(texts.nameLbl)
            Accessible.role: Accessible.CheckBox
            onToggled: texts.processTimesheetCheck(checked)
        }

        ColumnLayout {
            id: content
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "nameLbl"
                    Layout.fillWidth: true
                    text: texts.nameLbl
                    font.pixelSize: 16
                    font.bold: true
                    color: "#111827"
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "periodLbl"
                    text: texts.periodLbl
                    font.pixelSize: 13
                    color: "#374151"
                }
            }
            Label {
                objectName: "assignmentLbl"
                Layout.fillWidth: true
                text: texts.assignmentLbl
                color: "#4B5563"
                elide: Text.ElideRight
            }
            Flow {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "regHoursLbl"
                    rightPadding: 12
                    text: qsTr("Regular %1").arg(texts.regHoursLbl)
                    font.pixelSize: 13
                    color: "#374151"
                }
                Label {
                    objectName: "otHoursLbl"
                    rightPadding: 12
                    text: qsTr("Overtime %1").arg(texts.otHoursLbl)
                    font.pixelSize: 13
                    color: "#374151"
                }
                Label {
                    objectName: "expensesLbl"
                    rightPadding: 12
                    text: qsTr("Expenses %1").arg(texts.expensesLbl)
                    font.pixelSize: 13
                    color: "#374151"
                }
            }
            Label {
                objectName: "clockLine"
                Layout.fillWidth: true
                visible: texts.clockLineShown
                text: texts.clockText
                font.pixelSize: 13
                font.bold: true
                color: texts.currentlyClockedIn ? "#15803D" : "#B91C1C"
                elide: Text.ElideRight
            }
        }

        Label {
            Layout.rightMargin: 12
            text: "\u203A"
            font.pixelSize: 24
            color: "#9CA3AF"
        }
    }
}
