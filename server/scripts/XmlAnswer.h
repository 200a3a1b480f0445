#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

// Writes the elements of an answer; the dispatcher wraps them in the envelope.
class XmlAnswer {
public:
    XmlAnswer();
    XmlAnswer(const XmlAnswer&) = delete;
    XmlAnswer& operator=(const XmlAnswer&) = delete;

    void text(const QString& name, const QString& value);
    void begin(const QString& name);
    void attribute(const QString& name, const QString& value);
    void end();

    [[nodiscard]] QByteArray fragment();

    // A whole document: <response> with errorStatus, errorMessage, authenticationKey (when given), then the fragment.
    [[nodiscard]] static QByteArray envelope(const QString& status, const QString& message, const QString& key, const QByteArray& fragment);
    // Drops characters that XML 1.0 cannot carry, so outside text never breaks an answer.
    [[nodiscard]] static QString clean(const QString& s);

private:
    QByteArray m_buffer;
    QXmlStreamWriter m_writer;
};
