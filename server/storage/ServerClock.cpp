/*
 * Takes date and time from the shared Clock; nowMs gives epoch milliseconds.
 */
#include "ServerClock.h"

#include "periods/Clock.h"

QDate ServerClock::today() { return Clock::instance().today(); }

QDateTime ServerClock::now() { return Clock::instance().now(); }

qint64 ServerClock::nowMs() { return now().toMSecsSinceEpoch(); }
