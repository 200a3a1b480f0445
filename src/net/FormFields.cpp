/*
 * Keeps form fields as an ordered list of name and value pairs and converts it to and from a
 * URL-encoded body. The add methods append and return the object, so calls can be chained.
 * Duplicate names are kept, and encoded() and decode() preserve the order.
 */
#include "FormFields.h"

#include "SessionFields.h"

#include <QUrl>

namespace {
QByteArray encodeComponent(const QString& s, const QByteArray& keep = {})
{
    // Spaces pass through unescaped so the next step can turn them into plus signs; a real plus is
    // already %2B by then. "a b+c" becomes "a+b%2Bc".
    QByteArray out = s.toUtf8().toPercentEncoding(keep + QByteArrayLiteral(" "));
    out.replace(' ', '+');
    return out;
}

QString decodeComponent(QByteArray s)
{
    // Must come before percent decoding, or a plus that arrived as %2B would turn into a space.
    s.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(s));
}
}

FormFields& FormFields::add(const QString& name, const QString& value)
{
    m_items.append({ name, value });
    return *this;
}

FormFields& FormFields::addCommon(const SessionFields& session)
{
    add(QStringLiteral("authenticationKey"), session.authenticationKey());
    add(QStringLiteral("username"), session.loginName());
    add(QStringLiteral("password"), session.password());
    return *this;
}

FormFields& FormFields::addTimezone(const SessionFields& session) { return add(QStringLiteral("timezoneOffset"), session.timezoneOffset()); }

FormFields& FormFields::addPosition(const SessionFields& session)
{
    add(QStringLiteral("longitude"), session.longitude());
    add(QStringLiteral("latitude"), session.latitude());
    return *this;
}

// With duplicate names the first one added wins. A missing name gives a null string, so use
// contains() to tell it from an empty value.
QString FormFields::value(const QString& name) const
{
    for (const auto& item : m_items) {
        if (item.first == name)
            return item.second;
    }
    return {};
}

bool FormFields::contains(const QString& name) const
{
    for (const auto& item : m_items) {
        if (item.first == name)
            return true;
    }
    return false;
}

QStringList FormFields::names() const
{
    QStringList result;
    for (const auto& item : m_items)
        result.append(item.first);
    return result;
}

QByteArray FormFields::encoded() const
{
    QByteArray body;
    for (const auto& item : m_items) {
        // Even an empty first field leaves "=" in the body, so the separator is never skipped
        // later.
        if (!body.isEmpty())
            body += '&';
        body += encodeComponent(item.first, QByteArrayLiteral("[]"));
        body += '=';
        body += encodeComponent(item.second);
    }
    return body;
}

FormFields FormFields::decode(const QByteArray& body)
{
    FormFields fields;
    // Splitting an empty array yields one empty piece, which would become a nameless field.
    if (body.isEmpty())
        return fields;
    for (const QByteArray& pair : body.split('&')) {
        // Only the first equals sign separates: "a&b=1=2" gives a with an empty value and b with
        // "1=2".
        const qsizetype eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        fields.add(decodeComponent(name), decodeComponent(value));
    }
    return fields;
}
