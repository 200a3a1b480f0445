/*
 * Registers the steps for the login view: the plain form, the message for a blank form and the
 * forgot-password form. Actions in between close the alert and restore the login form, so whatever
 * follows starts from the normal view.
 */
#include "LoginTour.h"

#include "TourRunner.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "login/LoginViewPM.h"

#include <QList>

namespace
{
// The login view is the bottom of the stack, hence index 0.
LoginViewPM* loginPresenter(VornixMobileApp& app)
{
    return app.viewStack()->presenterOf<LoginViewPM>(0);
}

bool loginOnTop(VornixMobileApp& app)
{
    return app.viewStack()->currentView() == QLatin1String("Mobile_LoginView") && !app.isBusy();
}

void closeOpenAlerts(VornixMobileApp& app)
{
    for (QObject* alert : app.openAlerts())
        QMetaObject::invokeMethod(alert, "doClose");
}
}

void addLoginTourSteps(TourRunner& tour)
{
    VornixMobileApp& app = tour.app();
    tour.addStep(QStringLiteral("login"), {}, [&app] { return loginOnTop(app); });
    tour.addStep(
        QStringLiteral("login-error"),
        [&app] {
            if (LoginViewPM* pm = loginPresenter(app)) {
                // Blank fields, with two spaces as the company, make the login raise an alert,
                // which the step waits for.
                pm->setUsernameText(QString());
                pm->setPasswordText(QString());
                pm->setCompanyText(QStringLiteral("  "));
                pm->doLogin();
            }
        },
        [&app] { return !app.openAlerts().isEmpty(); });
    tour.addAction([&app] { closeOpenAlerts(app); }, [&app] { return app.openAlerts().isEmpty(); });
    tour.addStep(
        QStringLiteral("forgot-password"),
        [&app] {
            if (LoginViewPM* pm = loginPresenter(app))
                pm->setViewState(LoginViewPM::ShowForgotPassword);
        },
        [&app] { return loginOnTop(app); });
    // Switches the view state back; the view itself was never left.
    tour.addAction([&app] {
        if (LoginViewPM* pm = loginPresenter(app))
            pm->setViewState(LoginViewPM::ShowLogin);
    });
}
