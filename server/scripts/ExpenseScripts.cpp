/*
 * Replaces the expense list of a timesheet with the one a client posts, and deletes single
 * attachments. The posted fields are first parsed into ExpenseBlock values, and a bad block is
 * refused while the database is still untouched. One transaction then deletes the expenses the
 * post left out, updates those with an id and inserts the rest. Picture files leave the disk only
 * after the commit, because removing a file cannot be rolled back. Both scripts require a
 * timesheet in progress and answer with the timesheet document written after the change.
 */
#include "MoneyText.h"
#include "Records.h"
#include "Scripts.h"
#include "TimesheetDocument.h"
#include "XmlAnswer.h"
#include "storage/Database.h"
#include "storage/Timesheets.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

struct ExpenseBlock {
    qint64 id = 0; // 0 for a new expense
    QDate day;
    QString title;
    // Hundredths, as money() returns them, so no floating point enters the sums.
    qint64 cents = 0;
    // Hundredths of a mile; stays 0 unless isMileage is set, whatever mileage the block posts.
    qint64 mileage = 0;
    bool isMileage = false;
    QString note;
    bool billable = false;
    bool reimbursable = false;
    qint64 serviceId = 0;
    // Left as a default QVariant, which counts as null, when the block names no project.
    QVariant projectId;
};

constexpr qsizetype maxTitleLength = 500;
constexpr qsizetype maxExpenseNoteLength = 2000;

// A text the storage keeps only up to a length: longer is refused, never cut.
QString limited(const QString& text, qsizetype maximum, const QString& what)
{
    if (text.size() > maximum)
        throw ScriptRefusal(QStringLiteral("%1 is too long (at most %2 characters).").arg(what).arg(maximum));
    return text;
}

// Money and miles: digits (commas only as thousands separators), at most two decimals, never negative.
qint64 money(const QString& raw, const QString& what)
{
    const QString text = raw.trimmed();
    // Text made only of separators, such as "." or ",", counts as missing and gets this message
    // instead of the "not a valid" one below.
    if (QString(text).remove(QLatin1Char('.')).remove(QLatin1Char(',')).isEmpty())
        throw ScriptRefusal(QStringLiteral("Please enter the %1 of every expense.").arg(what));
    // Tested before parsing so that "-5" is told what is wrong with it rather than being called
    // invalid.
    if (text.startsWith(QLatin1Char('-')))
        throw ScriptRefusal(QStringLiteral("The %1 of an expense cannot be negative.").arg(what));
    const std::optional<qint64> value = MoneyText::hundredths(text);
    // At most 40 characters of the input are quoted back, which keeps the message short however
    // long the field was.
    if (!value)
        throw ScriptRefusal(QStringLiteral("\"%1\" is not a valid %2: use digits with at most two decimals.").arg(XmlAnswer::clean(raw.left(40)), what));
    return *value;
}

// Anything but "yes", compared without regard to case or surrounding spaces, means no; that
// includes an empty text, "true" and "1".
bool yes(const QString& s) { return s.trimmed().compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0; }

// Accepts either the id or the name of a service. Both queries also require the assignment's id,
// so a service of another assignment is refused like one that does not exist.
qint64 serviceFor(ScriptContext& ctx, const AssignmentRow& a, const QString& text, bool isMileage)
{
    // A mileage block names the assignment's mileage service, by name as the client knows it.
    const QString wanted = isMileage && text.trimmed().isEmpty() ? a.mileageService : text.trimmed();
    // Set only if the whole text is a number: "12" is looked up as an id, "12 miles" as a name. A
    // service named with digits alone can therefore be reached only by its id.
    bool numeric = false;
    const qint64 id = wanted.toLongLong(&numeric);
    const QVariant found = numeric
        ? ctx.db.scalar(QStringLiteral("SELECT id FROM services WHERE id = ? AND assignment_id = ?"), { id, a.id })
        : ctx.db.scalar(QStringLiteral("SELECT id FROM services WHERE name = ? AND assignment_id = ?"), { wanted, a.id });
    if (!found.isValid() || found.isNull())
        throw ScriptRefusal(isMileage ? QStringLiteral("This assignment has no mileage service.") : QStringLiteral("Please choose a category for every expense."));
    return found.toLongLong();
}

// Builds the blocks in ascending index order and throws at the first bad one. A block is
// recognised by its expenseId field, which must be present even when empty for a new expense; the
// other fields alone do not make a block.
QList<ExpenseBlock> readBlocks(ScriptContext& ctx, const AssignmentRow& a, const TimesheetRow& t)
{
    // Six digits at most, so the toInt below cannot overflow.
    static const QRegularExpression name(QStringLiteral("^block\\[(\\d{1,6})\\]\\[expenseId\\]$"));
    QMap<int, QString> order; // index -> prefix, in index order
    for (auto it = ctx.form.fields().cbegin(); it != ctx.form.fields().cend(); ++it) {
        const auto m = name.match(it.key());
        // The key is the number, for sorting, while the prefix keeps the digits as posted:
        // "block[007][" has key 7 but still matches the field names of its block.
        if (m.hasMatch())
            order.insert(m.captured(1).toInt(), QStringLiteral("block[%1][").arg(m.captured(1)));
    }
    QList<ExpenseBlock> out;
    // A QMap is walked by key, so block 2 comes before block 10, and new expenses are later
    // inserted in that order.
    for (const QString& b : order) {
        // With the prefix "block[3][", f("expenseDate") reads the field "block[3][expenseDate]".
        const auto f = [&](const char* field) { return ctx.field(b + QLatin1String(field) + QLatin1Char(']')); };
        ExpenseBlock e;
        const QString idText = f("expenseId").trimmed();
        if (!idText.isEmpty()) {
            bool ok = false;
            e.id = idText.toLongLong(&ok);
            // An id that is not a number skips the query and leaves owner invalid, so it meets the
            // same refusal as an unknown id or an expense of another timesheet. The UPDATE in
            // updateExpenses filters by id alone and relies on this check.
            const QVariant owner = ok ? ctx.db.scalar(QStringLiteral("SELECT timesheet_id FROM expenses WHERE id = ?"), { e.id }) : QVariant();
            if (!owner.isValid() || owner.toLongLong() != t.id)
                throw ScriptRefusal(QStringLiteral("An expense of this list does not belong to this timesheet."));
        }
        const QString dateText = f("expenseDate").trimmed();
        // An empty text becomes an invalid QDate without being parsed, and the next check refuses
        // it.
        e.day = dateText.isEmpty() ? QDate() : PayPeriods::parseDateText(dateText);
        if (!e.day.isValid())
            throw ScriptRefusal(QStringLiteral("Please choose a date for every expense."));
        // Both the first and the last day of the period are allowed.
        if (e.day < t.period.start || e.day > t.period.end)
            throw ScriptRefusal(QStringLiteral("The date %1 is outside this pay period.").arg(e.day.toString(QStringLiteral("MM/dd/yyyy"))));
        // Must be read before the mileage and the service, which both depend on it. This flag is
        // the exact text "true", unlike the yes/no fields below.
        e.isMileage = f("isMileage").trimmed() == QLatin1String("true");
        e.title = limited(f("expenseTitle"), maxTitleLength, QStringLiteral("The title of an expense"));
        e.cents = money(f("expenseAmount"), QStringLiteral("amount"));
        // A mileage expense needs both an amount and miles; the amount is not worked out from the
        // miles.
        e.mileage = e.isMileage ? money(f("expenseMileage"), QStringLiteral("miles")) : 0;
        e.note = limited(f("expenseNote"), maxExpenseNoteLength, QStringLiteral("The note of an expense"));
        e.billable = yes(f("expenseBillable"));
        e.reimbursable = yes(f("expenseReimbursable"));
        e.serviceId = serviceFor(ctx, a, f("expenseServiceId"), e.isMileage);
        const QString project = f("expenseProjectId").trimmed();
        if (!project.isEmpty()) {
            // The join through the category ties the project to this assignment, so a project id
            // from another assignment finds nothing.
            const QVariant p = ctx.db.scalar(QStringLiteral("SELECT p.id FROM projects p JOIN project_categories c ON c.id = p.category_id "
                                                            "WHERE p.id = ? AND c.assignment_id = ?"),
                { project.toLongLong(), a.id });
            if (!p.isValid())
                throw ScriptRefusal(QStringLiteral("The project of an expense is not one of this assignment."));
            e.projectId = p;
        }
        out.append(e);
    }
    return out;
}

// The rows a and t were loaded before the change. They still hold, since the scripts here write
// only to expenses and attachments.
ScriptResult timesheetAnswer(ScriptContext& ctx, const AssignmentRow& a, const TimesheetRow& t)
{
    XmlAnswer out;
    TimesheetDocument::write(ctx.db, out, a, t);
    return { out.fragment() };
}

} // namespace

// The post is the complete list, not a set of edits. With 4, 5 and 6 stored and blocks carrying 4,
// 6 and an empty id, 5 is deleted, 4 and 6 are updated and one row is inserted. A post without
// blocks deletes every expense of the timesheet.
ScriptResult Scripts::updateExpenses(ScriptContext& ctx)
{
    const AssignmentRow a = Records::ownAssignment(ctx, ctx.idField(QStringLiteral("assignmentId")));
    const std::optional<TimesheetRow> t = Records::timesheetFor(ctx.db, a.id, Records::requestedPeriod(ctx, a).end);
    if (!t)
        throw ScriptRefusal(QStringLiteral("There is no timesheet for this pay period."));
    if (t->status != Timesheets::inProgress)
        throw ScriptRefusal(QStringLiteral("Expenses can be changed only while the timesheet is in progress."));
    // Every block is checked before anything changes.
    const QList<ExpenseBlock> blocks = readBlocks(ctx, a, *t);
    const bool dropAttachments = yes(ctx.field(QStringLiteral("deleteAttachments")));

    // The ids that survive; new expenses have id 0 and are left out.
    QList<qint64> kept;
    for (const ExpenseBlock& e : blocks) {
        if (e.id)
            kept.append(e.id);
    }
    QStringList files;
    Transaction tx(ctx.db);
    QSqlQuery existing = ctx.db.exec(QStringLiteral("SELECT id FROM expenses WHERE timesheet_id = ?"), { t->id });
    // The ids are gathered first, so no row is deleted while the query over the same table is
    // still being read.
    QList<qint64> removed;
    while (existing.next()) {
        if (!kept.contains(existing.value(0).toLongLong()))
            removed.append(existing.value(0).toLongLong());
    }
    for (qint64 id : removed) {
        if (dropAttachments) {
            // The file names have to be read before the rows holding them are deleted; the files
            // themselves wait for the commit.
            QSqlQuery q = ctx.db.exec(QStringLiteral("SELECT file_name FROM attachments WHERE expense_id = ?"), { id });
            while (q.next())
                files.append(q.value(0).toString());
            ctx.db.exec(QStringLiteral("DELETE FROM attachments WHERE expense_id = ?"), { id });
        }
        ctx.db.exec(QStringLiteral("DELETE FROM expenses WHERE id = ?"), { id });
    }
    for (const ExpenseBlock& e : blocks) {
        // The order must match the first ten placeholders of both statements below. The eleventh
        // is the expense id for the UPDATE and the timesheet id for the INSERT.
        const QVariantList values { e.day.toString(Qt::ISODate), e.title, e.cents, e.mileage, e.isMileage, e.note, e.billable, e.reimbursable,
            e.serviceId, e.projectId };
        if (e.id) {
            ctx.db.exec(QStringLiteral("UPDATE expenses SET day = ?, title = ?, amount_cents = ?, mileage_hundredths = ?, is_mileage = ?, "
                                       "note = ?, billable = ?, reimbursable = ?, service_id = ?, project_id = ? WHERE id = ?"),
                values + QVariantList { e.id });
        } else {
            (void)ctx.db.insert(QStringLiteral("INSERT INTO expenses(day, title, amount_cents, mileage_hundredths, is_mileage, note, billable, "
                                               "reimbursable, service_id, project_id, timesheet_id) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                values + QVariantList { t->id });
        }
    }
    tx.commit();
    // Pictures go only once their rows are gone for good.
    for (const QString& f : files)
        QFile::remove(ctx.dataDir + QStringLiteral("/attachments/") + f);
    return timesheetAnswer(ctx, a, *t);
}

// The attachment row is read first because it names the timesheet, through which ownership and
// status are checked before anything is deleted.
ScriptResult Scripts::deleteAttachment(ScriptContext& ctx)
{
    const qint64 id = ctx.idField(QStringLiteral("expenseAttachmentId"));
    QSqlQuery q = ctx.db.exec(QStringLiteral("SELECT timesheet_id, file_name FROM attachments WHERE id = ?"), { id });
    if (!q.next())
        throw ScriptRefusal(QStringLiteral("This attachment no longer exists."));
    const qint64 timesheetId = q.value(0).toLongLong();
    const QString file = q.value(1).toString();
    const auto [t, a] = Records::ownTimesheet(ctx, timesheetId);
    if (t.status != Timesheets::inProgress)
        throw ScriptRefusal(QStringLiteral("Attachments can be deleted only while the timesheet is in progress."));
    Transaction tx(ctx.db);
    ctx.db.exec(QStringLiteral("DELETE FROM attachments WHERE id = ?"), { id });
    tx.commit();
    // Comes after the commit, so a failed deletion of the row leaves the picture in place. The
    // result is ignored: a file that is already gone does not fail the request.
    QFile::remove(ctx.dataDir + QStringLiteral("/attachments/") + file);
    return timesheetAnswer(ctx, a, t);
}
