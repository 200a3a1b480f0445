/*
 * Serves a manager's overview: the statuses to choose from, the timesheets in one status, the
 * warnings before a decision, and the decision itself. Each script starts with the manager check.
 * The list is put together from three queries over the same set of timesheets, joined in memory by
 * timesheet id. Approving or rejecting works on a whole batch: all changes are checked first and
 * then written in one transaction. The warnings are advice only, and the update repeats just the
 * check on the status.
 */
#include "Formats.h"
#include "ManagerAccess.h"
#include "Scripts.h"
#include "TimesheetChecks.h"
#include "XmlAnswer.h"
#include "storage/Database.h"
#include "storage/ServerClock.h"
#include "storage/Timesheets.h"

#include <QHash>
#include <QSqlQuery>

namespace {

constexpr qsizetype maxReasonLength = 4000;

struct StatusInfo {
    QString status;
    QString title;
    // Only passed on to the client; listRows does not look at it and decides by the hour entry of
    // the assignment whether to fill the clock texts.
    bool clock;
};

// The order in which a manager meets them: what waits first.
const QList<StatusInfo>& statuses()
{
    // Built on the first call, so it does not depend on the order in which globals of different
    // files are initialised. getManagerTimesheetList accepts only statuses in this list, so a new
    // status has to be added here to be listed.
    static const QList<StatusInfo> list {
        { Timesheets::submitted, QStringLiteral("Submitted"), false },
        { Timesheets::inProgress, QStringLiteral("In Progress"), true },
        { Timesheets::rejected, QStringLiteral("Rejected"), false },
        { Timesheets::approved, QStringLiteral("Approved"), false },
    };
    return list;
}

// The placeholders are manager, company and status, in the order of keys in listRows. The block
// and expense queries there repeat this condition and have to be changed along with it.
const QString managedTimesheets = QStringLiteral("FROM timesheets t JOIN assignments a ON a.id = t.assignment_id "
                                                 "JOIN users u ON u.id = a.employee_id "
                                                 "WHERE u.manager_id = ? AND u.company_id = ? AND t.status = ?");

// The first six members are filled by position in listRows; the rest start at zero or empty and
// are added by the later queries.
struct ListRow {
    qint64 id = 0;
    QString name, assignment, start, end, hourEntry;
    // Minutes; they become decimal hours only when the answer is written.
    int regular = 0, overtime = 0;
    qint64 billableCents = 0;
    // Both stay empty unless the assignment uses clock entry and has a block with a time in.
    QString clockedIn {}, clockedTime {};
};

// Uses three queries however many timesheets there are, instead of several for each one.
QList<ListRow> listRows(ScriptContext& ctx, const QString& status)
{
    const QVariantList keys { ctx.user.id, ctx.company.id, status };
    QList<ListRow> rows;
    // Position in rows by timesheet id. An unknown id would give 0, the first row, so the queries
    // below must not return a timesheet that the first one left out.
    QHash<qint64, qsizetype> at;
    QSqlQuery t = ctx.db.exec(QStringLiteral("SELECT t.id, u.full_name, a.name, t.period_start, t.period_end, a.hour_entry ")
            + managedTimesheets + QStringLiteral(" ORDER BY t.period_end DESC, u.full_name, t.id"),
        keys);
    while (t.next()) {
        // The size before the append is the index the new row is about to get.
        at.insert(t.value(0).toLongLong(), rows.size());
        rows.append({ t.value(0).toLongLong(), t.value(1).toString(), t.value(2).toString(), t.value(3).toString(), t.value(4).toString(),
            t.value(5).toString() });
    }
    // One pass over every block of the listed timesheets, in time order, so the last one seen is the last clock event.
    QSqlQuery b = ctx.db.exec(QStringLiteral("SELECT t.id, b.hour_type, b.checkin_min, b.checkout_min, b.hours, b.minutes, "
                                             "b.lunch_minutes, b.open, d.day FROM blocks b JOIN days d ON d.id = b.day_id "
                                             "JOIN timesheets t ON t.id = d.timesheet_id JOIN assignments a ON a.id = t.assignment_id "
                                             "JOIN users u ON u.id = a.employee_id "
                                             "WHERE u.manager_id = ? AND u.company_id = ? AND t.status = ? "
                                             "ORDER BY d.day, b.checkin_min, b.id"),
        keys);
    while (b.next()) {
        ListRow& r = rows[at.value(b.value(0).toLongLong())];
        const int m = Formats::workedMinutes(b.value(2), b.value(3), b.value(4), b.value(5), b.value(6));
        (b.value(1).toString() == QLatin1String("0") ? r.regular : r.overtime) += m;
        // The minutes are already counted at this point; only the clock texts are skipped.
        if (r.hourEntry != QLatin1String("Clock") || b.value(2).isNull())
            continue;
        const bool open = b.value(7).toBool();
        // The format ends in a space, which separates the date from the time added below.
        const QString day = QDate::fromString(b.value(8).toString(), Qt::ISODate).toString(QStringLiteral("MM/dd/yyyy "));
        r.clockedIn = Formats::yesNo(open);
        // An open block shows when it was started, a closed one when it ended. One opened at
        // minute 485 on 2026-01-05 gives "yes" and "01/05/2026 8:05am". Each later block
        // overwrites the texts of the one before.
        r.clockedTime = day + Formats::timeOfDay(open ? b.value(2).toInt() : b.value(3).toInt());
    }
    // Timesheets without billable expenses have no group in this result and keep their initial 0.
    QSqlQuery e = ctx.db.exec(
        QStringLiteral("SELECT t.id, SUM(x.amount_cents) FROM expenses x JOIN timesheets t ON t.id = x.timesheet_id "
                       "JOIN assignments a ON a.id = t.assignment_id JOIN users u ON u.id = a.employee_id "
                       "WHERE u.manager_id = ? AND u.company_id = ? AND t.status = ? AND x.billable = 1 GROUP BY t.id"),
        keys);
    while (e.next())
        rows[at.value(e.value(0).toLongLong())].billableCents = e.value(1).toLongLong();
    return rows;
}

struct StatusChange {
    int position;
    qint64 timesheetId;
    QString status;
};

// Reads the posted batch in ascending index order. It checks only the form; whether the manager
// may touch a timesheet, and whether it is submitted, is checked in managerUpdateStatus.
QList<StatusChange> requestedChanges(ScriptContext& ctx)
{
    const QList<int> positions = ManagerAccess::indexesOf(ctx, QStringLiteral("block["), QStringLiteral("][timesheetId]"));
    if (positions.isEmpty())
        throw ScriptRefusal(QStringLiteral("No timesheet was chosen."));
    QList<StatusChange> out;
    for (int i : positions) {
        const QString status = ctx.field(QStringLiteral("block[%1][status]").arg(i));
        // Limits the posted text to these two, so a manager cannot put a timesheet back to
        // submitted or in progress through this script.
        if (status != Timesheets::approved && status != Timesheets::rejected)
            throw ScriptRefusal(QStringLiteral("A timesheet can only be approved or rejected."));
        out.append({ i, ctx.idField(QStringLiteral("block[%1][timesheetId]").arg(i)), status });
    }
    return out;
}

} // namespace

ScriptResult Scripts::getManagerTimesheetStatuses(ScriptContext& ctx)
{
    ManagerAccess::requireManager(ctx);
    XmlAnswer out;
    out.begin(QStringLiteral("statuses"));
    for (const StatusInfo& s : statuses()) {
        out.begin(QStringLiteral("status"));
        out.text(QStringLiteral("status"), s.status);
        out.text(QStringLiteral("title"), s.title);
        out.text(QStringLiteral("clock"), Formats::yesNo(s.clock));
        out.end();
    }
    out.end();
    return { out.fragment() };
}

ScriptResult Scripts::getManagerTimesheetList(ScriptContext& ctx)
{
    ManagerAccess::requireManager(ctx);
    const QString status = ctx.field(QStringLiteral("status"));
    // Without this check a misspelt status would look like a status with no timesheets.
    const bool known = std::any_of(statuses().cbegin(), statuses().cend(), [&](const StatusInfo& s) { return s.status == status; });
    if (!known)
        throw ScriptRefusal(QStringLiteral("Unknown timesheet status."));
    XmlAnswer out;
    out.begin(QStringLiteral("timesheets"));
    for (const ListRow& r : listRows(ctx, status)) {
        out.begin(QStringLiteral("timesheet"));
        out.text(QStringLiteral("timesheetId"), QString::number(r.id));
        out.text(QStringLiteral("name"), r.name);
        out.text(QStringLiteral("assignmentTitle"), r.assignment);
        out.text(QStringLiteral("startDate"), r.start);
        out.text(QStringLiteral("endDate"), r.end);
        out.text(QStringLiteral("regularHours"), Formats::decimalHours(r.regular));
        out.text(QStringLiteral("overtimeHours"), Formats::decimalHours(r.overtime));
        out.text(QStringLiteral("billableExpenses"), Formats::hundredths(r.billableCents));
        out.text(QStringLiteral("clockedIn"), r.clockedIn);
        out.text(QStringLiteral("clockedTimeFormatted"), r.clockedTime);
        out.end();
    }
    out.end();
    return { out.fragment() };
}

// Changes nothing. A wrong status and overlong days become alerts, missing days become
// notifications, and each message starts with the employee and assignment because one answer can
// cover many timesheets.
ScriptResult Scripts::showValidManagerNotifications(ScriptContext& ctx)
{
    ManagerAccess::requireManager(ctx);
    QStringList alerts;
    QStringList notifications;
    for (int i : ManagerAccess::indexesOf(ctx, QStringLiteral("timesheetIds["), QStringLiteral("]"))) {
        const auto [t, a] = ManagerAccess::managedTimesheet(ctx, ctx.idField(QStringLiteral("timesheetIds[%1]").arg(i)));
        const QString who = ctx.db.scalar(QStringLiteral("SELECT full_name FROM users WHERE id = ?"), { a.employeeId }).toString();
        const QString prefix = QStringLiteral("%1, %2: ").arg(who, a.name);
        // The remaining checks still run after this alert, so the manager sees everything about
        // the timesheet at once.
        if (t.status != Timesheets::submitted)
            alerts.append(prefix + QStringLiteral("this timesheet is %1 and cannot be approved.").arg(t.status.toLower()));
        const TimesheetChecks::Messages checks = TimesheetChecks::forTimesheet(ctx.db, t.id);
        for (const QString& m : checks.longDays)
            alerts.append(prefix + m);
        for (const QString& m : checks.missingDays)
            notifications.append(prefix + m);
    }
    XmlAnswer out;
    // Both containers are written even when they have no messages.
    for (const auto& [container, item, messages] : { std::tuple { QStringLiteral("alerts"), QStringLiteral("alert"), alerts },
             std::tuple { QStringLiteral("notifications"), QStringLiteral("notification"), notifications } }) {
        out.begin(container);
        for (const QString& m : messages) {
            out.begin(item);
            out.text(QStringLiteral("message"), m);
            out.end();
        }
        out.end();
    }
    return { out.fragment() };
}

ScriptResult Scripts::managerUpdateStatus(ScriptContext& ctx)
{
    ManagerAccess::requireManager(ctx);
    const QList<StatusChange> changes = requestedChanges(ctx);
    const QString note = ctx.field(QStringLiteral("note")).trimmed();
    // Applies to approvals too, although their note is not stored.
    if (note.size() > maxReasonLength)
        throw ScriptRefusal(QStringLiteral("The reason is too long (at most %1 characters).").arg(maxReasonLength));
    // Every timesheet is checked before any is changed, so a refusal changes nothing.
    for (const StatusChange& c : changes) {
        const auto [t, a] = ManagerAccess::managedTimesheet(ctx, c.timesheetId);
        if (t.status != Timesheets::submitted)
            throw ScriptRefusal(QStringLiteral("Only submitted timesheets can be approved or rejected; timesheet %1 is %2.")
                                    .arg(QString::number(t.id), t.status.toLower()));
    }
    // Taken once, so all timesheets and notes of the batch carry the same time.
    const qint64 now = ServerClock::nowMs();
    Transaction tx(ctx.db);
    for (const StatusChange& c : changes) {
        const bool rejecting = c.status == Timesheets::rejected;
        // An approval writes an empty status_note, which replaces the reason of an earlier
        // rejection.
        ctx.db.exec(QStringLiteral("UPDATE timesheets SET status = ?, status_note = ?, updated_ms = ? WHERE id = ?"),
            { c.status, rejecting ? note : QString(), now, c.timesheetId });
        // The reason is also kept as a note, which remains when a later decision overwrites
        // status_note. A rejection without a reason adds none.
        if (rejecting && !note.isEmpty()) {
            ctx.db.exec(QStringLiteral("INSERT INTO notes(timesheet_id, author_id, text, created_ms) VALUES(?, ?, ?, ?)"),
                { c.timesheetId, ctx.user.id, QStringLiteral("Rejected: ") + note, now });
        }
    }
    tx.commit();
    return {};
}
