import QtQuick
import Vornix
import QtQuick.Controls

// What every view on the stack carries: its presenter, its data and what the action bar shows.
Page {
    id: view

    property QtObject presenter: null
    property var viewData
    property string viewName
    // False hides the application's action bar (the login view).
    property bool showActionBar: true
    // True shows the action bar's back control, which calls goBack().
    property bool showBackButton: false
    // Replace the action bar's navigation and action areas; null keeps the defaults.
    property Component navigationContent: null
    property Component actionContent: null
    // Shown in the list pane beside its open detail (wide windows): the list shows its rows as
    // last loaded, whatever state it is in.
    property bool inPane: false
    // There, the key of the row whose detail is open beside it.
    property string paneOpenRowKey
    // The on-screen back control and the device's Back key call this.
    function goBack() {
        App.viewStack.back();
    }

    // A screen whose presenter re-reads after faults offers "Try again" when that read failed too.
    footer: RetryBar {
        retry: view.presenter && view.presenter.rereadRetry !== undefined ? view.presenter.rereadRetry : null
    }
}
