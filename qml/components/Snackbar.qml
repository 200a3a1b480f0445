import QtQuick
import QtQuick.Controls
import Vornix

// A short message at the bottom of a screen that says an action went through, gone after a few
// seconds. It takes no touch, so the controls under it keep working. show(text) shows it; a new
// message replaces the one on show.
Rectangle {
    id: bar
    objectName: "snackbar"

    property string message
    property int duration: 3500

    function show(text: string) {
        bar.message = text;
        bar.shown = true;
        hideTimer.restart();
    }

    function hide() {
        hideTimer.stop();
        bar.shown = false;
    }

    property bool shown: false

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: Math.min(parent ? parent.width - 2 * Metrics.margin : 320, Math.max(200, text.implicitWidth + 2 * Metrics.margin), 560)
    height: Math.max(Metrics.touchTarget, text.implicitHeight + 2 * Metrics.gap)
    radius: 4
    color: Theme.inverseSurface
    opacity: shown ? 1 : 0
    visible: opacity > 0
    z: 10
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    Label {
        id: text
        objectName: "snackbarText"
        anchors.fill: parent
        anchors.leftMargin: Metrics.margin
        anchors.rightMargin: Metrics.margin
        verticalAlignment: Text.AlignVCenter
        text: bar.message
        textFormat: Text.PlainText
        color: Theme.inverseOnSurface
        font.pixelSize: Metrics.bodyMedium
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    Timer {
        id: hideTimer
        interval: bar.duration
        onTriggered: bar.shown = false
    }
}
