pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// The expense form: date, project, category, description or miles, amount, the two Yes/No toggles and
// the way into the attachments; in its "uploadPhoto" and "showAttachment" states the attachment list
// and one picture.
//
// Interface (kept stable; the expense screen hosts it and the photo road plugs into it):
//   form               the ExpenseForm (EmployeeExpensePM.form) holding the record, texts and toggles
//   attachmentList     the attachment model (EmployeeExpensePM.attachmentModel)
//   canAddAttachment   the attachment list's add control is shown (with form.canEdit)
//   imageBase, viewedLink   the picture of "showAttachment"
//   loadPicture()      fetches viewedLink again
// Raises formEvent(type, data) for the attachment list's "addAttachment", "loadAttachment" and
// "deleteAttachment"; "showAttachmentList" comes from the form object itself.
Item {
    id: detail
    objectName: "expenseDetailView"

    property ExpenseForm form: null
    property var attachmentList: null
    property bool canAddAttachment: false
    property string imageBase
    property string viewedLink
    readonly property bool mileage: form !== null && form.canAddMileage
    readonly property bool editable: form !== null && form.canEdit
    readonly property real columnWidth: Math.min(width, 640)
    // The row of the field being typed into, kept in sight while the form is slid up.
    property Item slideField: null

    signal formEvent(string type, var data)

    function loadPicture() { picture.load(); }
    function slideFor(field) {
        detail.slideField = field;
    }
    // Sliding up scrolls the field towards the top, clear of a soft keyboard; back to rest returns.
    // Measured once the wheel or list has closed and the rows have moved.
    function applySlide() {
        Qt.callLater(detail.doSlide);
    }
    function doSlide() {
        slide.stop();
        let to = 0;
        if (detail.form && detail.form.slidUp && detail.slideField) {
            entryColumn.forceLayout();
            const p = detail.slideField.mapToItem(entry, 0, 0);
            to = Math.min(Math.max(0, p.y - 16), Math.max(0, entryFlick.contentHeight - entryFlick.height));
        }
        slide.to = to;
        slide.start();
    }
    Connections {
        target: detail.form
        function onSlidUpChanged() { detail.applySlide(); }
        function onFractionFocusRequested(field) {
            (field === "mileage" ? milesFraction : amountFraction).forceActiveFocus();
        }
    }
    // On Android the soft keyboard closing slides the form back; elsewhere it changes nothing.
    Connections {
        target: Qt.inputMethod
        function onVisibleChanged() {
            if (Qt.platform.os === "android" && !Qt.inputMethod.visible && detail.form)
                detail.form.doMoveAction(false);
        }
    }
    NumberAnimation { id: slide; target: entryFlick; property: "contentY"; duration: 200; easing.type: Easing.OutCubic }

    state: form ? form.formState : "default"
    // The wheel and the list open above the rows: bring them into sight.
    onStateChanged: if (state === "showDate" || state === "showList") entryFlick.contentY = 0

    // The open wheel or list, the row it fills, and whether it opens inline or as a sheet.
    readonly property Item openPanel: state === "showDate" ? dateWheel : state === "showList" ? choiceList : null
    readonly property Item chosenRow: state === "showDate" ? dateRow : state === "showList" ? (form && form.editCategory ? categoryRow : projectRow) : null
    readonly property bool asSheet: visible && openPanel !== null && chosenRow !== null
        && ChoicePlacement.asSheet(entryFlick.height, entryColumn.topPadding, openPanel.implicitHeight, chosenRow.y - dateRow.y + chosenRow.height)
    onAsSheetChanged: asSheet ? sheet.open() : sheet.close()
    // Another row opened while the sheet stays: that row goes above it.
    onChosenRowChanged: if (sheet.opened) Qt.callLater(detail.revealChosenRow)
    // Scrolls the rows so the chosen one stands just above the sheet, where the content allows.
    function revealChosenRow() {
        if (!detail.chosenRow)
            return;
        const box = detail.chosenRow.mapToItem(entryFlick.contentItem, 0, 0, detail.chosenRow.width, detail.chosenRow.height);
        const room = entryFlick.height - sheet.height;
        const top = Math.max(0, box.y + box.height - room);
        entryFlick.contentY = Math.min(top, Math.max(0, entryFlick.contentHeight - entryFlick.height));
    }
    states: [
        State { name: "default" },
        State { name: "showDate" },
        State { name: "showList" },
        State { name: "uploadPhoto" },
        State { name: "showAttachment" }
    ]

    Rectangle { anchors.fill: parent; color: Theme.ground }

    Flickable {
        id: entryFlick
        objectName: "expenseEntryArea"
        anchors.fill: parent
        visible: detail.state !== "uploadPhoto" && detail.state !== "showAttachment"
        contentWidth: width
        contentHeight: entryColumn.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        // A tap that meets no row or field slides the form back to rest.
        MouseArea {
            width: entryFlick.width
            height: Math.max(entryFlick.height, entryFlick.contentHeight)
            onClicked: {
                entry.forceActiveFocus();
                if (detail.form)
                    detail.form.doMoveAction(false);
            }
        }

        FocusScope {
            id: entry
            width: detail.columnWidth
            x: (entryFlick.width - width) / 2
            height: entryColumn.height

            Column {
                id: entryColumn
                width: parent.width
                topPadding: 8

                // The wheel or the list while it opens inline; as a sheet it moves into the sheet.
                Item {
                    id: inlinePanelSlot
                    width: parent.width
                    height: detail.openPanel && !detail.asSheet ? detail.openPanel.implicitHeight : 0
                }
                ExpenseFormRow {
                    id: dateRow
                    objectName: "dateRow"
                    width: parent.width
                    label: qsTr("Date")
                    value: detail.form ? detail.form.shownDate : ""
                    placeholder: qsTr("Choose a date")
                    opens: detail.editable
                    onClicked: detail.form.openDate()
                }
                ExpenseFormRow {
                    id: projectRow
                    objectName: "projectRow"
                    width: parent.width
                    label: qsTr("Project")
                    value: detail.form ? detail.form.projectName : ""
                    placeholder: qsTr("Choose a project")
                    opens: detail.editable
                    onClicked: detail.form.openList(false)
                }
                ExpenseFormRow {
                    id: categoryRow
                    objectName: "categoryRow"
                    width: parent.width
                    label: qsTr("Category")
                    value: detail.form ? detail.form.categoryName : ""
                    placeholder: qsTr("Choose a category")
                    opens: detail.form !== null && detail.form.categoryEditable
                    onClicked: detail.form.openList(true)
                }

                ExpenseTextRow {
                    id: descriptionRow
                    width: parent.width
                    visible: !detail.mileage
                    label: qsTr("Description")
                    TextField {
                        id: descriptionField
                        objectName: "descriptionField"
                        Layout.fillWidth: true
                        text: detail.form ? detail.form.description : ""
                        placeholderText: qsTr("What was it for?")
                        readOnly: !detail.editable
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("Description")
                        onTextEdited: detail.form.description = text
                        onActiveFocusChanged: if (activeFocus) { selectAll(); detail.slideFor(descriptionRow); detail.form.textFocused(); }
                        Keys.onReturnPressed: entry.forceActiveFocus()
                        Keys.onEnterPressed: entry.forceActiveFocus()
                    }
                }
                ExpenseTextRow {
                    id: milesRow
                    width: parent.width
                    visible: detail.mileage
                    label: qsTr("Miles")
                    TextField {
                        id: milesField
                        objectName: "milesField"
                        Layout.fillWidth: true
                        text: detail.form ? detail.form.mileage : ""
                        placeholderText: "0"
                        horizontalAlignment: Text.AlignRight
                        inputMethodHints: Qt.ImhDigitsOnly
                        readOnly: !detail.editable
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("Miles, whole part")
                        onTextEdited: detail.form.mileage = text
                        onActiveFocusChanged: if (activeFocus) { selectAll(); detail.slideFor(milesRow); detail.form.textFocused(); }
                        Keys.onReturnPressed: milesFraction.forceActiveFocus()
                        Keys.onEnterPressed: milesFraction.forceActiveFocus()
                    }
                    Label { text: "."; font.pixelSize: Metrics.fontTitle }
                    TextField {
                        id: milesFraction
                        objectName: "milesFractionField"
                        Layout.preferredWidth: 64
                        text: detail.form ? detail.form.decimalMileage : ""
                        placeholderText: "00"
                        maximumLength: 2
                        inputMethodHints: Qt.ImhDigitsOnly
                        readOnly: !detail.editable
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("Miles, fraction")
                        onTextEdited: detail.form.decimalMileage = text
                        onActiveFocusChanged: if (activeFocus) { selectAll(); detail.slideFor(milesRow); detail.form.textFocused(); }
                        Keys.onReturnPressed: entry.forceActiveFocus()
                        Keys.onEnterPressed: entry.forceActiveFocus()
                    }
                }
                ExpenseTextRow {
                    id: amountRow
                    width: parent.width
                    // No currency sign: the server's amounts carry none, and its company may not pay in dollars.
                    label: qsTr("Amount")
                    TextField {
                        id: amountField
                        objectName: "amountField"
                        Layout.fillWidth: true
                        text: detail.form ? detail.form.amount : ""
                        placeholderText: "0"
                        horizontalAlignment: Text.AlignRight
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        readOnly: !(detail.form && detail.form.amountEditable)
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("Amount, whole part")
                        onTextEdited: detail.form.amount = text
                        onActiveFocusChanged: if (activeFocus) { selectAll(); detail.slideFor(amountRow); detail.form.textFocused(); }
                        Keys.onReturnPressed: amountFraction.forceActiveFocus()
                        Keys.onEnterPressed: amountFraction.forceActiveFocus()
                    }
                    Label { text: "."; font.pixelSize: Metrics.fontTitle }
                    TextField {
                        id: amountFraction
                        objectName: "amountFractionField"
                        Layout.preferredWidth: 64
                        text: detail.form ? detail.form.decimalAmount : ""
                        placeholderText: "00"
                        maximumLength: 2
                        inputMethodHints: Qt.ImhDigitsOnly
                        readOnly: !(detail.form && detail.form.amountEditable)
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("Amount, cents")
                        onTextEdited: detail.form.decimalAmount = text
                        onActiveFocusChanged: if (activeFocus) { selectAll(); detail.slideFor(amountRow); detail.form.textFocused(); }
                        Keys.onReturnPressed: entry.forceActiveFocus()
                        Keys.onEnterPressed: entry.forceActiveFocus()
                    }
                }
                ExpenseToggleRow {
                    objectName: "billableRow"
                    width: parent.width
                    label: qsTr("Billable")
                    checked: detail.form !== null && detail.form.isBillable
                    switchable: detail.editable && detail.form !== null && detail.form.billableOptions
                    onToggled: function (on) { detail.form.isBillable = on; }
                    onFocused: detail.form.toggleFocused()
                }
                ExpenseToggleRow {
                    objectName: "reimbursableRow"
                    width: parent.width
                    label: qsTr("Reimbursable")
                    checked: detail.form !== null && detail.form.isReimbursable
                    switchable: detail.editable && detail.form !== null && detail.form.reimbursableOptions
                    onToggled: function (on) { detail.form.isReimbursable = on; }
                    onFocused: detail.form.toggleFocused()
                }
                Item { width: 1; height: 12 }
                ItemDelegate {
                    id: attachmentRow
                    objectName: "attachmentRow"
                    width: parent.width
                    implicitHeight: 56
                    padding: 0
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Attachments") + (detail.form && detail.form.hasAttachment ? ", " + qsTr("has attachments") : "")
                    readonly property bool lit: detail.form !== null && detail.form.attachmentHighlighted
                    background: Rectangle { color: attachmentRow.lit ? Theme.highlight : Theme.card }
                    contentItem: Item {
                        Label {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Attachments")
                            font.pixelSize: Metrics.fontBody
                            color: attachmentRow.lit ? Theme.textOnHeader : Theme.textOnSurfaceVariant
                        }
                        PaperclipMark {
                            objectName: "formAttachmentMark"
                            anchors.right: parent.right
                            anchors.rightMargin: 40
                            anchors.verticalCenter: parent.verticalCenter
                            visible: detail.form !== null && detail.form.hasAttachment
                            color: attachmentRow.lit ? "white" : Theme.textOnSurfaceVariant
                        }
                        Image {
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            source: "../../assets/images/next.png"
                            sourceSize.height: 18
                            width: 22
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    onClicked: detail.form.doAttachmentClick()
                }
                // Room to slide the lowest field above a soft keyboard.
                Item { width: 1; height: detail.form && detail.form.slidUp ? detail.height * 0.5 : 0 }
            }
        }
    }

    ExpenseDateWheel {
        id: dateWheel
        parent: detail.asSheet ? sheet.slot : inlinePanelSlot
        width: parent ? parent.width : 0
        height: detail.asSheet ? sheet.panelRoom : implicitHeight
        color: detail.asSheet ? Theme.surfaceContainerLow : Theme.ground
        form: detail.form
        visible: detail.state === "showDate"
    }
    ExpenseChoiceList {
        id: choiceList
        parent: detail.asSheet ? sheet.slot : inlinePanelSlot
        width: parent ? parent.width : 0
        height: detail.asSheet ? sheet.panelRoom : implicitHeight
        color: detail.asSheet ? Theme.surfaceContainerLow : Theme.ground
        form: detail.form
        visible: detail.state === "showList"
    }
    ExpenseChoiceSheet {
        id: sheet
        parent: detail
        title: detail.state === "showDate" ? qsTr("Choose a date")
             : detail.form && detail.form.editCategory ? qsTr("Choose a category") : qsTr("Choose a project")
        panelHeight: detail.state === "showList" ? choiceList.wantedHeight : dateWheel.implicitHeight
        onOpened: detail.revealChosenRow()
        onDoneClicked: close()
        // Closed by the user (Done, Escape, the scrim): the form leaves the wheel or list.
        onAboutToHide: if (detail.asSheet && detail.form) detail.form.setFormState("default")
    }

    AttachmentListView {
        anchors.fill: parent
        visible: detail.state === "uploadPhoto"
        attachmentList: detail.attachmentList
        canEdit: detail.editable
        canAddAttachment: detail.canAddAttachment
        onAttachmentEvent: function (type, data) {
            if (type === "loadAttachment")
                detail.form.setFormState("showAttachment");
            detail.formEvent(type, data);
        }
    }

    AttachmentPictureView {
        id: picture
        anchors.fill: parent
        visible: detail.state === "showAttachment"
        imageBase: detail.imageBase
        link: detail.viewedLink
    }
}
