/*
 * Answers the requests that show, submit, unsubmit, delete and create timesheets, and the one that
 * lists notifications. The handlers first fetch the assignment or timesheet through Records, then
 * test its state and throw ScriptRefusal before anything is written. After a change the answer is
 * the timesheet document again, so the client sees the new state at once. Status moves here only
 * between in progress and submitted, and an approved timesheet can be neither submitted,
 * unsubmitted nor deleted.
 */
#include "Formats.h"
#include "Records.h"
#include "Scripts.h"
#include "TimesheetChecks.h"
#include "TimesheetDocument.h"
#include "XmlAnswer.h"
#include "storage/Database.h"
#include "storage/ServerClock.h"
#include "storage/Timesheets.h"

#include <QFile>
#include <QSqlQuery>

namespace {

ScriptResult document(Database& db, const AssignmentRow& a, const std::optional<TimesheetRow>& t)
{
    XmlAnswer out;
    TimesheetDocument::write(db, out, a, t);
    return { out.fragment() };
}

// Makes no check of the old status; submit and unsubmit do that first. They must also update their
// own copy of the row, since only the database changes here.
void setStatus(Database& db, qint64 timesheetId, const QString& status)
{
    db.exec(QStringLiteral("UPDATE timesheets SET status = ?, updated_ms = ? WHERE id = ?"), { status, ServerClock::nowMs(), timesheetId });
}

// Takes the row by value so that its status can be changed after the update and the document built
// without reading the timesheet again.
ScriptResult submit(ScriptContext& ctx, TimesheetRow t, const AssignmentRow& a)
{
    if (t.status != Timesheets::inProgress)
        throw ScriptRefusal(QStringLiteral("Only a timesheet in progress can be submitted."));
    // Only a clock running on this very timesheet stops the submit; one that is open on another
    // timesheet does not.
    const std::optional<OpenClock> open = Records::openClock(ctx.db, ctx.user.id);
    if (open && open->timesheetId == t.id)
        throw ScriptRefusal(QStringLiteral("You are clocked in on this timesheet. Please clock out before submitting."));
    setStatus(ctx.db, t.id, Timesheets::submitted);
    t.status = Timesheets::submitted;
    return document(ctx.db, a, t);
}

// The two refusals name their own reason. A timesheet in any other status goes back to in
// progress.
ScriptResult unsubmit(ScriptContext& ctx, TimesheetRow t, const AssignmentRow& a)
{
    if (t.status == Timesheets::approved)
        throw ScriptRefusal(QStringLiteral("An approved timesheet cannot be unsubmitted."));
    if (t.status == Timesheets::inProgress)
        throw ScriptRefusal(QStringLiteral("This timesheet has not been submitted."));
    setStatus(ctx.db, t.id, Timesheets::inProgress);
    t.status = Timesheets::inProgress;
    return document(ctx.db, a, t);
}

ScriptResult remove(ScriptContext& ctx, const TimesheetRow& t, const AssignmentRow& a)
{
    if (t.status != Timesheets::inProgress)
        throw ScriptRefusal(QStringLiteral("Only a timesheet in progress can be deleted."));
    // The names are collected before the delete, while the attachment rows can still be found by
    // their timesheet.
    QStringList files;
    QSqlQuery q = ctx.db.exec(QStringLiteral("SELECT file_name FROM attachments WHERE timesheet_id = ?"), { t.id });
    while (q.next())
        files.append(q.value(0).toString());
    // If the delete or the commit throws, the transaction is rolled back and the loop over the
    // files is not reached, so rows that remain keep their pictures.
    Transaction tx(ctx.db);
    ctx.db.exec(QStringLiteral("DELETE FROM timesheets WHERE id = ?"), { t.id });
    tx.commit();
    // Pictures go only once their rows are gone for good.
    for (const QString& f : files)
        QFile::remove(ctx.dataDir + QStringLiteral("/attachments/") + f);
    // With no timesheet the document answers "no" and still gives the assignment's entry settings.
    return document(ctx.db, a, std::nullopt);
}

// The day of the previous period whose blocks a new day copies: the same weekday, whole weeks back.
QDate sourceDay(const QDate& day, const PayPeriod& current, const PayPeriod& previous)
{
    // Counts the weeks from the start of the current period, plus one, so the result falls in the
    // seven days before that start. With a start on the 15th, the 17th goes back 2 / 7 + 1 = 1
    // week and the 24th goes back 9 / 7 + 1 = 2 weeks, and both reach the 10th.
    const qint64 weeksBack = (current.start.daysTo(day) / 7) + 1;
    const QDate s = day.addDays(-7 * weeksBack);
    // An invalid date tells copyPrevious to leave the new day empty. This happens, for example,
    // when the previous period is shorter than a week and starts after the day found.
    return s >= previous.start && s <= previous.end ? s : QDate();
}

// Needs the new timesheet to exist already and runs inside the caller's transaction, so a failure
// on a later day also takes back the days copied before it.
void copyPrevious(Database& db, qint64 newId, const PayPeriod& current, const TimesheetRow& previous)
{
    for (const QDate& day : current.days()) {
        const QDate from = sourceDay(day, current, previous.period);
        if (!from.isValid())
            continue;
        // Copies all closed blocks of the source day in one statement, and inserts nothing if
        // there are none. The first parameter is the new day's id, which replaces the old day_id
        // in every copied row. Open blocks are left out, as they have no finished time to repeat.
        db.exec(QStringLiteral("INSERT INTO blocks(day_id, checkin_min, checkout_min, hours, minutes, lunch_minutes, hour_type, project1, "
                               "project2, project3, note) SELECT ?, b.checkin_min, b.checkout_min, b.hours, b.minutes, b.lunch_minutes, "
                               "b.hour_type, b.project1, b.project2, b.project3, b.note FROM blocks b JOIN days d ON d.id = b.day_id "
                               "WHERE d.timesheet_id = ? AND d.day = ? AND b.open = 0 ORDER BY b.id"),
            { Timesheets::dayId(db, newId, day), previous.id, from.toString(Qt::ISODate) });
    }
}

} // namespace

// GetTimeSheet finds its timesheet by assignment and period, while the other actions name a
// timesheet id, so it is handled first.
ScriptResult Scripts::timesheetData(ScriptContext& ctx)
{
    const QString action = ctx.field(QStringLiteral("action"));
    if (action == QLatin1String("GetTimeSheet")) {
        const AssignmentRow a = Records::ownAssignment(ctx, ctx.idField(QStringLiteral("assignmentId")));
        return document(ctx.db, a, Records::timesheetFor(ctx.db, a.id, Records::requestedPeriod(ctx, a).end));
    }
    // Tested before the timesheet is looked up, and it is what allows the last return to take
    // every remaining action as a delete.
    const bool known = action == QLatin1String("SubmitTimesheet") || action == QLatin1String("UnsubmitTimesheet")
        || action == QLatin1String("DeleteTimesheet");
    if (!known)
        throw ScriptRefusal(QStringLiteral("Unknown timesheet action."));
    const auto [t, a] = Records::ownTimesheet(ctx, ctx.idField(QStringLiteral("timesheetId")));
    if (action == QLatin1String("SubmitTimesheet"))
        return submit(ctx, t, a);
    if (action == QLatin1String("UnsubmitTimesheet"))
        return unsubmit(ctx, t, a);
    return remove(ctx, t, a);
}

ScriptResult Scripts::createTimesheet(ScriptContext& ctx)
{
    const AssignmentRow a = Records::ownAssignment(ctx, ctx.idField(QStringLiteral("assignmentId")));
    const PayPeriod period = Records::requestedPeriod(ctx, a);
    const QString kind = ctx.field(QStringLiteral("subaction"));
    if (kind != QLatin1String("Blank") && kind != QLatin1String("CopyPrevious"))
        throw ScriptRefusal(QStringLiteral("Unknown kind of timesheet to create."));
    if (Records::timesheetFor(ctx.db, a.id, period.end))
        throw ScriptRefusal(QStringLiteral("A timesheet already exists for this period."));
    // Stays empty for a blank timesheet, which is how the copy step below knows it has nothing to
    // do.
    std::optional<TimesheetRow> previous;
    if (kind == QLatin1String("CopyPrevious")) {
        // Looked up before anything is created, so a missing previous timesheet is refused without
        // leaving an empty new one.
        previous = Records::timesheetFor(ctx.db, a.id, PayPeriods::previous(period, a.weekOffset, a.weekType).end);
        if (!previous)
            throw ScriptRefusal(QStringLiteral("There is no timesheet for the previous period to copy."));
    }
    // Creation and copying commit together, so a failed copy leaves no half-filled timesheet
    // behind.
    Transaction tx(ctx.db);
    const qint64 id = Timesheets::create(ctx.db, a.id, period, Timesheets::inProgress, ServerClock::nowMs());
    if (previous)
        copyPrevious(ctx.db, id, period, *previous);
    tx.commit();
    return document(ctx.db, a, Records::timesheetFor(ctx.db, a.id, period.end));
}

ScriptResult Scripts::getNotifications(ScriptContext& ctx)
{
    if (ctx.field(QStringLiteral("action")) != QLatin1String("showValidNotifications"))
        throw ScriptRefusal(QStringLiteral("Unknown notifications action."));
    const AssignmentRow a = Records::ownAssignment(ctx, ctx.idField(QStringLiteral("assignmentId")));
    const std::optional<TimesheetRow> t = Records::timesheetFor(ctx.db, a.id, Records::requestedPeriod(ctx, a).end);
    if (!t)
        throw ScriptRefusal(QStringLiteral("There is no timesheet for this period."));

    const TimesheetChecks::Messages checks = TimesheetChecks::forTimesheet(ctx.db, t->id);
    const QStringList& missing = checks.missingDays;
    const QStringList& longDays = checks.longDays;
    XmlAnswer out;
    // Both containers are written even when they are empty. The entries inside have the same
    // element name, so only the container tells a missing day from an overlong one.
    for (const auto& [container, messages] :
        { std::pair { QStringLiteral("notifications"), missing }, std::pair { QStringLiteral("alert"), longDays } }) {
        out.begin(container);
        for (const QString& m : messages) {
            out.begin(QStringLiteral("notification"));
            out.text(QStringLiteral("message"), m);
            out.end();
        }
        out.end();
    }
    return { out.fragment() };
}
