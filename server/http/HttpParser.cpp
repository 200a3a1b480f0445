#include "HttpParser.h"

#include <QList>

HttpParser::Result HttpParser::fail(int status)
{
    m_failureStatus = status;
    return Result::Failed;
}

HttpParser::Result HttpParser::feed(QByteArray& buffer)
{
    if (!m_headDone) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return buffer.size() > maxHeaderBytes ? fail(431) : Result::NeedMore;
        if (end > maxHeaderBytes)
            return fail(431);
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        if (!parseHead(head))
            return Result::Failed;
        m_headDone = true;
    }
    if (buffer.size() < m_bodyLength)
        return Result::NeedMore;
    m_request.body = buffer.left(m_bodyLength);
    buffer.remove(0, m_bodyLength);
    return Result::Complete;
}

bool HttpParser::parseHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    if (start.size() != 3 || !start[2].startsWith("HTTP/1.")) {
        fail(400);
        return false;
    }
    m_request.method = start[0];
    m_request.path = start[1];
    m_request.version = start[2];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            fail(400);
            return false;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (m_request.headers.contains(name) && name == "content-length" && m_request.headers.value(name) != value) {
            fail(400);
            return false;
        }
        m_request.headers.insert(name, value);
    }
    if (m_request.headers.contains("transfer-encoding")) {
        fail(501);
        return false;
    }
    const QByteArray length = m_request.header("content-length");
    if (!length.isEmpty()) {
        bool ok = false;
        const qlonglong n = length.toLongLong(&ok);
        if (!ok || n < 0) {
            fail(400);
            return false;
        }
        if (n > maxBodyBytes) {
            fail(413);
            return false;
        }
        m_bodyLength = static_cast<qsizetype>(n);
    }
    const QByteArray connection = m_request.header("connection").toLower();
    m_request.keepAlive = m_request.version == "HTTP/1.1" ? !connection.contains("close") : connection.contains("keep-alive");
    m_wantsContinue = m_request.header("expect").toLower() == "100-continue";
    return true;
}

HttpRequest HttpParser::takeRequest()
{
    HttpRequest r = std::move(m_request);
    m_request = {};
    m_headDone = false;
    m_bodyLength = 0;
    m_wantsContinue = false;
    return r;
}
