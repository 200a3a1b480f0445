/*
 * Answers with one day of a timesheet: its date, status and time blocks. The day id leads to its
 * timesheet, whose ownership is checked before anything is written, and the assignment then picks
 * the layout: a single block under data for simple entry, or a list under blocks. Both layouts
 * share writeBlockFields, which reads the block query by column position.
 */
#include "Formats.h"
#include "Records.h"
#include "Scripts.h"
#include "XmlAnswer.h"
#include "storage/Database.h"

#include <QSqlQuery>

namespace {

// The query must already stand on a row. Columns are taken by number, so a change to the SELECT in
// getTimesheetDay has to be matched here.
void writeBlockFields(XmlAnswer& out, const QSqlQuery& q, const QDate& day)
{
    const QVariant checkin = q.value(1);
    const QVariant checkout = q.value(2);
    const QVariant lunch = q.value(5);
    // One figure feeds hours, minutes and the decimal total, so they cannot disagree: 455 is split
    // into 7 and 35.
    const int worked = Formats::workedMinutes(checkin, checkout, q.value(3), q.value(4), lunch);
    // A lunch of 0 is shown like none at all, with empty fields.
    const bool hasLunch = !lunch.isNull() && lunch.toInt() > 0;
    out.text(QStringLiteral("checkin"), checkin.isNull() ? QString() : Formats::timeOfDay(checkin.toInt()));
    out.text(QStringLiteral("checkout"), checkout.isNull() ? QString() : Formats::timeOfDay(checkout.toInt()));
    out.text(QStringLiteral("hours"), QString::number(worked / 60));
    out.text(QStringLiteral("minutes"), QString::number(worked % 60));
    out.text(QStringLiteral("lunchHours"), hasLunch ? QString::number(lunch.toInt() / 60) : QString());
    out.text(QStringLiteral("lunchMinutes"), hasLunch ? QString::number(lunch.toInt() % 60) : QString());
    // Only the combined form pads its minutes: a lunch of 65 gives "1" and "5" above, but "1:05"
    // here.
    out.text(QStringLiteral("lunchTime"),
        hasLunch ? QStringLiteral("%1:%2").arg(lunch.toInt() / 60).arg(lunch.toInt() % 60, 2, 10, QLatin1Char('0')) : QString());
    out.text(QStringLiteral("type"), q.value(6).toString());
    out.begin(QStringLiteral("projectIds"));
    // Columns 7 to 9 are the three projects. Three entries are always written, with "0" for none,
    // so that position tells which project is meant.
    for (int k = 7; k <= 9; ++k)
        out.text(QStringLiteral("projectId"), q.value(k).isNull() ? QStringLiteral("0") : q.value(k).toString());
    out.end();
    out.text(QStringLiteral("note"), q.value(10).toString());
    out.text(QStringLiteral("employeecheckinId"), q.value(0).toString());
    out.text(QStringLiteral("date"), day.toString(Qt::ISODate));
    out.text(QStringLiteral("totalHoursWithLunch"), Formats::decimalHours(worked));
    out.text(QStringLiteral("open"), Formats::yesNo(q.value(11).toBool()));
}

// The empty block a simple-entry day offers when nothing has been entered yet.
void writeEmptyBlock(XmlAnswer& out, const QDate& day)
{
    // These are empty rather than 0, so the form shows blank fields. The empty employeecheckinId
    // further down marks a block that is not stored yet.
    for (const char* name : { "checkin", "checkout", "hours", "minutes", "lunchHours", "lunchMinutes", "lunchTime" })
        out.text(QString::fromLatin1(name), QString());
    out.text(QStringLiteral("type"), QStringLiteral("0"));
    out.begin(QStringLiteral("projectIds"));
    for (int k = 0; k < 3; ++k)
        out.text(QStringLiteral("projectId"), QStringLiteral("0"));
    out.end();
    out.text(QStringLiteral("note"), QString());
    out.text(QStringLiteral("employeecheckinId"), QString());
    out.text(QStringLiteral("date"), day.toString(Qt::ISODate));
    out.text(QStringLiteral("totalHoursWithLunch"), QStringLiteral("0.00"));
}

} // namespace

ScriptResult Scripts::getTimesheetDay(ScriptContext& ctx)
{
    const qint64 dayId = ctx.idField(QStringLiteral("timesheetdetailId"));
    QSqlQuery d = ctx.db.exec(QStringLiteral("SELECT timesheet_id, day FROM days WHERE id = ?"), { dayId });
    if (!d.next())
        throw ScriptRefusal(QStringLiteral("The day was not found."));
    // The day row is looked up by id alone, so this call is what ties it to the user.
    const auto [t, a] = Records::ownTimesheet(ctx, d.value(0).toLongLong());
    const QDate day = QDate::fromString(d.value(1).toString(), Qt::ISODate);

    XmlAnswer out;
    out.text(QStringLiteral("timesheetdateFormatted"), Formats::dayShort(day));
    out.text(QStringLiteral("timesheetdetailsid"), QString::number(dayId));
    out.text(QStringLiteral("timesheetdates"), day.toString(Qt::ISODate));
    out.text(QStringLiteral("timesheetid"), QString::number(t.id));
    out.text(QStringLiteral("timesheetstatus"), t.status);
    QSqlQuery b = ctx.db.exec(QStringLiteral("SELECT id, checkin_min, checkout_min, hours, minutes, lunch_minutes, hour_type, project1, "
                                             "project2, project3, note, open FROM blocks WHERE day_id = ? ORDER BY checkin_min, id"),
        { dayId });
    if (a.simpleEntry) {
        // One block per day: the first one, or an empty one to fill in.
        out.begin(QStringLiteral("data"));
        // Further blocks of a simple-entry day are not shown. The ordering by checkin and then id
        // makes the choice of the first one repeatable.
        if (b.next())
            writeBlockFields(out, b, day);
        else
            writeEmptyBlock(out, day);
        out.end();
    } else {
        out.begin(QStringLiteral("blocks"));
        while (b.next()) {
            out.begin(QStringLiteral("block"));
            writeBlockFields(out, b, day);
            out.end();
        }
        out.end();
    }
    return { out.fragment() };
}
