pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Where a new picture comes from: the camera, the gallery, or nothing. Opened over the expense
// screen, centred, not modal; every choice, Cancel, the close control and Escape close it.
DialogFrame {
    id: popup

    required property PhotoRoad road
    readonly property bool cameraAvailable: road && road.camera ? road.camera.available : false

    objectName: "selectHowToGetImage"
    title: qsTr("Add a Receipt Photo")
    modal: false
    // Opened and closed by the road; a popup that closes itself would break a visible binding.
    readonly property bool wanted: road ? road.sourcePopupOpen : false
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()
    // A press outside closes it; Escape and the close control tell the road.
    closePolicy: Popup.CloseOnPressOutside
    onCloseClicked: popup.road.closeSourcePopup()
    onClosed: if (road && road.sourcePopupOpen) road.closeSourcePopup()

    component Choice: ItemDelegate {
        id: choice
        property string detail
        Layout.fillWidth: true
        implicitHeight: Math.max(Metrics.rowHeight + 8, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: 24
        rightPadding: 24
        Accessible.role: Accessible.Button
        Accessible.name: text
        contentItem: ColumnLayout {
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: choice.text
                font.pixelSize: Metrics.fontLarge + 1
                color: choice.enabled ? Theme.textOnSurface : Theme.textOnSurfaceVariant
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                visible: choice.detail !== ""
                text: choice.detail
                font.pixelSize: Metrics.fontSmall
                color: Theme.textOnSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
    }

    Choice {
        objectName: "sourceCamera"
        text: qsTr("Take a picture")
        enabled: popup.cameraAvailable
        detail: popup.cameraAvailable ? qsTr("Use the camera") : qsTr("No camera found on this device")
        onClicked: popup.road.takePicture()
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.divider
    }
    Choice {
        objectName: "sourceGallery"
        text: qsTr("Choose from the gallery")
        detail: qsTr("A photo already on this device")
        onClicked: popup.road.chooseFromGallery()
    }

    buttons: [
        CancelButton {
            objectName: "sourceCancel"
            onClicked: popup.road.closeSourcePopup()
        }
    ]
}
