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
        implicitHeight: Metrics.tablet ? 56 : 48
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
            font.pixelSize: Metrics.fontTitle
            Accessible.role: Accessible.TitleBar
            Accessible.name: text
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
            id: back
            objectName: "backButton"
            implicitWidth: 48
            implicitHeight: 48
            // The same chevron as the period and month arrows.
            contentItem: Image {
                source: "../../assets/images/calendar-next.png"
                mirror: true
                fillMode: Image.Pad
                opacity: back.pressed ? 0.6 : 1.0
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back")
            onClicked: bar.view.goBack()
        }
    }

    Component {
        id: logoutButton

        ToolButton {
            objectName: "logoutButton"
            text: qsTr("Logout")
            font.capitalization: Font.MixedCase
            font.pixelSize: Metrics.fontBody
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Logout")
            implicitHeight: 48
            implicitWidth: Math.max(64, implicitContentWidth + 24)
            onClicked: App.doLogOut()
        }
    }
}
