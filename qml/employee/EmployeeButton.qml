import QtQuick
import Vornix

// A button of the employee screens: filled (the brand colour) or outlined.
AppButton {
    property bool filled: true

    kind: filled ? "filled" : "outlined"
}
