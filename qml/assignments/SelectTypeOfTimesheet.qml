pragma ComponentBehavior: Bound
import QtQuick
import Vornix
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Asks how a new timesheet is to be made; OK hands the chosen kind to the owner, Cancel and close only close.
DialogFrame {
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

    title: qsTr("New Timesheet")
    preferredWidth: Metrics.tablet ? 480 : 420
    // Each opening asks afresh.
    onAboutToShow: {
        blankKind.checked = false;
        copyKind.checked = false;
    }

    component KindChoice: RadioButton {
        id: choice
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
        font.pixelSize: Metrics.fontBody
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        // Wraps where the style's label would elide (large text).
        contentItem: Label {
            leftPadding: choice.indicator.width + choice.spacing
            text: choice.text
            font: choice.font
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            color: Theme.textOnSurface
            Accessible.ignored: true
        }
    }

    Label {
        Layout.fillWidth: true
        Layout.margins: Metrics.margin
        Layout.bottomMargin: 4
        text: qsTr("How should the timesheet be created?")
        wrapMode: Text.Wrap
        font.pixelSize: Metrics.fontLarge
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    KindChoice {
        id: blankKind
        objectName: "kindBlank"
        text: qsTr("Blank timesheet")
    }
    KindChoice {
        id: copyKind
        objectName: "kindCopyPrevious"
        text: qsTr("Copy the previous period's hours")
    }

    buttons: [
        CancelButton {
            objectName: "kindCancel"
            onClicked: popup.close()
        },
        PrimaryButton {
            objectName: "kindOk"
            text: qsTr("OK")
            enabled: popup.kind !== ""
            onClicked: popup.accept()
        }
    ]
}
