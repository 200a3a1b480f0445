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
    readonly property string kind: kinds.checkedButton ? (kinds.checkedButton as KindButton).kind : ""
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
    // Each opening asks afresh.
    onAboutToShow: if (kinds.checkedButton) kinds.checkedButton.checked = false

    component KindButton: RadioButton {
        required property string kind
        Layout.fillWidth: true
        implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
        ButtonGroup.group: kinds
        Accessible.name: text
    }

    ButtonGroup {
        id: kinds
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
        KindButton {
            objectName: "kindBlank"
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            kind: "Blank"
            text: qsTr("Blank timesheet")
        }
        KindButton {
            objectName: "kindCopyPrevious"
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            kind: "CopyPrevious"
            text: qsTr("Copy the previous period's hours")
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
