import QtQuick
import QtQuick.Controls
import Vornix

// A timesheet status as a small coloured label (StatusStyle gives its text and colours).
Rectangle {
    id: chip

    property string status

    implicitWidth: label.implicitWidth + 20
    implicitHeight: Math.max(28, label.implicitHeight + 8)
    radius: height / 2
    color: Theme.statusTint(status)
    border.color: Theme.statusColor(status)
    border.width: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Label {
        id: label
        objectName: "statusChipText"
        anchors.centerIn: parent
        text: StatusStyle.label(chip.status)
        color: Theme.statusColor(chip.status)
        font.pixelSize: Metrics.fontSmall
        font.bold: true
    }
}
