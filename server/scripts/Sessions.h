#pragma once

#include "ScriptContext.h"
#include "storage/Passwords.h"

#include <optional>

// Users, credentials and the rotating session keys.
namespace Sessions {
inline const QString expiredMessage = QStringLiteral("Your session has expired. Please sign in again.");
inline const QString invalidCredentials = QStringLiteral("Invalid username or password.");

[[nodiscard]] std::optional<User> findUser(Database& db, qint64 companyId, const QString& username);
[[nodiscard]] PasswordHash storedHash(Database& db, qint64 userId);

// Checks key, user name and password; fills ctx.user and ctx.sessionId or refuses.
// A key is good when it is the newest one the client has sent back or was issued after it.
void authenticate(ScriptContext& ctx);
// The same for a request that carries the key alone (no user name, no password): the key names the user.
void authenticateByKey(ScriptContext& ctx);
[[nodiscard]] qint64 openSession(Database& db, qint64 userId);
// A fresh key for the session; only its hash is stored.
[[nodiscard]] QString issueKey(Database& db, qint64 sessionId);
} // namespace Sessions
