#include "ViewRegistry.h"

#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "login/LoginViewPM.h"
#include "notifications/AlertNotificationPM.h"
#include "assignments/SelectAssignmentPM.h"
#include "employee/MainEmployeePM.h"

void registerViews(VornixMobileApp& app)
{
    Q_UNUSED(app)
    app.viewStack()->registerView(QStringLiteral("Mobile_LoginView"), [&app] { return new LoginViewPM(app); });
    app.viewStack()->registerView(QStringLiteral("AlertNotificationView"), [] { return new AlertNotificationPM; });
    app.viewStack()->registerView(QStringLiteral("SelectAssignmentView"), [&app] { return new SelectAssignmentPM(app); });
    app.viewStack()->registerView(QStringLiteral("MainEmployeeApplication"), [&app] { return new MainEmployeePM(app); });
    app.viewStack()->prepareAhead({ QStringLiteral("MainEmployeeApplication"), QStringLiteral("SelectAssignmentView") });
}
