// The size cap bounds memory only if Qt's network thread stops reading while the layer is not
// taking the answer: with the main thread held, a long answer must stall in the socket instead of
// piling up in the client. Measured by what the server managed to write, not by time.
#include "net/FormFields.h"
#include "net/RequestClient.h"

#include <QNetworkAccessManager>
#include <QSemaphore>
#include <QtTest>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr qint64 Cap = RequestClient::DefaultMaxAnswerBytes;

// Answers one request with a long body, written only once the test says go, and counts what the
// client let through.
class FloodServer {
public:
    FloodServer(bool chunked, qint64 total)
        : m_chunked(chunked)
        , m_total(total)
    {
    }
    ~FloodServer()
    {
        // Wakes a blocked accept or write, so a failing test still ends.
        go.release();
        ::shutdown(m_listener, SHUT_RDWR);
        if (const int c = m_connection.load(); c >= 0)
            ::shutdown(c, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }
    bool listen()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listener, 1) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return false;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
        return true;
    }
    [[nodiscard]] QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/php/timesheetData.php").arg(m_port)); }

    std::atomic<bool> requestSeen { false };
    std::atomic<qint64> written { 0 };
    QSemaphore go;
    QSemaphore allWritten;

private:
    void serve()
    {
        const int c = ::accept(m_listener, nullptr, nullptr);
        if (c < 0)
            return;
        m_connection = c;
        QByteArray request;
        char buffer[4096];
        qsizetype headEnd = -1;
        qint64 bodyLength = 0;
        while (headEnd < 0 || request.size() < headEnd + 4 + bodyLength) {
            const ssize_t n = ::read(c, buffer, sizeof buffer);
            if (n <= 0)
                return;
            request.append(buffer, n);
            if (headEnd < 0 && (headEnd = request.indexOf("\r\n\r\n")) >= 0) {
                const QByteArray lower = request.left(headEnd).toLower();
                const qsizetype at = lower.indexOf("content-length:");
                if (at >= 0)
                    bodyLength = lower.mid(at + 15, lower.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
            }
        }
        requestSeen = true;
        go.acquire();
        const QByteArray block(64 * 1024, 'x');
        const QByteArray piece = m_chunked ? QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n" : block;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n";
        head += m_chunked ? "Transfer-Encoding: chunked\r\n\r\n" : "Connection: close\r\n\r\n";
        bool ok = ::send(c, head.constData(), size_t(head.size()), MSG_NOSIGNAL) == head.size();
        while (ok && written < m_total) {
            const ssize_t n = ::send(c, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL);
            ok = n > 0;
            if (ok)
                written += n;
        }
        if (ok)
            allWritten.release();
        ::close(m_connection.exchange(-1));
    }

    bool m_chunked;
    qint64 m_total;
    int m_listener = -1;
    std::atomic<int> m_connection { -1 };
    quint16 m_port = 0;
    std::thread m_thread;
};
}

class AnswerReadAhead : public QObject {
    Q_OBJECT
private slots:
    void heldClientStallsTheServer_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("post");
        QTest::newRow("post, chunked") << true << true;
        QTest::newRow("post, close-delimited") << false << true;
        QTest::newRow("document, chunked") << true << false;
    }
    void heldClientStallsTheServer()
    {
        QFETCH(bool, chunked);
        QFETCH(bool, post);
        FloodServer server(chunked, 4 * Cap);
        QVERIFY(server.listen());
        QNetworkAccessManager network;
        RequestClient client(&network);
        int answers = 0;
        QList<int> faults;
        const auto onFault = [&](const RequestFault& fault) { faults.append(fault.code); };
        if (post)
            client.post(server.url(), FormFields().add(QStringLiteral("framing"), QStringLiteral("x")), this, [&](const ServerAnswer&) { ++answers; },
                RequestClient::Faults::Ignore, onFault);
        else
            client.loadDocument(server.url(), this, [&](const ServerAnswer&) { ++answers; }, onFault);
        QTRY_VERIFY(server.requestSeen);

        // The main thread is held, as by a long layout pass: the layer takes nothing meanwhile, so
        // all the server gets rid of sits in socket buffers and in Qt's bounded read-ahead.
        server.go.release();
        (void)server.allWritten.tryAcquire(1, 1500);
        const qint64 sent = server.written;
        QVERIFY2(sent < Cap, qPrintable(QStringLiteral("the server wrote %1 MiB into a held client").arg(sent / 1048576.0)));

        QTRY_COMPARE(faults.size(), 1);
        QCOMPARE(faults.first(), RequestFault::TooLargeCode);
        QCOMPARE(answers, 0);
    }
};

QTEST_GUILESS_MAIN(AnswerReadAhead)
#include "tst_answer_read_ahead.moc"
