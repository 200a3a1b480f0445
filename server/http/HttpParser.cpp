#include "HttpParser.h"

#include <QList>

#include <algorithm>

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

namespace {

// A header name is a token: no spaces (no "Content-Length : 5"), no separators.
bool isToken(const QByteArray& name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        if (c <= 32 || c >= 127 || QByteArrayView("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    }
    return true;
}

bool allDigits(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool HttpParser::parseHead(const QByteArray& head)
{
    // A NUL ends the text early for some readers and not for others.
    if (head.contains('\0')) {
        fail(400);
        return false;
    }
    const QList<QByteArray> lines = head.split('\n');
    QByteArray startLine = lines.value(0);
    if (startLine.endsWith('\r'))
        startLine.chop(1);
    const QList<QByteArray> start = startLine.split(' ');
    if (start.size() != 3 || !isToken(start[0]) || start[1].isEmpty() || (start[2] != "HTTP/1.1" && start[2] != "HTTP/1.0")) {
        fail(400);
        return false;
    }
    m_request.method = start[0];
    m_request.path = start[1];
    m_request.version = start[2];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype colon = line.indexOf(':');
        // A line folded onto the one before, or a name that is not a token, frames differently
        // for other servers on the way: refused rather than guessed.
        if (colon <= 0 || !isToken(line.left(colon))) {
            fail(400);
            return false;
        }
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (m_request.headers.contains(name) && name == "content-length" && m_request.headers.value(name) != value) {
            fail(400);
            return false;
        }
        // Two Host headers name two companies: which one is meant cannot be told.
        if (name == "host" && m_request.headers.contains(name)) {
            fail(400);
            return false;
        }
        m_request.headers.insert(name, value);
    }
    // HTTP/1.1 requires Host; HTTP/1.0 may leave it out.
    if (m_request.version == "HTTP/1.1" && !m_request.headers.contains("host")) {
        fail(400);
        return false;
    }
    const QByteArray length = m_request.header("content-length");
    if (m_request.headers.contains("transfer-encoding")) {
        // Both framings at once is how requests are smuggled past a proxy.
        fail(m_request.headers.contains("content-length") ? 400 : 501);
        return false;
    }
    if (m_request.headers.contains("content-length")) {
        bool ok = false;
        const qlonglong n = length.toLongLong(&ok);
        if (!allDigits(length) || !ok) {
            fail(length.size() > 15 && allDigits(length) ? 413 : 400);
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
