/*
 * Sends recorded requests one after another over a single blocking-style socket and times each
 * exchange. Each pass of replay() patches the body with values from earlier answers, writes the
 * request by hand, then turns an event loop until takeAnswer() cuts one whole answer out of the
 * shared buffer. elementText() then picks the values that withField() puts into later bodies. The
 * next request is written only after the previous answer is complete, so answers match requests by
 * position.
 */
#include "ReplayClient.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// The text of the first <element>...</element> of an XML answer, unescaped for the common entities.
std::optional<QByteArray> elementText(const QByteArray& answer, const QByteArray& element)
{
    // Only a tag without attributes matches, as the closing bracket is part of the search.
    const QByteArray open = '<' + element + '>';
    const qsizetype start = answer.indexOf(open);
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + open.size();
    const qsizetype end = answer.indexOf("</" + element + '>', from);
    if (end < 0)
        return std::nullopt;
    QByteArray text = answer.mid(from, end - from);
    // &amp; goes last: "&amp;lt;" must end as the text "&lt;", and replacing it first would turn
    // it into "<".
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
    return text;
}

// body with the url-encoded field set to value, where it is present.
QByteArray withField(const QByteArray& body, const QByteArray& field, const QByteArray& value)
{
    QList<QByteArray> pairs = body.split('&');
    bool changed = false;
    for (QByteArray& pair : pairs) {
        const qsizetype eq = pair.indexOf('=');
        // Names are compared decoded, and a pair without '=' counts as a name alone.
        if (QByteArray::fromPercentEncoding(pair.left(eq < 0 ? pair.size() : eq)) == field) {
            // The value is encoded again, so a key "a+b" travels as "a%2Bb" and cannot break the
            // pairs apart.
            pair = field + '=' + value.toPercentEncoding();
            changed = true;
        }
    }
    return changed ? pairs.join('&') : body;
}

struct Answer {
    int status = 0;
    QByteArray body;
};

// One answer from the front of buffer once it is all there.
std::optional<Answer> takeAnswer(QByteArray& buffer, QString* error)
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting at '\n' leaves a '\r' on each line; the trimmed() calls below drop it.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> statusLine = lines.value(0).split(' ');
    Answer a;
    a.status = statusLine.value(1).toInt();
    qsizetype length = -1;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    if (length < 0) {
        *error = QStringLiteral("answer without Content-Length");
        return std::nullopt;
    }
    // Not an error: the buffer stays untouched and the caller tries again with more bytes. With
    // headEnd 60 and length 10 it waits for 74 bytes, 4 being the blank line's "\r\n\r\n".
    if (buffer.size() < headEnd + 4 + length)
        return std::nullopt;
    a.body = buffer.mid(headEnd + 4, length);
    buffer.remove(0, headEnd + 4 + length);
    return a;
}

} // namespace

ReplayClient::ReplayClient(QHostAddress address, quint16 port)
    : m_address(std::move(address))
    , m_port(port)
{
}

void ReplayClient::carry(const QByteArray& field, const QByteArray& answerElement)
{
    // Adds to the default authenticationKey pair rather than replacing it.
    m_carried.append({ field, answerElement });
}

ReplayResult ReplayClient::replay(const QList<RecordedRequest>& requests, int timeoutMs)
{
    ReplayResult result;
    QTcpSocket socket;
    socket.connectToHost(m_address, m_port);
    // The kernel completes the handshake from the listen queue, so this does not need the server's loop.
    if (!socket.waitForConnected(timeoutMs)) {
        result.error = QStringLiteral("cannot connect: ") + socket.errorString();
        return result;
    }
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);

    QHash<QByteArray, QByteArray> latest; // answer element -> its text in the latest answer with it
    QByteArray buffer;
    QElapsedTimer total;
    total.start();
    for (const RecordedRequest& r : requests) {
        QByteArray body = r.body;
        // Until some answer has held the element, the recorded value is sent as it is.
        for (const auto& [field, element] : m_carried) {
            if (latest.contains(element))
                body = withField(body, field, latest.value(element));
        }
        QByteArray wire = r.method + ' ' + r.path + " HTTP/1.1\r\nHost: " + r.host + "\r\n";
        if (!r.contentType.isEmpty())
            wire += "Content-Type: " + r.contentType + "\r\n";
        // A POST states its length even when empty, as "Content-Length: 0".
        if (!body.isEmpty() || r.method == "POST")
            wire += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        wire += "\r\n" + body;

        QElapsedTimer one;
        one.start();
        socket.write(wire);
        std::optional<Answer> answer;
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            result.error = QStringLiteral("no answer to %1 in time").arg(QString::fromLatin1(r.path));
            loop.quit();
        });
        auto read = [&] {
            buffer += socket.readAll();
            answer = takeAnswer(buffer, &result.error);
            if (answer || !result.error.isEmpty())
                loop.quit();
        };
        // The loop is the context object, so these connections end with it and no handler of one
        // request outlives its pass.
        QObject::connect(&socket, &QTcpSocket::readyRead, &loop, read);
        QObject::connect(&socket, &QTcpSocket::disconnected, &loop, [&] {
            read();
            if (!answer && result.error.isEmpty())
                result.error = QStringLiteral("the server closed the connection");
            loop.quit();
        });
        // The limit applies to each request anew, not to the whole replay.
        deadline.start(timeoutMs);
        // Tries what is already there first. A quit() before exec() has no effect, hence the check
        // before entering the loop.
        read();
        if (!answer && result.error.isEmpty())
            loop.exec();
        // ok stays false and totalUs 0, while the lists keep the answers read so far.
        if (!answer)
            return result;
        result.requestUs.append(one.nsecsElapsed() / 1000);
        result.statuses.append(answer->status);
        // Must run before the body is moved into the result below.
        for (const auto& [field, element] : m_carried) {
            if (auto text = elementText(answer->body, element))
                latest.insert(element, *text);
        }
        result.answers.append(std::move(answer->body));
    }
    result.totalUs = total.nsecsElapsed() / 1000;
    result.ok = true;
    return result;
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper middle: 1, 2, 3,
// 4 gives 3.
qint64 medianOf(QList<qint64> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
