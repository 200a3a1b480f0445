/*
 * Loads assignments, timesheets and the open clock block from the database into plain structs. The
 * queries and the read functions agree by column position, so both have to change together.
 * ownAssignment and ownTimesheet check the signed-in user and refuse with a "not found" message;
 * the functions that take only a Database go by the id they are given. An absent row there is an
 * empty list or nullopt, not a refusal.
 */
#include "Records.h"

#include "storage/Database.h"

#include <QSqlQuery>

namespace {

// The order here fixes the indexes 0 to 16 in readAssignment. A new column belongs at the end, as
// index 17; inserted in the middle it would shift every later field.
const QString assignmentColumns = QStringLiteral(
    "id, employee_id, name, week_type, week_offset, hour_entry, simple_entry, block_editable, step_increment, lunch_enabled, "
    "show_expenses, mileage_enabled, mileage_amount, mileage_service, billable_enabled, nonbillable_enabled, reimbursable");

// The query must already stand on a row, so callers call next() first.
AssignmentRow readAssignment(const QSqlQuery& q)
{
    AssignmentRow a;
    a.id = q.value(0).toLongLong();
    a.employeeId = q.value(1).toLongLong();
    a.name = q.value(2).toString();
    a.weekType = q.value(3).toString();
    a.weekOffset = q.value(4).toInt();
    a.hourEntry = q.value(5).toString();
    a.simpleEntry = q.value(6).toBool();
    a.blockEditable = q.value(7).toBool();
    a.stepIncrement = q.value(8).toInt();
    a.lunchEnabled = q.value(9).toBool();
    a.showExpenses = q.value(10).toBool();
    a.mileageEnabled = q.value(11).toBool();
    a.mileageAmount = q.value(12).toString();
    a.mileageService = q.value(13).toString();
    a.billableEnabled = q.value(14).toBool();
    a.nonBillableEnabled = q.value(15).toBool();
    a.reimbursable = q.value(16).toString();
    return a;
}

// Expects id, assignment, start, end and status as columns 0 to 4. Further columns may follow, as
// in ownTimesheet.
TimesheetRow readTimesheet(const QSqlQuery& q)
{
    return { q.value(0).toLongLong(), q.value(1).toLongLong(),
        { QDate::fromString(q.value(2).toString(), Qt::ISODate), QDate::fromString(q.value(3).toString(), Qt::ISODate) },
        q.value(4).toString() };
}

} // namespace

// An unknown id and an assignment of another employee get the same refusal, so the answer does not
// reveal which ids exist.
AssignmentRow Records::ownAssignment(ScriptContext& ctx, qint64 id)
{
    QSqlQuery q = ctx.db.exec(
        QStringLiteral("SELECT %1 FROM assignments WHERE id = ? AND employee_id = ?").arg(assignmentColumns), { id, ctx.user.id });
    if (!q.next())
        throw ScriptRefusal(QStringLiteral("The assignment was not found."));
    return readAssignment(q);
}

QList<AssignmentRow> Records::assignmentsOf(Database& db, qint64 employeeId)
{
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT %1 FROM assignments WHERE employee_id = ? ORDER BY id").arg(assignmentColumns), { employeeId });
    QList<AssignmentRow> out;
    while (q.next())
        out.append(readAssignment(q));
    return out;
}

// Matches the exact end date as ISO text; a day in the middle of a period finds nothing. Callers
// therefore work out the period first.
std::optional<TimesheetRow> Records::timesheetFor(Database& db, qint64 assignmentId, const QDate& periodEnd)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT id, assignment_id, period_start, period_end, status FROM timesheets "
                                         "WHERE assignment_id = ? AND period_end = ?"),
        { assignmentId, periodEnd.toString(Qt::ISODate) });
    if (!q.next())
        return std::nullopt;
    return readTimesheet(q);
}

std::pair<TimesheetRow, AssignmentRow> Records::ownTimesheet(ScriptContext& ctx, qint64 timesheetId, bool managerToo)
{
    // The company condition keeps ids of other companies out, whatever the user's role.
    QSqlQuery q = ctx.db.exec(QStringLiteral("SELECT t.id, t.assignment_id, t.period_start, t.period_end, t.status, u.id, u.manager_id "
                                             "FROM timesheets t JOIN assignments a ON a.id = t.assignment_id "
                                             "JOIN users u ON u.id = a.employee_id WHERE t.id = ? AND u.company_id = ?"),
        { timesheetId, ctx.company.id });
    const bool found = q.next();
    // The values are read only when a row was found. The null test matters because a null
    // manager_id would convert to 0. For an employee 12 with manager 4, user 12 passes in either
    // case and user 4 only with managerToo.
    const bool allowed = found
        && (q.value(5).toLongLong() == ctx.user.id || (managerToo && !q.value(6).isNull() && q.value(6).toLongLong() == ctx.user.id));
    if (!allowed)
        throw ScriptRefusal(QStringLiteral("The timesheet was not found."));
    const TimesheetRow t = readTimesheet(q);
    // A second query is needed because the shared column list has unqualified names such as id,
    // which would be ambiguous in the join above.
    QSqlQuery a = ctx.db.exec(QStringLiteral("SELECT %1 FROM assignments WHERE id = ?").arg(assignmentColumns), { t.assignmentId });
    a.next();
    return { t, readAssignment(a) };
}

// The date may be any day of the period, not just its last one, because the period containing it
// is looked up. An unreadable date gives an empty period, so the single check below covers both
// failures.
PayPeriod Records::requestedPeriod(const ScriptContext& ctx, const AssignmentRow& a)
{
    const QDate d = PayPeriods::parseDateText(ctx.field(QStringLiteral("periodEndDate")));
    const PayPeriod p = d.isValid() ? PayPeriods::containing(d, a.weekOffset, a.weekType) : PayPeriod {};
    if (!p.isValid())
        throw ScriptRefusal(QStringLiteral("The period end date is missing or not readable."));
    return p;
}

// Blocks know only their day, so the joins climb from day to timesheet to assignment to reach the
// employee. If several blocks are open, the one with the highest id wins.
std::optional<OpenClock> Records::openClock(Database& db, qint64 employeeId)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT b.id, a.id, t.id, a.name, d.day, b.checkin_min FROM blocks b "
                                         "JOIN days d ON d.id = b.day_id JOIN timesheets t ON t.id = d.timesheet_id "
                                         "JOIN assignments a ON a.id = t.assignment_id WHERE b.open = 1 AND a.employee_id = ? "
                                         "ORDER BY b.id DESC LIMIT 1"),
        { employeeId });
    if (!q.next())
        return std::nullopt;
    // The fields are filled by position, in the order of the SELECT.
    return OpenClock { q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toString(),
        QDate::fromString(q.value(4).toString(), Qt::ISODate), q.value(5).toInt() };
}
