#pragma once

#include "Passwords.h"

#include <QString>

class Database;

// The manager's team of the demo company, and the generated load of the benchmarks.
namespace SeedManager {
// Employees of managerId whose timesheets wait in every status, some clocked in, with notes, expenses and pictures.
void addTeam(Database& db, const QString& dataDir, const PasswordHash& hash, qint64 companyId, qint64 managerId);
// A second manager of the company, quinn, with a team of one (blake, a submitted Hours week), so that
// a manager reaching another manager's employees is refused.
void addSecondTeam(Database& db, const PasswordHash& hash, qint64 companyId);
// Gives the demo manager count submitted timesheets of generated employees, unless some were generated before.
void addBenchTimesheets(Database& db, const QString& password, int count);
} // namespace SeedManager
