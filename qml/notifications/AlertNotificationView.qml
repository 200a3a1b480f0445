pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Messages the user reads before an action goes ahead, with the choice to accept or decline it.
// The messages and the buttons form one card as tall as its content (up to the screen), in a
// readable column on a tablet.
ViewBase {
    id: view

    readonly property AlertNotificationPM pm: presenter as AlertNotificationPM

    title: view.pm ? view.pm.title : ""
    showBackButton: true

    background: Rectangle { color: Theme.ground }

    ContentColumn {
        id: column
        anchors.fill: parent
        anchors.topMargin: Metrics.tablet ? Metrics.margin : 0
        anchors.bottomMargin: Metrics.tablet ? Metrics.margin : 0

        ListView {
            id: messages
            objectName: "notificationList"
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            Layout.maximumHeight: column.height - buttonBar.height
            clip: true
            interactive: contentHeight > height
            model: view.pm ? view.pm.list : null
            ScrollBar.vertical: ScrollBar {}
            delegate: NotificationRow {
                width: ListView.view.width
                maximumHeight: Math.max(120, view.height * 0.6)
            }
            Rectangle {
                z: -1
                anchors.fill: parent
                color: Theme.card
            }
        }
        Rectangle {
            id: buttonBar
            Layout.fillWidth: true
            implicitHeight: buttons.implicitHeight + 2 * Metrics.gap
            color: Theme.card

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.divider
            }
            // Side by side at the right while both fit, else stacked at full width (large text).
            GridLayout {
                id: buttons
                readonly property bool stacked: declineButton.implicitWidth + acceptButton.implicitWidth + columnSpacing
                                                > buttonBar.width - 2 * Metrics.gap
                anchors.fill: parent
                anchors.margins: Metrics.gap
                columns: stacked ? 1 : 3
                columnSpacing: Metrics.gap
                rowSpacing: Metrics.gapSmall

                Item {
                    visible: !buttons.stacked
                    Layout.fillWidth: true
                    Layout.row: 0
                    Layout.column: 0
                }
                AppButton {
                    id: acceptButton
                    objectName: "acceptButton"
                    Layout.fillWidth: buttons.stacked
                    Layout.row: 0
                    Layout.column: buttons.stacked ? 0 : 2
                    kind: "filled"
                    destructive: view.pm ? view.pm.destructive : false
                    text: view.pm ? view.pm.acceptLabel : ""
                    onClicked: view.pm.doAccept()
                }
                AppButton {
                    id: declineButton
                    objectName: "declineButton"
                    Layout.fillWidth: buttons.stacked
                    Layout.row: buttons.stacked ? 1 : 0
                    Layout.column: buttons.stacked ? 0 : 1
                    kind: "text"
                    text: view.pm ? view.pm.declineLabel : ""
                    onClicked: view.pm.doDecline()
                }
            }
        }
        // What is left of the screen stays below the card.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
