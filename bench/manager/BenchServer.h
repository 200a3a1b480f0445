#pragma once

#include "DemoServer.h"

#include <QByteArray>
#include <QSemaphore>
#include <QString>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>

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

// A minimal client: form POSTs on one keep-alive connection, each answer read by its Content-Length.
class KeepAliveReplay {
public:
    explicit KeepAliveReplay(quint16 port)
        : m_port(port)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        m_socket.waitForConnected(5000);
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    // POSTs the fields to /php/<script> of company demo; gives the body, empty on failure.
    QByteArray post(const QString& script, const QList<QPair<QString, QString>>& fields)
    {
        QUrlQuery q;
        for (const auto& [name, value] : fields)
            q.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(name, "[]")), QString::fromUtf8(QUrl::toPercentEncoding(value)));
        const QByteArray body = q.query(QUrl::FullyEncoded).toUtf8();
        const QByteArray head = "POST /php/" + script.toUtf8() + " HTTP/1.1\r\nHost: demo.localhost:" + QByteArray::number(m_port)
            + "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
        m_socket.write(head + body);
        m_socket.flush();
        QByteArray buffer;
        qsizetype headerEnd = -1;
        qsizetype length = -1;
        while (true) {
            if (headerEnd < 0) {
                headerEnd = buffer.indexOf("\r\n\r\n");
                if (headerEnd >= 0) {
                    const QByteArray headers = buffer.left(headerEnd).toLower();
                    const qsizetype at = headers.indexOf("content-length:");
                    length = at < 0 ? 0 : headers.mid(at + 15, headers.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
                }
            }
            if (headerEnd >= 0 && buffer.size() >= headerEnd + 4 + length)
                break;
            if (!m_socket.waitForReadyRead(10000))
                return {};
            buffer += m_socket.readAll();
        }
        return buffer.mid(headerEnd + 4, length);
    }

    // The key of an answer, for the next request.
    static QString keyOf(const QByteArray& answer)
    {
        const qsizetype a = answer.indexOf("<authenticationKey>");
        const qsizetype b = answer.indexOf("</authenticationKey>");
        return a < 0 || b < 0 ? QString() : QString::fromUtf8(answer.mid(a + 19, b - a - 19));
    }

private:
    quint16 m_port;
    QTcpSocket m_socket;
};

// Signs the replay client in as the demo manager; gives its key.
inline QString replaySignIn(KeepAliveReplay& replay)
{
    const QByteArray login = replay.post(QStringLiteral("login.php"),
        { { "username", "morgan" }, { "password", "demo" }, { "company", "demo" }, { "isMobileApp", "yes" } });
    return KeepAliveReplay::keyOf(login);
}
