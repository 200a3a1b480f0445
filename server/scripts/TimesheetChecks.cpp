/*
 * Turns a timesheet's worked minutes into two lists of messages: Monday to Friday days without
 * time, and days above the long-day limit. The minutes come from TimesheetDocument::dayMinutes, so
 * a check and the document judge a day by the same sum.
 */
#include "TimesheetChecks.h"

#include "Formats.h"
#include "TimesheetDocument.h"
#include "storage/Database.h"

#include <QDate>
#include <QSqlQuery>

namespace {
constexpr int longDayMinutes = 12 * 60;
}

TimesheetChecks::Messages TimesheetChecks::forTimesheet(Database& db, qint64 timesheetId)
{
    const QHash<qint64, int> minutes = TimesheetDocument::dayMinutes(db, timesheetId);
    Messages out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT id, day FROM days WHERE timesheet_id = ? ORDER BY day"), { timesheetId });
    while (q.next()) {
        const QDate day = QDate::fromString(q.value(1).toString(), Qt::ISODate);
        // A day without blocks has no entry in the hash, so value() gives 0.
        const int m = minutes.value(q.value(0).toLongLong());
        if (m == 0 && day.dayOfWeek() <= 5)
            out.missingDays.append(QStringLiteral("No hours have been entered for %1.").arg(Formats::dayShort(day)));
        // Strictly more: 720 minutes pass, 721 are reported.
        if (m > longDayMinutes)
            out.longDays.append(QStringLiteral("More than 12 hours have been entered for %1 (%2 hours).")
                                    .arg(Formats::dayShort(day), Formats::decimalHours(m)));
    }
    return out;
}
