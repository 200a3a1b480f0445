#pragma once

#include "RequestRecorder.h"

#include <QQuickWindow>
#include <cstdio>
#include <ctime>

// Where a road's time goes, printed when VORNIX_BENCH_TRACE is set: each request's send and end and
// each frame out, in ms from the road's start, and the start in CLOCK_MONOTONIC seconds so that a
// `perf record -k CLOCK_MONOTONIC` profile can be cut to the road (`perf script --time`).
class RoadTrace {
public:
    RoadTrace(QQuickWindow* window, const RequestRecorder& network)
        : m_network(network)
        , m_on(qEnvironmentVariableIsSet("VORNIX_BENCH_TRACE"))
    {
        if (!m_on)
            return;
        // Polish runs before afterAnimating, so a frame's work is timed from its polish on.
        m_connections << QObject::connect(window, &QQuickWindow::afterAnimating, window, [this] { m_frameStartUs = m_network.nowUs(); }, Qt::DirectConnection);
        m_connections << QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { m_frameUs.append({ m_frameStartUs, m_network.nowUs() }); }, Qt::DirectConnection);
    }
    ~RoadTrace()
    {
        for (const QMetaObject::Connection& c : std::as_const(m_connections))
            QObject::disconnect(c);
    }
    RoadTrace(const RoadTrace&) = delete;
    RoadTrace& operator=(const RoadTrace&) = delete;

    // Call just after the recorder's clear(), at the road's start.
    void start()
    {
        m_frameUs.clear();
        clock_gettime(CLOCK_MONOTONIC, &m_start);
    }
    void print(const char* road, int run, qint64 drawnUs) const
    {
        if (!m_on)
            return;
        std::printf("run %d: from %ld.%06ld s, %s drawn at %.1f ms\n", run, long(m_start.tv_sec), long(m_start.tv_nsec / 1000), road, drawnUs / 1000.0);
        for (const RecordedRequest& q : m_network.requests())
            std::printf("  %6.1f - %6.1f ms %s\n", q.sentUs / 1000.0, q.finishedUs / 1000.0, q.path.constData());
        for (const auto& [from, out] : m_frameUs)
            std::printf("  %6.1f - %6.1f ms frame (scene, drawing and out from its animation step; polish before it)\n", from / 1000.0, out / 1000.0);
    }

private:
    const RequestRecorder& m_network;
    bool m_on;
    QList<QMetaObject::Connection> m_connections;
    qint64 m_frameStartUs = -1;
    QList<std::pair<qint64, qint64>> m_frameUs;
    timespec m_start {};
};
