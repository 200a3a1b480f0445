#pragma once

class Database;

// Creates the tables on first start; later starts find them in place.
namespace Schema {
// Raised whenever the tables or the seed change, so an older data file is set aside and made anew.
constexpr int Version = 2;
void create(Database& db);
// The version a data file was made with (SQLite's user_version; 0 for files from before it was kept).
[[nodiscard]] int versionOf(Database& db);
void markCurrent(Database& db);
}
