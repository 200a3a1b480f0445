#pragma once

#include "net/RequestClient.h"

#include <QObject>
#include <functional>

class VornixMobileApp;

// After a transport fault on a request that changes data the outcome is unknown: the server may have
// done it. The screen then reads again what it shows (a read, never the change again), once the
// fault's alert has been dismissed, so the user sees the server's truth before touching anything.
namespace RereadAfterFault {

// The fault handler to pass with a change: once the shared alert the fault opens is closed, runs
// reread; nothing runs when context is gone by then.
[[nodiscard]] RequestClient::FaultHandler handler(VornixMobileApp& app, QObject* context, std::function<void()> reread);

// The same from inside a fault handler: runs reread once the fault's alert has been closed.
void afterAlert(VornixMobileApp& app, QObject* context, std::function<void()> reread);

} // namespace RereadAfterFault
