/*
 * Sorts a server answer into refusal, wrong kind or success before a handler uses it. A refusal
 * opens the shared alert, while an answer that lacks an expected element becomes a RequestFault
 * and takes the application's fault path. Both paths close the busy indicator first, and a false
 * result means the answer has already been dealt with.
 */
#include "ResponseEnvelope.h"

#include "Mobile_LoggingAlert.h"
#include "VornixMobileApp.h"
#include "net/RequestFault.h"

#include <QCoreApplication>

bool ResponseEnvelope::accept(VornixMobileApp& app, const ServerAnswer& answer, Key key)
{
    app.closeBusyCursor();
    const QString status = answer.errorStatus();
    if (status == QLatin1String("error")) {
        app.alert()->error(answer.errorMessage(), QCoreApplication::translate("ResponseEnvelope", "Error!"));
        return false;
    }
    if (status == QLatin1String("warning")) {
        app.alert()->error(answer.errorMessage(), QCoreApplication::translate("ResponseEnvelope", "Warning!"));
        return false;
    }
    // Key::Keep returns before the key check, so such an answer may lack the element and the
    // session's key stays as it is.
    if (key == Key::Keep)
        return true;
    // Every success answer carries the next key; one without it is not the server's answer, and
    // taking it would empty the session without a word.
    if (answer.root.child(QStringLiteral("authenticationKey")).isNull()) {
        reportWrongKind(app, answer, QStringLiteral("authenticationKey"));
        return false;
    }
    app.setAuthenticationKey(answer.authenticationKey());
    return true;
}

void ResponseEnvelope::reportWrongKind(VornixMobileApp& app, const ServerAnswer& answer, const QString& lacking)
{
    app.closeBusyCursor();
    app.handleRequestFault(RequestFault { answer.url, RequestFault::BadDocumentCode, QStringLiteral("Success answer without ") + lacking,
        QStringLiteral("root element ") + answer.root.name(), answer.raw });
}

bool ResponseEnvelope::hasChildren(VornixMobileApp& app, const ServerAnswer& answer, const QStringList& children)
{
    // Stops at the first missing name, so one answer raises at most one fault.
    for (const QString& name : children) {
        if (answer.root.child(name).isNull()) {
            reportWrongKind(app, answer, name);
            return false;
        }
    }
    return true;
}
