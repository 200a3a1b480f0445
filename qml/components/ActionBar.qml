import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material

// The application's action bar: navigation area, title, and the action area (logout by default).
ToolBar {
    id: bar

    property ViewBase view: null

    Material.foreground: Theme.textOnSurface
    // Its own fill: the style's shadowed one is lost on the software renderer.
    background: Rectangle {
        implicitHeight: Metrics.tablet ? 64 : Metrics.compact ? 48 : 56
        color: Theme.surfaceContainer
    }
    visible: view ? view.showActionBar : false

    Item {
        anchors.fill: parent

        // The back and logout controls are made once with the bar, so a push only shows or hides
        // them; a view's own contents are loaded in their place.
        Row {
            id: navigation
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter

            IconButton {
                objectName: "backButton"
                visible: bar.view !== null && !bar.view.navigationContent && bar.view.showBackButton
                // The same chevron as the period and month arrows.
                chevron: "left"
                name: qsTr("Back")
                onClicked: bar.view.goBack()
            }
            // An emptied loader keeps its last size: hidden, the row leaves it out.
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                visible: item !== null
                sourceComponent: bar.view ? bar.view.navigationContent : null
            }
        }
        // Centred on the bar whatever the two areas hold; a title too long for one line of the
        // title style takes two of a smaller one.
        // Measured by a hidden label: the style's font, which a TextMetrics would not take.
        Label {
            id: oneLine
            visible: false
            font.pixelSize: Metrics.titleLarge
            text: bar.view ? bar.view.title : ""
            textFormat: Text.PlainText
            readonly property real advanceWidth: implicitWidth
        }
        // Centred on the bar where its lines fit there; else in all the room between the two areas.
        Label {
            id: centredProbe
            visible: false
            width: title.centredWidth
            text: oneLine.text
            textFormat: Text.PlainText
            font.pixelSize: title.font.pixelSize
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        ElidedLabel {
            id: title
            readonly property real centredWidth: parent.width - 2 * Math.max(navigation.width, actions.width) - 8
            objectName: "actionBarTitle"
            anchors.verticalCenter: parent.verticalCenter
            x: centredProbe.truncated ? navigation.width + 4 : (parent.width - width) / 2
            width: centredProbe.truncated ? parent.width - navigation.width - actions.width - 8 : centredWidth
            text: bar.view ? bar.view.title : ""
            color: Theme.textOnSurface
            font.pixelSize: oneLine.advanceWidth <= centredWidth ? Metrics.titleLarge : Metrics.titleMedium
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.95
            Accessible.role: Accessible.TitleBar
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                visible: item !== null
                sourceComponent: bar.view ? bar.view.actionContent : null
            }
            AppButton {
                objectName: "logoutButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: !bar.view || !bar.view.actionContent
                kind: "text"
                text: qsTr("Logout")
                onClicked: App.doLogOut()
            }
        }
    }
}
