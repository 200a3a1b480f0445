#pragma once

#include <QDate>
#include <QDateTime>

// The server's today and now, from the settable clock shared with the client.
namespace ServerClock {
[[nodiscard]] QDate today();
[[nodiscard]] QDateTime now();
[[nodiscard]] qint64 nowMs();
} // namespace ServerClock
