#include "LocalhostNames.h"

bool LocalhostNames::isLoopbackName(const QString& host)
{
    const QString h = host.toLower();
    return h == QLatin1String("localhost") || h.endsWith(QLatin1String(".localhost"));
}

QNetworkRequest LocalhostNames::requestFor(const QUrl& url)
{
    if (!isLoopbackName(url.host()))
        return QNetworkRequest(url);
    QUrl connectTo = url;
    connectTo.setHost(QStringLiteral("127.0.0.1"));
    QNetworkRequest request(connectTo);
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    request.setRawHeader("Host", host);
    // The TLS certificate is checked against the original name, not 127.0.0.1.
    request.setPeerVerifyName(url.host());
    return request;
}
