import QtQuick
import Vornix
import QtQuick.Dialogs

// The gallery or the file chooser: a file dialog on the pictures folder, open while its source
// asks for a picture.
FileDialog {
    id: dialog

    required property QmlPickerSource source

    title: qsTr("Choose a Receipt Photo")
    currentFolder: source ? source.folder : ""
    fileMode: FileDialog.OpenFile
    nameFilters: [qsTr("Pictures (*.jpg *.jpeg *.png *.heic *.heif *.JPG *.JPEG *.PNG *.HEIC)"), qsTr("All files (*)")]
    readonly property bool wanted: source ? source.open : false
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()
    onAccepted: source.deliver(selectedFile)
    onRejected: source.cancel()
}
