#pragma once

#include "http/FormData.h"

#include <QString>
#include <stdexcept>

class Database;

struct Company {
    qint64 id = 0;
    QString name;
};

struct User {
    qint64 id = 0;
    qint64 companyId = 0;
    QString username;
    QString fullName;
    QString role;
};

// A refusal for the user: becomes an "error" (or "warning") answer with this message.
class ScriptRefusal : public std::runtime_error {
public:
    explicit ScriptRefusal(const QString& message, const QString& status = QStringLiteral("error"))
        : std::runtime_error(message.toStdString())
        , m_message(message)
        , m_status(status)
    {
    }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] const QString& status() const { return m_status; }

private:
    QString m_message;
    QString m_status;
};

// What one script sees of its request.
struct ScriptContext {
    Database& db;
    const FormData& form;
    Company company; // id 0 on the bare base host
    QString dataDir;
    User user {}; // set once the key and credentials have been checked
    qint64 sessionId = 0;

    [[nodiscard]] QString field(const QString& name) const { return form.value(name); }
    // A required whole-number field; refuses with a clear message otherwise.
    [[nodiscard]] qint64 idField(const QString& name) const
    {
        bool ok = false;
        const qint64 v = form.value(name).trimmed().toLongLong(&ok);
        if (!ok || v <= 0)
            throw ScriptRefusal(QStringLiteral("The request is missing a valid %1.").arg(name));
        return v;
    }
};

// What a script answers: elements for the success envelope, or a whole document of its own.
struct ScriptResult {
    QByteArray body;
    bool wholeDocument = false;
    bool issueKey = true;
    QByteArray contentType = "text/xml; charset=utf-8";
};
