/*
 * Adds one hotel expense to the in-progress timesheet of jordan's first assignment with expenses,
 * finding each row by query because no ids are passed in. If any lookup comes back empty, it
 * returns without writing.
 */
#include "SeedExpenses.h"

#include "Database.h"
#include "Timesheets.h"

void SeedExpenses::add(Database& db)
{
    const QVariant assignment = db.scalar(QStringLiteral("SELECT a.id FROM assignments a JOIN users u ON u.id = a.employee_id "
                                                         "WHERE u.username = 'jordan' AND a.show_expenses = 1 ORDER BY a.id LIMIT 1"));
    if (!assignment.isValid())
        return;
    const QVariant timesheet = db.scalar(QStringLiteral("SELECT id FROM timesheets WHERE assignment_id = ? AND status = ? ORDER BY id LIMIT 1"),
        { assignment, Timesheets::inProgress });
    // MIN yields one row even when there are no expenses, holding NULL, hence the isNull test
    // below. ISO dates sort as text, so the smallest is the earliest day.
    const QVariant day = db.scalar(QStringLiteral("SELECT MIN(day) FROM expenses WHERE timesheet_id = ?"), { timesheet });
    const QVariant lodging = db.scalar(QStringLiteral("SELECT id FROM services WHERE assignment_id = ? AND name = 'Lodging'"), { assignment });
    // Past this point the expense is inserted with 123450 cents, that is 1,234.50, as billable but
    // not reimbursable and without a project.
    if (!timesheet.isValid() || day.isNull() || !lodging.isValid())
        return;
    (void)db.insert(QStringLiteral("INSERT INTO expenses(timesheet_id, day, title, amount_cents, mileage_hundredths, is_mileage, "
                                   "billable, reimbursable, service_id, project_id) VALUES(?, ?, ?, ?, 0, 0, 1, 0, ?, NULL)"),
        { timesheet, day, QStringLiteral("Hotel, client visit"), 123450, lodging });
}
