/*
 * Adds one demo employee with three weekly assignments, each filled with a different kind of day.
 * For every assignment the steps are the same: insert it with its hour types, find the period
 * around today, create a timesheet, then let eachWorkday call a lambda that writes that day's
 * blocks. The company and manager rows must exist beforehand, and the caller supplies the clock
 * values and password hash. Nothing here opens a transaction, so the rows belong to the one the
 * caller holds.
 */
#include "SeedDay.h"

#include "Database.h"
#include "Seed.h"
#include "Timesheets.h"

namespace {

// The weekdays of the period before today, with a running number.
template<typename F>
void eachWorkday(const PayPeriod& p, const QDate& today, F&& f)
{
    // Rises only for days handed to f, so the first past weekday is 0 even when the period opens
    // on a weekend. Today itself is left out.
    int n = 0;
    for (const QDate& d : p.days()) {
        if (d < today && d.dayOfWeek() <= 5)
            f(d, n++);
    }
}

BlockValues inOut(int in, int out, int lunch, const QString& type, const QVariant& project)
{
    BlockValues b;
    b.checkinMin = in;
    b.checkoutMin = out;
    // A lunch of 0 becomes null, so a block without lunch differs from one with a lunch of zero
    // minutes.
    b.lunchMinutes = lunch > 0 ? QVariant(lunch) : QVariant();
    b.hourType = type;
    b.projects = { project, QVariant(), QVariant() };
    return b;
}

} // namespace

void SeedDay::run(Database& db, qint64 companyId, qint64 managerId, const PasswordHash& hash, qint64 nowMs, const QDate& today)
{
    const qint64 taylor
        = Seed::insertUser(db, companyId, hash, QStringLiteral("taylor"), QStringLiteral("Taylor Brooks"), QStringLiteral("employee"), managerId);

    // Typed In/Out blocks with lunch, two hour types and one project category.
    const Seed::AssignmentPlan reception { .name = QStringLiteral("Reception"), .weekType = QStringLiteral("weekly"), .weekOffset = 1,
        .hourEntry = QStringLiteral("In/Out"), .lunch = true, .step = 15 };
    const qint64 r = Seed::insertAssignment(db, taylor, reception);
    Seed::insertHourType(db, r, QStringLiteral("Normal"), true);
    // Kept as text because a block stores its hour type that way, with "0" for blocks that name no
    // type.
    const QString training = QString::number(Seed::insertHourType(db, r, QStringLiteral("Training"), false));
    const QList<qint64> wings = Seed::insertCategory(db, r, QStringLiteral("Location"), 1, { QStringLiteral("Main Lobby"), QStringLiteral("East Wing") });
    const PayPeriod rCur = PayPeriods::containing(today, reception.weekOffset, reception.weekType);
    const qint64 rTs = Timesheets::create(db, r, rCur, Timesheets::inProgress, nowMs);
    eachWorkday(rCur, today, [&](const QDate& d, int n) {
        const qint64 day = Timesheets::dayId(db, rTs, d);
        // Each day gets two blocks, 8:30 to 12:00 and 12:30 to 17:00. The morning alternates
        // between the two locations; the afternoon has no project and uses Training when n is 1 or
        // 4.
        Timesheets::addBlock(db, day, inOut(8 * 60 + 30, 12 * 60, 0, QStringLiteral("0"), wings[n % 2]));
        Timesheets::addBlock(db, day, inOut(12 * 60 + 30, 17 * 60, 30, n % 3 == 1 ? training : QStringLiteral("0"), QVariant()));
    });
    const PayPeriod rPrev = PayPeriods::previous(rCur, reception.weekOffset, reception.weekType);
    const qint64 rOld = Timesheets::create(db, r, rPrev, Timesheets::submitted, nowMs);
    // The whole previous week lies before today, so all five of its weekdays are filled.
    eachWorkday(rPrev, today, [&](const QDate& d, int) {
        Timesheets::addBlock(db, Timesheets::dayId(db, rOld, d), inOut(9 * 60, 17 * 60, 30, QStringLiteral("0"), wings[0]));
    });

    // "Basic": regular, overtime and double time per day; the day's one block holds the total.
    const Seed::AssignmentPlan payroll { .name = QStringLiteral("Payroll Office"), .weekType = QStringLiteral("weekly"),
        .hourEntry = QStringLiteral("Basic"), .step = 15 };
    const qint64 p = Seed::insertAssignment(db, taylor, payroll);
    Seed::insertHourType(db, p, QStringLiteral("Normal"), true);
    const PayPeriod pCur = PayPeriods::containing(today, payroll.weekOffset, payroll.weekType);
    const qint64 pTs = Timesheets::create(db, p, pCur, Timesheets::inProgress, nowMs);
    eachWorkday(pCur, today, [&](const QDate& d, int n) {
        const qint64 day = Timesheets::dayId(db, pTs, d);
        const int overtime = n % 2 == 1 ? 90 : 0;
        BlockValues b;
        // The total must equal the split stored below. On odd n it is 480 + 90 = 570 minutes,
        // written as 9 hours 30; on even n it is 8 hours 0.
        b.hours = (8 * 60 + overtime) / 60;
        b.minutes = (8 * 60 + overtime) % 60;
        Timesheets::addBlock(db, day, b);
        // day_id is the primary key of basic_hours, so a day can have one split at most, and its
        // days row must exist first.
        db.exec(QStringLiteral("INSERT INTO basic_hours(day_id, regular_min, overtime_min, doubletime_min) VALUES(?, ?, ?, 0)"),
            { day, 8 * 60, overtime });
    });

    // One simple hours block a day, with lunch.
    const Seed::AssignmentPlan visits { .name = QStringLiteral("Field Visits"), .weekType = QStringLiteral("weekly"),
        .hourEntry = QStringLiteral("Hours"), .simple = true, .lunch = true, .step = 15 };
    const qint64 v = Seed::insertAssignment(db, taylor, visits);
    Seed::insertHourType(db, v, QStringLiteral("Normal"), true);
    const PayPeriod vCur = PayPeriods::containing(today, visits.weekOffset, visits.weekType);
    const qint64 vTs = Timesheets::create(db, v, vCur, Timesheets::inProgress, nowMs);
    eachWorkday(vCur, today, [&](const QDate& d, int n) {
        BlockValues b;
        // Alternates between 7:30 and 6:30, starting with 7:30.
        b.hours = n % 2 == 0 ? 7 : 6;
        b.minutes = 30;
        b.lunchMinutes = 30;
        Timesheets::addBlock(db, Timesheets::dayId(db, vTs, d), b);
    });
}
