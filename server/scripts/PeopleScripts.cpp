/*
 * Answers what an employee may work on and what a manager oversees, as XML built element by
 * element in one XmlAnswer. The scripts load rows through Records or direct queries and pass them
 * to small writers, which append to the same answer. Every begin needs its matching end, since a
 * missing one would nest whatever the next writer adds. Refusals are thrown before any output is
 * built. The writers in AssignmentParts are outside the anonymous namespace, so other scripts can
 * reuse them.
 */
#include "AssignmentParts.h"
#include "Formats.h"
#include "Records.h"
#include "Scripts.h"
#include "XmlAnswer.h"
#include "storage/Database.h"
#include "storage/ServerClock.h"
#include "storage/Timesheets.h"

#include <QSqlQuery>

namespace {

// The short form for lists, shared by getEmployeeAssignments and getManagerInfo; a field added
// here shows up in both answers.
void writeAssignmentEntry(XmlAnswer& out, const AssignmentRow& a)
{
    out.begin(QStringLiteral("assignment"));
    out.text(QStringLiteral("assignmentId"), QString::number(a.id));
    out.text(QStringLiteral("name"), a.name);
    out.text(QStringLiteral("assignmentWeekType"), a.weekType);
    out.text(QStringLiteral("assignmentHourEntry"), a.hourEntry);
    out.end();
}

// The full form for a single assignment. It uses the same element name as the short form, so a
// reader tells them apart by where they stand in the answer.
void writeAssignmentSettings(XmlAnswer& out, const AssignmentRow& a)
{
    out.begin(QStringLiteral("assignment"));
    out.text(QStringLiteral("assignmentId"), QString::number(a.id));
    out.text(QStringLiteral("name"), a.name);
    out.text(QStringLiteral("assignmentWeekType"), a.weekType);
    out.text(QStringLiteral("assignmentWeekOffset"), QString::number(a.weekOffset));
    out.text(QStringLiteral("assignmentHourEntry"), a.hourEntry);
    out.text(QStringLiteral("assignmentSimpleEntry"), Formats::yesNo(a.simpleEntry));
    out.text(QStringLiteral("assignmentBlockEditable"), Formats::yesNo(a.blockEditable));
    out.text(QStringLiteral("assignmentStepIncrement"), QString::number(a.stepIncrement));
    out.text(QStringLiteral("lunchEnabled"), Formats::yesNo(a.lunchEnabled));
    out.text(QStringLiteral("showExpenses"), Formats::yesNo(a.showExpenses));
    out.text(QStringLiteral("mileageEnabled"), Formats::yesNo(a.mileageEnabled));
    out.text(QStringLiteral("mileageAmount"), a.mileageAmount);
    out.text(QStringLiteral("mileageService"), a.mileageService);
    // The expense switches sit in a nested element, so the two ends below close first "expense"
    // and then "assignment".
    out.begin(QStringLiteral("expense"));
    out.text(QStringLiteral("assignmentExpenseBillableEnabled"), Formats::yesNo(a.billableEnabled));
    out.text(QStringLiteral("assignmentExpenseNonBillableEnabled"), Formats::yesNo(a.nonBillableEnabled));
    out.text(QStringLiteral("assignmentExpensesReimbursable"), a.reimbursable);
    out.end();
    out.end();
}

// Combines two lookups of different scope: the open clock is searched across all the user's
// assignments, the timesheet only for this one. With a clock open on assignment 7 and a question
// about 9, clockedIn is true and the name is that of 7, while both permission flags are false.
void writeClockState(Database& db, XmlAnswer& out, const User& user, const AssignmentRow& a)
{
    const std::optional<OpenClock> open = Records::openClock(db, user.id);
    // The period comes from the server's date and the assignment's own schedule. Its end date is
    // the key for finding the timesheet.
    const PayPeriod current = PayPeriods::containing(ServerClock::today(), a.weekOffset, a.weekType);
    const std::optional<TimesheetRow> t = Records::timesheetFor(db, a.id, current.end);
    // Clocking in needs all three: hour entry by clock, an existing timesheet for the current
    // period, and that timesheet still in progress.
    const bool canClock = a.hourEntry == QLatin1String("Clock") && t && t->status == Timesheets::inProgress;
    out.begin(QStringLiteral("clockIn"));
    out.text(QStringLiteral("clockedIn"), Formats::yesNo(open.has_value()));
    out.text(QStringLiteral("assignment"), open ? open->assignmentName : QString());
    // The trailing blank in the date pattern separates the day from the time. Without an open
    // clock the text is empty.
    out.text(QStringLiteral("time"),
        open ? open->day.toString(QStringLiteral("MM/dd/yyyy ")) + Formats::timeOfDay(open->checkinMin) : QString());
    // One open clock on any assignment blocks a second clock-in, even here.
    out.text(QStringLiteral("canClockedIn"), Formats::yesNo(canClock && !open));
    // This does not depend on canClock: an open block on this assignment can be ended whatever the
    // current period's timesheet looks like, for instance when the block was started in an earlier
    // period.
    out.text(QStringLiteral("canClockedOut"), Formats::yesNo(open && open->assignmentId == a.id));
    out.end();
}

} // namespace

namespace AssignmentParts {

// Writes a two-level tree with one project query per category, so the number of queries grows with
// the number of categories.
void writeCategories(Database& db, XmlAnswer& out, qint64 assignmentId)
{
    // The id breaks ties between equal positions and keeps the order stable from one answer to the
    // next.
    QSqlQuery c = db.exec(
        QStringLiteral("SELECT id, name FROM project_categories WHERE assignment_id = ? ORDER BY position, id"), { assignmentId });
    out.begin(QStringLiteral("categories"));
    while (c.next()) {
        out.begin(QStringLiteral("category"));
        out.text(QStringLiteral("categoryId"), c.value(0).toString());
        out.text(QStringLiteral("name"), c.value(1).toString());
        // Opened even when the category has no projects, so the end calls below match in both
        // cases.
        out.begin(QStringLiteral("projects"));
        QSqlQuery p = db.exec(QStringLiteral("SELECT id, name FROM projects WHERE category_id = ? ORDER BY id"), { c.value(0) });
        while (p.next()) {
            out.begin(QStringLiteral("project"));
            out.text(QStringLiteral("projectId"), p.value(0).toString());
            out.text(QStringLiteral("projectName"), p.value(1).toString());
            out.end();
        }
        out.end();
        out.end();
    }
    out.end();
}

// Writes two sibling lists, each opened and closed even when the assignment has no rows for it.
void writeServicesAndHourTypes(Database& db, XmlAnswer& out, qint64 assignmentId)
{
    QSqlQuery s = db.exec(QStringLiteral("SELECT id, name FROM services WHERE assignment_id = ? ORDER BY id"), { assignmentId });
    out.begin(QStringLiteral("services"));
    while (s.next()) {
        out.begin(QStringLiteral("service"));
        out.text(QStringLiteral("serviceId"), s.value(0).toString());
        out.text(QStringLiteral("serviceName"), s.value(1).toString());
        out.end();
    }
    out.end();
    // The plain hour type travels as id "0", the type of blocks that count towards a day's regular total.
    QSqlQuery h = db.exec(
        QStringLiteral("SELECT id, name, is_normal FROM hour_types WHERE assignment_id = ? ORDER BY is_normal DESC, id"), { assignmentId });
    out.begin(QStringLiteral("hourTypes"));
    while (h.next()) {
        out.begin(QStringLiteral("hourType"));
        // The real id of a normal hour type is not sent: a row with id 12 and is_normal set goes
        // out as "0", while a row with id 13 without it stays "13". Code that reads the type back
        // has to map "0" to the normal row. The sort order puts normal types first.
        out.text(QStringLiteral("id"), h.value(2).toBool() ? QStringLiteral("0") : h.value(0).toString());
        out.text(QStringLiteral("type"), h.value(1).toString());
        out.end();
    }
    out.end();
}

} // namespace AssignmentParts

// Reads no request field: the list depends only on the signed-in user. Without assignments the
// outer element is still written.
ScriptResult Scripts::getEmployeeAssignments(ScriptContext& ctx)
{
    XmlAnswer out;
    out.begin(QStringLiteral("assignments"));
    for (const AssignmentRow& a : Records::assignmentsOf(ctx.db, ctx.user.id))
        writeAssignmentEntry(out, a);
    out.end();
    return { out.fragment() };
}

// Gathers everything needed to show one assignment as sibling elements: the employee, the
// settings, the clock state, the categories, then services and hour types.
ScriptResult Scripts::getEmployeeAssignmentInfo(ScriptContext& ctx)
{
    // Two checks in one line: idField refuses a missing, non-numeric or non-positive id, and
    // ownAssignment refuses one that belongs to somebody else.
    const AssignmentRow a = Records::ownAssignment(ctx, ctx.idField(QStringLiteral("assignmentId")));
    XmlAnswer out;
    out.begin(QStringLiteral("employee"));
    out.text(QStringLiteral("userFullName"), ctx.user.fullName);
    out.text(QStringLiteral("username"), ctx.user.username);
    out.end();
    writeAssignmentSettings(out, a);
    writeClockState(ctx.db, out, ctx.user, a);
    AssignmentParts::writeCategories(ctx.db, out, a.id);
    AssignmentParts::writeServicesAndHourTypes(ctx.db, out, a.id);
    return { out.fragment() };
}

// Answers in three sibling blocks: the manager, the employees with their assignments, and the
// number of timesheets in each status.
ScriptResult Scripts::getManagerInfo(ScriptContext& ctx)
{
    // A valid key only shows who the user is, so the role has to be tested here.
    if (ctx.user.role != QLatin1String("manager"))
        throw ScriptRefusal(QStringLiteral("This account is not a manager account."));
    XmlAnswer out;
    out.begin(QStringLiteral("manager"));
    out.text(QStringLiteral("userId"), QString::number(ctx.user.id));
    out.text(QStringLiteral("username"), ctx.user.username);
    out.text(QStringLiteral("userFullName"), ctx.user.fullName);
    out.end();

    out.begin(QStringLiteral("employees"));
    QSqlQuery e
        = ctx.db.exec(QStringLiteral("SELECT id, username, full_name FROM users WHERE manager_id = ? ORDER BY full_name"), { ctx.user.id });
    while (e.next()) {
        out.begin(QStringLiteral("employee"));
        out.text(QStringLiteral("userId"), e.value(0).toString());
        out.text(QStringLiteral("username"), e.value(1).toString());
        out.text(QStringLiteral("userFullName"), e.value(2).toString());
        out.begin(QStringLiteral("assignments"));
        // Runs one more query per employee while the outer query is still being read.
        for (const AssignmentRow& a : Records::assignmentsOf(ctx.db, e.value(0).toLongLong()))
            writeAssignmentEntry(out, a);
        out.end();
        out.end();
    }
    out.end();

    out.begin(QStringLiteral("statuses"));
    // The order of this list is the order in the answer. A status without timesheets is still
    // written: two submitted sheets and nothing else give the counts 2, 0, 0, 0.
    for (const QString& s : { Timesheets::submitted, Timesheets::approved, Timesheets::rejected, Timesheets::inProgress }) {
        // A timesheet has no manager of its own, so the count goes through its assignment to the
        // employee and compares that user's manager_id.
        const qint64 n = ctx.db
                             .scalar(QStringLiteral("SELECT COUNT(*) FROM timesheets t JOIN assignments a ON a.id = t.assignment_id "
                                                    "JOIN users u ON u.id = a.employee_id WHERE u.manager_id = ? AND t.status = ?"),
                                 { ctx.user.id, s })
                             .toLongLong();
        out.begin(QStringLiteral("status"));
        out.text(QStringLiteral("status"), s);
        out.text(QStringLiteral("title"), s);
        // True for the in-progress entry alone.
        out.text(QStringLiteral("clock"), Formats::yesNo(s == Timesheets::inProgress));
        out.text(QStringLiteral("count"), QString::number(n));
        out.end();
    }
    out.end();
    return { out.fragment() };
}
