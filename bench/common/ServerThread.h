#pragma once

#include "DemoServer.h"

#include <QEventLoop>
#include <QSemaphore>
#include <QThread>
#include <memory>

// The demo server on its own thread, as a real server is another machine: the app's work and the
// server's overlap as they would on a network, and both the app and the replay talk to it.
// Header-only so the replay library stays free of the server; link vornix_demo_server_lib.
class ServerThread {
public:
    // Opens DIR and listens on a free loopback port; false when it cannot. benchTimesheets adds that
    // many generated submitted timesheets for the demo manager.
    bool start(const QString& dataDir, int benchTimesheets = 0)
    {
        QSemaphore ready;
        m_thread.reset(QThread::create([this, dataDir, benchTimesheets, &ready] {
            DemoServer server;
            server.setBenchTimesheets(benchTimesheets);
            m_port = server.start(0, dataDir) ? server.port() : 0;
            m_baseUrl = server.baseUrl();
            ready.release();
            QEventLoop loop;
            if (m_port)
                loop.exec(); // until QThread::quit()
        }));
        m_thread->start();
        ready.acquire();
        return m_port != 0;
    }
    ~ServerThread()
    {
        if (m_thread) {
            m_thread->quit();
            m_thread->wait();
        }
    }

    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QUrl baseUrl() const { return m_baseUrl; }

private:
    std::unique_ptr<QThread> m_thread;
    quint16 m_port = 0;
    QUrl m_baseUrl;
};
