import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The application's action bar: navigation area, title, and the action area (logout by default).
ToolBar {
    id: bar

    property Item view: null

    Material.foreground: "white"
    // Its own fill: the style's shadowed one is lost on the software renderer.
    background: Rectangle {
        implicitHeight: 48
        color: AppConstants.BASE_BG_COLOR
    }
    visible: view ? view.showActionBar : false

    RowLayout {
        anchors.fill: parent
        spacing: 4

        Loader {
            Layout.minimumWidth: 44
            sourceComponent: bar.view && bar.view.navigationContent ? bar.view.navigationContent : null
        }
        Label {
            Layout.fillWidth: true
            text: bar.view ? bar.view.title : ""
            elide: Label.ElideRight
            font.pixelSize: 18
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
        }
        Loader {
            Layout.minimumWidth: 44
            sourceComponent: bar.view && bar.view.actionContent ? bar.view.actionContent : logoutButton
        }
    }

    Component {
        id: logoutButton

        ToolButton {
            text: qsTr("Logout")
            Accessible.name: qsTr("Logout")
            implicitHeight: 48
            onClicked: App.doLogOut()
        }
    }
}
