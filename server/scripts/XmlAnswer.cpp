/*
 * Builds an answer as a run of XML elements without a common root, then lets envelope() put the
 * status and the response element around it. Values pass through clean() on their way to the
 * writer, while element names are written as given.
 */
#include "XmlAnswer.h"

// The writer keeps a pointer to m_buffer, so the buffer must be declared before it and outlive it.
XmlAnswer::XmlAnswer()
    : m_writer(&m_buffer)
{
}

QString XmlAnswer::clean(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A valid pair is kept whole. A lone half, such as 0xD83D, falls between the allowed
        // ranges below and is dropped.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out.append(c);
            out.append(s[++i]);
            continue;
        }
        const char16_t u = c.unicode();
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD);
        if (allowed)
            out.append(c);
    }
    return out;
}

void XmlAnswer::text(const QString& name, const QString& value) { m_writer.writeTextElement(name, clean(value)); }

void XmlAnswer::begin(const QString& name) { m_writer.writeStartElement(name); }

void XmlAnswer::attribute(const QString& name, const QString& value) { m_writer.writeAttribute(name, clean(value)); }

void XmlAnswer::end() { m_writer.writeEndElement(); }

QByteArray XmlAnswer::fragment()
{
    // Closes a start tag that is still open, so the buffer holds complete elements.
    m_writer.writeCharacters(QString());
    return m_buffer;
}

QByteArray XmlAnswer::envelope(const QString& status, const QString& message, const QString& key, const QByteArray& fragment)
{
    XmlAnswer head;
    head.text(QStringLiteral("errorStatus"), status);
    head.text(QStringLiteral("errorMessage"), message);
    if (!key.isEmpty())
        head.text(QStringLiteral("authenticationKey"), key);
    // The fragment is already XML and is joined as it is; escaping it again would turn its tags
    // into text.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<response>" + head.fragment() + fragment + "</response>\n";
}
