pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Layouts

// The new picture before upload, as it will be sent: turned a quarter clockwise per tap on the
// rotate control, sent by the accept control, or dropped by Cancel, which returns to the
// attachments. Beside the picture on a wide screen, below it on a tall one.
Item {
    id: preview

    required property PhotoRoad road
    readonly property bool wide: width > height * 1.1

    objectName: "photoPreview"

    Rectangle {
        anchors.fill: parent
        color: Theme.viewfinder
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 12
        columns: preview.wide ? 2 : 1
        rowSpacing: 12
        columnSpacing: 16

        PhotoImageItem {
            objectName: "previewPicture"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Binding on image {
                when: preview.road !== null
                value: preview.road ? preview.road.picture : null
            }
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Picture to upload")
        }

        GridLayout {
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.fillWidth: !preview.wide
            Layout.maximumWidth: preview.wide ? 220 : 600
            // Three across while their labels fit (large text stacks them).
            readonly property bool roomForThree: previewCancel.implicitWidth + rotateButton.implicitWidth + acceptButton.implicitWidth
                                                 + 2 * columnSpacing <= preview.width - 24
            columns: preview.wide || !roomForThree ? 1 : 3
            rowSpacing: 12
            columnSpacing: 12

            // Tonal: a text button would not read on the black ground.
            CancelButton {
                id: previewCancel
                objectName: "previewCancel"
                kind: "tonal"
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                enabled: preview.road && !App.busy
                Accessible.name: qsTr("Cancel: drop this picture")
                onClicked: preview.road.discard()
            }
            AppButton {
                id: rotateButton
                objectName: "rotateButton"
                kind: "tonal"
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                text: qsTr("Rotate")
                enabled: preview.road && !App.busy
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Rotate the picture a quarter turn")
                onClicked: preview.road.rotate()
            }
            PrimaryButton {
                id: acceptButton
                objectName: "acceptButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                text: qsTr("Upload")
                enabled: preview.road && !App.busy
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Upload this picture")
                onClicked: preview.road.accept()
            }
        }
    }
}
