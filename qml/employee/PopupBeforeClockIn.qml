pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vornix

// Before a clock-in: the hour type, then up to three projects; the presenter holds the project choices.
DialogFrame {
    id: popup

    property MainEmployeePM pm: null
    property QtObject hourTypes: null
    // One list and one name per project category handed over; null and empty beyond the assignment's categories.
    property QtObject projects: null
    property QtObject projects2: null
    property QtObject projects3: null
    property string category
    property string category2
    property string category3
    property string selectedProjectName: qsTr("None")
    property string selectedProjectName2: qsTr("None")
    property string selectedProjectName3: qsTr("None")
    property bool showHourTypes: true
    property string editLbl: qsTr("Set Project")
    // The project input the spinner serves (1 to 3), 0 for none.
    property int editing: 0
    property string step: "hourType"
    readonly property int categoryCount: (projects ? 1 : 0) + (projects2 ? 1 : 0) + (projects3 ? 1 : 0)

    function openFor(presenter: MainEmployeePM) {
        popup.pm = presenter;
        popup.hourTypes = presenter.hourTypes;
        const count = presenter.projectCategoryCount;
        popup.projects = count >= 1 ? presenter.projectsModel(1) : null;
        popup.projects2 = count >= 2 ? presenter.projectsModel(2) : null;
        popup.projects3 = count >= 3 ? presenter.projectsModel(3) : null;
        popup.category = count >= 1 ? presenter.categoryName(1) : "";
        popup.category2 = count >= 2 ? presenter.categoryName(2) : "";
        popup.category3 = count >= 3 ? presenter.categoryName(3) : "";
        popup.stopEditing();
        popup.selectedProjectName = qsTr("None");
        popup.selectedProjectName2 = qsTr("None");
        popup.selectedProjectName3 = qsTr("None");
        popup.showHourTypes = !presenter.onlyNormalHourType();
        popup.step = popup.showHourTypes ? "hourType" : "project";
        hourSpinner.currentIndex = 0;
        open();
    }

    function projectsOf(category: int): QtObject {
        return category === 1 ? popup.projects : category === 2 ? popup.projects2 : category === 3 ? popup.projects3 : null;
    }

    function categoryOf(category: int): string {
        return category === 1 ? popup.category : category === 2 ? popup.category2 : popup.category3;
    }

    function shownNameOf(category: int): string {
        return category === 1 ? popup.selectedProjectName : category === 2 ? popup.selectedProjectName2 : popup.selectedProjectName3;
    }

    // The spinner's project becomes the choice of the input being edited.
    function storeChoice() {
        if (popup.editing === 0 || !popup.pm || projectSpinner.currentIndex < 0)
            return;
        const name = popup.pm.chooseProject(popup.editing, projectSpinner.currentIndex);
        if (name === "")
            return;
        if (popup.editing === 1)
            popup.selectedProjectName = name;
        else if (popup.editing === 2)
            popup.selectedProjectName2 = name;
        else
            popup.selectedProjectName3 = name;
    }

    function editInput(category: int) {
        if (!popup.projectsOf(category))
            return;
        if (popup.editing !== 0 && popup.editing !== category)
            storeChoice();
        // Putting the spinner on the held project, or on the first, is not a choice: no input is edited meanwhile.
        popup.editing = 0;
        popup.editLbl = category === 1 ? qsTr("Set Project") : qsTr("Set Project %1").arg(category);
        projectSpinner.model = popup.projectsOf(category);
        const held = popup.pm.projectRow(category);
        projectSpinner.currentIndex = held >= 0 ? held : 0;
        popup.editing = category;
    }

    // Once closed, the spinner serves nothing: a later reload of the lists must not pass for a choice.
    function stopEditing() {
        popup.editing = 0;
        projectSpinner.model = null;
    }

    function spinnerChanged() {
        if (popup.opened)
            storeChoice();
    }

    function accept() {
        const row = popup.showHourTypes ? hourSpinner.currentIndex : 0;
        popup.close();
        popup.pm.doClockInWithRow(row);
    }

    // Placed 80 from the top while it fits there; a short window moves it up rather than cut it.
    topOffset: 80
    preferredWidth: popup.sideBySide ? 600 : Metrics.tablet ? 520 : 440
    // Its spinners fill what room there is instead of scrolling inside a scrolling body.
    scrollBody: false
    closePolicy: Popup.CloseOnEscape
    title: popup.step === "hourType" ? qsTr("Hour Type") : qsTr("Projects")
    onClosed: popup.stopEditing()
    // A spinner laid out afresh while opening may go back to its old row: each opening starts on the first.
    onOpened: hourSpinner.currentIndex = 0

    // A phone held sideways puts the project spinner beside the inputs, so both fit its height.
    readonly property bool sideBySide: Metrics.compact && (parent ? parent.width : 0) >= 560
    readonly property string hourTypeName: hourSpinner.currentItem ? hourSpinner.currentItem.text : ""
    readonly property string projectChoice: projectSpinner.currentItem ? projectSpinner.currentItem.text : ""

    component ProjectInput: ItemDelegate {
        id: input
        required property int category
        readonly property string categoryName: popup.categoryOf(category)
        readonly property string shownName: popup.shownNameOf(category)
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        padding: 0
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("%1: %2").arg(categoryName).arg(shownName)
        onClicked: popup.editInput(category)
        background: Rectangle {
            color: input.down ? Theme.outlineVariant : popup.editing === input.category ? Theme.cardPressed : Theme.card
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.divider
            }
        }
        contentItem: Item {
            // The project name keeps what it needs up to half the row; the category takes the rest, on two lines if it must.
            Label {
                id: nameLabel
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - 44 - valueLabel.width)
                text: input.categoryName
                font.bold: true
                font.pixelSize: Metrics.fontBody
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                id: valueLabel
                objectName: "projectName" + input.category
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max((parent.width - 44) / 2, parent.width - 44 - nameLabel.implicitWidth))
                text: input.shownName
                font.pixelSize: Metrics.fontBody
                color: popup.editing === input.category ? Theme.primary : Theme.textOnSurfaceVariant
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    // A spinner of rows; a tap on a row not in the middle turns the spinner to it.
    component Spinner: Tumbler {
        id: spinner
        Accessible.role: Accessible.List
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 144
        Layout.minimumHeight: 108
        visibleItemCount: 3
        // Three rows that wrapped would be spread over the room of four.
        wrap: count > visibleItemCount
        clip: true
        background: Item {
            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 32
                height: parent.height / 3
                radius: 4
                color: Theme.surfaceContainerHighest
            }
        }
    }

    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        columns: popup.sideBySide && popup.step === "project" ? 2 : 1
        columnSpacing: 0
        rowSpacing: 0

        // Step one: the hour type.
        Spinner {
            id: hourSpinner
            objectName: "hourTypeSpinner"
            visible: popup.step === "hourType"
            model: popup.hourTypes
            Accessible.name: qsTr("Hour type: %1").arg(popup.hourTypeName)
            Accessible.description: popup.hourTypeName
            delegate: Label {
                id: hourRow
                required property string type
                required property int index
                objectName: "hourTypeRow" + index
                text: type
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Metrics.fontTitle
                opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                Accessible.role: Accessible.ListItem
                Accessible.name: type
                Accessible.selected: Tumbler.tumbler && Tumbler.tumbler.currentIndex === index
                MouseArea {
                    anchors.fill: parent
                    onClicked: hourSpinner.currentIndex = hourRow.index
                }
            }
        }

        // Step two: one input per category, and the project spinner.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            visible: popup.step === "project"
            spacing: 0

            ProjectInput {
                objectName: "projectInput1"
                category: 1
                visible: popup.projects !== null
            }
            ProjectInput {
                objectName: "projectInput2"
                category: 2
                visible: popup.projects2 !== null
            }
            ProjectInput {
                objectName: "projectInput3"
                category: 3
                visible: popup.projects3 !== null
            }
            Label {
                objectName: "noProjects"
                Layout.fillWidth: true
                Layout.margins: Metrics.margin
                visible: popup.categoryCount === 0
                text: qsTr("This assignment has no projects to choose.")
                wrapMode: Text.Wrap
                color: Theme.textOnSurfaceVariant
                font.pixelSize: Metrics.fontBody
            }
            Label {
                objectName: "projectHint"
                Layout.fillWidth: true
                Layout.margins: Metrics.margin
                visible: popup.categoryCount > 0 && popup.editing === 0
                text: qsTr("Tap a category to choose its project.")
                wrapMode: Text.Wrap
                color: Theme.textOnSurfaceVariant
                font.pixelSize: Metrics.fontBody
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            visible: popup.step === "project" && popup.editing > 0
            spacing: 0

            Label {
                objectName: "editLbl"
                Layout.fillWidth: true
                Layout.leftMargin: Metrics.margin
                Layout.rightMargin: Metrics.margin
                Layout.topMargin: popup.sideBySide ? 8 : 12
                Layout.bottomMargin: 4
                text: popup.editLbl
                font.bold: true
                font.pixelSize: Metrics.fontBody
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Spinner {
                id: projectSpinner
                objectName: "projectSpinner"
                onCurrentIndexChanged: popup.spinnerChanged()
                Accessible.name: qsTr("%1: %2").arg(popup.editLbl).arg(popup.projectChoice)
                Accessible.description: popup.projectChoice
                delegate: Label {
                    id: projectRow
                    required property string projectName
                    required property int index
                    objectName: "projectRow" + index
                    text: projectName
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Metrics.fontLarge + 1
                    leftPadding: 24
                    rightPadding: 24
                    elide: Text.ElideRight
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                    Accessible.role: Accessible.ListItem
                    Accessible.name: projectName
                    MouseArea {
                        anchors.fill: parent
                        onClicked: projectSpinner.currentIndex = projectRow.index
                    }
                }
            }
        }
    }

    buttons: [
        CancelButton {
            objectName: "clockInCancel"
            onClicked: popup.close()
        },
        AppButton {
            objectName: "clockInBackToHourTypes"
            visible: popup.step === "project" && popup.showHourTypes
            text: qsTr("Hour Type")
            kind: "text"
            Accessible.name: qsTr("Back to hour types")
            onClicked: popup.step = "hourType"
        },
        PrimaryButton {
            objectName: "clockInNext"
            visible: popup.step === "hourType"
            text: qsTr("Next")
            onClicked: popup.step = "project"
        },
        PrimaryButton {
            objectName: "clockInOk"
            text: qsTr("OK")
            onClicked: popup.accept()
        }
    ]
}
