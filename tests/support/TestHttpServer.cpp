/*
 * Plays an HTTP server on the local host whose replies, good or broken, are chosen by a test.
 * Bytes from each socket gather in that socket's buffer until a request is complete; it is then
 * recorded, announced by signal and given to the handler, and the returned reply decides how the
 * answer is written, delayed or cut off. Marker requests are answered without being recorded or
 * passed to the handler. Everything runs from the event loop, so a test must keep it turning while
 * it waits.
 */
#include "TestHttpServer.h"

#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace {
QByteArray statusLine(int status)
{
    const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found" : status == 500 ? "Internal Server Error" : "Status";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
}
}

TestHttpServer::TestHttpServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &TestHttpServer::onConnection);
}

// Port 0 lets the system pick a free port, so URLs can be built only after listening has begun.
bool TestHttpServer::listen() { return m_server->listen(QHostAddress::LocalHost, 0); }

bool TestHttpServer::listenTls(const QString& certificateFile, const QString& keyFile)
{
    QFile certFile(certificateFile);
    QFile keyIn(keyFile);
    if (!certFile.open(QIODevice::ReadOnly) || !keyIn.open(QIODevice::ReadOnly))
        return false;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(&certFile, QSsl::Pem));
    config.setPrivateKey(QSslKey(&keyIn, QSsl::Rsa, QSsl::Pem));
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto* server = new QSslServer(this);
    server->setSslConfiguration(config);
    // The old server's signal connection goes with it, so the new one is connected again. When a
    // file cannot be opened, the function has returned before this and the plain server stays.
    delete m_server;
    m_server = server;
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &TestHttpServer::onConnection);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QUrl TestHttpServer::url(const QString& path) const
{
    // The slash is added here, so path comes without a leading one.
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port()).arg(path));
}

void TestHttpServer::setAnswers(const QMap<QString, QByteArray>& answers)
{
    // The handler keeps its own copy of the map and replaces any earlier handler. Scripts missing
    // from the map get the plain okay answer.
    m_handler = [answers](const RecordedRequest& request) {
        return TestReply::xml(answers.value(request.script(), QByteArrayLiteral("<response><errorStatus>okay</errorStatus></response>")));
    };
}

QList<RecordedRequest> TestHttpServer::requestsFor(const QString& script) const
{
    QList<RecordedRequest> result;
    for (const RecordedRequest& r : m_requests) {
        if (r.script() == script)
            result.append(r);
    }
    return result;
}

void TestHttpServer::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        ++m_connections;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        // Connected before the early closes below, because abort can emit disconnected at once and
        // this cleanup must already be in place.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            m_started.remove(socket);
            socket->deleteLater();
        });
        if (m_closeAtStart) {
            socket->abort();
            continue;
        }
        if (!m_greeting.isEmpty()) {
            socket->write(m_greeting);
            socket->disconnectFromHost();
        }
    }
}

void TestHttpServer::onReadable(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // One read may bring part of a request or several at once. Whatever is incomplete stays in the
    // buffer for the next readyRead.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        RecordedRequest request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        request.host = request.headers.value("host");
        const bool marker = request.path == MarkerPath;
        // The headers are parsed again each time more of the body arrives; the set makes such a
        // request count as started only once.
        if (!marker && !m_started.contains(socket)) {
            m_started.insert(socket);
            ++m_requestStarts;
        }
        if (m_closeDuringRequestBody && !marker) {
            socket->abort();
            return;
        }
        // Without the header the length is 0. With headerEnd 100 and length 20, the request is
        // complete at 124 bytes, 4 of them being the blank line's separator.
        const qsizetype length = request.headers.value("content-length").toLongLong();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        m_started.remove(socket);
        if (request.headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
            request.fields = FormFields::decode(request.body);
        if (marker) {
            ++m_markers;
            respond(socket, TestReply::xml("<response/>"));
            continue;
        }
        m_requests.append(request);
        emit requestReceived(request);
        const TestReply reply = m_handler ? m_handler(request) : TestReply::xml("<response/>");
        respond(socket, reply);
        // Replying may have closed the socket, and the disconnected handler then removes the entry
        // that buffer refers to, so the loop must not touch it again.
        if (socket->state() != QAbstractSocket::ConnectedState || !m_buffers.contains(socket))
            return;
    }
}

bool TestHttpServer::releaseHeld(const TestReply& reply)
{
    // The oldest request still connected gets the reply; entries whose client has gone are dropped
    // on the way. False means nobody was left to answer.
    while (!m_held.isEmpty()) {
        const QPointer<QTcpSocket> socket = m_held.takeFirst();
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            respond(socket, reply);
            return true;
        }
    }
    return false;
}

void TestHttpServer::respond(QTcpSocket* socket, const TestReply& reply)
{
    using Mode = TestReply::Mode;
    switch (reply.mode) {
    case Mode::CloseAfterRequest:
        socket->abort();
        return;
    case Mode::HalfCloseAfterRequest:
        // The shutdown acts on the descriptor beneath Qt, so bytes Qt still buffers are pushed out
        // first.
        socket->flush();
        ::shutdown(int(socket->socketDescriptor()), 1);
        return;
    // Nothing is sent and the connection stays open, so the client has to give up by itself. Hold
    // looks the same to it, but keeps the socket for releaseHeld.
    case Mode::NoResponse:
    case Mode::StallBeforeHeaders:
        return;
    case Mode::Hold:
        m_held.append(socket);
        return;
    default:
        break;
    }

    QByteArray head = statusLine(reply.status);
    head += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& h : reply.extraHeaders)
        head += h.first + ": " + h.second + "\r\n";
    QByteArray body = reply.body;
    if (reply.mode == Mode::EndlessBody) {
        head += "Content-Type-Note: endless\r\n\r\n";
        socket->write(head);
        // As a child of the socket, the timer ends when the socket is deleted.
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write(QByteArray(64 * 1024, '<')); });
        timer->start(1);
        return;
    }
    switch (reply.framing) {
    case TestReply::Framing::ContentLength:
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
        break;
    case TestReply::Framing::Chunked: {
        head += "Transfer-Encoding: chunked\r\n\r\n";
        QByteArray chunked;
        // The chunk announces its full size but carries half: a body of 300 bytes is announced as
        // 12c, followed by 150 bytes and no closing chunk.
        if (reply.mode == Mode::CloseDuringBody || reply.mode == Mode::ResetDuringBody)
            chunked = QByteArray::number(body.size(), 16) + "\r\n" + body.left(body.size() / 2);
        else
            chunked = QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
        body = chunked;
        break;
    }
    case TestReply::Framing::CloseDelimited:
        head += "Connection: close\r\n\r\n";
        break;
    }
    // Headers and the first body byte go out together, leaving only the rest to drip; plain Drip
    // sends the headers byte by byte too.
    if (reply.mode == Mode::DripBody) {
        socket->write(head + body.left(1));
        head.clear();
        body.remove(0, 1);
    }
    if (reply.mode == Mode::Drip || reply.mode == Mode::DripBody) {
        const QByteArray all = head + body;
        auto* timer = new QTimer(socket);
        // Shared because the position must outlive this call and advance from one tick to the
        // next.
        auto position = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, all, position, timer] {
            if (*position >= all.size()) {
                timer->stop();
                return;
            }
            socket->write(all.mid((*position)++, 1));
        });
        timer->start(reply.dripIntervalMs);
        return;
    }
    if (reply.mode == Mode::CloseDuringBody || reply.mode == Mode::ResetDuringBody) {
        // A chunked body was already halved above. Otherwise it is halved here, while a
        // Content-Length header still promises all of it.
        const bool chunked = reply.framing == TestReply::Framing::Chunked;
        socket->write(head + (chunked ? body : body.left(body.size() / 2)));
        socket->flush();
        if (reply.mode == Mode::ResetDuringBody) {
            socket->setSocketOption(QAbstractSocket::KeepAliveOption, 0);
            // Lingering for zero seconds makes closing send a reset instead of a normal end and
            // discard unsent data, which is why the half body is flushed first.
            struct linger lin { 1, 0 };
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &lin, sizeof lin);
            socket->abort();
        } else {
            socket->disconnectFromHost();
        }
        return;
    }
    socket->write(head + body);
    // Without a length or chunks, only the close tells the client that the body is complete. The
    // other framings leave the connection open for another request.
    if (reply.framing == TestReply::Framing::CloseDelimited)
        socket->disconnectFromHost();
}
