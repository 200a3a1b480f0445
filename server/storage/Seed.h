#pragma once

#include <QString>
#include <QVariant>

class Database;
struct PasswordHash;

// The demo companies, people and a few periods of records around today, written on first start.
namespace Seed {
// True when the database already held companies (nothing written).
bool ensure(Database& db, const QString& dataDir, const QString& password);
// Writes a small generated receipt picture; returns the stored file name.
[[nodiscard]] QString writeReceiptPicture(const QString& dataDir, int variant);
// Inserts one account of the company with the shared seed password; its mail is username@example.com.
qint64 insertUser(Database& db, qint64 companyId, const PasswordHash& hash, const QString& username, const QString& fullName,
    const QString& role, const QVariant& managerId = {});
} // namespace Seed
