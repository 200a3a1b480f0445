#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class SessionFields;

// The ordered form fields of one request; names like "block[0][timesheetId]" are sent as written.
class FormFields {
public:
    FormFields& add(const QString& name, const QString& value);
    // authenticationKey, username and password from the session, in that order.
    FormFields& addCommon(const SessionFields& session);
    FormFields& addMobile() { return add(QStringLiteral("isMobileApp"), QStringLiteral("yes")); }
    FormFields& addTimezone(const SessionFields& session);
    FormFields& addPosition(const SessionFields& session);

    [[nodiscard]] const QList<QPair<QString, QString>>& items() const { return m_items; }
    [[nodiscard]] QString value(const QString& name) const;
    [[nodiscard]] bool contains(const QString& name) const;
    [[nodiscard]] QStringList names() const;
    // application/x-www-form-urlencoded, brackets in names left literal.
    [[nodiscard]] QByteArray encoded() const;
    // Reads an encoded body back, keeping the order; used by test servers.
    [[nodiscard]] static FormFields decode(const QByteArray& body);

private:
    QList<QPair<QString, QString>> m_items;
};
