pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vornix

// The choice list of the expense form: the projects or the categories, the chosen one marked.
Rectangle {
    id: panel
    objectName: "expenseChoiceList"

    property ExpenseForm form: null

    implicitHeight: Math.min(220, Math.max(52, choices.contentHeight))
    color: Theme.ground

    ListView {
        id: choices
        anchors.fill: parent
        clip: true
        model: panel.form ? panel.form.choices : null
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }
        delegate: RadioDelegate {
            id: choice
            required property int index
            required property string serviceName
            required property string projectName
            objectName: "choice" + index
            width: choices.width
            implicitHeight: 48
            text: panel.form && panel.form.editCategory ? choice.serviceName : choice.projectName
            checked: panel.form !== null && panel.form.choiceRow === choice.index
            Accessible.role: Accessible.RadioButton
            Accessible.name: text
            onClicked: panel.form.choose(choice.index)
        }
    }
    Label {
        anchors.centerIn: parent
        visible: choices.count === 0
        text: panel.form ? panel.form.choicesEmptyText : ""
        color: Theme.textOnSurfaceVariant
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.outlineVariant
    }
}
