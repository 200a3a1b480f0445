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

    function pushView(view, presenter, data, operation) {
        stack.push(App.viewSource(view), { presenter: presenter, viewData: data, viewName: view }, operation);
    }

    // Every screen sizes itself from the window through Metrics.
    Binding { target: Metrics; property: "windowWidth"; value: shell.width }
    Binding { target: Metrics; property: "windowHeight"; value: shell.height }

    // Views pushed before the shell existed are laid at once.
    Component.onCompleted: {
        const views = App.viewStack;
        for (let i = 0; i < views.depth; ++i)
            pushView(views.viewAt(i), views.presenterAt(i), views.dataAt(i), StackView.Immediate);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBar {
            Layout.fillWidth: true
            view: stack.currentItem as ViewBase
        }

        StackView {
            id: stack
            objectName: "viewStack"
            Layout.fillWidth: true
            Layout.fillHeight: true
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
        }
    }

    Connections {
        target: App.viewStack

        function onPushed(view, presenter, data, transition) {
            shell.pushView(view, presenter, data, shell.operationFor(transition, true));
        }
        function onPopped(depth, transition) {
            stack.pop(stack.get(depth - 1), shell.operationFor(transition, false));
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
