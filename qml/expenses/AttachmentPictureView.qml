import QtQuick
import QtQuick.Controls
import Vornix

// One attachment's picture, fetched by POST and shown fitted; a message in its place when it cannot be loaded.
//
// Interface (kept stable; the expense form and the manager's review both host it):
//   imageBase   the image base (App.pathForImg, or EmployeeExpensePM.pathForImg)
//   link        the attachment record's link; url = imageBase + "/" + link
//   closesBusy  closes the application's busy indicator when the fetch ends (default true)
//   load()      fetches again (every view fetches the picture anew)
// Raises finished(loaded) when the fetch has ended.
Item {
    id: view
    objectName: "attachmentPictureView"

    property string imageBase
    property string link
    property alias closesBusy: picture.closesBusy
    readonly property alias status: picture.status
    readonly property string url: link.length > 0 ? imageBase + "/" + link : ""

    signal finished(bool loaded)

    function load() {
        picture.load(view.url);
    }
    function clear() {
        picture.clear();
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pictureGround
    }
    AttachmentPicture {
        id: picture
        objectName: "attachmentPicture"
        anchors.fill: parent
        anchors.margins: 8
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Attachment picture")
        onFinished: function (loaded) { view.finished(loaded); }
    }
    Label {
        objectName: "pictureMessage"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: text !== ""
        text: picture.message
        color: Theme.textOnPictureGround
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
