/*
 * Puts the whole tour together by letting each feature append its steps to the runner in turn;
 * nothing is played until the runner starts. The shell's own steps, for the message box and the
 * busy indicator, come right after the login steps.
 */
#include "TourRunner.h"

#include "ChooserTour.h"
#include "DayTour.h"
#include "EmployeeTour.h"
#include "ExpenseTour.h"
#include "ManagerTour.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "LoginTour.h"
#include "PhotoTour.h"

#include <QCoreApplication>

namespace {
void addShellTourSteps(TourRunner& tour)
{
    VornixMobileApp& app = tour.app();
    tour.addStep(QStringLiteral("alert"), [&app] { app.alert()->error(QCoreApplication::translate("TourSteps", "This is how the app shows a message."), QCoreApplication::translate("LoginViewPM", "Info")); });
    // Closes the message so that it does not cover the pictures that follow.
    tour.addAction([&app] { app.alert()->doOK(); });
    // The scrim and spinner show once a request has been out 300 ms.
    tour.addStep(QStringLiteral("busy"), [&app] { app.showBusyCursor(); }, [] { return true; }, 500);
    // Has to follow the "busy" step, as the default condition of later steps waits for isBusy() to
    // become false.
    tour.addAction([&app] { app.closeBusyCursor(); });
}
}

void addTourSteps(TourRunner& tour)
{
    addLoginTourSteps(tour);
    addShellTourSteps(tour);
    addChooserTourSteps(tour);
    addEmployeeTourSteps(tour);
    addDayTourSteps(tour);
    addExpenseTourSteps(tour);
    addPhotoTourSteps(tour);
    addManagerTourSteps(tour);
}
