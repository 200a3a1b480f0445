import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vornix

// The action bar over the view stack that follows the C++ ViewStack, the busy overlay and alerts.
Item {
    id: shell

    // +1 slides the entering view in from the right, -1 from the left.
    property int slideDirection: 1

    function operationFor(transition, forPush) {
        if (transition === "none")
            return StackView.Immediate;
        shell.slideDirection = (transition === "slideRight") === forPush ? -1 : 1;
        return forPush ? StackView.PushTransition : StackView.PopTransition;
    }

    // The compiled QML of the views the stack names as likely next, by view name.
    property var preparedViews: ({})
    // Stack changes not yet shown, in order. A view pushed while requests are on their way out (its
    // presenter sent them when activated) is built once they have left, so the server works while
    // the view is built; with nothing on its way the change shows at once.
    property var pendingChanges: []

    function pushView(view, presenter, data, operation) {
        const built = shell.takeBuiltAhead(view);
        if (built) {
            stack.push(built, { presenter: presenter, viewData: data, viewName: view }, operation);
            shell.handedOver.push(built);
            App.viewStack.setViewItem(presenter, built);
            return;
        }
        const prepared = shell.preparedViews[view];
        const source = prepared && prepared.status === Component.Ready ? prepared : App.viewSource(view);
        App.viewStack.setViewItem(presenter, stack.push(source, { presenter: presenter, viewData: data, viewName: view }, operation));
    }

    function showPendingChanges() {
        const changes = shell.pendingChanges;
        shell.pendingChanges = [];
        for (const change of changes)
            change();
        Qt.callLater(shell.buildAhead);
    }

    function later(change) {
        shell.pendingChanges.push(change);
        if (shell.pendingChanges.length === 1)
            showLater.start();
    }

    // The view the stack expects after the one on top (the home after the login, a day after the
    // home), built while that one is on top, so its push only sets its presenter: { view, incubator },
    // or null.
    property var builtAhead: null
    // Instances built ahead and handed to the StackView, which does not destroy what it did not
    // make: once off the stack it gives them back to their holder, and the shell destroys them.
    property var handedOver: []

    function buildAhead() {
        // The screen shows the stack as it is: a push still to be shown takes its instance first.
        if (shell.pendingChanges.length > 0 || stack.depth !== App.viewStack.depth)
            return;
        const view = App.viewStack.viewToBuildAhead();
        const ahead = shell.builtAhead;
        if (ahead && ahead.view !== view && !App.viewStack.keepsBuiltAhead(ahead.view, App.viewStack.currentView))
            shell.dropBuiltAhead();
        if (view === "" || shell.builtAhead || !startedAhead.done)
            return;
        // Past the first view, only once the screen has settled: the road to the view on top and
        // its slide come first.
        if (App.viewStack.depth > 1 && (stack.busy || App.busy))
            return;
        let prepared = shell.preparedViews[view];
        if (!prepared) {
            prepared = Qt.createComponent(App.viewSource(view), Component.Asynchronous);
            shell.preparedViews[view] = prepared;
            if (prepared.status === Component.Loading)
                prepared.statusChanged.connect(() => shell.buildAhead());
        }
        if (prepared.status !== Component.Ready)
            return;
        const incubator = prepared.incubateObject(aheadHolder, { viewName: view, width: stack.width, height: stack.height }, Qt.Asynchronous);
        if (incubator)
            shell.builtAhead = { view: view, incubator: incubator };
    }
    // The instance built ahead for this push, finished now if still building; a push of another
    // view drops it unless that view leads to it.
    function takeBuiltAhead(view) {
        const ahead = shell.builtAhead;
        if (!ahead)
            return null;
        if (ahead.view !== view) {
            if (!App.viewStack.keepsBuiltAhead(ahead.view, view))
                shell.dropBuiltAhead();
            return null;
        }
        shell.builtAhead = null;
        if (ahead.incubator.status === Component.Loading)
            ahead.incubator.forceCompletion();
        const item = ahead.incubator.object;
        if (!item)
            return null;
        // It follows the stack's size from now on. The StackView sizes only an item without a size of
        // its own, and letting go of it would lay the whole view out twice (at its implicit size, then
        // at the stack's) on the way to its first frame.
        shell.followStackSize(item);
        return item;
    }
    function followStackSize(item) {
        item.width = Qt.binding(function() { return stack.width; });
        item.height = Qt.binding(function() { return stack.height; });
    }
    function dropBuiltAhead() {
        const incubator = shell.builtAhead.incubator;
        shell.builtAhead = null;
        if (incubator.status === Component.Ready)
            incubator.object.destroy();
        else if (incubator.status === Component.Loading)
            incubator.onStatusChanged = status => {
                if (status === Component.Ready)
                    incubator.object.destroy();
            };
    }
    Item {
        id: aheadHolder
        visible: false
        onChildrenChanged: {
            const held = [];
            for (let i = 0; i < aheadHolder.children.length; ++i)
                held.push(aheadHolder.children[i]);
            const back = shell.handedOver.filter(item => held.includes(item));
            if (back.length === 0)
                return;
            shell.handedOver = shell.handedOver.filter(item => !held.includes(item));
            for (const item of back)
                item.destroy();
        }
    }
    // Building ahead starts once the first view has had its frames (the login form beneath the
    // splash, the fonts warmed), so it never delays them.
    Timer {
        id: startedAhead
        property bool done: false
        interval: 400
        running: true
        onTriggered: {
            done = true;
            shell.buildAhead();
        }
    }
    Connections {
        target: App.viewStack
        function onDepthChanged() {
            Qt.callLater(shell.buildAhead);
        }
    }
    Connections {
        target: App
        function onBusyChanged() {
            if (!App.busy)
                Qt.callLater(shell.buildAhead);
        }
    }

    // At most this long for requests still on their way out; never longer than about a frame.
    Timer {
        id: showLater
        interval: 15
        onTriggered: shell.showPendingChanges()
    }
    Connections {
        target: App.requests
        enabled: showLater.running
        function onSendingChanged() {
            if (!App.requests.sending) {
                showLater.stop();
                shell.showPendingChanges();
            }
        }
    }

    // Every screen sizes itself from the window through Metrics.
    Binding { target: Metrics; property: "windowWidth"; value: shell.width }
    Binding { target: Metrics; property: "windowHeight"; value: shell.height }
    Binding { target: Metrics; property: "textScale"; value: Appearance.textScale }

    // Views pushed before the shell existed are laid at once.
    Component.onCompleted: {
        const views = App.viewStack;
        for (let i = 0; i < views.depth; ++i)
            pushView(views.viewAt(i), views.presenterAt(i), views.dataAt(i), StackView.Immediate);
        for (const view of views.viewsToPrepare())
            shell.preparedViews[view] = Qt.createComponent(App.viewSource(view), Component.Asynchronous);
        const ahead = views.viewToBuildAhead();
        if (ahead !== "" && !shell.preparedViews[ahead])
            shell.preparedViews[ahead] = Qt.createComponent(App.viewSource(ahead), Component.Asynchronous);
        if (ahead !== "" && shell.preparedViews[ahead].status === Component.Loading)
            shell.preparedViews[ahead].statusChanged.connect(() => shell.buildAhead());
        shell.arrangePanes();
        FontWarmUp.warm(typeProbe.font, [Metrics.fontBody, Metrics.fontTitle, Metrics.displaySmall, Metrics.headlineMedium, Metrics.headlineSmall,
            Metrics.titleLarge, Metrics.titleMedium, Metrics.titleSmall, Metrics.bodySmall, Metrics.labelSmall, Metrics.fontLarge + 1, Metrics.fontTitle + 2]);
    }
    // The labels' type at the sizes of the type scale and the home's own steps, warmed while the
    // login waits (FontWarmUp).
    Label {
        id: typeProbe
        visible: false
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBar {
            Layout.fillWidth: true
            view: stack.currentItem as ViewBase
        }

        // At the expanded width a list and its open detail stand side by side: the list's view
        // is lent from the stack to the list pane, and the stack shows the detail beside it.
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListPane {
                id: listPane
                objectName: "listPane"
                width: shell.paneItem ? Math.round(Math.min(480, Math.max(320, body.width * 0.42))) : 0
                height: body.height
                panes: sideBySide
                view: shell.paneItem
            }

            StackView {
                id: stack
                objectName: "viewStack"
                x: listPane.width
                width: body.width - x
                height: body.height
                clip: true

                pushEnter: Transition {
                    XAnimator { from: shell.slideDirection * stack.width; to: 0; duration: 250; easing.type: Easing.OutCubic }
                }
                pushExit: Transition {
                    XAnimator { from: 0; to: -shell.slideDirection * stack.width; duration: 250; easing.type: Easing.OutCubic }
                }
                popEnter: Transition {
                    XAnimator { from: -shell.slideDirection * stack.width; to: 0; duration: 250; easing.type: Easing.OutCubic }
                }
                popExit: Transition {
                    XAnimator { from: 0; to: shell.slideDirection * stack.width; duration: 250; easing.type: Easing.OutCubic }
                }
                onBusyChanged: {
                    shell.arrangePanes();
                    if (!busy)
                        Qt.callLater(shell.buildAhead);
                }
            }
        }
    }

    SideBySide {
        id: sideBySide
        objectName: "sideBySide"
        app: App
        windowWidth: shell.width
        onListIndexChanged: shell.arrangePanes()
        onBackRequested: {
            const view = stack.currentItem as ViewBase;
            view ? view.goBack() : App.viewStack.back();
        }
    }

    // The view lent to the list pane, and the item it came from.
    property Item paneItem: null
    property Item paneItemHome: null

    // Lends the list's view to the pane, or gives it back, as the stack and the width say. Views
    // are moved, never made again, so what they hold (rows, typed text, scroll) stays.
    function arrangePanes() {
        const settled = shell.pendingChanges.length === 0 && !stack.busy && stack.depth === App.viewStack.depth;
        const wanted = settled && sideBySide.listIndex >= 0 ? stack.get(sideBySide.listIndex, StackView.DontLoad) : null;
        if (!settled || wanted === shell.paneItem)
            return;
        shell.returnPaneItem();
        if (!wanted)
            return;
        shell.paneItemHome = wanted.parent;
        shell.paneItem = wanted;
        wanted.parent = listPane.holder;
        wanted.x = 0;
        wanted.y = 0;
        wanted.width = listPane.holder.width;
        wanted.height = listPane.holder.height;
        wanted.visible = true;
        (wanted as ViewBase).inPane = true;
        (wanted as ViewBase).paneOpenRowKey = Qt.binding(() => sideBySide.openRowKey);
    }
    function returnPaneItem() {
        const item = shell.paneItem;
        if (!item)
            return;
        shell.paneItem = null;
        (item as ViewBase).inPane = false;
        (item as ViewBase).paneOpenRowKey = "";
        item.parent = shell.paneItemHome;
        item.x = 0;
        item.y = 0;
        shell.followStackSize(item);
        // Covered by its detail again until a pop shows it.
        item.visible = false;
    }
    // A push that pairs with the view on top, or a pop out of a pair, only changes the detail pane.
    function pairOperation(operation, view) {
        const top = stack.currentItem as ViewBase;
        if (sideBySide.wide && top && sideBySide.pairs(top.viewName, view))
            return StackView.Immediate;
        return operation;
    }

    Connections {
        target: App.viewStack

        function onPushed(view, presenter, data, transition) {
            const operation = shell.operationFor(transition, true);
            const change = () => {
                const op = shell.pairOperation(operation, view);
                shell.returnPaneItem();
                shell.pushView(view, presenter, data, op);
                shell.arrangePanes();
            };
            if (App.requests.sending || shell.pendingChanges.length > 0)
                shell.later(change);
            else
                change();
        }
        function onPopped(depth, transition) {
            const operation = shell.operationFor(transition, false);
            const change = () => {
                const op = shell.paneItem ? StackView.Immediate : operation;
                shell.returnPaneItem();
                stack.pop(stack.get(depth - 1), op);
                shell.arrangePanes();
            };
            if (App.requests.sending || shell.pendingChanges.length > 0)
                shell.later(change);
            else
                change();
        }
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: {
            const view = stack.currentItem as ViewBase;
            view ? view.goBack() : App.viewStack.back();
        }
    }

    BusyOverlay {}

    Snackbar {
        id: appSnackbar
        objectName: "appSnackbar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.margin
    }
    Connections {
        target: App
        function onSnackbarRequested(text) { appSnackbar.show(text); }
        // What the last session did is no news to whoever signs in next.
        function onLoggedOut() { appSnackbar.hide(); }
    }

    // Each open alert, fresh ones included; an Item holds each popup so it finds the window.
    Repeater {
        model: App.openAlerts
        delegate: Item {
            id: holder

            required property QtObject modelData

            AlertPopup {
                alert: holder.modelData as Mobile_LoggingAlert
                parent: Overlay.overlay
            }
        }
    }
}
