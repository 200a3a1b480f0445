import QtQuick
import QtQuick.Controls

// Builds what a view needs only on demand (its popups) after the view has settled on screen, so
// building them does not delay the view's first frame; now() builds it at once when it is wanted
// earlier.
Loader {
    id: loader

    // The view this belongs to: building starts once its push has finished (or at once off a stack).
    required property Item owner

    // Once built it stays: a view built ahead off the stack keeps its popups through its push.
    property bool built: false
    active: built || owner.StackView.view === null || owner.StackView.status === StackView.Active
    onLoaded: built = true
    asynchronous: true

    function now() {
        loader.asynchronous = false;
        loader.active = true;
        return loader.item;
    }
}
