pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// One waiting timesheet: tick box, who, which assignment and period, hours, expenses and the clock line.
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
        color: row.select === "true" ? Theme.selectedRow : (row.down ? Theme.cardPressed : Theme.card)
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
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
                    font.pixelSize: Metrics.bodyLarge
                    font.bold: true
                    color: Theme.onSurface
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "periodLbl"
                    text: texts.periodLbl
                    font.pixelSize: Metrics.bodyMedium
                    color: Theme.onSurfaceVariant
                }
            }
            Label {
                objectName: "assignmentLbl"
                Layout.fillWidth: true
                text: texts.assignmentLbl
                color: Theme.onSurfaceVariant
                elide: Text.ElideRight
            }
            Flow {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "regHoursLbl"
                    rightPadding: 12
                    text: qsTr("Regular %1").arg(texts.regHoursLbl)
                    font.pixelSize: Metrics.bodyMedium
                    color: Theme.onSurfaceVariant
                }
                Label {
                    objectName: "otHoursLbl"
                    rightPadding: 12
                    text: qsTr("Overtime %1").arg(texts.otHoursLbl)
                    font.pixelSize: Metrics.bodyMedium
                    color: Theme.onSurfaceVariant
                }
                Label {
                    objectName: "expensesLbl"
                    rightPadding: 12
                    text: qsTr("Billable expenses %1").arg(texts.expensesLbl)
                    font.pixelSize: Metrics.bodyMedium
                    color: Theme.onSurfaceVariant
                }
            }
            Label {
                objectName: "clockLine"
                Layout.fillWidth: true
                visible: texts.clockLineShown
                text: texts.clockText
                font.pixelSize: Metrics.bodyMedium
                font.bold: true
                color: texts.currentlyClockedIn ? Theme.success : Theme.error
                wrapMode: Text.Wrap
            }
        }

        Label {
            Layout.rightMargin: 12
            text: "\u203A"
            font.pixelSize: Metrics.headlineSmall
            color: Theme.outline
        }
    }
}
