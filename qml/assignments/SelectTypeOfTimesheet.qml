pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Asks how a new timesheet is to be made; OK hands the chosen kind to the owner, Cancel and close only close.
Popup {
    id: popup

    // The kind the radio buttons stand at, empty until the user picks one.
    readonly property string kind: blankKind.checked ? "Blank" : copyKind.checked ? "CopyPrevious" : ""
    signal kindChosen(string kind)

    function accept() {
        if (kind === "")
            return;
        close();
        kindChosen(kind);
    }

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 40 : 320, 420)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    // Without the style's shadow layer, which the software renderer leaves blank.
    background: Rectangle {
        color: popup.Material.dialogColor
        radius: 2
        border.color: "#33000000"
    }
    // Each opening asks afresh.
    onAboutToShow: {
        blankKind.checked = false;
        copyKind.checked = false;
    }

    contentItem: ColumnLayout {
        spacing: 0

        TitleWindow {
            Layout.fillWidth: true
            title: qsTr("New Timesheet")
            onCloseClicked: popup.close()
        }
        Label {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 4
            text: qsTr("How should the timesheet be created?")
            wrapMode: Text.Wrap
            font.pixelSize: 16
        }
        RadioButton {
            id: blankKind
            objectName: "kindBlank"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
            text: qsTr("Blank timesheet")
            Accessible.name: text
        }
        RadioButton {
            id: copyKind
            objectName: "kindCopyPrevious"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
            text: qsTr("Copy the previous period's hours")
            Accessible.name: text
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 8
            spacing: 8

            Button {
                objectName: "kindCancel"
                text: qsTr("Cancel")
                flat: true
                Accessible.name: qsTr("Cancel")
                onClicked: popup.close()
            }
            Button {
                objectName: "kindOk"
                text: qsTr("OK")
                enabled: popup.kind !== ""
                Material.background: AppConstants.BUTTON_GRADIENT
                Material.foreground: "white"
                Accessible.name: qsTr("OK")
                onClicked: popup.accept()
            }
        }
    }
}
