import QtQuick
import QtQuick.Controls
import Vornix

// The head of a dialog: its title in the headline style and, where the dialog has one, the close
// control as an icon button in the corner.
Item {
    id: bar

    property string title
    property bool closable: true
    // Names by which tests and tools find the title and the close control.
    property string titleName: "titleWindowTitle"
    property string closeName: "titleWindowClose"
    signal closeClicked

    implicitHeight: Math.max(Metrics.touchTarget + 8, titleText.implicitHeight + 24 + 4)

    Label {
        id: titleText
        objectName: bar.titleName
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.right: bar.closable ? closeButton.left : parent.right
        anchors.rightMargin: bar.closable ? 0 : 24
        anchors.top: parent.top
        anchors.topMargin: 24
        text: bar.title
        textFormat: Text.PlainText
        color: Theme.textOnSurface
        font.pixelSize: Metrics.headlineSmall
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: bar.title
    }
    IconButton {
        id: closeButton
        objectName: bar.closeName
        visible: bar.closable
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.top: parent.top
        anchors.topMargin: 8
        glyph: "\u2715"
        name: qsTr("Close")
        onClicked: bar.closeClicked()
    }
}
