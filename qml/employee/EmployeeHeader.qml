import QtQuick
import QtQuick.Controls
import Vornix

// Who and where: the employee's name over the assignment's name.
Rectangle {
    id: header
    objectName: "employeeHeader"

    property MainEmployeePM pm: null

    implicitHeight: column.implicitHeight + 2 * Metrics.gap
    color: Theme.header

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        x: Metrics.margin
        width: parent.width - 2 * Metrics.margin
        Label {
            objectName: "employeeName"
            width: parent.width
            text: header.pm ? header.pm.employeeName : ""
            textFormat: Text.PlainText
            color: Theme.textOnHeader
            font.pixelSize: Metrics.fontLarge + 1
            font.bold: true
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label {
            objectName: "employeeAssignment"
            width: parent.width
            text: header.pm ? header.pm.employeeAssignment : ""
            textFormat: Text.PlainText
            color: Theme.textOnHeaderVariant
            font.pixelSize: Metrics.fontSmall + 1
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
