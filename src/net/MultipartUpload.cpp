/*
 * Builds a multipart body in memory, posts it through RequestClient and turns the outcome into one
 * of answered(), failed() or cancelled(). m_reply marks the running upload, and start() refuses a
 * second one while it is set. cancel() and the destructor both abort the reply; their flags tell
 * the completion handler how to treat the resulting fault.
 */
#include "MultipartUpload.h"

#include "LocalhostNames.h"
#include "RequestClient.h"

#include <QNetworkReply>
#include <QRandomGenerator>

namespace {
// A quoted header parameter: a quote, backslash or line break could end the header early.
QByteArray quoted(const QString& s)
{
    QByteArray out = s.toUtf8();
    // Backslashes go first, or those added before quotes would be doubled. The name a"b is sent as
    // "a\"b".
    out.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
    return '"' + out + '"';
}
}

MultipartUpload::MultipartUpload(RequestClient* client, QObject* parent)
    : QObject(parent)
    , m_client(client)
{
}

MultipartUpload::~MultipartUpload()
{
    // Nothing is announced from an object that is going away.
    m_destroying = true;
    if (m_reply)
        m_reply->abort();
}

QByteArray MultipartUpload::newBoundary()
{
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words);
    return "----vornix" + QByteArray::number(words[0], 16) + QByteArray::number(words[1], 16);
}

QByteArray MultipartUpload::encode(const FilePart& file, const FormFields& fields, const QByteArray& boundary)
{
    QByteArray body;
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=" + quoted(file.fieldName) + "; filename=" + quoted(file.fileName) + "\r\n";
    body += "Content-Type: " + (file.contentType.isEmpty() ? QByteArray("application/octet-stream") : file.contentType) + "\r\n\r\n";
    body += file.data;
    body += "\r\n";
    for (const auto& [name, value] : fields.items()) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=" + quoted(name) + "\r\n\r\n";
        body += value.toUtf8();
        body += "\r\n";
    }
    // The two trailing dashes mark the end of the whole body.
    body += "--" + boundary + "--\r\n";
    return body;
}

bool MultipartUpload::start(const QUrl& url, const FilePart& file, const FormFields& fields)
{
    // A file of exactly the limit is accepted.
    if (isRunning() || file.data.isEmpty() || file.data.size() > m_maxFileBytes)
        return false;
    // A boundary that occurs in the data would cut the file short; a fresh one almost never does.
    QByteArray boundary = newBoundary();
    while (file.data.contains(boundary))
        boundary = newBoundary();
    QNetworkRequest request = LocalhostNames::requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "multipart/form-data; boundary=" + boundary);
    m_cancelling = false;
    QNetworkReply* reply = m_client->sendBody(
        url, request, encode(file, fields, boundary), this, [this, url](const QByteArray& body, const std::optional<RequestFault>& fault) {
            // Cleared before any signal, so a slot connected to one can already call start()
            // again.
            m_reply.clear();
            if (m_destroying)
                return;
            // Tested before the fault, because an aborted reply also arrives as one and would be
            // announced as failed().
            if (m_cancelling) {
                m_cancelling = false;
                emit cancelled();
                return;
            }
            if (fault) {
                emit failed(*fault);
                return;
            }
            QString reason;
            const auto parsed = ServerAnswer::parse(body, url, &reason);
            if (!parsed)
                emit failed(RequestFault { url, 1004, QStringLiteral("Answer is not a valid XML document"), reason, body });
            else
                emit answered(*parsed);
        });
    m_reply = reply;
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        // Qt gives a total of -1 when the size is unknown and can finish with zero for both
        // numbers; neither is usable as progress.
        if (total > 0)
            emit progress(sent, total);
    });
    return true;
}

void MultipartUpload::cancel()
{
    if (!m_reply)
        return;
    m_cancelling = true;
    m_reply->abort();
}
