import QtQuick
import Vornix

// The app's filled button (the main action of a screen or dialog).
AppButton {
    kind: "filled"
}
