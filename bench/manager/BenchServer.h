#pragma once

#include "DemoServer.h"
#include "ReplayClient.h"
#include "net/FormFields.h"

#include <QByteArray>
#include <QSemaphore>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

// The demo server with n generated submitted timesheets for the demo manager, on a thread of its own
// so that its work is not counted as the app's.
class BenchServerThread : public QThread {
public:
    BenchServerThread(QString dataDir, int timesheets)
        : m_dir(std::move(dataDir))
        , m_timesheets(timesheets)
    {
    }
    ~BenchServerThread() override
    {
        quit();
        wait();
    }
    // Starts it and waits until it listens; 0 when it could not start.
    quint16 startAndWait()
    {
        start();
        m_ready.acquire();
        return m_port;
    }

protected:
    void run() override
    {
        DemoServer server;
        server.setBenchTimesheets(m_timesheets);
        m_port = server.start(0, m_dir) ? server.port() : 0;
        m_ready.release();
        if (m_port)
            exec();
    }

private:
    QString m_dir;
    int m_timesheets;
    quint16 m_port = 0;
    QSemaphore m_ready;
};

// A request of the demo company for the shared replay client, built by hand.
inline RecordedRequest demoRequest(quint16 port, const QString& script, const FormFields& fields)
{
    RecordedRequest r;
    r.path = "/php/" + script.toUtf8();
    r.host = "demo.localhost:" + QByteArray::number(port);
    r.contentType = "application/x-www-form-urlencoded";
    r.body = fields.encoded();
    return r;
}

// The demo manager's sign-in, so that a replay has a session of its own.
inline RecordedRequest managerSignIn(quint16 port)
{
    FormFields f;
    f.add(QStringLiteral("username"), QStringLiteral("morgan"))
        .add(QStringLiteral("password"), QStringLiteral("demo"))
        .add(QStringLiteral("company"), QStringLiteral("demo"))
        .addMobile();
    return demoRequest(port, QStringLiteral("login.php"), f);
}
