#pragma once

#include "HttpConnection.h"

#include <QHostAddress>
#include <QTcpServer>

// Accepts TCP connections and hands each to an HttpConnection with the shared handler.
class HttpServer : public QObject {
    Q_OBJECT
public:
    explicit HttpServer(HttpHandler handler, QObject* parent = nullptr);

    [[nodiscard]] bool listen(const QHostAddress& address, quint16 port);
    // For connections accepted from now on.
    void setTimeouts(HttpConnection::Timeouts timeouts) { m_timeouts = timeouts; }
    [[nodiscard]] quint16 port() const { return m_tcp.serverPort(); }
    [[nodiscard]] QString errorString() const { return m_tcp.errorString(); }

private:
    void onNewConnection();

    QTcpServer m_tcp;
    HttpHandler m_handler;
    HttpConnection::Timeouts m_timeouts;
};
