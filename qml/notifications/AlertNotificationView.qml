pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Messages the user reads before an action goes ahead, with the choice to accept or decline it.
ViewBase {
    id: view

    readonly property AlertNotificationPM pm: presenter as AlertNotificationPM

    title: view.pm ? view.pm.title : ""
    showBackButton: true

    // A readable column on a tablet, the buttons under the messages.
    ContentColumn {
        anchors.fill: parent

        ListView {
            id: messages
            objectName: "notificationList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: view.pm ? view.pm.list : null
            ScrollBar.vertical: ScrollBar {}
            delegate: NotificationRow {
                width: ListView.view.width
                maximumHeight: Math.max(120, ListView.view.height * 0.6)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: buttons.implicitHeight + 16
            color: "#f2f2f2"

            RowLayout {
                id: buttons
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8

                AppButton {
                    objectName: "declineButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    kind: "outlined"
                    text: qsTr("Decline")
                    onClicked: view.pm.doDecline()
                }
                PrimaryButton {
                    objectName: "acceptButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Accept")
                    onClicked: view.pm.doAccept()
                }
            }
        }
    }
}
