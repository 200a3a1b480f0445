/*
 * Listens on TCP and gives each accepted socket its own HttpConnection, a child of this server.
 */
#include "HttpServer.h"

#include <QTcpSocket>

HttpServer::HttpServer(HttpHandler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    connect(&m_tcp, &QTcpServer::newConnection, this, &HttpServer::onNewConnection);
}

bool HttpServer::listen(const QHostAddress& address, quint16 port) { return m_tcp.listen(address, port); }

void HttpServer::onNewConnection()
{
    // One signal may cover several waiting clients, so the queue is emptied.
    while (QTcpSocket* socket = m_tcp.nextPendingConnection())
        new HttpConnection(socket, m_handler, m_timeouts, this);
}
