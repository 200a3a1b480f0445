/*
 * Registers the steps that show the day screen under several assignments, for two demo users. Each
 * section signs in, picks an assignment by row, opens the first day with hours and then runs named
 * steps on that day's presenter. Presenters are looked up when a step runs, since they do not
 * exist yet while the steps are being registered. Order matters: a step may build on what the one
 * before left open, such as an editor row. The last action logs out and waits for the first view.
 */
#include "DayTour.h"

#include "TourRunner.h"

#include "assignments/SelectAssignmentPM.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "timesheet/TimesheetDayDetailPM.h"

#include <QMetaObject>

namespace {
// Looks at the topmost view alone and gives null when its presenter is of another type, so callers
// first wait for the right view to be on top.
template<typename T>
T* top(VornixMobileApp& app)
{
    return app.viewStack()->presenterOf<T>(app.viewStack()->depth() - 1);
}

// The view name alone is not enough, as a view can be on top while the application is still busy.
bool idleOn(VornixMobileApp& app, const char* view) { return !app.isBusy() && app.viewStack()->currentView() == QLatin1String(view); }

// Starts a section from whatever screen the former one left: alerts closed, stack cut back to its
// first view, then sign-in and choice of the assignment at this row.
void signIn(TourRunner& tour, const QString& user, int row)
{
    VornixMobileApp& app = tour.app();
    tour.addAction(
        [&app] {
            for (QObject* alert : app.openAlerts())
                QMetaObject::invokeMethod(alert, "doClose");
            app.viewStack()->popToFirst();
        },
        // The sign-in view loads its configuration again first.
        [&app] { return app.viewStack()->depth() == 1 && !app.isBusy(); });
    tour.addSignIn(user, [&app] { return idleOn(app, "SelectAssignmentView"); });
    // An empty period header counts as not loaded, so the next action does not look for days too
    // early.
    tour.addAction([&app, row] { top<SelectAssignmentPM>(app)->selectAssignment(row); },
        [&app] { return idleOn(app, "MainEmployeeApplication") && top<MainEmployeePM>(app) && !top<MainEmployeePM>(app)->headerTimePeriod().isEmpty(); });
}

// The first day of the period with hours, as a tap on its row opens it.
void openDay(TourRunner& tour)
{
    // With no day above zero hours nothing is opened, and the wait for the day screen is not met.
    VornixMobileApp& app = tour.app();
    tour.addAction(
        [&app] {
            MainEmployeePM* home = top<MainEmployeePM>(app);
            for (const XmlRecord& d : home->timesheetDetail()) {
                // Text that is empty or no number converts to 0, so such a day is passed over like
                // one without hours.
                if (d.childText(QStringLiteral("totalHours")).toDouble() > 0) {
                    home->getTimesheetDate(d.childText(QStringLiteral("timesheetdetailId")));
                    // Stops at the first match, so one day is requested and not one for each day
                    // with hours.
                    return;
                }
            }
        },
        [&app] { return idleOn(app, "TimesheetDayDetail"); });
}

void step(TourRunner& tour, const QString& name, const std::function<void(TimesheetDayDetailPM*)>& act)
{
    VornixMobileApp& app = tour.app();
    // The callback is captured by value because the caller's function object is gone by the time
    // the step runs, and the presenter is fetched at that moment.
    tour.addStep(name, [&app, act] { act(top<TimesheetDayDetailPM>(app)); }, [&app] { return idleOn(app, "TimesheetDayDetail"); });
}
}

void addDayTourSteps(TourRunner& tour)
{
    VornixMobileApp& app = tour.app();
    // Taylor: Reception (typed In/Out), Payroll Office (Basic), Field Visits (simple Hours).
    signIn(tour, QStringLiteral("taylor"), 0);
    openDay(tour);
    // Shows the screen as it opened. The empty lambda is needed: step() calls its callback without
    // a check, and calling an empty std::function throws.
    step(tour, QStringLiteral("day-list-in-out"), [](TimesheetDayDetailPM*) { });
    // The note is opened through the QML view, not the presenter; 0 is the row whose note is
    // shown.
    step(tour, QStringLiteral("day-note-popup"), [&tour](TimesheetDayDetailPM*) {
        if (QObject* view = tour.findItem(QStringLiteral("dayDetailView")))
            QMetaObject::invokeMethod(view, "doShowNote", Q_ARG(int, 0));
    });
    // The popup must go before the editor steps, or it would cover them.
    tour.addAction([&tour] {
        if (QObject* popup = tour.findItem(QStringLiteral("blockNotePopup")))
            QMetaObject::invokeMethod(popup, "close");
    });
    // Opens the first row; the two steps after it touch fields of this same open editor.
    step(tour, QStringLiteral("day-editor-in-out-time-picker"), [](TimesheetDayDetailPM* pm) { pm->doEditRow(0); });
    step(tour, QStringLiteral("day-editor-hour-type-list"), [](TimesheetDayDetailPM* pm) { pm->touchField(QStringLiteral("hourTypeInput")); });
    step(tour, QStringLiteral("day-editor-project-list"), [](TimesheetDayDetailPM* pm) { pm->touchField(QStringLiteral("projectInput")); });

    signIn(tour, QStringLiteral("taylor"), 1);
    openDay(tour);
    step(tour, QStringLiteral("day-editor-basic"), [](TimesheetDayDetailPM* pm) {
        // Row first, then field, within one step, so the screen is shown with the overtime field
        // already touched.
        pm->doEditRow(0);
        pm->touchField(QStringLiteral("basicOvertimeHours"));
    });

    signIn(tour, QStringLiteral("taylor"), 2);
    openDay(tour);
    // No row is opened for this assignment: the step takes the screen as it comes, and the lunch
    // step touches its field directly.
    step(tour, QStringLiteral("day-editor-simple-hours"), [](TimesheetDayDetailPM*) { });
    step(tour, QStringLiteral("day-editor-lunch"), [](TimesheetDayDetailPM* pm) { pm->touchField(QStringLiteral("lunchTime")); });

    // Jordan: Warehouse Operations (typed Hours), Site Security (Clock, not block-editable).
    signIn(tour, QStringLiteral("jordan"), 0);
    openDay(tour);
    step(tour, QStringLiteral("day-editor-hours-picker"), [](TimesheetDayDetailPM* pm) { pm->doEditRow(0); });
    signIn(tour, QStringLiteral("jordan"), 2);
    openDay(tour);
    step(tour, QStringLiteral("day-list-clock-read-only"), [](TimesheetDayDetailPM*) { });
    // The same call as for an editable day, here on a clock assignment to show its read-only form.
    step(tour, QStringLiteral("day-editor-clock-read-only"), [](TimesheetDayDetailPM* pm) { pm->doEditRow(0); });
    // Depth 1 means that only the first view is left on the stack.
    tour.addAction([&app] { app.doLogOut(); }, [&app] { return app.viewStack()->depth() == 1; });
}
