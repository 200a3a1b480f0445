import QtQuick
import Vornix

// Everything the road of a new picture shows over its screen: the source popup, the camera, the
// gallery and file chooser, and the upload's progress. The screen shows PhotoPreview itself.
// No bound components here: Qt 6.4 will not instantiate a bound component from a Loader. Sources
// are passed uncast: inside a Loader's component a cast gives null on Qt 6.4 (a dead add control).
Item {
    id: layer

    required property PhotoRoad road

    anchors.fill: parent

    SelectHowToGetImage {
        road: layer.road
    }
    UploadProgressPopup {
        road: layer.road
    }
    Loader {
        // The camera and its multimedia session are made only where the road has a camera source.
        active: layer.road && layer.road.camera && (layer.road.camera as QmlPickerSource) !== null && layer.road.camera.available
        sourceComponent: CameraCapture {
            source: layer.road ? layer.road.camera : null
        }
    }
    PhotoChooser {
        source: layer.road ? layer.road.gallery : null
    }
    PhotoChooser {
        source: layer.road ? layer.road.chooser : null
    }
}
