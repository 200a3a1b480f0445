// The day save (typed blocks and the simple-entry form) and the "Basic" hours of a timesheet.
#include "Formats.h"
#include "Records.h"
#include "Scripts.h"
#include "Sessions.h"
#include "XmlAnswer.h"
#include "storage/Database.h"
#include "storage/Timesheets.h"

#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

constexpr qsizetype maxNoteLength = 4000;
constexpr int maxBlocks = 50;
// 1440, the end of the day as a checkout. Midnight as 0 would lie before every checkin of the same
// day.
constexpr int dayEnd = 24 * 60;

// A day together with the timesheet and assignment it belongs to, so that the save paths can check
// status and entry mode without loading them again.
struct Day {
    qint64 id = 0;
    QDate date;
    TimesheetRow timesheet;
    AssignmentRow assignment;
};

// Both save paths call this before they write. It refuses a timesheet that is not in progress, and
// a clock assignment unless its blocks are marked editable.
void requireEditable(const Day& d)
{
    if (d.timesheet.status != Timesheets::inProgress)
        throw ScriptRefusal(QStringLiteral("This timesheet is %1 and can no longer be changed.").arg(d.timesheet.status.toLower()));
    if (d.assignment.hourEntry == QLatin1String("Clock") && !d.assignment.blockEditable)
        throw ScriptRefusal(QStringLiteral("The time blocks of this assignment change only by clocking in and out."));
}

Day dayById(ScriptContext& ctx, qint64 dayId)
{
    QSqlQuery q = ctx.db.exec(QStringLiteral("SELECT timesheet_id, day FROM days WHERE id = ?"), { dayId });
    if (!q.next())
        throw ScriptRefusal(QStringLiteral("The day was not found."));
    // The client sends only a day id, so ownership is checked through the timesheet that the day
    // belongs to.
    const auto [t, a] = Records::ownTimesheet(ctx, q.value(0).toLongLong());
    return { dayId, QDate::fromString(q.value(1).toString(), Qt::ISODate), t, a };
}

// The day of an own assignment's timesheet that holds the date.
Day dayByDate(ScriptContext& ctx, const AssignmentRow& a, const QString& dateText)
{
    const QDate date = QDate::fromString(dateText.trimmed(), Qt::ISODate);
    if (!date.isValid())
        throw ScriptRefusal(QStringLiteral("The request is missing a valid date."));
    // The timesheet is found by the end of the pay period around the date, which depends on the
    // assignment's week offset and type.
    const PayPeriod period = PayPeriods::containing(date, a.weekOffset, a.weekType);
    const std::optional<TimesheetRow> t = Records::timesheetFor(ctx.db, a.id, period.end);
    if (!t)
        throw ScriptRefusal(QStringLiteral("There is no timesheet for %1.").arg(date.toString(QStringLiteral("MM/dd/yyyy"))));
    return { Timesheets::dayId(ctx.db, t->id, date), date, *t, a };
}

// "8:05am", "12:00 PM" or "17:30"; "24:00" is the end of the day. Empty gives null.
QVariant minuteOfDay(const QString& text, const QString& what)
{
    static const QRegularExpression twelve(QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{2})\\s*([ap])\\.?m\\.?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plain(QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{2})\\s*$"));
    if (text.trimmed().isEmpty())
        return {};
    if (const auto m = twelve.match(text); m.hasMatch()) {
        const int h = m.captured(1).toInt();
        const int min = m.captured(2).toInt();
        // The remainder turns hour 12 into 0 before the afternoon's 12 is added: 12:00 PM gives
        // 720, 12:15am gives 15 and 8:05am gives 485.
        if (h >= 1 && h <= 12 && min < 60)
            return (h % 12 + (m.captured(3).toLower() == QLatin1String("p") ? 12 : 0)) * 60 + min;
        // An hour of 0 is accepted with "am" only, so 0:15am gives 15 while 0:15pm drops through
        // to the refusal, as 13:00pm does.
        if (h == 0 && min < 60 && m.captured(3).toLower() == QLatin1String("a"))
            return min;
    } else if (const auto p = plain.match(text); p.hasMatch()) {
        const int h = p.captured(1).toInt();
        const int min = p.captured(2).toInt();
        // 24:00 gives 1440, but 24:01 is refused.
        if ((h < 24 && min < 60) || (h == 24 && min == 0))
            return h * 60 + min;
    }
    throw ScriptRefusal(QStringLiteral("The %1 \"%2\" is not a time of day.").arg(what, XmlAnswer::clean(text.left(20))));
}

// Checkin and checkout of a block: a checkout at midnight ends the day; none may end before it starts.
std::pair<QVariant, QVariant> timeRange(const QString& in, const QString& out)
{
    const QVariant checkin = minuteOfDay(in, QStringLiteral("time in"));
    QVariant checkout = minuteOfDay(out, QStringLiteral("time out"));
    // The reverse is allowed: a time in without a time out is a block still waiting for its end.
    if (checkin.isNull() && !checkout.isNull())
        throw ScriptRefusal(QStringLiteral("A time block has a time out but no time in."));
    // This must come before the comparison below: 22:00 to 12:00am becomes 1320 to 1440 instead of
    // being refused as 1320 to 0.
    if (!checkout.isNull() && checkout.toInt() == 0)
        checkout = dayEnd;
    if (!checkin.isNull() && !checkout.isNull() && checkout.toInt() < checkin.toInt())
        throw ScriptRefusal(
            QStringLiteral("The time out %1 is before the time in %2.").arg(XmlAnswer::clean(out.left(20)), XmlAnswer::clean(in.left(20))));
    return { checkin, checkout };
}

// An empty field counts as 0. Negative numbers pass here, so each caller checks its own range.
int wholeNumber(const QString& text, const QString& what)
{
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw ScriptRefusal(QStringLiteral("The %1 \"%2\" is not a whole number.").arg(what, XmlAnswer::clean(text.left(20))));
    return v;
}

// Hours and minutes of a worked time: 0 to 24 hours in all.
std::pair<int, int> duration(const QString& hoursText, const QString& minutesText)
{
    const int h = wholeNumber(hoursText, QStringLiteral("hours"));
    const int m = wholeNumber(minutesText, QStringLiteral("minutes"));
    // The sum needs its own check: 24 hours and 30 minutes pass the separate limits but make 1470
    // minutes, more than a day.
    if (h < 0 || h > 24 || m < 0 || m > 59 || h * 60 + m > dayEnd)
        throw ScriptRefusal(QStringLiteral("Hours must be between 0 and 24."));
    return { h, m };
}

// Checks the hour type against the assignment and gives the text to store. Empty and "0" mean the
// plain type without a query.
QString hourType(ScriptContext& ctx, const AssignmentRow& a, const QString& text)
{
    const QString type = text.trimmed();
    if (type.isEmpty() || type == QLatin1String("0"))
        return QStringLiteral("0");
    bool ok = false;
    const qint64 id = type.toLongLong(&ok);
    // The COUNT query binds the type to this assignment, which is why the is_normal lookup after
    // it can go by id alone.
    if (!ok || ctx.db.scalar(QStringLiteral("SELECT COUNT(*) FROM hour_types WHERE id = ? AND assignment_id = ?"), { id, a.id }).toLongLong() == 0)
        throw ScriptRefusal(QStringLiteral("The chosen hour type is not part of this assignment."));
    // The plain hour type is stored as "0", as the client sends it.
    const bool normal = ctx.db.scalar(QStringLiteral("SELECT is_normal FROM hour_types WHERE id = ?"), { id }).toBool();
    return normal ? QStringLiteral("0") : type;
}

// Gives null for no project, and otherwise an id proven to belong to one of the assignment's
// categories.
QVariant project(ScriptContext& ctx, const AssignmentRow& a, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return {};
    bool ok = false;
    const qint64 id = t.toLongLong(&ok);
    if (!ok
        || ctx.db.scalar(QStringLiteral("SELECT COUNT(*) FROM projects p JOIN project_categories c ON c.id = p.category_id "
                                        "WHERE p.id = ? AND c.assignment_id = ?"),
                { id, a.id })
                .toLongLong()
            == 0)
        throw ScriptRefusal(QStringLiteral("The chosen project is not part of this assignment."));
    return id;
}

// One block as the form wants it, before it is merged with what the database holds. replaceDay
// uses the id to find the details that the form does not carry.
struct SavedBlock {
    QVariant id; // null for a new block
    BlockValues values;
    // Typed saves carry no lunch: an existing block keeps its own.
    bool keepLunch = false;
};

// block[i][name] and block[i][projectIds][k] fields, by block index in order.
QMap<int, QHash<QString, QString>> blockFields(const FormData& form)
{
    // The index has one to three digits and the last bracket is a single digit. Fields that do not
    // match, such as timesheetdetailId, are skipped.
    static const QRegularExpression name(QStringLiteral("^block\\[(\\d{1,3})\\]\\[(\\w+)\\](?:\\[(\\d)\\])?$"));
    QMap<int, QHash<QString, QString>> out;
    for (auto it = form.fields().cbegin(); it != form.fields().cend(); ++it) {
        const auto m = name.match(it.key());
        if (!m.hasMatch())
            continue;
        // The project number is folded into the key: block[0][projectIds][2] is filed under index
        // 0 as "projectIds:2", the form in which saveTypedDay asks for it.
        const QString key = m.captured(3).isEmpty() ? m.captured(2) : m.captured(2) + QLatin1Char(':') + m.captured(3);
        out[m.captured(1).toInt()].insert(key, it.value());
    }
    // The limit counts distinct indexes, not the highest one, so gaps in the numbering do no harm.
    if (out.size() > maxBlocks)
        throw ScriptRefusal(QStringLiteral("A day holds at most %1 time blocks.").arg(maxBlocks));
    return out;
}

QString note(const QString& text)
{
    if (text.size() > maxNoteLength)
        throw ScriptRefusal(QStringLiteral("The note is too long (at most %1 characters).").arg(maxNoteLength));
    return text;
}

// The whole day becomes these blocks; an existing block keeps its id and clock details. The caller holds the transaction.
void replaceDay(Database& db, qint64 dayId, const QList<SavedBlock>& blocks)
{
    // Open flag, latitude, longitude and lunch by block id. They must be read before the DELETE
    // below, which removes the only copy.
    QHash<qint64, std::tuple<bool, QString, QString, QVariant>> kept;
    QSqlQuery q = db.exec(QStringLiteral("SELECT id, open, latitude, longitude, lunch_minutes FROM blocks WHERE day_id = ?"), { dayId });
    while (q.next())
        kept.insert(q.value(0).toLongLong(), { q.value(1).toBool(), q.value(2).toString(), q.value(3).toString(), q.value(4) });
    // Blocks missing from the list are gone for good after this; an empty list clears the day.
    db.exec(QStringLiteral("DELETE FROM blocks WHERE day_id = ?"), { dayId });
    for (const SavedBlock& s : blocks) {
        BlockValues b = s.values;
        if (!s.id.isNull()) {
            const auto [open, lat, lon, lunch] = kept.value(s.id.toLongLong());
            // A block still running stays open only while it has no checkout. Entering a checkout
            // by hand therefore clocks the employee out.
            b.open = open && b.checkoutMin.isNull();
            b.latitude = lat;
            b.longitude = lon;
            if (s.keepLunch)
                b.lunchMinutes = lunch;
        }
        // The insert hands out an id of its own, so a known block is then renamed to its former id
        // and the client's reference to it stays valid.
        const qint64 id = Timesheets::addBlock(db, dayId, b);
        if (!s.id.isNull())
            db.exec(QStringLiteral("UPDATE blocks SET id = ? WHERE id = ?"), { s.id, id });
    }
}

// For callers with nothing else to write. saveBasicDay opens its own transaction instead, because
// it must also store basic_hours.
void saveDay(Database& db, qint64 dayId, const QList<SavedBlock>& blocks)
{
    Transaction t(db);
    replaceDay(db, dayId, blocks);
    t.commit();
}

// Saves the day as the form shows it. Every block is checked and collected first and the database
// is changed only at the end, so one refused block leaves the day untouched. A stored block that
// the form omits is deleted.
ScriptResult saveTypedDay(ScriptContext& ctx)
{
    const Day d = dayById(ctx, ctx.idField(QStringLiteral("timesheetdetailId")));
    requireEditable(d);
    const bool hours = d.assignment.hourEntry == QLatin1String("Hours");
    // The ids this form may still claim. Block ids come from the client, so each one must be found
    // here before it is reused.
    QSet<qint64> ownIds;
    QSqlQuery q = ctx.db.exec(QStringLiteral("SELECT id FROM blocks WHERE day_id = ?"), { d.id });
    while (q.next())
        ownIds.insert(q.value(0).toLongLong());

    QList<SavedBlock> blocks;
    for (const QHash<QString, QString>& f : blockFields(ctx.form)) {
        SavedBlock s;
        s.keepLunch = true;
        const QString idText = f.value(QStringLiteral("employeecheckinId")).trimmed();
        if (!idText.isEmpty()) {
            bool ok = false;
            const qint64 id = idText.toLongLong(&ok);
            if (!ok || !ownIds.contains(id))
                throw ScriptRefusal(QStringLiteral("A time block of another day or timesheet cannot be saved here."));
            // A second block with the same id then fails the check above, and two rows never
            // compete for one id.
            ownIds.remove(id); // each block once
            s.id = id;
        }
        // The entry mode decides which fields are read: a length of time for "Hours", otherwise
        // times of day. The other pair stays unset.
        if (hours) {
            const auto [h, m] = duration(f.value(QStringLiteral("employeecheckinHours")), f.value(QStringLiteral("employeecheckinMinutes")));
            s.values.hours = h;
            s.values.minutes = m;
        } else {
            std::tie(s.values.checkinMin, s.values.checkoutMin)
                = timeRange(f.value(QStringLiteral("employeecheckinInDatetime")), f.value(QStringLiteral("employeecheckinOutDatetime")));
            if (s.values.checkinMin.isNull())
                throw ScriptRefusal(QStringLiteral("Every time block needs a time in."));
        }
        s.values.hourType = hourType(ctx, d.assignment, f.value(QStringLiteral("employeecheckinType")));
        for (int k = 0; k < 3; ++k)
            s.values.projects[k] = project(ctx, d.assignment, f.value(QStringLiteral("projectIds:%1").arg(k + 1)));
        s.values.note = note(f.value(QStringLiteral("employeecheckinNote")));
        blocks.append(s);
    }
    saveDay(ctx.db, d.id, blocks);
    return {};
}

// regular, overtime and doubletime as "h.m" with plain integers.
int basicMinutes(const QString& text, const QString& what)
{
    // The part after the dot is minutes, not a fraction: "7.30" gives 450, "7.5" gives 425 and "8"
    // gives 480.
    const QString t = text.trimmed();
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    try {
        const auto [h, m] = duration(dot < 0 ? t : t.left(dot), dot < 0 ? QString() : t.mid(dot + 1));
        return h * 60 + m;
    } catch (const ScriptRefusal&) {
        // The inner message cannot tell which of the three fields was wrong, so it is replaced by
        // one that names it.
        throw ScriptRefusal(QStringLiteral("The %1 hours must be between 0 and 24.").arg(what));
    }
}

// Stores the three kinds of hours in basic_hours and their sum as a single block, so that code
// reading blocks sees the same total.
ScriptResult saveBasicDay(ScriptContext& ctx)
{
    const auto [t, a] = Records::ownTimesheet(ctx, ctx.idField(QStringLiteral("timesheetId")));
    if (a.id != ctx.idField(QStringLiteral("assignmentId")))
        throw ScriptRefusal(QStringLiteral("The timesheet does not belong to this assignment."));
    Day d = dayByDate(ctx, a, ctx.field(QStringLiteral("date")));
    // A date in another pay period leads to another timesheet of the same assignment, so ownership
    // alone does not prove that the day fits the timesheet named.
    if (d.timesheet.id != t.id)
        throw ScriptRefusal(QStringLiteral("The day is not part of this timesheet."));
    requireEditable(d);
    const int regular = basicMinutes(ctx.field(QStringLiteral("regular")), QStringLiteral("regular"));
    const int overtime = basicMinutes(ctx.field(QStringLiteral("overtime")), QStringLiteral("overtime"));
    const int doubletime = basicMinutes(ctx.field(QStringLiteral("doubletime")), QStringLiteral("double time"));
    const int total = regular + overtime + doubletime;
    // Each kind may reach 24 hours by itself; only the sum shows whether they fit into one day.
    if (total > dayEnd)
        throw ScriptRefusal(QStringLiteral("A day holds at most 24 hours."));
    // With 7.30 regular and 1.45 overtime the total is 450 + 105 = 555, stored as 9 hours and 15
    // minutes. The block has no id, so it takes over nothing from the blocks it replaces.
    SavedBlock s;
    s.values.hours = total / 60;
    s.values.minutes = total % 60;
    // The block and the three amounts must agree, so they are committed together or not at all.
    Transaction tx(ctx.db);
    // A total of zero leaves the day without a block, while basic_hours still gets its row of
    // zeros.
    replaceDay(ctx.db, d.id, total > 0 ? QList<SavedBlock> { s } : QList<SavedBlock> {});
    ctx.db.exec(QStringLiteral("INSERT INTO basic_hours(day_id, regular_min, overtime_min, doubletime_min) VALUES(?, ?, ?, ?) "
                               "ON CONFLICT(day_id) DO UPDATE SET regular_min = excluded.regular_min, overtime_min = excluded.overtime_min, "
                               "doubletime_min = excluded.doubletime_min"),
        { d.id, regular, overtime, doubletime });
    tx.commit();
    return {};
}

// The presence of the field decides, not its value: an empty "regular" is still a basic save.
bool isBasicSave(const ScriptContext& ctx) { return ctx.form.has(QStringLiteral("regular")); }

} // namespace

ScriptResult Scripts::updateTimesheetDetail(ScriptContext& ctx)
{
    return isBasicSave(ctx) ? saveBasicDay(ctx) : saveTypedDay(ctx);
}

// Takes the basic form too; otherwise it saves a simple-entry day, which holds at most one block.
// Any further blocks of the day are removed by the save.
ScriptResult Scripts::updateAdminEmployeeCheckin(ScriptContext& ctx)
{
    if (isBasicSave(ctx))
        return saveBasicDay(ctx);
    const AssignmentRow a = Records::ownAssignment(ctx, ctx.idField(QStringLiteral("assignmentId")));
    if (!a.simpleEntry)
        throw ScriptRefusal(QStringLiteral("This assignment takes its time as separate blocks."));
    const Day d = dayByDate(ctx, a, ctx.field(QStringLiteral("date")));
    requireEditable(d);
    QList<SavedBlock> blocks;
    const bool deleted = ctx.field(QStringLiteral("isDeleted")) == QLatin1String("true");
    const bool hasTime = ctx.form.has(QStringLiteral("hours")) || ctx.form.has(QStringLiteral("checkin"));
    // With isDeleted set, or without any time field, the list stays empty and saveDay clears the
    // day.
    if (!deleted && hasTime) {
        SavedBlock s;
        const int lunch = wholeNumber(ctx.field(QStringLiteral("lunchMinutes")), QStringLiteral("lunch"));
        if (lunch < 0 || lunch > dayEnd)
            throw ScriptRefusal(QStringLiteral("The lunch must be between 0 and 24 hours."));
        // This form does carry the lunch, so keepLunch stays false and a lunch of 0 removes the
        // stored one.
        s.values.lunchMinutes = lunch > 0 ? QVariant(lunch) : QVariant();
        if (a.hourEntry == QLatin1String("Hours")) {
            const auto [h, m] = duration(ctx.field(QStringLiteral("hours")), ctx.field(QStringLiteral("minutes")));
            s.values.hours = h;
            s.values.minutes = m;
        } else {
            std::tie(s.values.checkinMin, s.values.checkoutMin)
                = timeRange(ctx.field(QStringLiteral("checkin")), ctx.field(QStringLiteral("checkout")));
            // From 9:00 to 9:30 is 30 minutes, so a lunch of 45 is refused and one of 30 still
            // passes. Without a checkout there is nothing to compare yet.
            if (!s.values.checkinMin.isNull() && !s.values.checkoutMin.isNull()
                && s.values.checkoutMin.toInt() - s.values.checkinMin.toInt() < lunch)
                throw ScriptRefusal(QStringLiteral("The lunch is longer than the time worked."));
        }
        // Keep the day's existing block id and clock details.
        const QVariant existing = ctx.db.scalar(QStringLiteral("SELECT id FROM blocks WHERE day_id = ? ORDER BY checkin_min, id"), { d.id });
        // The same order as in getTimesheetDay, so the block kept is the one the client was shown.
        // On a day without blocks this is null and a new block is made.
        s.id = existing;
        // Clearing the fields works like deleting: no time in and no hours means no block, even if
        // a lunch was entered.
        const bool empty = s.values.checkinMin.isNull() && s.values.hours.toInt() == 0 && s.values.minutes.toInt() == 0;
        if (!empty)
            blocks.append(s);
    }
    saveDay(ctx.db, d.id, blocks);
    return {};
}

ScriptResult Scripts::basicTimesheetData(ScriptContext& ctx)
{
    Sessions::authenticateByKey(ctx);
    const auto [t, a] = Records::ownTimesheet(ctx, ctx.idField(QStringLiteral("timesheetId")));
    XmlAnswer out;
    out.begin(QStringLiteral("blocks"));
    // The left join keeps days without saved basic hours in the answer; their null amounts read as
    // 0 and are written as "0.0".
    QSqlQuery q = ctx.db.exec(QStringLiteral("SELECT d.day, b.regular_min, b.overtime_min, b.doubletime_min FROM days d "
                                             "LEFT JOIN basic_hours b ON b.day_id = d.id WHERE d.timesheet_id = ? ORDER BY d.day"),
        { t.id });
    while (q.next()) {
        out.begin(QStringLiteral("day"));
        out.text(QStringLiteral("date"), q.value(0).toString());
        const char* names[] = { "regular", "overtime", "doubletime" };
        for (int k = 0; k < 3; ++k) {
            const int m = q.value(k + 1).toInt();
            // Minutes are not padded, so 425 is written as "7.5" and 450 as "7.30". basicMinutes
            // reads both back to the same amounts.
            out.text(QString::fromLatin1(names[k]), QString::number(m / 60) + QLatin1Char('.') + QString::number(m % 60));
        }
        out.end();
    }
    out.end();
    return { out.fragment() };
}
