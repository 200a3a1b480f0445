#pragma once

#include "RequestRecorder.h"

#include <QHostAddress>
#include <QList>
#include <QString>

// The fair peer of a road benchmark: the same requests the app sent, in the same order, sent again
// by a minimal client on ONE keep-alive TCP connection to the same server, in this process.
//
// Use:
//   RequestRecorder network;                  // hand it to VornixMobileApp, run the road once
//   ReplayClient replay(QHostAddress::LocalHost, server.port());
//   ReplayResult r = replay.replay(network.requests());
//   if (!r.ok) { puts(qPrintable(r.error)); return 1; }
//   ... r.totalUs, r.requestUs[i], r.statuses[i], r.answers[i]
//
// replay() turns the event loop while it waits, so an in-process DemoServer on this thread keeps
// answering. The connection is opened before the clock starts; the total runs from the first
// request written to the last answer read. Answers must carry a Content-Length (the demo server's
// do). Session keys change with every answer: a field named in carry() takes, before each request,
// the text of the element of the latest answer that had one (authenticationKey by default), so the
// recorded requests stay valid on the replay. Requests need not come from a recorder: build the
// list by hand when that is simpler.
struct ReplayResult {
    bool ok = false;
    QString error;
    qint64 totalUs = 0;
    QList<qint64> requestUs; // each: written to its answer read
    QList<int> statuses;
    QList<QByteArray> answers; // bodies
};

class ReplayClient {
public:
    ReplayClient(QHostAddress address, quint16 port);

    // Before each request, the form field takes the text of <answerElement> from the latest answer.
    void carry(const QByteArray& field, const QByteArray& answerElement);

    [[nodiscard]] ReplayResult replay(const QList<RecordedRequest>& requests, int timeoutMs = 10'000);

private:
    QHostAddress m_address;
    quint16 m_port;
    QList<QPair<QByteArray, QByteArray>> m_carried { { "authenticationKey", "authenticationKey" } };
};

// The median of a list of durations (0 when empty).
[[nodiscard]] qint64 medianOf(QList<qint64> values);
