import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// A read after a fault failed too: says so and offers "Try again", which reads once more. Shown
// while retry.offered; nothing else on the screen (an open form, an editor) is touched.
Rectangle {
    id: bar

    // The screen's RereadRetry.
    property var retry: null

    visible: retry !== null && retry.offered
    implicitHeight: visible ? row.implicitHeight + 2 * Metrics.gapSmall : 0
    color: Theme.surfaceContainerHighest

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Metrics.margin
        anchors.rightMargin: Metrics.margin
        anchors.topMargin: Metrics.gapSmall
        anchors.bottomMargin: Metrics.gapSmall
        spacing: Metrics.gapSmall
        Label {
            Layout.fillWidth: true
            text: qsTr("The latest data could not be loaded.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Metrics.bodyMedium
            color: Theme.textOnSurface
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppButton {
            objectName: "rereadRetryButton"
            kind: "tonal"
            text: qsTr("Try again")
            onClicked: bar.retry.retry()
        }
    }
}
