import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// A Material 3 dialog sized to its content: its title (and the close control where it has one) at
// the top, a body that scrolls once the window is too short for it, and its actions at the bottom
// right. Centred, or placed topOffset from the top while it
// fits there. Put the body's items as children; put the buttons in `buttons`.
Popup {
    id: dialog

    property string title
    default property alias body: bodyColumn.data
    property alias buttons: buttonRow.data
    property alias bodySpacing: bodyColumn.spacing
    // Width the content would like; the window's width less the margins caps it.
    property real preferredWidth: Metrics.dialogMaxWidth
    // -1 centres the dialog; otherwise its distance from the top, kept only while the dialog fits.
    property real topOffset: -1
    // False lets the body fill the room left (a body that holds its own scrolling list).
    property bool scrollBody: true
    // The corner's close control, and what it does (closes by default); Escape does the same.
    property bool closable: true
    property alias titleName: head.titleName
    property alias closeName: head.closeName
    signal closeClicked()
    onCloseClicked: close()

    readonly property real margin: Metrics.dialogMargin
    readonly property real roomHeight: parent ? parent.height - 2 * margin : 600

    parent: Overlay.overlay
    modal: true
    focus: true
    // Escape and the device's Back key do what the close control does, not merely close.
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: Math.min(parent ? parent.width - 2 * margin : 320, preferredWidth)
    height: Math.min(implicitHeight, roomHeight)
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round(topOffset >= 0 ? Math.max(margin, Math.min(topOffset, parent.height - margin - height))
                                          : (parent.height - height) / 2) : 0

    Overlay.modal: Rectangle {
        color: Theme.scrim
    }
    // Without the style's shadow layer, which the software renderer leaves blank.
    background: Rectangle {
        color: Theme.surfaceContainerHigh
        radius: 28
    }

    readonly property PopupName accessibleName: PopupName {
        target: dialog
        name: dialog.title
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        enabled: dialog.opened
        onActivated: dialog.closable ? dialog.closeClicked() : dialog.close()
    }

    // A screen reader finds the dialog by its title.
    contentItem: ColumnLayout {
        objectName: "dialogContent"
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        TitleWindow {
            id: head
            Layout.fillWidth: true
            title: dialog.title
            closable: dialog.closable
            onCloseClicked: dialog.closeClicked()
        }
        Flickable {
            id: scroller
            objectName: "dialogBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: bodyColumn.implicitHeight
            contentWidth: width
            contentHeight: dialog.scrollBody ? bodyColumn.implicitHeight : height
            interactive: dialog.scrollBody && contentHeight > height + 1
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {
                policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            ColumnLayout {
                id: bodyColumn
                width: scroller.width
                height: dialog.scrollBody ? implicitHeight : scroller.height
                spacing: 0
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            visible: scroller.interactive
            color: Theme.outlineVariant
        }
        // The actions at the bottom right, however few they are.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: Metrics.gap
            Layout.bottomMargin: 16
            visible: buttonRow.children.length > 0
            spacing: 0

            Item {
                Layout.fillWidth: true
            }
            // One row where the actions fit side by side; stacked where they do not (larger text,
            // longer languages), so none runs past the dialog's edge.
            GridLayout {
                id: buttonRow
                objectName: "dialogActions"
                readonly property bool fits: {
                    let width = 0;
                    let shown = 0;
                    for (let i = 0; i < children.length; ++i) {
                        if (children[i].visible) {
                            width += children[i].implicitWidth;
                            ++shown;
                        }
                    }
                    return width + Math.max(0, shown - 1) * columnSpacing <= dialog.width - 48;
                }
                // A layout in a layout fills its width unless told not to, which put the actions at the left.
                Layout.fillWidth: false
                Layout.maximumWidth: dialog.width - 48
                columns: fits ? Math.max(1, children.length) : 1
                columnSpacing: Metrics.gap
                rowSpacing: 0
                // Stacked, each action keeps to the right edge like the row it came from.
                onChildrenChanged: {
                    for (let i = 0; i < children.length; ++i)
                        children[i].Layout.alignment = Qt.AlignRight | Qt.AlignVCenter;
                }
            }
        }
    }
}
