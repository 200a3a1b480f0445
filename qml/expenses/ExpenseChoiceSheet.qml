import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// The expense form's date wheel or choice list as a bottom sheet over the rows, where inline it would
// push the row being chosen out of sight. A choice applies at once; Done, Escape or a tap on the
// scrim only close it.
Popup {
    id: sheet
    objectName: "choiceSheet"

    property string title
    // Where the wheel or list is put while the sheet shows it.
    readonly property Item slot: panelSlot
    // The height the panel would like; the sheet stops at most of its parent's height.
    property real panelHeight: 176
    readonly property real panelRoom: Math.max(0, height - header.implicitHeight)

    signal doneClicked()

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width, Metrics.readableWidth) : 360
    height: parent ? Math.min(header.implicitHeight + panelHeight, Math.round(parent.height * 0.8)) : 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height - height : 0

    Overlay.modal: Rectangle {
        color: Theme.scrim
    }
    // Rounded at the top only: the lower half of the shape is squared by a plain band.
    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 28
            color: Theme.surfaceContainerLow
        }
        Rectangle {
            width: parent.width
            height: parent.height / 2
            anchors.bottom: parent.bottom
            color: Theme.surfaceContainerLow
        }
    }

    readonly property PopupName accessibleName: PopupName {
        target: sheet
        name: sheet.title
    }

    contentItem: ColumnLayout {
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.title

        RowLayout {
            id: header
            Layout.fillWidth: true
            Layout.leftMargin: Metrics.margin
            Layout.rightMargin: Metrics.gapSmall
            spacing: Metrics.gap
            Label {
                objectName: "choiceSheetTitle"
                Layout.fillWidth: true
                text: sheet.title
                color: Theme.textOnSurface
                font.pixelSize: Metrics.titleMedium
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AppButton {
                objectName: "choiceSheetDone"
                kind: "text"
                text: qsTr("Done")
                Accessible.name: text
                onClicked: sheet.doneClicked()
            }
        }
        Item {
            id: panelSlot
            objectName: "choiceSheetPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
        }
    }
}
