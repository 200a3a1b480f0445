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
    HttpConnection(QTcpSocket* socket, HttpHandler handler, QObject* parent = nullptr);

    static constexpr int idleTimeoutMs = 30'000;

private:
    void onReadyRead();
    void respond(const HttpResponse& response, bool keepAlive);

    QTcpSocket* m_socket;
    HttpHandler m_handler;
    HttpParser m_parser;
    QByteArray m_buffer;
    QTimer m_idle;
    bool m_closing = false;
};
