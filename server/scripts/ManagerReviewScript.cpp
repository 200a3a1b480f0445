/*
 * Answers a manager's request for one timesheet with its status, assignment, days, totals,
 * expenses, attachments and notes. Access is checked first, through managedTimesheet. The names of
 * hour types and project categories are then loaded once into Lookups, and writeDays uses them
 * while it writes the days. It also adds up the minutes on the way, which is why the totals follow
 * the blocks in the answer.
 */
#include "AssignmentParts.h"
#include "Formats.h"
#include "ManagerAccess.h"
#include "Scripts.h"
#include "TimesheetDocument.h"
#include "XmlAnswer.h"
#include "storage/Database.h"
#include "storage/Timesheets.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// One row of blocks. The numbers stay QVariants because null and 0 differ: a checkin of 0 is
// midnight, a null one means the block has no time in. The members are filled by position in
// writeDays, so their order matters.
struct ReviewBlock {
    QVariant checkin, checkout, hours, minutes, lunch;
    QString hourType, note;
    // Always the three project columns, with null for an unused one.
    QVariantList projects;
    bool open = false;
};

// Names needed by every block of the timesheet, fetched up front so that no block costs a query of
// its own.
struct Lookups {
    QHash<QString, QString> hourTypeNames; // by the id blocks carry
    QHash<qint64, QString> categoryOfProject;
};

Lookups lookups(Database& db, qint64 assignmentId)
{
    Lookups l;
    // The normal hour type is stored under "0" instead of its row id, since that is what blocks
    // carry for normal hours. A normal type with id 7 and another with id 8 give the keys "0" and
    // "8".
    QSqlQuery h = db.exec(QStringLiteral("SELECT id, name, is_normal FROM hour_types WHERE assignment_id = ?"), { assignmentId });
    while (h.next())
        l.hourTypeNames.insert(h.value(2).toBool() ? QStringLiteral("0") : h.value(0).toString(), h.value(1).toString());
    // Guarantees an entry for "0", on which writeBlockAttributes falls back for an hour type it
    // cannot find.
    if (!l.hourTypeNames.contains(QStringLiteral("0")))
        l.hourTypeNames.insert(QStringLiteral("0"), QStringLiteral("Regular"));
    QSqlQuery p = db.exec(QStringLiteral("SELECT p.id, c.name FROM projects p JOIN project_categories c ON c.id = p.category_id "
                                         "WHERE c.assignment_id = ?"),
        { assignmentId });
    while (p.next())
        l.categoryOfProject.insert(p.value(0).toLongLong(), p.value(1).toString());
    return l;
}

// The block attributes of the review: times as the day screen shows them, projects as "Category===id" joined by "%%%".
void writeBlockAttributes(XmlAnswer& out, const ReviewBlock& b, const Lookups& l)
{
    const int worked = Formats::workedMinutes(b.checkin, b.checkout, b.hours, b.minutes, b.lunch);
    const int lunch = b.lunch.isNull() ? 0 : b.lunch.toInt();
    QStringList projects;
    for (const QVariant& p : b.projects) {
        // Unused project columns are skipped, so a block with only project 17 in category "Travel"
        // gives "Travel===17" without separators.
        if (!p.isNull())
            projects.append(l.categoryOfProject.value(p.toLongLong()) + QStringLiteral("===") + QString::number(p.toLongLong()));
    }
    out.attribute(QStringLiteral("note"), b.note);
    out.attribute(QStringLiteral("type"), l.hourTypeNames.value(b.hourType, l.hourTypeNames.value(QStringLiteral("0"))));
    out.attribute(QStringLiteral("checkin"), b.checkin.isNull() ? QString() : Formats::timeOfDay(b.checkin.toInt()));
    out.attribute(QStringLiteral("checkout"), b.checkout.isNull() ? QString() : Formats::timeOfDay(b.checkout.toInt()));
    out.attribute(QStringLiteral("time"), Formats::decimalHours(worked));
    out.attribute(QStringLiteral("lunchTime"), lunch > 0 ? QStringLiteral("%1 min").arg(lunch) : QString());
    // The time from in to out, before lunch is taken off: 540 to 1020 with 30 of lunch gives
    // "7.50" for time and "8.00" here. It stays empty while the block is open.
    out.attribute(QStringLiteral("totalHoursWithLunch"), b.open ? QString() : Formats::decimalHours(worked + lunch));
    out.attribute(QStringLiteral("projectData"), projects.join(QStringLiteral("%%%")));
}

// Minutes, not hours. Hour type "0" counts as regular and every other type as overtime.
struct Totals {
    int regular = 0;
    int overtime = 0;
};

// Reads all rows into days before writing, because the shape of a day element depends on how many
// blocks the day has.
Totals writeDays(Database& db, XmlAnswer& out, qint64 timesheetId, const Lookups& l)
{
    Totals totals;
    // The LEFT JOIN keeps days without blocks in the answer. Ordering by day first brings the rows
    // of a day together, as the grouping below needs.
    QSqlQuery q = db.exec(QStringLiteral("SELECT d.id, d.day, b.id, b.checkin_min, b.checkout_min, b.hours, b.minutes, b.lunch_minutes, "
                                         "b.hour_type, b.note, b.open, b.project1, b.project2, b.project3 FROM days d "
                                         "LEFT JOIN blocks b ON b.day_id = d.id WHERE d.timesheet_id = ? ORDER BY d.day, b.checkin_min, b.id"),
        { timesheetId });
    struct Day {
        QString date;
        QList<ReviewBlock> blocks;
    };
    QList<Day> days;
    // Differs from any real row id, so the first row opens a day.
    qint64 lastDay = -1;
    while (q.next()) {
        if (q.value(0).toLongLong() != lastDay) {
            lastDay = q.value(0).toLongLong();
            days.append({ q.value(1).toString(), {} });
        }
        // A null block id comes from the LEFT JOIN and marks a day without blocks; the day stays,
        // with an empty list.
        if (q.value(2).isNull())
            continue;
        // Follows the member order of ReviewBlock, not the column order: the projects, columns 11
        // to 13, go before open, column 10.
        days.last().blocks.append({ q.value(3), q.value(4), q.value(5), q.value(6), q.value(7), q.value(8).toString(), q.value(9).toString(),
            { q.value(11), q.value(12), q.value(13) }, q.value(10).toBool() });
    }
    out.begin(QStringLiteral("blocks"));
    for (const Day& d : days) {
        // Whole minutes are summed and rounded only when written: three blocks of 20 minutes give
        // "1.00", where adding the rounded "0.33" would give 0.99.
        int minutes = 0;
        for (const ReviewBlock& b : d.blocks) {
            const int m = Formats::workedMinutes(b.checkin, b.checkout, b.hours, b.minutes, b.lunch);
            minutes += m;
            (b.hourType == QLatin1String("0") ? totals.regular : totals.overtime) += m;
        }
        out.begin(QStringLiteral("day"));
        out.attribute(QStringLiteral("date"), d.date);
        // A day of one block carries that block itself, as the protocol allows.
        if (d.blocks.size() == 1) {
            writeBlockAttributes(out, d.blocks.first(), l);
        } else {
            // A day without blocks also comes here and carries only its date and the time "0.00".
            out.attribute(QStringLiteral("time"), Formats::decimalHours(minutes));
            for (const ReviewBlock& b : d.blocks) {
                out.begin(QStringLiteral("block"));
                writeBlockAttributes(out, b, l);
                out.end();
            }
        }
        out.end();
    }
    out.end();
    return totals;
}

} // namespace

ScriptResult Scripts::getTimesheetData(ScriptContext& ctx)
{
    const auto [t, a] = ManagerAccess::managedTimesheet(ctx, ctx.idField(QStringLiteral("timesheetId")));
    const QString fullName = ctx.db.scalar(QStringLiteral("SELECT full_name FROM users WHERE id = ?"), { a.employeeId }).toString();
    XmlAnswer out;
    out.text(QStringLiteral("timesheetId"), QString::number(t.id));
    out.begin(QStringLiteral("timesheet"));
    out.text(QStringLiteral("timesheetStatusStatus"), t.status);
    // True for approved alone; a rejected timesheet gives "false" just like one in progress.
    out.text(QStringLiteral("processed"), t.status == Timesheets::approved ? QStringLiteral("true") : QStringLiteral("false"));
    out.end();

    out.begin(QStringLiteral("assignment"));
    out.text(QStringLiteral("fullname"), fullName);
    out.text(QStringLiteral("name"), a.name);
    out.text(QStringLiteral("assignmentId"), QString::number(a.id));
    out.text(QStringLiteral("assignmentHourEntry"), a.hourEntry);
    out.text(QStringLiteral("assignmentSimpleEntry"), Formats::yesNo(a.simpleEntry));
    out.text(QStringLiteral("lunchEnabled"), Formats::yesNo(a.lunchEnabled));
    AssignmentParts::writeCategories(ctx.db, out, a.id);
    AssignmentParts::writeServicesAndHourTypes(ctx.db, out, a.id);
    out.end();

    // Writes the blocks element as well as returning the sums, so moving this call moves that
    // element in the answer.
    const Totals totals = writeDays(ctx.db, out, t.id, lookups(ctx.db, a.id));
    const auto expenses = TimesheetDocument::readExpenses(ctx.db, t.id);
    // Counts all expenses, billable or not, while the manager's list shows only billable ones.
    // COALESCE turns the NULL that SUM gives for no rows into 0.
    const qint64 expenseCents
        = ctx.db.scalar(QStringLiteral("SELECT COALESCE(SUM(amount_cents), 0) FROM expenses WHERE timesheet_id = ?"), { t.id }).toLongLong();
    out.begin(QStringLiteral("totals"));
    out.text(QStringLiteral("startDate"), t.period.start.toString(Qt::ISODate));
    out.text(QStringLiteral("endDate"), t.period.end.toString(Qt::ISODate));
    out.text(QStringLiteral("totalHours"), Formats::decimalHours(totals.regular));
    out.text(QStringLiteral("totalOvertime"), Formats::decimalHours(totals.overtime));
    out.text(QStringLiteral("totalExpenses"), Formats::hundredths(expenseCents));
    out.end();

    out.begin(QStringLiteral("expenses"));
    // The expenses read above serve both this list and the attachments below.
    TimesheetDocument::writeExpenseItems(out, *expenses, QStringLiteral("expense"));
    out.end();
    TimesheetDocument::writeAttachments(out, *expenses);
    TimesheetDocument::writeNotes(ctx.db, out, t.id);
    return { out.fragment() };
}
