#include "ResponseEnvelope.h"

#include "Mobile_LoggingAlert.h"
#include "VornixMobileApp.h"

bool ResponseEnvelope::accept(VornixMobileApp& app, const ServerAnswer& answer, Key key)
{
    app.closeBusyCursor();
    const QString status = answer.errorStatus();
    if (status == QLatin1String("error")) {
        app.alert()->error(answer.errorMessage(), QStringLiteral("Error!"));
        return false;
    }
    if (status == QLatin1String("warning")) {
        app.alert()->error(answer.errorMessage(), QStringLiteral("Warning!"));
        return false;
    }
    if (key == Key::Take)
        app.setAuthenticationKey(answer.authenticationKey());
    return true;
}
