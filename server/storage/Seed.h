#pragma once

#include <QString>

class Database;

// The demo companies, people and a few periods of records around today, written on first start.
namespace Seed {
// True when the database already held companies (nothing written).
bool ensure(Database& db, const QString& dataDir, const QString& password);
// Writes a small generated receipt picture; returns the stored file name.
[[nodiscard]] QString writeReceiptPicture(const QString& dataDir, int variant);
} // namespace Seed
