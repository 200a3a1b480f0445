import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    width: 360
    height: 640
    visible: true

    ColumnLayout {
        anchors.centerIn: parent
        width: 280
        TextField { Layout.fillWidth: true; placeholderText: "Company" }
        TextField { Layout.fillWidth: true; placeholderText: "Username" }
        TextField { Layout.fillWidth: true; placeholderText: "Password"; echoMode: TextInput.Password }
        CheckBox { text: "Remember me" }
        Button { Layout.fillWidth: true; text: "Login" }
    }
}
