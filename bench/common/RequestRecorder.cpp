/*
 * Notes each http or https request in a list before the base class sends it, and fills in its
 * finish time later from the reply's signal. Times count from the last clear() and are -1 if it
 * was never called.
 */
#include "RequestRecorder.h"

#include <QBuffer>
#include <QNetworkReply>
#include <QNetworkRequest>

QNetworkReply* RequestRecorder::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    const QUrl url = request.url();
    // Other schemes, such as qrc or file, pass through unrecorded; "https" matches the prefix too.
    if (!url.scheme().startsWith(QLatin1String("http")))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    RecordedRequest r;
    switch (op) {
    case GetOperation:
        r.method = "GET";
        break;
    case PostOperation:
        r.method = "POST";
        break;
    case PutOperation:
        r.method = "PUT";
        break;
    case DeleteOperation:
        r.method = "DELETE";
        break;
    case HeadOperation:
        r.method = "HEAD";
        break;
    default:
        r.method = request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
        break;
    }
    r.path = url.path(QUrl::FullyEncoded).toLatin1();
    if (url.hasQuery())
        r.path += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    r.host = request.rawHeader("Host");
    // port() is -1 when the URL names none, and then the host stands alone.
    if (r.host.isEmpty())
        r.host = url.host(QUrl::FullyEncoded).toLatin1() + (url.port() != -1 ? ':' + QByteArray::number(url.port()) : QByteArray());
    r.contentType = request.header(QNetworkRequest::ContentTypeHeader).toByteArray();
    QIODevice* body = outgoingData;
    if (outgoingData) {
        // The app's body device may be readable only once: read it here and hand on a copy.
        r.body = outgoingData->readAll();
        // Owned by the recorder only until the reply exists to take it over.
        auto* copy = new QBuffer(this);
        copy->setData(r.body);
        copy->open(QIODevice::ReadOnly);
        body = copy;
    }
    r.sentUs = nowUs();
    m_requests.append(r);
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, body);
    const qsizetype index = m_requests.size() - 1;
    // The clock's start marks the list: clear() restarts it, so a late reply from before cannot
    // stamp a new request that now has the same index.
    const QElapsedTimer clock = m_clock;
    connect(reply, &QNetworkReply::finished, this, [this, index, clock] {
        // Only while the list is the one this request went into.
        if (index < m_requests.size() && m_clock == clock)
            m_requests[index].finishedUs = nowUs();
    });
    // The reply reads from the copy while sending, so the copy lives and dies with it.
    if (body != outgoingData)
        body->setParent(reply);
    return reply;
}
