/*
 * Ties each view name to a function that makes its presenter, so a presenter is constructed when
 * the factory is called and not at registration. The factories that need the app capture it by
 * reference, so it must outlive every call to them. startApplication() runs this before it pushes
 * "Mobile_LoginView", the first name looked up.
 */
#include "ViewRegistry.h"

#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "login/LoginViewPM.h"
#include "notifications/AlertNotificationPM.h"
#include "assignments/SelectAssignmentPM.h"
#include "employee/MainEmployeePM.h"
#include "manager/MainManagerApplication.h"
#include "manager/SetTimesheetStatusView.h"
#include "manager/TimeSheetDetailView.h"
#include "timesheet/TimesheetDayDetailPM.h"
#include "expenses/EmployeeExpensePM.h"
#include "photos/ExpensePhotoRoad.h"

void registerViews(VornixMobileApp& app)
{
    Q_UNUSED(app)
    app.viewStack()->registerView(QStringLiteral("Mobile_LoginView"), [&app] { return new LoginViewPM(app); });
    app.viewStack()->registerView(QStringLiteral("AlertNotificationView"), [] { return new AlertNotificationPM; });
    app.viewStack()->registerView(QStringLiteral("SelectAssignmentView"), [&app] { return new SelectAssignmentPM(app); });
    app.viewStack()->registerView(QStringLiteral("MainEmployeeApplication"), [&app] { return new MainEmployeePM(app); });
    app.viewStack()->registerView(QStringLiteral("MainManagerApplication"), [&app] { return new MainManagerApplication(app); });
    app.viewStack()->registerView(QStringLiteral("SetTimesheetStatusView"), [&app] { return new SetTimesheetStatusView(app); });
    app.viewStack()->registerView(QStringLiteral("TimeSheetDetailView"), [&app] { return new TimeSheetDetailView(app); });
    app.viewStack()->registerView(QStringLiteral("TimesheetDayDetail"), [&app] { return new TimesheetDayDetailPM(app); });
    // The photo road is attached before the presenter is returned, so the view stack is never
    // handed an expense presenter without it.
    app.viewStack()->registerView(QStringLiteral("EmployeeExpenseView"), [&app] {
        auto* pm = new EmployeeExpensePM(app);
        ExpensePhotoRoad::attach(app, *pm);
        return pm;
    });
    // The names here and in the buildAhead() calls repeat the strings registered above; renaming a
    // view means changing them in both places.
    app.viewStack()->prepareAhead(
        { QStringLiteral("MainEmployeeApplication"), QStringLiteral("SelectAssignmentView"), QStringLiteral("MainManagerApplication") });
    app.viewStack()->buildAhead(QStringLiteral("MainEmployeeApplication"), { QStringLiteral("SelectAssignmentView") });
    app.viewStack()->buildAhead(QStringLiteral("TimesheetDayDetail"), {}, QStringLiteral("MainEmployeeApplication"));
}
