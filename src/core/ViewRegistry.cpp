/*
 * Registers the login view's factory, which keeps app by reference and runs at each push of that
 * view.
 */
#include "ViewRegistry.h"

#include "ViewStack.h"
#include "VornixMobileApp.h"
#include "login/LoginViewPM.h"

void registerViews(VornixMobileApp& app)
{
    Q_UNUSED(app)
    app.viewStack()->registerView(QStringLiteral("Mobile_LoginView"), [&app] { return new LoginViewPM(app); });
}
