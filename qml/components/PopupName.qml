import QtQuick

// Names a popup on the accessibility bus: Qt Quick shows the popup's own item there as a dialog,
// which needs the popup's title as its name (a screen reader otherwise reads an unnamed dialog).
QtObject {
    required property QtObject target
    required property string name

    function apply() {
        if (target && target.contentItem && target.contentItem.parent)
            target.contentItem.parent.Accessible.name = name;
    }
    onNameChanged: apply()
    Component.onCompleted: apply()
}
