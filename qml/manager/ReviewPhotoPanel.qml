import QtQuick
import QtQuick.Controls
import Vornix

// One attachment picture, fetched anew at every touch and fitted to the panel.
Item {
    id: panel

    property TimeSheetDetailViewLogic pm: null

    AttachmentPictureView {
        id: picture
        objectName: "reviewPhoto"
        anchors.fill: parent
        imageBase: App.pathForImg
        link: panel.pm ? panel.pm.photoLink : ""
    }
    Connections {
        target: panel.pm
        function onPhotoRequested() { picture.load(); }
    }
    Label {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 12
        text: panel.pm ? panel.pm.photoName : ""
        color: Theme.textOnHeader
        padding: 6
        background: Rectangle { color: Theme.scrim; radius: 4 }
    }
}
