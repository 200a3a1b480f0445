pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// The pay period shown, with arrows to its neighbours and a swipe over the bar.
Rectangle {
    id: bar
    objectName: "periodBar"

    property MainEmployeePM pm: null
    property bool arrowsShown: true

    implicitHeight: Math.max(Metrics.barHeight, periodText.implicitHeight + 12)
    color: Theme.header

    component Arrow: AbstractButton {
        id: arrow
        property bool back: false
        width: 52
        height: 52
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.arrowsShown
        Accessible.role: Accessible.Button
        Accessible.name: back ? qsTr("Previous period") : qsTr("Next period")
        contentItem: Image {
            source: "../../assets/images/calendar-next.png"
            mirror: arrow.back
            fillMode: Image.Pad
            opacity: arrow.pressed ? 0.6 : 1.0
        }
    }

    Arrow {
        objectName: "previousPeriod"
        anchors.left: parent.left
        back: true
        onClicked: if (bar.pm) bar.pm.changePeriod(-1)
    }

    // One line when it fits (two pixels smaller if it must), else the two days one over the other.
    TextMetrics {
        id: oneLine
        font.family: periodText.font.family
        font.pixelSize: Metrics.fontLarge
        font.bold: true
        text: periodText.fromTo
    }
    TextMetrics {
        id: oneLineSmaller
        font.family: periodText.font.family
        font.pixelSize: Metrics.fontLarge - 2
        font.bold: true
        text: periodText.fromTo
    }
    Label {
        id: periodText
        objectName: "periodText"
        readonly property string fromTo: bar.pm ? bar.pm.headerTimePeriod : ""
        readonly property bool fits: oneLine.advanceWidth <= width
        readonly property bool fitsSmaller: oneLineSmaller.advanceWidth <= width
        anchors.centerIn: parent
        width: parent.width - 2 * 52
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: fits || fitsSmaller ? fromTo : bar.pm.headerTimePeriodOnTwoLines
        color: Theme.textOnHeader
        font.pixelSize: fits || !fitsSmaller ? Metrics.fontLarge : Metrics.fontLarge - 2
        font.bold: true
        lineHeight: 1.1
        Accessible.role: Accessible.StaticText
        Accessible.name: bar.pm ? qsTr("Pay period %1").arg(bar.pm.headerTimePeriod) : ""
    }

    Arrow {
        objectName: "nextPeriod"
        anchors.right: parent.right
        onClicked: if (bar.pm) bar.pm.changePeriod(1)
    }

    DragHandler {
        target: null
        property real lastX: 0
        property real lastY: 0
        xAxis.enabled: true
        yAxis.enabled: true
        onTranslationChanged: {
            if (active) {
                lastX = translation.x;
                lastY = translation.y;
            }
        }
        onActiveChanged: {
            if (active) {
                lastX = 0;
                lastY = 0;
                return;
            }
            if (Math.max(Math.abs(lastX), Math.abs(lastY)) >= 30 && bar.pm)
                bar.pm.swipePeriod(lastX, lastY);
        }
    }
}
