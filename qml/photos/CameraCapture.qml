pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtMultimedia

// The camera for one still picture: a viewfinder, the shutter and a cancel. The picture is saved
// to a temporary file of the photo road's and handed back to it; the camera runs only while open.
Popup {
    id: popup

    required property QtObject source

    objectName: "cameraCapture"
    readonly property PopupName accessibleName: PopupName {
        target: popup
        name: qsTr("Camera")
    }
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    readonly property bool wanted: source ? source.open : false
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()
    onClosed: if (source && source.open) source.cancel()
    background: Rectangle { color: Theme.viewfinder }

    CaptureSession {
        camera: Camera {
            id: camera
            active: popup.visible
            onErrorOccurred: (error, errorString) => popup.source.fail(qsTr("The camera could not be used: %1").arg(errorString))
        }
        imageCapture: ImageCapture {
            id: capture
            onImageSaved: (requestId, path) => popup.source.deliver("file://" + path)
            onErrorOccurred: (requestId, error, message) => popup.source.fail(qsTr("The picture could not be taken: %1").arg(message))
        }
        videoOutput: viewfinder
    }

    contentItem: ColumnLayout {
        spacing: 0
        VideoOutput {
            id: viewfinder
            Layout.fillWidth: true
            Layout.fillHeight: true
            fillMode: VideoOutput.PreserveAspectFit
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 12
            CancelButton {
                objectName: "cameraCancel"
                // Tonal: a text button would not read on the black viewfinder.
                kind: "tonal"
                onClicked: popup.source.cancel()
            }
            Item { Layout.fillWidth: true }
            PrimaryButton {
                objectName: "cameraShutter"
                implicitHeight: 52
                text: qsTr("Take picture")
                enabled: capture.readyForCapture
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Take the picture")
                onClicked: capture.captureToFile(popup.source.reserveCameraFile())
            }
        }
    }
}
