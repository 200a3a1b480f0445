import QtQuick
import QtQuick.Controls
import Vornix

// The expense screen of one pay period: the list, the form with its attachments, one picture.
// The state "rotateImage" is kept for the photo road's preview of a new picture.
ViewBase {
    id: view
    objectName: "employeeExpenseView"

    readonly property EmployeeExpensePM pm: presenter as EmployeeExpensePM
    readonly property PhotoRoad photoRoad: PhotoRoads.of(presenter)

    title: pm ? pm.title : qsTr("Expense")
    state: pm ? pm.viewState : "default"
    showBackButton: state !== "default" && state !== "rotateImage"
    actionContent: state === "editExpense" ? (pm && pm.canEdit ? doneButton : emptyAction)
                 : state === "uploadPhoto" ? emptyAction
                 : state === "showAttachment" ? (pm && pm.canEdit ? deleteButton : emptyAction)
                 : null

    states: [
        State { name: "default" },
        State { name: "showExpense" },
        State { name: "editExpense" },
        State { name: "uploadPhoto" },
        State { name: "showAttachment" },
        State { name: "rotateImage" }
    ]

    background: Rectangle { color: Theme.ground }

    Connections {
        target: view.pm
        function onListStateRequested() { expenseList.setViewState(); }
        function onPictureRequested() { detailView.loadPicture(); }
    }

    ExpenseListView {
        id: expenseList
        anchors.fill: parent
        visible: view.state === "showExpense"
        expenseData: view.pm ? view.pm.expenseModel : null
        headerTimePeriod: view.pm ? view.pm.headerTimePeriod : ""
        canAdd: view.pm !== null && view.pm.canEdit
        canAddMileage: view.pm !== null && view.pm.canAddMileage
        fromEmployee: true
        billableOptions: view.pm ? view.pm.billableOptions : ""
        reimbursableOptions: view.pm ? view.pm.reimbursableOptions : ""
        onExpenseEvent: function (type, data) { view.pm.onListEvent(type, data); }
    }

    ExpenseDetailView {
        id: detailView
        anchors.fill: parent
        visible: view.state === "editExpense" || view.state === "uploadPhoto" || view.state === "showAttachment"
        form: view.pm ? view.pm.form : null
        attachmentList: view.pm ? view.pm.attachmentModel : null
        canAddAttachment: view.pm !== null && view.pm.canAddAttachment
        imageBase: view.pm ? view.pm.pathForImg : ""
        viewedLink: view.pm ? view.pm.viewedLink : ""
        onFormEvent: function (type, data) { view.pm.onFormEvent(type, data); }
    }

    // A new picture: its preview in "rotateImage", its popups over the screen, fitted to this size.
    PhotoPreview {
        anchors.fill: parent
        visible: view.state === "rotateImage"
        road: view.photoRoad
    }
    PhotoRoadLayer {
        road: view.photoRoad
    }
    Binding {
        target: view.photoRoad
        property: "screenSize"
        value: Qt.size(Math.floor(view.width), Math.floor(view.height))
        when: view.photoRoad !== null
    }

    Component {
        id: doneButton
        AppButton {
            objectName: "doneButton"
            kind: "text"
            text: qsTr("Done")
            onClicked: {
                view.forceActiveFocus();
                view.pm.doSave();
            }
        }
    }
    Component {
        id: deleteButton
        IconButton {
            objectName: "deletePictureButton"
            glyph: "\u2715"
            destructive: true
            name: qsTr("Delete attachment")
            onClicked: view.pm.deleteWhileViewing()
        }
    }
    Component {
        id: emptyAction
        Item { implicitWidth: 48; implicitHeight: 48 }
    }
}
