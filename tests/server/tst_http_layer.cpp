// The demo server's HTTP layer against malformed and slow requests: each gets a clear 4xx or a
// closed connection, never reaches the handler, and other clients keep being served meanwhile.
#include "http/HttpServer.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {
// The two limits must stay well apart from the 20 ms pauses of the trickled request: each pause is
// far below idleMs, so only the headMs limit on the whole head can end that one.
constexpr int idleMs = 600;
constexpr int headMs = 300;
}

// One server on the loopback address serves every test here. Its handler echoes the host and body
// it was given, so a reply shows what was parsed, and it records each request, so a test can tell
// whether a bad one got through.
class TestHttpLayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void malformed_data();
    void malformed();
    void wellFormedStillServed_data();
    void wellFormedStillServed();

private:
    // Sends the parts of a request delayMs apart; gives what came back once the server closed.
    QByteArray exchange(const QList<QByteArray>& parts, int delayMs, bool* closed);
    QByteArray goodRequest() const;

    std::unique_ptr<HttpServer> m_server;
    // Filled by the handler; malformed() empties it before each row, so that the count it checks
    // belongs to that row alone.
    QList<HttpRequest> m_handled;
};

void TestHttpLayer::initTestCase()
{
    m_server = std::make_unique<HttpServer>([this](const HttpRequest& r) {
        m_handled.append(r);
        return HttpResponse { 200, "text/plain", "host=" + r.header("host") + " body=" + r.body };
    });
    m_server->setTimeouts({ idleMs, headMs });
    // Port 0 lets the system pick a free port, which exchange() reads back from the server.
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
}

QByteArray TestHttpLayer::goodRequest() const
{
    // "Connection: close" makes the server end the connection after its answer, so exchange()
    // returns without waiting for a timeout.
    return "POST /php/x.php HTTP/1.1\r\nHost: demo.localhost\r\nContent-Length: 3\r\nConnection: close\r\n\r\na=1";
}

// Runs the event loop while it waits, so a timer can enter it a second time; socket and buffer are
// locals, which keeps the nested call apart from the outer one. If connecting fails, it returns a
// text that matches no expected reply and leaves *closed untouched, so callers set it to false
// first.
QByteArray TestHttpLayer::exchange(const QList<QByteArray>& parts, int delayMs, bool* closed)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_server->port());
    if (!socket.waitForConnected(2000))
        return "no connection";
    QByteArray received;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { received += socket.readAll(); });
    // Watched from before the first write: the server may close while parts are still being sent,
    // and a wait begun after that would miss the signal.
    QSignalSpy gone(&socket, &QTcpSocket::disconnected);
    // Sending stops as soon as the server has closed, which the trickled head runs into long
    // before its last byte.
    for (qsizetype i = 0; i < parts.size() && socket.state() == QAbstractSocket::ConnectedState; ++i) {
        if (i > 0)
            QTest::qWait(delayMs);
        socket.write(parts.at(i));
    }
    *closed = gone.size() > 0 || gone.wait(idleMs + headMs + 2000);
    received += socket.readAll();
    return received;
}

void TestHttpLayer::malformed_data()
{
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QByteArray>("statusLine"); // empty: closed without an answer

    const QByteArray post = "POST /php/x.php HTTP/1.1\r\nHost: demo.localhost\r\n";
    auto row = [](const char* name, QList<QByteArray> parts, const char* status, int delay = 0) {
        QTest::newRow(name) << parts << delay << QByteArray(status);
    };
    row("bad request line", { "HELLO\r\n\r\n" }, "HTTP/1.1 400 ");
    row("request line without version", { "GET /php/x.php\r\n\r\n" }, "HTTP/1.1 400 ");
    row("unknown version", { "GET /php/x.php HTTP/2.0\r\n\r\n" }, "HTTP/1.1 400 ");
    row("empty target", { "GET  HTTP/1.1\r\n\r\n" }, "HTTP/1.1 400 ");
    row("header without colon", { post + "Content-Length 3\r\n\r\na=1" }, "HTTP/1.1 400 ");
    row("header with empty name", { post + ": 3\r\n\r\n" }, "HTTP/1.1 400 ");
    row("space before the colon", { post + "Content-Length : 3\r\n\r\na=1" }, "HTTP/1.1 400 ");
    row("folded header line", { post + "X-Note: a\r\n  b\r\n\r\n" }, "HTTP/1.1 400 ");
    row("huge header", { post + "X-Big: " + QByteArray(40 * 1024, 'a') + "\r\n\r\n" }, "HTTP/1.1 431 ");
    // No blank line ever ends this head, so the size limit has to apply while the head is still
    // arriving.
    row("endless header", { post + "X-Big: " + QByteArray(40 * 1024, 'a') }, "HTTP/1.1 431 ");
    row("Content-Length and chunked", { post + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" }, "HTTP/1.1 400 ");
    row("chunked alone", { post + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n" }, "HTTP/1.1 501 ");
    row("two different lengths", { post + "Content-Length: 3\r\nContent-Length: 4\r\n\r\na=1" }, "HTTP/1.1 400 ");
    row("signed length", { post + "Content-Length: +3\r\n\r\na=1" }, "HTTP/1.1 400 ");
    row("negative length", { post + "Content-Length: -3\r\n\r\n" }, "HTTP/1.1 400 ");
    // 20 MiB is 20 * 1024 * 1024 = 20971520 bytes, so this length is one byte over.
    row("length over 20 MiB", { post + "Content-Length: 20971521\r\n\r\na=1" }, "HTTP/1.1 413 ");
    // Too large for a 64-bit integer but still all digits, so it counts as too long (413), not as
    // malformed (400).
    row("length beyond any integer", { post + "Content-Length: 99999999999999999999999\r\n\r\n" }, "HTTP/1.1 413 ");
    // Only 3 of the 10 announced bytes arrive.
    row("body shorter than its length", { post + "Content-Length: 10\r\n\r\nabc" }, "");
    row("head never finished", { post + "X-Note: a\r\n" }, "HTTP/1.1 408 ");
    row("two Host headers", { post + "Host: other.localhost\r\nContent-Length: 3\r\n\r\na=1" }, "HTTP/1.1 400 ");
    row("two equal Host headers", { post + "Host: demo.localhost\r\nContent-Length: 3\r\n\r\na=1" }, "HTTP/1.1 400 ");
    row("HTTP/1.1 without Host", { "POST /php/x.php HTTP/1.1\r\nContent-Length: 3\r\n\r\na=1" }, "HTTP/1.1 400 ");
    // The NUL is added as a one-byte array, because inside a plain string literal it would end the
    // text early.
    row("NUL in a header value", { post + "X-Note: a" + QByteArray(1, '\0') + "b\r\nContent-Length: 3\r\n\r\na=1" }, "HTTP/1.1 400 ");
    row("NUL in the target", { "POST /php/x" + QByteArray(1, '\0') + ".php HTTP/1.1\r\nHost: demo.localhost\r\n\r\n" }, "HTTP/1.1 400 ");
    // Without CR LF the head never counts as finished, so the answer is the timeout's 408, not a
    // 400.
    row("bare line feeds", { "GET /php/x.php HTTP/1.1\nHost: demo.localhost\n\n" }, "HTTP/1.1 408 ");
    // The head is 64 bytes, so its 63 pauses of 20 ms add up to 1260 ms, over four times headMs.
    QList<QByteArray> trickle;
    for (const char c : post + "X-Note: slow\r\n\r\n")
        trickle.append(QByteArray(1, c));
    row("head trickled a byte at a time", trickle, "HTTP/1.1 408 ", 20);
}

void TestHttpLayer::malformed()
{
    QFETCH(QList<QByteArray>, parts);
    QFETCH(int, delayMs);
    QFETCH(QByteArray, statusLine);
    m_handled.clear();

    // Another client is served while this one is still open.
    QByteArray other;
    bool otherClosed = false;
    // Fires inside the event loop of the outer exchange() when that lasts 50 ms or more, and the
    // outer call then resumes after the nested one is done. When the bad request is answered
    // sooner, the QTRY_VERIFY below keeps the loop running until the timer has fired.
    QTimer::singleShot(50, this, [&] { other = exchange({ goodRequest() }, 0, &otherClosed); });
    bool closed = false;
    const QByteArray reply = exchange(parts, delayMs, &closed);
    QTRY_VERIFY(otherClosed);
    QVERIFY2(other.startsWith("HTTP/1.1 200 OK"), other.constData());

    QVERIFY2(closed, "the server left the connection open");
    if (statusLine.isEmpty())
        QVERIFY2(reply.isEmpty(), reply.constData());
    else
        QVERIFY2(reply.startsWith(statusLine), reply.left(200).constData());
    QVERIFY(statusLine.isEmpty() || reply.contains("Connection: close"));
    QCOMPARE(m_handled.size(), 1); // only the other client's request
}

void TestHttpLayer::wellFormedStillServed_data()
{
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<QByteArray>("body");
    // The port in Host must reach the handler unchanged, as the expected
    // "host=acme.localhost:8080" shows.
    const QByteArray head = "POST /php/x.php HTTP/1.1\r\nHost: acme.localhost:8080\r\nContent-Length: 3\r\nConnection: close\r\n\r\n";
    QTest::newRow("in one piece") << QList<QByteArray> { head + "a=1" } << QByteArray("host=acme.localhost:8080 body=a=1");
    QTest::newRow("head and body apart") << QList<QByteArray> { head, "a=1" } << QByteArray("host=acme.localhost:8080 body=a=1");
    QTest::newRow("absolute target, HTTP/1.0")
        << QList<QByteArray> { "GET http://acme.localhost/php/x.php HTTP/1.0\r\nHost: acme.localhost\r\n\r\n" }
        << QByteArray("host=acme.localhost body=");
    // Host is required from HTTP/1.1 on; an older request without it is served with an empty host.
    QTest::newRow("HTTP/1.0 without Host") << QList<QByteArray> { "GET /php/x.php HTTP/1.0\r\n\r\n" } << QByteArray("host= body=");
}

void TestHttpLayer::wellFormedStillServed()
{
    QFETCH(QList<QByteArray>, parts);
    QFETCH(QByteArray, body);
    bool closed = false;
    // The 100 ms gap between head and body stays below both time limits.
    const QByteArray reply = exchange(parts, 100, &closed);
    QVERIFY2(reply.startsWith("HTTP/1.1 200 OK"), reply.constData());
    // Matching from the blank line on pins the whole body, not just its end.
    QVERIFY(reply.endsWith("\r\n\r\n" + body));
}

QTEST_GUILESS_MAIN(TestHttpLayer)
#include "tst_http_layer.moc"
