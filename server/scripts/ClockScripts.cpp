/*
 * Answers the employee's clock calls: the server's time, clocking in, clocking out, and adding a
 * note to a timesheet. Clocking in stores a block marked open on today's day row, and clocking out
 * looks that block up again through Records::openClock and closes it, so the database is what
 * links the two calls. Both check the assignment and the clock's state before they write, and a
 * failed check leaves by ScriptRefusal. A shift that runs past midnight is split into one block
 * per day.
 */
#include "Formats.h"
#include "Records.h"
#include "Scripts.h"
#include "TimesheetDocument.h"
#include "XmlAnswer.h"
#include "storage/Database.h"
#include "storage/ServerClock.h"
#include "storage/Timesheets.h"

#include <QSqlQuery>

namespace {

constexpr qsizetype maxNoteLength = 4000;

ScriptResult assignmentAnswer(const QString& name)
{
    XmlAnswer out;
    out.text(QStringLiteral("assignment"), name);
    return { out.fragment() };
}

// A project id of the request: empty, or a project of one of the assignment's categories.
QVariant projectField(ScriptContext& ctx, qint64 assignmentId, const QString& field)
{
    // Empty and "0" both mean no project and give a null value, which the block stores as no
    // choice.
    const QString text = ctx.field(field).trimmed();
    if (text.isEmpty() || text == QLatin1String("0"))
        return {};
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    // The query runs only for text that parsed as a number. The join through the category ties the
    // project to this assignment, so another assignment's project counts zero and is refused.
    const bool known = ok
        && ctx.db
                .scalar(QStringLiteral("SELECT COUNT(*) FROM projects p JOIN project_categories c ON c.id = p.category_id "
                                       "WHERE p.id = ? AND c.assignment_id = ?"),
                    { id, assignmentId })
                .toLongLong()
            > 0;
    if (!known)
        throw ScriptRefusal(QStringLiteral("The chosen project is not part of this assignment."));
    return id;
}

// The plain hour type passes only as "0" or an empty field: the query takes rows with is_normal =
// 0, so the plain type's own row id is refused.
QString hourTypeField(ScriptContext& ctx, qint64 assignmentId)
{
    const QString type = ctx.field(QStringLiteral("type")).trimmed();
    if (type.isEmpty() || type == QLatin1String("0"))
        return QStringLiteral("0");
    const bool known = ctx.db
                           .scalar(QStringLiteral("SELECT COUNT(*) FROM hour_types WHERE id = ? AND assignment_id = ? AND is_normal = 0"),
                               { type.toLongLong(), assignmentId })
                           .toLongLong()
        > 0;
    if (!known)
        throw ScriptRefusal(QStringLiteral("The chosen hour type is not part of this assignment."));
    return type;
}

// Seconds are dropped: 8:05:59 gives 485.
int minuteOfDay(const QDateTime& t) { return t.time().hour() * 60 + t.time().minute(); }

} // namespace

ScriptResult Scripts::getServerTime(ScriptContext&)
{
    XmlAnswer out;
    out.text(QStringLiteral("time"), QString::number(ServerClock::nowMs()));
    return { out.fragment(), false, false };
}

ScriptResult Scripts::employeeClockIn(ScriptContext& ctx)
{
    const AssignmentRow a = Records::ownAssignment(ctx, ctx.idField(QStringLiteral("assignmentId")));
    if (a.hourEntry != QLatin1String("Clock"))
        throw ScriptRefusal(QStringLiteral("This assignment does not use the clock."));
    // The lookup goes by user, not by assignment, so an open block on another assignment also
    // stops the clock-in.
    if (const std::optional<OpenClock> open = Records::openClock(ctx.db, ctx.user.id))
        throw ScriptRefusal(QStringLiteral("You are already clocked in to assignment %1.").arg(open->assignmentName));
    // Day and minute come from one reading of the clock, in local time, so they cannot fall on
    // different sides of midnight.
    const QDateTime now = ServerClock::now().toLocalTime();
    const PayPeriod period = PayPeriods::containing(now.date(), a.weekOffset, a.weekType);
    const std::optional<TimesheetRow> t = Records::timesheetFor(ctx.db, a.id, period.end);
    if (!t || t->status != Timesheets::inProgress)
        throw ScriptRefusal(QStringLiteral("There is no timesheet in progress for today. Please create this period's timesheet first."));

    BlockValues b;
    b.checkinMin = minuteOfDay(now);
    b.hourType = hourTypeField(ctx, a.id);
    // The form counts projects from 1 and the block from 0: projectIds[1] goes to projects[0].
    for (int k = 0; k < 3; ++k)
        b.projects[k] = projectField(ctx, a.id, QStringLiteral("projectIds[%1]").arg(k + 1));
    b.open = true;
    b.latitude = ctx.field(QStringLiteral("latitude")).left(32);
    b.longitude = ctx.field(QStringLiteral("longitude")).left(32);
    Timesheets::addBlock(ctx.db, Timesheets::dayId(ctx.db, t->id, now.date()), b);
    return assignmentAnswer(a.name);
}

ScriptResult Scripts::employeeClockOut(ScriptContext& ctx)
{
    const AssignmentRow a = Records::ownAssignment(ctx, ctx.idField(QStringLiteral("assignmentId")));
    const std::optional<OpenClock> open = Records::openClock(ctx.db, ctx.user.id);
    if (!open || open->assignmentId != a.id)
        throw ScriptRefusal(QStringLiteral("You are not clocked in to this assignment."));
    const QDateTime now = ServerClock::now().toLocalTime();
    // All pieces of the shift are written together; a failure halfway must not leave the block
    // closed with the later days lost.
    Transaction tx(ctx.db);
    // Should the clock have been set back since the clock-in, qMax keeps the checkout from falling
    // before the checkin.
    if (now.date() <= open->day) {
        ctx.db.exec(QStringLiteral("UPDATE blocks SET checkout_min = ?, open = 0 WHERE id = ?"),
            { qMax(open->checkinMin, minuteOfDay(now)), open->blockId });
    } else {
        // A block stays within its day: past midnight the rest goes onto the following days.
        ctx.db.exec(QStringLiteral("UPDATE blocks SET checkout_min = ?, open = 0 WHERE id = ?"), { 24 * 60, open->blockId });
        // In at 22:00 on Monday and out at 6:15 on Wednesday gives 1320 to 1440, then 0 to 1440,
        // then 0 to 375.
        for (QDate d = open->day.addDays(1); d <= now.date(); d = d.addDays(1)) {
            const QVariant dayId = ctx.db.scalar(QStringLiteral("SELECT d.id FROM days d JOIN timesheets t ON t.id = d.timesheet_id "
                                                                "WHERE t.assignment_id = ? AND t.status = ? AND d.day = ?"),
                { a.id, Timesheets::inProgress, d.toString(Qt::ISODate) });
            // A day without a timesheet in progress gets no block; the loop goes on, as a later
            // day may have one.
            if (dayId.isNull())
                continue;
            // The first block serves as the template for hour type, projects and place. Its note
            // is not copied.
            ctx.db.exec(QStringLiteral("INSERT INTO blocks(day_id, checkin_min, checkout_min, hour_type, project1, project2, project3, "
                                       "latitude, longitude) SELECT ?, 0, ?, hour_type, project1, project2, project3, latitude, longitude "
                                       "FROM blocks WHERE id = ?"),
                { dayId, d == now.date() ? minuteOfDay(now) : 24 * 60, open->blockId });
        }
    }
    tx.commit();
    return assignmentAnswer(a.name);
}

ScriptResult Scripts::addTimesheetNote(ScriptContext& ctx)
{
    const auto [t, a] = Records::ownTimesheet(ctx, ctx.idField(QStringLiteral("timesheetId")), true);
    const QString note = ctx.field(QStringLiteral("note"));
    // Trimming is for this test only; the note is stored with its spaces as sent.
    if (note.trimmed().isEmpty())
        throw ScriptRefusal(QStringLiteral("The note is empty."));
    if (note.size() > maxNoteLength)
        throw ScriptRefusal(QStringLiteral("The note is too long (at most %1 characters).").arg(maxNoteLength));
    ctx.db.exec(QStringLiteral("INSERT INTO notes(timesheet_id, author_id, text, created_ms) VALUES(?, ?, ?, ?)"),
        { t.id, ctx.user.id, note, ServerClock::nowMs() });
    XmlAnswer out;
    TimesheetDocument::writeNotes(ctx.db, out, t.id);
    return { out.fragment() };
}
