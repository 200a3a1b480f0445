/*
 * Registers the steps for a manager: the timesheet list with its ticks, reject popup and status
 * filter, then the review of one timesheet down to an expense picture. The list and the review are
 * found at fixed places in the view stack, above the login view. Steps wait for a presenter state
 * as well as for the end of loading, because the review shows its panels as states of one view.
 * Several panels open from data the panel before has loaded, so their order matters.
 */
#include "ManagerTour.h"

#include "TourRunner.h"

#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "manager/MainManagerApplication.h"
#include "manager/TimeSheetDetailView.h"

#include <QMetaObject>

namespace {
// Index 0 is the login view, 1 the list and 2 the review opened from it. A view pushed in another
// order would not be found here.
MainManagerApplication* list(VornixMobileApp& app) { return app.viewStack()->presenterOf<MainManagerApplication>(1); }
TimeSheetDetailView* review(VornixMobileApp& app) { return app.viewStack()->presenterOf<TimeSheetDetailView>(2); }

// Null-checks the list, as it does not exist until sign-in has pushed it.
bool listReady(VornixMobileApp& app)
{
    return app.viewStack()->currentView() == QLatin1String("MainManagerApplication") && !app.isBusy() && list(app)
        && list(app)->viewState() == MainManagerApplication::StateMain;
}

bool reviewIn(VornixMobileApp& app, const QString& state)
{
    return !app.isBusy() && review(app) && review(app)->viewState() == state;
}

// Adds a step that opens one review panel and is reached when the review is in the given state.
// Both captures are copies, as the arguments are gone when the step runs.
void panel(TourRunner& tour, const QString& name, const QString& state, const std::function<void(TimeSheetDetailView*)>& open)
{
    VornixMobileApp& app = tour.app();
    tour.addStep(name, [&app, open] { open(review(app)); }, [&app, state] { return reviewIn(app, state); });
}
}

void addManagerTourSteps(TourRunner& tour)
{
    VornixMobileApp& app = tour.app();
    tour.addSignIn(QStringLiteral("morgan"), [&app] { return listReady(app); });
    tour.addStep(QStringLiteral("manager-list"), {}, [&app] { return listReady(app); });
    // Ticks the first and third rows, so the picture has ticked and unticked rows side by side.
    tour.addStep(QStringLiteral("manager-list-ticked"), [&app] {
        for (int row : { 0, 2 })
            list(app)->processTimesheetCheck(list(app)->timesheetList().value(row), true);
    });
    tour.addStep(QStringLiteral("manager-reject-reason"), [&tour] {
        if (QObject* view = tour.findItem(QStringLiteral("mainManagerView")))
            QMetaObject::invokeMethod(view, "openRejectReason");
    });
    // Closes the popup and clears the selection, so the ticks do not carry over into the later
    // list steps.
    tour.addAction([&tour, &app] {
        if (QObject* popup = tour.findItem(QStringLiteral("rejectReasonPopup")))
            QMetaObject::invokeMethod(popup, "close");
        list(app)->setTimesheetSelection(QStringLiteral("None"));
    });
    tour.addStep(QStringLiteral("manager-status-filter"), [&app] { list(app)->showSetStatus(); },
        [&app] { return app.viewStack()->currentView() == QLatin1String("SetTimesheetStatusView"); });
    tour.addAction([&app] { app.viewStack()->back(); }, [&app] { return listReady(app); });
    tour.addStep(
        QStringLiteral("manager-list-in-progress"),
        [&app] {
            // Stands in for a choice in the status view: a placeholder is pushed so that there is
            // something to pop, and the pop hands the status record back as its result. The wait
            // then checks the title, as the list is also ready before the new status is taken
            // over.
            app.viewStack()->push(QStringLiteral("Tour"));
            app.viewStack()->pop(QVariant::fromValue(list(app)->timesheetStatuses().value(1)));
        },
        [&app] { return listReady(app) && list(app)->statusTitle() == QLatin1String("In Progress"); });
    // Goes back to the first status the same way, since the review step looks for its row among
    // the submitted timesheets.
    tour.addAction(
        [&app] {
            app.viewStack()->push(QStringLiteral("Tour"));
            app.viewStack()->pop(QVariant::fromValue(list(app)->timesheetStatuses().value(0)));
        },
        [&app] { return listReady(app) && list(app)->statusTitle() == QLatin1String("Submitted"); });
    tour.addStep(
        QStringLiteral("manager-review"),
        [&app] {
            for (const XmlRecord& r : list(app)->timesheetList()) {
                // The row is found by name and not by position, so the order of the list does not
                // matter.
                if (r.childText(QStringLiteral("name")) == QLatin1String("Alex Chen"))
                    list(app)->itemDetail(QVariant::fromValue(r));
            }
        },
        [&app] { return reviewIn(app, TimeSheetDetailView::StateTimesheet); });
    // Index 4 is the fifth day row of the timesheet.
    panel(tour, QStringLiteral("manager-review-day"), TimeSheetDetailView::StateDetail,
        [](TimeSheetDetailView* r) { r->getTimesheetDate(r->timesheetDetailsData().value(4)); });
    // Returns from the day before the notes are opened.
    tour.addAction([&app] { app.viewStack()->back(); });
    panel(tour, QStringLiteral("manager-review-notes"), TimeSheetDetailView::StateNotes, [](TimeSheetDetailView* r) { r->viewNotes(); });
    tour.addAction([&app] { app.viewStack()->back(); });
    panel(tour, QStringLiteral("manager-review-expenses"), TimeSheetDetailView::StateExpense, [](TimeSheetDetailView* r) { r->showExpenses(); });
    // Built on the expenses panel just opened: its first expense leads to the attachments, and
    // their first one to the photo, with no back in between.
    panel(tour, QStringLiteral("manager-review-attachments"), TimeSheetDetailView::StateAttachments,
        [](TimeSheetDetailView* r) { r->editExpense(QVariant::fromValue(r->expenseData().value(0))); });
    panel(tour, QStringLiteral("manager-review-photo"), TimeSheetDetailView::StatePhoto,
        [](TimeSheetDetailView* r) { r->loadAttachment(QVariant::fromValue(r->attachmentList().value(0))); });
    // Logs out straight from the photo; the wait for depth 1 shows that the list and the review
    // are gone.
    tour.addAction([&app] { app.doLogOut(); }, [&app] { return app.viewStack()->depth() == 1; });
}
