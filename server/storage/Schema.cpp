/*
 * Holds the whole database layout as a list of SQL statements, together with access to the version
 * number kept in the data file. create runs the list in order inside one transaction; versionOf
 * and markCurrent read and write SQLite's user_version, which create itself leaves alone. Each
 * statement says IF NOT EXISTS, so running create on a filled file changes nothing, but it also
 * does not alter a table whose columns have since changed here. An edit to the list therefore
 * reaches an existing file only when Version is raised and the file is made anew.
 */
#include "Schema.h"

#include "Database.h"

#include <QStringList>

namespace {

// Run from top to bottom; the index has to follow the table it covers. CASCADE removes dependents
// along the chain company, user, assignment, timesheet, day, block, while SET NULL keeps the row
// and drops the link, so an attachment outlives its expense. SQLite acts on these clauses only
// while foreign_keys is on for the connection. The CHECK lists hold the exact words that may be
// stored: a new role, week type, hour entry or status must be added there too. Amounts are whole
// numbers: 1250 in amount_cents is 12.50, and 4230 in mileage_hundredths is 42.30.
const char* const statements[] = {
    R"(CREATE TABLE IF NOT EXISTS companies(
        id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, title TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS users(
        id INTEGER PRIMARY KEY,
        company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
        username TEXT NOT NULL COLLATE NOCASE,
        full_name TEXT NOT NULL,
        email TEXT NOT NULL DEFAULT '',
        role TEXT NOT NULL CHECK(role IN ('employee', 'manager')),
        password_salt BLOB NOT NULL,
        password_hash BLOB NOT NULL,
        password_iterations INTEGER NOT NULL,
        manager_id INTEGER REFERENCES users(id) ON DELETE SET NULL,
        UNIQUE(company_id, username)))",
    R"(CREATE TABLE IF NOT EXISTS login_failures(
        id INTEGER PRIMARY KEY,
        company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
        username TEXT NOT NULL COLLATE NOCASE,
        at_ms INTEGER NOT NULL))",
    "CREATE INDEX IF NOT EXISTS login_failures_user ON login_failures(company_id, username, at_ms)",
    R"(CREATE TABLE IF NOT EXISTS sessions(
        id INTEGER PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        floor_key_id INTEGER NOT NULL DEFAULT 0,
        created_ms INTEGER NOT NULL,
        last_used_ms INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS session_keys(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
        key_hash TEXT NOT NULL UNIQUE,
        issued_ms INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS assignments(
        id INTEGER PRIMARY KEY,
        employee_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        name TEXT NOT NULL,
        week_type TEXT NOT NULL CHECK(week_type IN ('weekly', 'b1', 'b2', 'bimonthly', 'monthly')),
        week_offset INTEGER NOT NULL CHECK(week_offset BETWEEN 0 AND 6),
        hour_entry TEXT NOT NULL CHECK(hour_entry IN ('Hours', 'In/Out', 'Clock', 'Basic')),
        simple_entry INTEGER NOT NULL DEFAULT 0,
        block_editable INTEGER NOT NULL DEFAULT 1,
        step_increment INTEGER NOT NULL DEFAULT 1,
        lunch_enabled INTEGER NOT NULL DEFAULT 0,
        show_expenses INTEGER NOT NULL DEFAULT 0,
        mileage_enabled INTEGER NOT NULL DEFAULT 0,
        mileage_amount TEXT NOT NULL DEFAULT '',
        mileage_service TEXT NOT NULL DEFAULT '',
        billable_enabled INTEGER NOT NULL DEFAULT 0,
        nonbillable_enabled INTEGER NOT NULL DEFAULT 0,
        reimbursable TEXT NOT NULL DEFAULT 'No'))",
    R"(CREATE TABLE IF NOT EXISTS hour_types(
        id INTEGER PRIMARY KEY,
        assignment_id INTEGER NOT NULL REFERENCES assignments(id) ON DELETE CASCADE,
        name TEXT NOT NULL,
        is_normal INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS project_categories(
        id INTEGER PRIMARY KEY,
        assignment_id INTEGER NOT NULL REFERENCES assignments(id) ON DELETE CASCADE,
        name TEXT NOT NULL,
        position INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS projects(
        id INTEGER PRIMARY KEY,
        category_id INTEGER NOT NULL REFERENCES project_categories(id) ON DELETE CASCADE,
        name TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS services(
        id INTEGER PRIMARY KEY,
        assignment_id INTEGER NOT NULL REFERENCES assignments(id) ON DELETE CASCADE,
        name TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS timesheets(
        id INTEGER PRIMARY KEY,
        assignment_id INTEGER NOT NULL REFERENCES assignments(id) ON DELETE CASCADE,
        period_start TEXT NOT NULL,
        period_end TEXT NOT NULL,
        status TEXT NOT NULL CHECK(status IN ('In Progress', 'Submitted', 'Approved', 'Rejected')),
        status_note TEXT NOT NULL DEFAULT '',
        updated_ms INTEGER NOT NULL,
        UNIQUE(assignment_id, period_end)))",
    R"(CREATE TABLE IF NOT EXISTS days(
        id INTEGER PRIMARY KEY,
        timesheet_id INTEGER NOT NULL REFERENCES timesheets(id) ON DELETE CASCADE,
        day TEXT NOT NULL,
        UNIQUE(timesheet_id, day)))",
    R"(CREATE TABLE IF NOT EXISTS blocks(
        id INTEGER PRIMARY KEY,
        day_id INTEGER NOT NULL REFERENCES days(id) ON DELETE CASCADE,
        checkin_min INTEGER,
        checkout_min INTEGER,
        hours INTEGER,
        minutes INTEGER,
        lunch_minutes INTEGER,
        hour_type TEXT NOT NULL DEFAULT '0',
        project1 INTEGER, project2 INTEGER, project3 INTEGER,
        note TEXT NOT NULL DEFAULT '',
        open INTEGER NOT NULL DEFAULT 0,
        latitude TEXT NOT NULL DEFAULT '',
        longitude TEXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE IF NOT EXISTS notes(
        id INTEGER PRIMARY KEY,
        timesheet_id INTEGER NOT NULL REFERENCES timesheets(id) ON DELETE CASCADE,
        author_id INTEGER REFERENCES users(id) ON DELETE SET NULL,
        text TEXT NOT NULL,
        created_ms INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS expenses(
        id INTEGER PRIMARY KEY,
        timesheet_id INTEGER NOT NULL REFERENCES timesheets(id) ON DELETE CASCADE,
        day TEXT NOT NULL,
        title TEXT NOT NULL DEFAULT '',
        amount_cents INTEGER NOT NULL DEFAULT 0,
        mileage_hundredths INTEGER NOT NULL DEFAULT 0,
        is_mileage INTEGER NOT NULL DEFAULT 0,
        note TEXT NOT NULL DEFAULT '',
        billable INTEGER NOT NULL DEFAULT 0,
        reimbursable INTEGER NOT NULL DEFAULT 0,
        service_id INTEGER REFERENCES services(id) ON DELETE SET NULL,
        project_id INTEGER REFERENCES projects(id) ON DELETE SET NULL))",
    R"(CREATE TABLE IF NOT EXISTS attachments(
        id INTEGER PRIMARY KEY,
        timesheet_id INTEGER NOT NULL REFERENCES timesheets(id) ON DELETE CASCADE,
        expense_id INTEGER REFERENCES expenses(id) ON DELETE SET NULL,
        file_name TEXT NOT NULL UNIQUE,
        original_name TEXT NOT NULL,
        uploaded_ms INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS error_reports(
        id INTEGER PRIMARY KEY,
        company TEXT NOT NULL DEFAULT '',
        url TEXT NOT NULL,
        error TEXT NOT NULL,
        returneddata TEXT NOT NULL,
        at_ms INTEGER NOT NULL))",
    // The split of a "Basic" day; its one block holds the day's total.
    R"(CREATE TABLE IF NOT EXISTS basic_hours(
        day_id INTEGER PRIMARY KEY REFERENCES days(id) ON DELETE CASCADE,
        regular_min INTEGER NOT NULL DEFAULT 0,
        overtime_min INTEGER NOT NULL DEFAULT 0,
        doubletime_min INTEGER NOT NULL DEFAULT 0))",
};

} // namespace

// Can be run again on a file that already has its tables. It does not record the version, so
// markCurrent has to follow for a newly made file; until then versionOf gives 0 for it.
void Schema::create(Database& db)
{
    // SQLite lets CREATE TABLE and CREATE INDEX take part in a transaction, so the tables appear
    // together at the commit rather than one by one.
    Transaction t(db);
    // The loop takes the length from the array type, so a statement is added just by writing it
    // into the list, with no count or end marker to keep in step.
    for (const char* sql : statements)
        db.exec(QString::fromUtf8(sql));
    t.commit();
}

// SQLite starts user_version at 0, so a brand-new empty file gives 0 as well; the number alone
// does not tell it from an old file with tables.
int Schema::versionOf(Database& db) { return db.scalar(QStringLiteral("PRAGMA user_version")).toInt(); }

void Schema::markCurrent(Database& db) { db.exec(QStringLiteral("PRAGMA user_version = %1").arg(Version)); }
