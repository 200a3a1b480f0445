#pragma once

#include "TestHttpServer.h"
#include "core/VornixMobileApp.h"
#include "net/RequestClient.h"

#include <QCoreApplication>
#include <QTest>

namespace Settle {

[[nodiscard]] inline bool idle(const VornixMobileApp& app) { return !app.isBusy() && app.requests()->inFlight() == 0; }

// Waits until the app is idle: not busy and no answer pending. Checked again after the posted
// events ran, because one answer often starts the next request from the event loop.
[[nodiscard]] inline bool app(VornixMobileApp& app, int timeoutMs = 5000)
{
    for (int calm = 0; calm < 2;) {
        if (!QTest::qWaitFor([&] { return idle(app); }, timeoutMs))
            return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        calm = idle(app) ? calm + 1 : 0;
    }
    return true;
}

// Sends a request on the app's road to server after the thing a test checks did not happen, and
// waits until its answer has been handled: what was to reach the server or the app before it has
// had its turn. The server does not record it.
[[nodiscard]] inline bool laterRequest(RequestClient& client, TestHttpServer& server, int timeoutMs = 5000)
{
    bool answered = false;
    QObject context;
    client.post(server.url(QString::fromLatin1(TestHttpServer::MarkerPath).mid(1)), FormFields(), &context,
        [&](const ServerAnswer&) { answered = true; }, RequestClient::Faults::Ignore, [&](const RequestFault&) { answered = true; });
    return QTest::qWaitFor([&] { return answered; }, timeoutMs);
}

} // namespace Settle
