/*
 * Handles the requests that come before a session exists: error reports, sign-in and the
 * forgotten-password answer. login goes from the lockout check through the password check to
 * either a recorded failure or a new session with its first key. The login_failures table is the
 * shared state: failures add rows, lockedOut reads them and a successful sign-in clears them.
 * These scripts set issueKey to false, and login puts its key into the document itself.
 */
#include "Formats.h"
#include "Scripts.h"
#include "Sessions.h"
#include "XmlAnswer.h"
#include "storage/Database.h"
#include "storage/ServerClock.h"

#include <QSqlQuery>

namespace {

// Also the LIMIT of the query in lockedOut, which compares the number of rows with it.
constexpr int maxFailures = 5;
// Serves as both the window for counting and the length of the lock. lockedMessage spells out the
// 15 minutes, so change them together.
constexpr qint64 lockoutMs = 15 * 60 * 1000;
// Applied with left(), so it counts characters, not bytes.
constexpr qsizetype maxReportField = 64 * 1024;

const QString lockedMessage = QStringLiteral("Too many failed sign-in attempts. Please try again in 15 minutes.");
const QString forgotAnswer = QStringLiteral("If the account exists, password reset instructions have been sent to its email address.");

// Five failures within the window lock the name for the window's length after the fifth.
bool lockedOut(Database& db, qint64 companyId, const QString& username, qint64 now)
{
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT at_ms FROM login_failures WHERE company_id = ? AND username = ? ORDER BY at_ms DESC LIMIT ?"),
            { companyId, username, maxFailures });
    QList<qint64> times;
    while (q.next())
        times.append(q.value(0).toLongLong());
    // The size test comes first because first() and last() need a non-empty list. The newest time
    // is first: failures at minutes 0, 2, 4, 6 and 8 span 8 minutes and lock the name until minute
    // 23.
    return times.size() == maxFailures && times.first() - times.last() <= lockoutMs && now - times.first() < lockoutMs;
}

// The envelope is built here, so the result is marked as a whole document.
ScriptResult loginAnswer(bool ok, const QString& message, const QString& key = {}, const QString& role = {})
{
    XmlAnswer a;
    a.text(QStringLiteral("loginresults"), Formats::yesNo(ok));
    a.text(QStringLiteral("roleType"), role);
    return { XmlAnswer::envelope(ok ? QStringLiteral("okay") : QStringLiteral("error"), message, key, a.fragment()), true, false };
}

// Checked against when the user does not exist, so both cases cost the same.
const PasswordHash& decoyHash()
{
    // Made once, on first use, from a random password nobody knows.
    static const PasswordHash h = Passwords::make(QString::fromLatin1(Passwords::randomBytes(16).toHex()));
    return h;
}

} // namespace

// Needs no user and can run on the bare host. Long fields are cut, not refused.
ScriptResult Scripts::logError(ScriptContext& ctx)
{
    ctx.db.exec(QStringLiteral("INSERT INTO error_reports(company, url, error, returneddata, at_ms) VALUES(?, ?, ?, ?, ?)"),
        { ctx.company.name, ctx.field(QStringLiteral("url")).left(maxReportField), ctx.field(QStringLiteral("error")).left(maxReportField),
            ctx.field(QStringLiteral("returneddata")).left(maxReportField), ServerClock::nowMs() });
    return { {}, false, false };
}

ScriptResult Scripts::login(ScriptContext& ctx)
{
    const QString username = ctx.field(QStringLiteral("username"));
    const QString password = ctx.field(QStringLiteral("password"));
    const QString company = ctx.field(QStringLiteral("company"));
    const qint64 now = ServerClock::nowMs();
    if (username.isEmpty() || password.isEmpty())
        return loginAnswer(false, Sessions::invalidCredentials);
    // Tested before the password, so even the right one is refused during a lock. No failure is
    // recorded then, so further attempts do not prolong it.
    if (lockedOut(ctx.db, ctx.company.id, username, now))
        return loginAnswer(false, lockedMessage);

    const std::optional<User> user = Sessions::findUser(ctx.db, ctx.company.id, username);
    const bool companyMatches = company.compare(ctx.company.name, Qt::CaseInsensitive) == 0;
    // Runs even for an unknown name or a wrong company, before any of the three conditions is
    // evaluated.
    const bool passwordOk = Passwords::verify(password, user ? Sessions::storedHash(ctx.db, user->id) : decoyHash());
    if (!user || !passwordOk || !companyMatches) {
        // Unknown names are recorded too, so they lock just like existing ones.
        ctx.db.exec(
            QStringLiteral("INSERT INTO login_failures(company_id, username, at_ms) VALUES(?, ?, ?)"), { ctx.company.id, username, now });
        // Asked again after the insert, so the fifth failure already gets the lock message.
        return loginAnswer(false, lockedOut(ctx.db, ctx.company.id, username, now) ? lockedMessage : Sessions::invalidCredentials);
    }

    // Clearing the failures, opening the session and storing its key belong together: a failure
    // halfway must not leave a session without a key.
    Transaction t(ctx.db);
    ctx.db.exec(QStringLiteral("DELETE FROM login_failures WHERE company_id = ? AND username = ?"), { ctx.company.id, username });
    const qint64 session = Sessions::openSession(ctx.db, user->id);
    const QString key = Sessions::issueKey(ctx.db, session);
    t.commit();
    return loginAnswer(true, QString(), key, user->role);
}

ScriptResult Scripts::forgotPassword(ScriptContext&)
{
    // The same words whether or not the account exists, so the answer tells nothing about accounts.
    ScriptResult r;
    // This is HTML, so it goes out as a document of its own instead of inside the XML envelope.
    r.body = QStringLiteral("<div style=\"color:red;\">%1</div>").arg(forgotAnswer).toUtf8();
    r.wholeDocument = true;
    r.issueKey = false;
    r.contentType = "text/html; charset=utf-8";
    return r;
}
