/*
 * Writes timesheets as three levels of rows: a timesheet, its days and their blocks. create must
 * come first, since dayId only looks up the day rows it made, and addBlock needs such an id.
 */
#include "Timesheets.h"

#include "Database.h"

qint64 Timesheets::create(Database& db, qint64 assignmentId, const PayPeriod& period, const QString& status, qint64 nowMs)
{
    const qint64 id = db.insert(QStringLiteral("INSERT INTO timesheets(assignment_id, period_start, period_end, status, updated_ms) "
                                               "VALUES(?, ?, ?, ?, ?)"),
        { assignmentId, period.start.toString(Qt::ISODate), period.end.toString(Qt::ISODate), status, nowMs });
    // Days without work get a row too, so blocks can be added later to any day of the period.
    for (const QDate& d : period.days())
        db.exec(QStringLiteral("INSERT INTO days(timesheet_id, day) VALUES(?, ?)"), { id, d.toString(Qt::ISODate) });
    return id;
}

qint64 Timesheets::dayId(Database& db, qint64 timesheetId, const QDate& day)
{
    // Finds the day by its text, so the ISO format must match the one create stores. A null result
    // becomes 0.
    return db.scalar(QStringLiteral("SELECT id FROM days WHERE timesheet_id = ? AND day = ?"), { timesheetId, day.toString(Qt::ISODate) })
        .toLongLong();
}

qint64 Timesheets::addBlock(Database& db, qint64 dayId, const BlockValues& b)
{
    // The values must follow the column order; null fields are passed on as they are.
    return db.insert(QStringLiteral("INSERT INTO blocks(day_id, checkin_min, checkout_min, hours, minutes, lunch_minutes, hour_type, "
                                    "project1, project2, project3, note, open, latitude, longitude) "
                                    "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { dayId, b.checkinMin, b.checkoutMin, b.hours, b.minutes, b.lunchMinutes, b.hourType, b.projects[0], b.projects[1], b.projects[2],
            b.note, b.open ? 1 : 0, b.latitude, b.longitude });
}
