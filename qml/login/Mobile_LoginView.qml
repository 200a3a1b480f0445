import QtQuick
import QtQuick.Controls
import Vornix

ViewBase {
    title: qsTr("Login")
    showActionBar: false
}
