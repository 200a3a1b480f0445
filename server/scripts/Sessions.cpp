/*
 * Signs requests in with keys that change as the client moves on. openSession creates the session
 * and issueKey adds keys to it; a later request brings one back through authenticate or
 * authenticateByKey. Both end in acceptKey, which raises the session's floor to that key and drops
 * the older ones. Keys issued after the floor stay good, so a client that missed an answer can go
 * on with the key it has.
 */
#include "Sessions.h"

#include "storage/Database.h"
#include "storage/ServerClock.h"

#include <QCryptographicHash>
#include <QSqlQuery>

namespace {

// A session nobody has used for this long needs a new sign-in.
constexpr qint64 idleLimitMs = 24LL * 60 * 60 * 1000;

// Has no salt, so the same key gives the same hash and can be found by a plain comparison in SQL.
QString keyHash(const QString& key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

std::optional<User> Sessions::findUser(Database& db, qint64 companyId, const QString& username)
{
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT id, username, full_name, role FROM users WHERE company_id = ? AND username = ?"), { companyId, username });
    if (!q.next())
        return std::nullopt;
    return User { q.value(0).toLongLong(), companyId, q.value(1).toString(), q.value(2).toString(), q.value(3).toString() };
}

// A missing user gives a default PasswordHash rather than an error.
PasswordHash Sessions::storedHash(Database& db, qint64 userId)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT password_salt, password_hash, password_iterations FROM users WHERE id = ?"), { userId });
    if (!q.next())
        return {};
    return { q.value(0).toByteArray(), q.value(1).toByteArray(), q.value(2).toInt() };
}

namespace {

// Accepts the key of a session of the user (any user of the company when userId is 0), moves the floor up to it.
void acceptKey(ScriptContext& ctx, const QString& key, qint64 userId)
{
    // userId is bound twice: as 0 it switches the user condition off, otherwise the session must
    // belong to that user. The company is compared in both cases.
    QSqlQuery q = ctx.db.exec(QStringLiteral("SELECT k.id, k.session_id, s.floor_key_id, s.last_used_ms, s.user_id FROM session_keys k "
                                             "JOIN sessions s ON s.id = k.session_id JOIN users u ON u.id = s.user_id "
                                             "WHERE k.key_hash = ? AND u.company_id = ? AND (? = 0 OR s.user_id = ?)"),
        { keyHash(key), ctx.company.id, userId, userId });
    if (!q.next())
        throw ScriptRefusal(Sessions::expiredMessage);
    const qint64 keyId = q.value(0).toLongLong();
    const qint64 sessionId = q.value(1).toLongLong();
    const qint64 now = ServerClock::nowMs();
    // With the floor at 40, keys 40 and 41 pass and 39 is refused. Equality has to pass so that a
    // client can repeat a request with the same key. The idle time counts from the last accepted
    // key, not from sign-in.
    if (keyId < q.value(2).toLongLong() || now - q.value(3).toLongLong() > idleLimitMs)
        throw ScriptRefusal(Sessions::expiredMessage);

    // The client holds this key now: older ones can never be accepted again.
    Transaction t(ctx.db);
    ctx.db.exec(QStringLiteral("UPDATE sessions SET floor_key_id = ?, last_used_ms = ? WHERE id = ?"), { keyId, now, sessionId });
    // Removes only keys below the accepted one; that key and any newer ones remain.
    ctx.db.exec(QStringLiteral("DELETE FROM session_keys WHERE session_id = ? AND id < ?"), { sessionId, keyId });
    t.commit();
    ctx.sessionId = sessionId;
    // Only the id is set here; both callers then replace ctx.user with the full record.
    ctx.user.id = q.value(4).toLongLong();
}

} // namespace

// The key is checked last, since accepting it changes the session: a wrong password must not move
// the floor or renew the idle time.
void Sessions::authenticate(ScriptContext& ctx)
{
    const QString key = ctx.field(QStringLiteral("authenticationKey"));
    if (key.isEmpty())
        throw ScriptRefusal(expiredMessage);
    const std::optional<User> user = findUser(ctx.db, ctx.company.id, ctx.field(QStringLiteral("username")));
    if (!user || !Passwords::verify(ctx.field(QStringLiteral("password")), storedHash(ctx.db, user->id)))
        throw ScriptRefusal(invalidCredentials);
    // Passing the user's id makes a key from someone else's session fail, even with a correct
    // password.
    acceptKey(ctx, key, user->id);
    ctx.user = *user;
}

void Sessions::authenticateByKey(ScriptContext& ctx)
{
    const QString key = ctx.field(QStringLiteral("authenticationKey"));
    if (key.isEmpty())
        throw ScriptRefusal(expiredMessage);
    acceptKey(ctx, key, 0);
    // The key has given only a user id, while findUser searches by name, so the name is fetched
    // first.
    QSqlQuery q = ctx.db.exec(QStringLiteral("SELECT username FROM users WHERE id = ?"), { ctx.user.id });
    if (!q.next())
        throw ScriptRefusal(expiredMessage);
    if (const std::optional<User> user = findUser(ctx.db, ctx.company.id, q.value(0).toString()))
        ctx.user = *user;
}

// The last use starts at the creation time, so the idle limit already runs before the first key
// comes back.
qint64 Sessions::openSession(Database& db, qint64 userId)
{
    return db.insert(QStringLiteral("INSERT INTO sessions(user_id, created_ms, last_used_ms) VALUES(?, ?, ?)"),
        { userId, ServerClock::nowMs(), ServerClock::nowMs() });
}

// 32 random bytes become 64 hex characters. acceptKey tells older from newer by row id, so ids
// must grow in the order of issue.
QString Sessions::issueKey(Database& db, qint64 sessionId)
{
    const QString key = QString::fromLatin1(Passwords::randomBytes(32).toHex());
    db.exec(QStringLiteral("INSERT INTO session_keys(session_id, key_hash, issued_ms) VALUES(?, ?, ?)"),
        { sessionId, keyHash(key), ServerClock::nowMs() });
    return key;
}
