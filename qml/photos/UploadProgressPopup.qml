import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The upload under way: modal like the busy indicator it stands in for, with its progress and a
// cancel that stops it (nothing is attached then).
Popup {
    id: popup

    required property PhotoRoad road

    objectName: "uploadProgress"
    readonly property PopupName accessibleName: PopupName {
        target: popup
        name: qsTr("Uploading the picture")
    }
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Metrics.dialogMargin : 300, Metrics.dialogMaxWidth)
    modal: true
    closePolicy: Popup.NoAutoClose
    readonly property bool wanted: road ? road.uploading : false
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()
    padding: 24
    background: Rectangle {
        color: Theme.surfaceContainerHigh
        radius: 28
    }
    Overlay.modal: Rectangle { color: Theme.scrim }

    contentItem: ColumnLayout {
        spacing: 12
        Label {
            Layout.fillWidth: true
            text: qsTr("Uploading the picture…")
            color: Theme.textOnSurface
            font.pixelSize: Metrics.headlineSmall
            wrapMode: Text.Wrap
        }
        ProgressBar {
            objectName: "uploadProgressBar"
            Layout.fillWidth: true
            from: 0
            to: 1
            value: popup.road ? popup.road.uploadProgress : 0
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Upload progress")
        }
        Label {
            Layout.fillWidth: true
            readonly property real sent: popup.road ? popup.road.uploadProgress : 0
            text: sent >= 1 ? qsTr("Sent, waiting for the server…") : qsTr("%1 % sent").arg(Math.round(sent * 100))
            color: Theme.textOnSurfaceVariant
            font.pixelSize: Metrics.fontSmall
        }
        CancelButton {
            objectName: "uploadCancel"
            Layout.alignment: Qt.AlignRight
            Accessible.name: qsTr("Cancel the upload")
            onClicked: popup.road.cancelUpload()
        }
    }
}
