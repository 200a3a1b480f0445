#pragma once

class Database;

// Creates the tables on first start; later starts find them in place.
namespace Schema {
void create(Database& db);
}
