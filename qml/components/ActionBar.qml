import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material

// The application's action bar: navigation area, title, and the action area (logout by default).
ToolBar {
    id: bar

    property ViewBase view: null

    Material.foreground: "white"
    // Its own fill: the style's shadowed one is lost on the software renderer.
    background: Rectangle {
        implicitHeight: 48
        color: AppConstants.BASE_BG_COLOR
    }
    visible: view ? view.showActionBar : false

    Item {
        anchors.fill: parent

        Loader {
            id: navigation
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: !bar.view ? null : bar.view.navigationContent ? bar.view.navigationContent : bar.view.showBackButton ? backButton : null
        }
        // Centred on the bar whatever the two areas hold.
        Label {
            anchors.centerIn: parent
            width: parent.width - 2 * Math.max(navigation.width, actions.width) - 8
            text: bar.view ? bar.view.title : ""
            elide: Label.ElideRight
            font.pixelSize: 18
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
        }
        Loader {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: bar.view && bar.view.actionContent ? bar.view.actionContent : logoutButton
        }
    }

    Component {
        id: backButton

        ToolButton {
            objectName: "backButton"
            text: "\u2039"
            font.pixelSize: 28
            implicitWidth: 48
            implicitHeight: 48
            Accessible.name: qsTr("Back")
            onClicked: bar.view.goBack()
        }
    }

    Component {
        id: logoutButton

        ToolButton {
            objectName: "logoutButton"
            text: qsTr("Logout")
            Accessible.name: qsTr("Logout")
            implicitHeight: 48
            onClicked: App.doLogOut()
        }
    }
}
