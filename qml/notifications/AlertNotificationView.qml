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
            RowLayout {
                id: buttons
                anchors.fill: parent
                anchors.margins: Metrics.gap
                spacing: Metrics.gap

                Item {
                    Layout.fillWidth: true
                }
                AppButton {
                    objectName: "declineButton"
                    kind: "text"
                    text: view.pm ? view.pm.declineLabel : ""
                    onClicked: view.pm.doDecline()
                }
                AppButton {
                    objectName: "acceptButton"
                    kind: "filled"
                    destructive: view.pm ? view.pm.destructive : false
                    text: view.pm ? view.pm.acceptLabel : ""
                    onClicked: view.pm.doAccept()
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
