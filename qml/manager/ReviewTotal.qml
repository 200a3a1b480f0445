import QtQuick
import QtQuick.Controls

// One figure of the overview with its label under it.
Rectangle {
    id: total

    property string label
    property string value

    implicitHeight: 64
    color: "white"
    Accessible.name: total.label + " " + total.value
    Accessible.role: Accessible.StaticText

    Column {
        anchors.centerIn: parent
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: total.value
            font.pixelSize: 20
            font.bold: true
            color: "#111827"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: total.label
            font.pixelSize: 12
            color: "#6B7280"
        }
    }
}
