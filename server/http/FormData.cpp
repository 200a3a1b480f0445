/*
 * Decodes a form body into a hash of text fields and a list of files. parse() chooses the decoder
 * by media type: multipart/form-data is split at its boundary, and other bodies are read as
 * URL-encoded pairs. A repeated field keeps its last value, while repeated files are all kept and
 * file() returns the first. Parts stored before a malformed one remain, so the contents mean
 * nothing after parse() returns false.
 */
#include "FormData.h"

namespace {

QString decodeComponent(QByteArray raw)
{
    // Must come before percent-decoding, or an encoded plus would turn into a space: "a+b%2Bc"
    // gives "a b+c".
    raw.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(raw));
}

// The value of a parameter such as boundary=... or name="..." in a header value.
QByteArray headerParameter(const QByteArray& value, const QByteArray& name)
{
    for (const QByteArray& piece : value.split(';')) {
        const QByteArray p = piece.trimmed();
        const qsizetype eq = p.indexOf('=');
        // Also skips the leading piece without "=", such as "form-data". The caller passes the
        // name in lower case.
        if (eq <= 0 || p.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray v = p.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

} // namespace

// The pointer refers into m_files, so it is valid only while this object lives and its list is
// unchanged.
const UploadedFile* FormData::file(const QString& fieldName) const
{
    for (const UploadedFile& f : m_files) {
        if (f.fieldName == fieldName)
            return &f;
    }
    return nullptr;
}

bool FormData::parse(const QByteArray& contentType, const QByteArray& body)
{
    const QByteArray type = contentType.split(';').value(0).trimmed().toLower();
    if (type == "multipart/form-data") {
        const QByteArray boundary = headerParameter(contentType, "boundary");
        return !boundary.isEmpty() && parseMultipart(boundary, body);
    }
    if (type.isEmpty() && body.isEmpty())
        return true;
    return parseUrlEncoded(body);
}

bool FormData::parseUrlEncoded(const QByteArray& body)
{
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" separates: "a=b=c" is field "a" with value "b=c". A pair without one
        // becomes a field with an empty value.
        const qsizetype eq = pair.indexOf('=');
        const QString name = decodeComponent(eq < 0 ? pair : pair.left(eq));
        const QString value = eq < 0 ? QString() : decodeComponent(pair.mid(eq + 1));
        m_fields.insert(name, value);
    }
    return true;
}

bool FormData::parseMultipart(const QByteArray& boundary, const QByteArray& body)
{
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return false;
    for (;;) {
        // At the top of each round pos stands on a delimiter. What follows it decides: "--" ends
        // the body, a line break opens another part.
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return true;
        if (body.mid(pos, 2) != "\r\n")
            return false;
        pos += 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
        if (headEnd < 0)
            return false;
        QByteArray disposition;
        QByteArray partType;
        for (const QByteArray& line : body.mid(pos, headEnd - pos).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            if (name == "content-disposition")
                disposition = line.mid(colon + 1).trimmed();
            else if (name == "content-type")
                partType = line.mid(colon + 1).trimmed();
        }
        const qsizetype dataStart = headEnd + 4;
        // The line break before a delimiter belongs to the delimiter, so it is not part of the
        // data.
        const qsizetype next = body.indexOf("\r\n" + delimiter, dataStart);
        if (next < 0)
            return false;
        const QByteArray data = body.mid(dataStart, next - dataStart);
        const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(headerParameter(disposition, "name")));
        const QByteArray fileName = headerParameter(disposition, "filename");
        // Tests for the parameter itself, not its value: a part with filename="" still counts as a
        // file.
        if (disposition.toLower().contains("filename="))
            m_files.append({ name, QString::fromUtf8(fileName), partType, data });
        else
            m_fields.insert(name, QString::fromUtf8(data));
        // Skips only the line break, leaving pos on the delimiter as the next round expects.
        pos = next + 2;
    }
}
