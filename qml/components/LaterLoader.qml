import QtQuick

// Builds what a view needs only on demand (its popups) the first time it is wanted, so a view
// that is never asked for one pays neither the time nor the memory; now() builds it and keeps it.
Loader {
    id: loader

    active: false

    function now() {
        loader.active = true;
        return loader.item;
    }
}
