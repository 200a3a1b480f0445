#pragma once

#include <QString>

class Database;

namespace SeedExpenses {
// A large expense on the current hours timesheet, so that the thousands comma shows in the demo.
void add(Database& db);
} // namespace SeedExpenses
