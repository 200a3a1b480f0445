import QtQuick
import Vornix
import QtQuick.Dialogs

// The gallery or the file chooser: a file dialog on the pictures folder, open while its source
// (a QmlPickerSource) asks for a picture.
FileDialog {
    id: dialog

    required property QtObject source

    title: qsTr("Choose a Receipt Photo")
    currentFolder: source && source.folder ? source.folder : ""
    fileMode: FileDialog.OpenFile
    nameFilters: [qsTr("Pictures (*.jpg *.jpeg *.png *.heic *.heif *.JPG *.JPEG *.PNG *.HEIC)"), qsTr("All files (*)")]
    readonly property bool wanted: source ? source.open === true : false
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()
    onAccepted: source.deliver(selectedFile)
    onRejected: source.cancel()
}
