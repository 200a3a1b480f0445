/*
 * Serves one client socket: arriving bytes collect in m_buffer, the parser takes requests from it,
 * and each answer is written before the next request is parsed. The idle timer restarts whenever
 * data arrives, while the head deadline does not. After an answer without keep-alive, m_closing is
 * set and later input is thrown away. The object owns its socket and deletes itself once that
 * disconnects.
 */
#include "HttpConnection.h"

#include <QTcpSocket>

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    default:
        return "Status";
    }
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, HttpHandler handler, Timeouts timeouts, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_handler(std::move(handler))
{
    m_socket->setParent(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_idle.setSingleShot(true);
    m_idle.setInterval(timeouts.idleMs);
    connect(&m_idle, &QTimer::timeout, m_socket, &QTcpSocket::abort);
    m_headDeadline.setSingleShot(true);
    m_headDeadline.setInterval(timeouts.headMs);
    connect(&m_headDeadline, &QTimer::timeout, this, [this] {
        if (!m_closing)
            respond(HttpResponse::plain(408, reason(408) + "\n", true), false);
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    m_idle.start();
    // Bytes that came before the connect above may raise no further readyRead, so they are handled
    // now.
    if (m_socket->bytesAvailable() > 0)
        onReadyRead();
}

void HttpConnection::onReadyRead()
{
    if (m_closing) {
        m_socket->readAll();
        return;
    }
    m_idle.start();
    m_buffer.append(m_socket->readAll());
    while (!m_closing) {
        if (m_buffer.isEmpty())
            return;
        // Started once per head and not extended by later bytes: with headMs at 10000, a head
        // begun at 0 s and still trickling at 9 s expires at 10 s.
        if (!m_parser.headRead() && !m_headDeadline.isActive())
            m_headDeadline.start();
        const HttpParser::Result r = m_parser.feed(m_buffer);
        if (m_parser.headRead() || r != HttpParser::Result::NeedMore)
            m_headDeadline.stop();
        if (r == HttpParser::Result::NeedMore) {
            // Reached only while the body is incomplete, so a body that came with its head gets no
            // interim answer. Clearing the flag keeps it from being sent twice.
            if (m_parser.wantsContinue()) {
                m_parser.clearContinue();
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            }
            return;
        }
        if (r == HttpParser::Result::Failed) {
            // The rest of the stream cannot be framed any more: answer and close.
            const int status = m_parser.failureStatus();
            respond(HttpResponse::plain(status, reason(status) + "\n", true), false);
            return;
        }
        const HttpRequest request = m_parser.takeRequest();
        const HttpResponse response = m_handler(request);
        // Either side can end the connection; it stays open only if both agree. The loop then goes
        // on with requests already buffered.
        respond(response, request.keepAlive && !response.close);
    }
}

void HttpConnection::respond(const HttpResponse& response, bool keepAlive)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    // One write: a body sent after its head waits for the head's acknowledgement (Nagle's
    // algorithm against a delayed ACK), about 40 ms on loopback.
    m_socket->write(head + response.body);
    if (!keepAlive) {
        m_closing = true;
        m_buffer.clear();
        // Unlike abort(), this lets the answer just written go out before the socket closes.
        m_socket->disconnectFromHost();
    }
}
