/*
 * Registers a walk through the employee home for one demo user: first an assignment with typed
 * hours, then one with a clock. Steps call the home presenter directly, or call QML items by
 * object name where a popup belongs to the view. Nearly every wait goes through homeReady or the
 * busy flag, because the actions start loads that end later. Actions between the steps undo what
 * was opened, so the next step starts from the plain home. The clock part ends by clocking out and
 * logging out.
 */
#include "EmployeeTour.h"

#include "TourRunner.h"

#include "assignments/SelectAssignmentPM.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "notifications/AlertNotificationPM.h"

#include <QMetaObject>

namespace {
// Searches from the top of the stack down, so the home is also found while another view covers it.
// Null means there is none on the stack.
MainEmployeePM* home(VornixMobileApp& app)
{
    for (int i = app.viewStack()->depth() - 1; i >= 0; --i) {
        if (auto* pm = app.viewStack()->presenterOf<MainEmployeePM>(i))
            return pm;
    }
    return nullptr;
}

// Ready means on top, not busy and with a period header filled in; the header is still empty
// before the timesheet has loaded.
bool homeReady(VornixMobileApp& app)
{
    return app.viewStack()->currentView() == QLatin1String("MainEmployeeApplication") && !app.isBusy() && home(app)
        && !home(app)->headerTimePeriod().isEmpty();
}

void closeAlerts(VornixMobileApp& app)
{
    for (QObject* alert : app.openAlerts())
        QMetaObject::invokeMethod(alert, "doClose");
}

// Does nothing when no item has this name, so closing a popup that never opened is harmless to the
// tour.
void invokeOn(TourRunner& tour, const char* objectName, const char* method)
{
    if (QObject* o = tour.findItem(QString::fromLatin1(objectName)))
        QMetaObject::invokeMethod(o, method);
}

// Goes back to the assignment list and chooses another row. It expects the list directly under the
// home, and its first wait keeps the choice from running before the list is on top.
void chooseAssignment(TourRunner& tour, int row)
{
    VornixMobileApp& app = tour.app();
    tour.addAction([&app] { app.viewStack()->back(); }, [&app] { return app.viewStack()->currentView() == QLatin1String("SelectAssignmentView"); });
    tour.addAction(
        [&app, row] {
            if (auto* list = app.viewStack()->presenterOf<SelectAssignmentPM>(app.viewStack()->depth() - 1))
                list->selectAssignment(row);
        },
        [&app] { return homeReady(app); });
}
}

void addEmployeeTourSteps(TourRunner& tour)
{
    VornixMobileApp& app = tour.app();
    tour.addSignIn(QStringLiteral("jordan"),
        [&app] { return app.viewStack()->currentView() == QLatin1String("SelectAssignmentView") && !app.isBusy(); });
    // An empty first function means there is nothing to do, just a state to wait for and show.
    tour.addStep(QStringLiteral("employee-assignments"), {}, [&app] { return !app.isBusy(); });
    tour.addAction(
        [&app] {
            if (auto* list = app.viewStack()->presenterOf<SelectAssignmentPM>(app.viewStack()->depth() - 1))
                list->selectAssignment(0);
        },
        [&app] { return homeReady(app); });
    tour.addStep(QStringLiteral("employee-home-hours"), {}, [&app] { return homeReady(app); });
    tour.addStep(
        QStringLiteral("employee-home-calendar"), [&app] { home(app)->doSetTime(); },
        [&app] { return home(app) && home(app)->viewState() == MainEmployeePM::StateSetTime; });
    // Calls the same method a second time, before the notes tab is opened from the home.
    tour.addAction([&app] { home(app)->doSetTime(); });
    tour.addStep(
        QStringLiteral("employee-home-notes"), [&app] { home(app)->doNotesTab(); },
        [&app] { return home(app) && home(app)->viewState() == MainEmployeePM::StateShowNotes; });
    tour.addStep(QStringLiteral("employee-add-note"), [&tour] {
        // As the add-note control does: the popup is built on this first opening.
        if (QObject* view = tour.findItem(QStringLiteral("mainEmployeeView")))
            QMetaObject::invokeMethod(view, "doCreateNewNote");
    });
    // The popup is closed first, then the notes are left with back.
    tour.addAction([&tour, &app] {
        invokeOn(tour, "addNotePopup", "close");
        app.viewStack()->back();
    });
    // One period back, and the action after it goes one forward, so the submit step works on the
    // period the walk began with.
    tour.addStep(QStringLiteral("employee-previous-period"), [&app] { home(app)->changePeriod(-1); }, [&app] { return homeReady(app); });
    tour.addAction([&app] { home(app)->changePeriod(1); }, [&app] { return homeReady(app); });
    // Waits for the end of the request and not for a certain view, as the answer decides what
    // appears.
    tour.addStep(
        QStringLiteral("employee-submit-notifications"),
        [&app] {
            // An empty period of the future asks first; today's week may have no notifications at all.
            home(app)->getTheNotifications();
        },
        [&app] { return !app.isBusy(); });
    // Covers the possible outcomes: the notifications view is declined if it is on top, and open
    // alerts are closed in any case. Declining also keeps the tour from submitting the timesheet.
    tour.addAction([&app] {
        if (app.viewStack()->currentView() == QLatin1String("AlertNotificationView"))
            if (auto* pm = qobject_cast<AlertNotificationPM*>(app.viewStack()->topPresenter()))
                pm->doDecline();
        closeAlerts(app);
    }, [&app] { return homeReady(app); });

    chooseAssignment(tour, 2);
    // The clock home needs one thing more than homeReady: a server time, which is still empty
    // until it has arrived.
    tour.addStep(QStringLiteral("employee-home-clock"), {}, [&app] { return homeReady(app) && !home(app)->serverTime().isEmpty(); });
    tour.addStep(QStringLiteral("employee-clock-in-popup"), [&app] { home(app)->doClockInOutProcess(); });
    tour.addStep(QStringLiteral("employee-clock-in-projects"), [&tour] {
        // Works on the popup left open by the step before: shows the projects, then edits input 1.
        if (QObject* popup = tour.findItem(QStringLiteral("clockInPopup"))) {
            QMetaObject::invokeMethod(popup, "showProjects");
            QMetaObject::invokeMethod(popup, "editInput", Q_ARG(int, 1));
        }
    });
    tour.addAction([&tour] { invokeOn(tour, "clockInPopup", "close"); });
    // Clocks in through the presenter with row 0, since the popup has been closed by now.
    tour.addStep(QStringLiteral("employee-clocked-in"), [&app] { home(app)->doClockInWithRow(0); }, [&app] { return !app.isBusy(); });
    // Alerts left by clocking in are closed, so that the next step shows the home itself.
    tour.addAction([&app] { closeAlerts(app); }, [&app] { return homeReady(app); });
    tour.addStep(QStringLiteral("employee-home-clocked-in"), {}, [&app] { return homeReady(app); });
    // Undoes the clock-in, so the demo user is not left clocked in when the tour ends.
    tour.addAction([&app] { home(app)->doClockOut(); }, [&app] { return !app.isBusy(); });
    tour.addAction([&app] { closeAlerts(app); app.doLogOut(); }, [&app] { return app.viewStack()->depth() == 1; });
}
