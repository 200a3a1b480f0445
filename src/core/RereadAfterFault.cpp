#include "RereadAfterFault.h"

#include "Mobile_LoggingAlert.h"
#include "VornixMobileApp.h"

#include <QPointer>
#include <memory>

namespace RereadAfterFault {

void whenAlertClosed(VornixMobileApp& app, QObject* context, std::function<void()> then)
{
    Mobile_LoggingAlert* alert = app.alert();
    if (!alert->isOpen()) {
        then();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(alert, &Mobile_LoggingAlert::openChanged, context, [alert, connection, then] {
        if (alert->isOpen())
            return;
        QObject::disconnect(*connection);
        then();
    });
}

RequestClient::FaultHandler handler(VornixMobileApp& app, QObject* context, std::function<void()> reread)
{
    return [&app, guard = QPointer<QObject>(context), reread](const RequestFault&) {
        if (!guard)
            return;
        // The fault's alert opens only after this handler has run: look for it from the event loop.
        QMetaObject::invokeMethod(
            guard.data(),
            [&app, guard, reread] {
                if (guard)
                    whenAlertClosed(app, guard.data(), reread);
            },
            Qt::QueuedConnection);
    };
}

} // namespace RereadAfterFault
