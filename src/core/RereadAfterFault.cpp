/*
 * Runs a reread once the alert raised for a request fault has been closed, or at once if none is
 * open. The handler queues a look at the alert, and the guarded context drops the reread if its
 * owner has gone.
 */
#include "RereadAfterFault.h"

#include "Mobile_LoggingAlert.h"
#include "VornixMobileApp.h"

#include <QPointer>
#include <memory>

namespace RereadAfterFault {

namespace {
void whenAlertClosed(VornixMobileApp& app, QObject* context, std::function<void()> then)
{
    Mobile_LoggingAlert* alert = app.alert();
    if (!alert->isOpen()) {
        then();
        return;
    }
    // The lambda needs the handle that connect() has yet to return, so both share it.
    // Disconnecting before the reread keeps a later alert from running it again.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(alert, &Mobile_LoggingAlert::openChanged, context, [alert, connection, then] {
        if (alert->isOpen())
            return;
        QObject::disconnect(*connection);
        then();
    });
}

}

void afterAlert(VornixMobileApp& app, QObject* context, std::function<void()> reread)
{
    // The fault's alert opens only after the fault handlers have run: look for it from the event loop.
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        context,
        [&app, guard, reread] {
            if (guard)
                whenAlertClosed(app, guard.data(), reread);
        },
        Qt::QueuedConnection);
}

RequestClient::FaultHandler handler(VornixMobileApp& app, QObject* context, std::function<void()> reread)
{
    return [&app, guard = QPointer<QObject>(context), reread](const RequestFault&) {
        if (guard)
            afterAlert(app, guard.data(), reread);
    };
}

} // namespace RereadAfterFault
