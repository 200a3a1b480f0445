pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// One expense of the list. Its record comes from the model row; the list decides whether the delete
// control shows (canAdd and fromEmployee). Every text is recomputed from the record, since rows are recycled.
ItemDelegate {
    id: row

    required property var record
    required property string title
    required property string amount
    required property string date
    required property string isMileage
    required property string hasAttachments
    required property string projectName
    required property string serviceName
    required property int index
    property bool canAdd: false
    property bool fromEmployee: false

    // The row's own fields.
    readonly property string dateStr: ExpenseFormat.rowDate(row.date)
    readonly property bool hasAttachment: row.hasAttachments === "yes"
    readonly property bool mileage: row.isMileage === "yes"
    readonly property string rowState: ExpenseFormat.rowState(row.hasAttachment, row.canAdd, row.fromEmployee)

    signal deleteTapped()

    objectName: "expenseRow" + index
    state: rowState
    states: [
        State { name: "canDelete" },
        State { name: "hasAttachment" },
        State { name: "both" },
        State { name: "neither" }
    ]
    implicitHeight: Math.max(68, content.implicitHeight + 20)
    padding: 0
    Accessible.role: Accessible.ListItem
    Accessible.name: (row.mileage ? qsTr("Mileage") : qsTr("Expense")) + " " + row.title + ", " + row.amount
                     + (row.dateStr ? ", " + row.dateStr : "") + (row.hasAttachment ? ", " + qsTr("has attachments") : "")

    background: Rectangle {
        color: row.down ? Theme.cardPressed : Theme.card
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.outlineVariant
        }
    }

    contentItem: Item {
        Column {
            id: content
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: trailing.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Row {
                width: parent.width
                spacing: 8
                // A description wraps to a second line, then elides; the row's name holds it whole.
                ElidedLabel {
                    objectName: "expenseTitle"
                    width: parent.width - amountLabel.width - 8
                    text: row.title
                    font.pixelSize: Metrics.bodyLarge
                    font.bold: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    Accessible.ignored: true
                }
                Label {
                    id: amountLabel
                    objectName: "expenseAmount"
                    text: row.amount
                    font.pixelSize: Metrics.bodyLarge
                    font.bold: true
                    color: Theme.textOnSurface
                }
            }
            Label {
                objectName: "expenseDate"
                width: parent.width
                text: row.dateStr
                visible: text.length > 0
                font.pixelSize: Metrics.bodyMedium
                color: Theme.textOnSurfaceVariant
            }
            Row {
                width: parent.width
                spacing: 6
                Rectangle {
                    visible: row.mileage
                    width: mileageText.implicitWidth + 10
                    height: mileageText.implicitHeight + 4
                    radius: 3
                    color: Theme.successContainer
                    Label {
                        id: mileageText
                        anchors.centerIn: parent
                        text: qsTr("Mileage")
                        font.pixelSize: Metrics.labelSmall
                        color: Theme.success
                    }
                }
                ElidedLabel {
                    objectName: "expenseCategory"
                    width: parent.width - (row.mileage ? mileageText.implicitWidth + 16 : 0)
                    text: [row.serviceName, row.projectName].filter(function (t) { return t && t.length > 0; }).join(" \u00B7 ")
                    font.pixelSize: Metrics.bodyMedium
                    color: Theme.textOnSurfaceVariant
                    Accessible.ignored: true
                }
            }
        }

        Row {
            id: trailing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            PaperclipMark {
                objectName: "attachmentMark"
                anchors.verticalCenter: parent.verticalCenter
                visible: row.state === "hasAttachment" || row.state === "both"
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Has attachments")
            }
            // The delete control; taps on it never open the expense.
            ToolButton {
                id: groupToDelete
                objectName: "groupToDelete"
                anchors.verticalCenter: parent.verticalCenter
                visible: row.state === "canDelete" || row.state === "both"
                implicitWidth: 48
                implicitHeight: 48
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Delete expense %1").arg(row.title)
                contentItem: Label {
                    text: "\u2715"
                    font.pixelSize: Metrics.fontTitle
                    color: Theme.error
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: row.deleteTapped()
            }
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "../../assets/images/next.png"
                sourceSize.height: 20
                width: 28
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
            Item { width: 8; height: 1 }
        }
    }
}
