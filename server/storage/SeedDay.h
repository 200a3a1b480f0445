#pragma once

#include "Passwords.h"

#include <QDate>

class Database;

// The demo employee whose assignments reach the day editor's other forms: typed In/Out blocks,
// "Basic" regular, overtime and double-time hours, and one simple hours block a day.
namespace SeedDay {
void run(Database& db, qint64 companyId, qint64 managerId, const PasswordHash& hash, qint64 nowMs, const QDate& today);
}
