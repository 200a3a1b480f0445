pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Where a new picture comes from: the camera, the gallery, or nothing. Opened over the expense
// screen, centred, not modal; every choice and the close control close it.
Popup {
    id: popup

    required property PhotoRoad road
    readonly property bool cameraAvailable: road && road.camera ? road.camera.available : false

    objectName: "selectHowToGetImage"
    readonly property PopupName accessibleName: PopupName {
        target: popup
        name: qsTr("Add a Receipt Photo")
    }
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Metrics.dialogMargin : 320, Metrics.dialogMaxWidth)
    modal: false
    focus: true
    // Opened and closed by the road; a popup that closes itself would break a visible binding.
    readonly property bool wanted: road ? road.sourcePopupOpen : false
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    background: Rectangle {
        color: popup.Material.dialogColor
        radius: 2
        border.color: Theme.scrim
    }
    onClosed: if (road && road.sourcePopupOpen) road.closeSourcePopup()

    component Choice: ItemDelegate {
        id: choice
        property string detail
        Layout.fillWidth: true
        implicitHeight: Math.max(Metrics.rowHeight + 8, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: 20
        rightPadding: 20
        Accessible.role: Accessible.Button
        Accessible.name: text
        contentItem: ColumnLayout {
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: choice.text
                font.pixelSize: Metrics.fontLarge + 1
                color: choice.enabled ? choice.Material.foreground : choice.Material.hintTextColor
                elide: Label.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: choice.detail !== ""
                text: choice.detail
                font.pixelSize: Metrics.fontSmall
                color: choice.Material.hintTextColor
                wrapMode: Text.Wrap
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        TitleWindow {
            Layout.fillWidth: true
            title: qsTr("Add a Receipt Photo")
            onCloseClicked: popup.road.closeSourcePopup()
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
            color: Theme.scrim
        }
        Choice {
            objectName: "sourceGallery"
            text: qsTr("Choose from the gallery")
            detail: qsTr("A photo already on this device")
            onClicked: popup.road.chooseFromGallery()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 8
            CancelButton {
                objectName: "sourceCancel"
                onClicked: popup.road.closeSourcePopup()
            }
        }
    }
}
