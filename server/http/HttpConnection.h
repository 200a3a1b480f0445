#pragma once

#include "HttpParser.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QTcpSocket;

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

// One client connection: parses requests one after another and writes their answers (keep-alive).
class HttpConnection : public QObject {
    Q_OBJECT
public:
    // A connection with nothing coming for idleMs is closed; a request whose head has not all come
    // headMs after its first bytes is answered 408 and closed, so a client that trickles its head
    // cannot hold the connection.
    struct Timeouts {
        int idleMs = 30'000;
        int headMs = 10'000;
    };

    HttpConnection(QTcpSocket* socket, HttpHandler handler, Timeouts timeouts, QObject* parent = nullptr);

private:
    void onReadyRead();
    void respond(const HttpResponse& response, bool keepAlive);

    QTcpSocket* m_socket;
    HttpHandler m_handler;
    HttpParser m_parser;
    QByteArray m_buffer;
    QTimer m_idle;
    QTimer m_headDeadline;
    bool m_closing = false;
};
