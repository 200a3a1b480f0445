pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// Before a clock-in: the hour type, then up to three projects; the presenter holds the project choices.
Popup {
    id: popup

    property MainEmployeePM pm: null
    property bool showHourTypes: true
    property string selectedProjectName: qsTr("None")
    property string selectedProjectName2: qsTr("None")
    property string selectedProjectName3: qsTr("None")
    property string editLbl: qsTr("Set Project")
    // The project input the spinner serves (1 to 3), 0 for none.
    property int editing: 0
    // The spinner row the user settled on, -1 until it is moved or positioned on a held choice.
    property int spinnerChoice: -1
    property string step: "hourType"

    function openFor(presenter) {
        popup.pm = presenter;
        popup.editing = 0;
        popup.spinnerChoice = -1;
        popup.selectedProjectName = qsTr("None");
        popup.selectedProjectName2 = qsTr("None");
        popup.selectedProjectName3 = qsTr("None");
        popup.showHourTypes = !presenter.onlyNormalHourType();
        popup.step = popup.showHourTypes ? "hourType" : "project";
        hourSpinner.currentIndex = 0;
        open();
    }

    function storeChoice() {
        if (popup.editing === 0 || popup.spinnerChoice < 0)
            return;
        const name = popup.pm.chooseProject(popup.editing, popup.spinnerChoice);
        if (popup.editing === 1)
            popup.selectedProjectName = name;
        else if (popup.editing === 2)
            popup.selectedProjectName2 = name;
        else
            popup.selectedProjectName3 = name;
    }

    function editInput(category: int) {
        storeChoice();
        popup.editing = category;
        popup.editLbl = category === 1 ? qsTr("Set Project") : qsTr("Set Project %1").arg(category);
        projectSpinner.model = popup.pm.projectsModel(category);
        const held = popup.pm.projectRow(category);
        popup.spinnerChoice = held;
        projectSpinner.currentIndex = held >= 0 ? held : 0;
    }

    // The spinner settled on a row: it becomes the choice of the input being edited.
    function spinTo(row: int) {
        projectSpinner.currentIndex = row;
        popup.spinnerChoice = row;
        storeChoice();
    }

    function accept() {
        popup.close();
        popup.pm.doClockInWithRow(popup.showHourTypes ? hourSpinner.currentIndex : 0);
    }

    x: parent ? (parent.width - width) / 2 : 0
    y: 80
    width: Math.min(parent ? parent.width - 32 : 320, 440)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    background: Rectangle {
        color: "white"
        radius: 6
        border.color: "#D1D5DB"
    }

    component ProjectInput: ItemDelegate {
        id: input
        required property int category
        required property string shownName
        Layout.fillWidth: true
        visible: popup.pm !== null && popup.pm.projectCategoryCount >= category
        implicitHeight: 52
        highlighted: popup.editing === category
        Accessible.name: qsTr("%1: %2").arg(popup.pm ? popup.pm.categoryName(category) : "").arg(shownName)
        onClicked: popup.editInput(category)
        contentItem: RowLayout {
            Label {
                Layout.preferredWidth: parent.width * 0.4
                text: popup.pm ? popup.pm.categoryName(input.category) : ""
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: input.shownName
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        TitleWindow {
            Layout.fillWidth: true
            title: popup.step === "hourType" ? qsTr("Hour Type") : qsTr("Projects")
            onCloseClicked: popup.close()
        }

        // Step one: the hour type.
        Tumbler {
            id: hourSpinner
            objectName: "hourTypeSpinner"
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            visible: popup.step === "hourType"
            visibleItemCount: 3
            model: popup.pm ? popup.pm.hourTypes : null
            delegate: Label {
                required property string type
                required property int index
                text: type
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 18
                opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
            }
        }

        // Step two: one input per category, and the project spinner.
        ColumnLayout {
            Layout.fillWidth: true
            visible: popup.step === "project"
            spacing: 0
            ProjectInput { objectName: "projectInput1"; category: 1; shownName: popup.selectedProjectName }
            ProjectInput { objectName: "projectInput2"; category: 2; shownName: popup.selectedProjectName2 }
            ProjectInput { objectName: "projectInput3"; category: 3; shownName: popup.selectedProjectName3 }
            Label {
                Layout.fillWidth: true
                Layout.margins: 12
                visible: popup.pm !== null && popup.pm.projectCategoryCount === 0
                text: qsTr("This assignment has no projects to choose.")
                wrapMode: Text.Wrap
                color: "#6B7280"
            }
            Label {
                objectName: "editLbl"
                Layout.leftMargin: 16
                Layout.topMargin: 8
                visible: popup.editing > 0
                text: popup.editLbl
                font.bold: true
            }
            Tumbler {
                id: projectSpinner
                objectName: "projectSpinner"
                Layout.fillWidth: true
                Layout.preferredHeight: 140
                visible: popup.editing > 0
                visibleItemCount: 3
                onMovingChanged: if (!moving) popup.spinTo(currentIndex)
                delegate: Label {
                    required property string projectName
                    text: projectName
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 17
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 8
            spacing: 8
            EmployeeButton {
                objectName: "clockInCancel"
                text: qsTr("Cancel")
                filled: false
                onClicked: popup.close()
            }
            EmployeeButton {
                objectName: "clockInBackToHourTypes"
                visible: popup.step === "project" && popup.showHourTypes
                text: qsTr("Hour Type")
                filled: false
                Accessible.name: qsTr("Back to hour types")
                onClicked: popup.step = "hourType"
            }
            EmployeeButton {
                objectName: "clockInNext"
                visible: popup.step === "hourType"
                text: qsTr("Next")
                onClicked: popup.step = "project"
            }
            EmployeeButton {
                objectName: "clockInOk"
                text: qsTr("OK")
                onClicked: popup.accept()
            }
        }
    }
}
