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
    // The steps, the input being edited and the names shown live in the choice.
    ClockInChoice {
        id: choice
    }
    readonly property alias selectedProjectName: choice.selectedProjectName
    readonly property alias selectedProjectName2: choice.selectedProjectName2
    readonly property alias selectedProjectName3: choice.selectedProjectName3
    readonly property alias showHourTypes: choice.showHourTypes
    readonly property alias editLbl: choice.editLbl
    readonly property alias editing: choice.editing
    readonly property alias step: choice.step
    readonly property alias categoryCount: choice.categoryCount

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
        choice.open(presenter);
        hourSpinner.currentIndex = 0;
        open();
    }

    function projectsOf(category: int): QtObject {
        return category === 1 ? popup.projects : category === 2 ? popup.projects2 : category === 3 ? popup.projects3 : null;
    }

    function categoryOf(category: int): string {
        return category === 1 ? popup.category : category === 2 ? popup.category2 : popup.category3;
    }

    function editInput(category: int) {
        const row = choice.editInput(category, projectSpinner.currentIndex);
        if (row < 0)
            return;
        projectSpinner.model = popup.projectsOf(category);
        projectSpinner.currentIndex = row;
        choice.spinnerPlaced();
    }

    function stopEditing() {
        choice.stopEditing();
        projectSpinner.model = null;
    }

    function showProjects() {
        choice.next();
    }

    function accept() {
        const row = hourSpinner.currentIndex;
        popup.close();
        choice.accept(row);
    }

    // Placed 80 from the top while it fits there; a short window moves it up rather than cut it.
    topOffset: 80
    preferredWidth: popup.sideBySide ? 600 : Metrics.tablet ? 520 : 440
    // Its spinners fill what room there is instead of scrolling inside a scrolling body.
    scrollBody: false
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
        readonly property string shownName: category === 1 ? choice.selectedProjectName : category === 2 ? choice.selectedProjectName2 : choice.selectedProjectName3
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(52, Math.max(nameLabel.implicitHeight, valueLabel.implicitHeight) + 12)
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
            id: line
            // The project name keeps what it needs up to half the row; the category takes the rest.
            // Both wrap between words to two lines, then elide (the row's name holds both whole).
            // Widths come from the texts' one-line widths, which do not follow the labels' widths.
            readonly property real room: width - 44
            TextMetrics {
                id: nameNatural
                font: nameLabel.font
                text: nameLabel.text
            }
            TextMetrics {
                id: valueNatural
                font: valueLabel.font
                text: valueLabel.text
            }
            ElidedLabel {
                id: nameLabel
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(nameNatural.advanceWidth) + 1, line.room - valueLabel.width)
                text: input.categoryName
                font.bold: true
                font.pixelSize: Metrics.fontBody
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                Accessible.ignored: true
            }
            ElidedLabel {
                id: valueLabel
                objectName: "projectName" + input.category
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(valueNatural.advanceWidth) + 1, Math.max(line.room / 2, line.room - Math.ceil(nameNatural.advanceWidth) - 1))
                text: input.shownName
                font.pixelSize: Metrics.fontBody
                color: popup.editing === input.category ? Theme.primary : Theme.textOnSurfaceVariant
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                horizontalAlignment: Text.AlignRight
                Accessible.ignored: true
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
                onCurrentIndexChanged: if (popup.opened) choice.storeChoice(currentIndex)
                Accessible.name: qsTr("%1: %2").arg(popup.editLbl).arg(popup.projectChoice)
                Accessible.description: popup.projectChoice
                // A name too long for the wheel elides, marked; the row above shows it on two lines.
                delegate: ElidedLabel {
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
            visible: choice.canGoBack
            text: qsTr("Hour Type")
            kind: "text"
            Accessible.name: qsTr("Back to hour types")
            onClicked: choice.back()
        },
        // OK is the step's main action; Next is secondary.
        AppButton {
            objectName: "clockInNext"
            kind: "tonal"
            visible: popup.step === "hourType"
            text: qsTr("Next")
            onClicked: choice.next()
        },
        PrimaryButton {
            objectName: "clockInOk"
            text: qsTr("OK")
            onClicked: popup.accept()
        }
    ]
}
