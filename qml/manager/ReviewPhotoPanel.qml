import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// One attachment picture, fitted to the panel.
Rectangle {
    id: panel

    property TimeSheetDetailViewLogic pm: null

    color: "#111827"

    Image {
        objectName: "reviewPhoto"
        anchors.fill: parent
        anchors.margins: 8
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: true
        source: panel.pm ? panel.pm.photoSource : ""
        Accessible.name: panel.pm ? panel.pm.photoName : ""
        Accessible.role: Accessible.Graphic
    }
    Label {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 12
        text: panel.pm ? panel.pm.photoName : ""
        color: "white"
    }
}
