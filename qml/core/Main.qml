import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vornix

ApplicationWindow {
    id: window

    width: 360
    height: 640
    visible: true
    title: AppConstants.COMPANY_NAME
    Material.accent: AppConstants.BUTTON_GRADIENT
    Material.primary: AppConstants.BASE_BG_COLOR

    // +1 slides the entering view in from the right, -1 from the left.
    property int slideDirection: 1

    header: ActionBar {
        view: stack.currentItem
    }

    StackView {
        id: stack
        objectName: "viewStack"
        anchors.fill: parent

        pushEnter: Transition {
            XAnimator { from: window.slideDirection * stack.width; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
        pushExit: Transition {
            XAnimator { from: 0; to: -window.slideDirection * stack.width; duration: 250; easing.type: Easing.OutCubic }
        }
        popEnter: Transition {
            XAnimator { from: -window.slideDirection * stack.width; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
        popExit: Transition {
            XAnimator { from: 0; to: window.slideDirection * stack.width; duration: 250; easing.type: Easing.OutCubic }
        }
    }

    function operationFor(transition, forPush) {
        if (transition === "none")
            return StackView.Immediate;
        window.slideDirection = (transition === "slideRight") === forPush ? -1 : 1;
        return forPush ? StackView.PushTransition : StackView.PopTransition;
    }

    Connections {
        target: App.viewStack

        function onPushed(view, presenter, data, transition) {
            stack.push(App.viewSource(view), { presenter: presenter, viewData: data, viewName: view },
                       window.operationFor(transition, true));
        }
        function onPopped(depth, transition) {
            stack.pop(stack.get(depth - 1), window.operationFor(transition, false));
        }
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: stack.currentItem ? stack.currentItem.goBack() : App.viewStack.back()
    }

    BusyOverlay {}

    // Each open alert, fresh ones included; an Item holds each popup so it finds the window.
    Repeater {
        model: App.openAlerts
        delegate: Item {
            id: holder

            required property QtObject modelData

            AlertPopup {
                alert: holder.modelData
                parent: Overlay.overlay
            }
        }
    }

    SplashOverlay {
        anchors.fill: parent
        parent: Overlay.overlay
    }
}
