import QtQuick
import QtQuick.Controls
import Vornix

// Drawn for a view whose screen is not part of this build; it shows what was opened and goes back.
ViewBase {
    id: view

    title: viewName
    showBackButton: true

    Column {
        anchors.centerIn: parent
        spacing: 16

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.viewName
            font.pixelSize: Metrics.fontHeadline
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PrimaryButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Back")
            onClicked: view.goBack()
        }
    }
}
