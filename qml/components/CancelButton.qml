import QtQuick
import Vornix

// The one Cancel of every dialog and screen: a text button.
AppButton {
    kind: "text"
    text: qsTr("Cancel")
}
