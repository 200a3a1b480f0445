#include "SeedDay.h"

#include "Database.h"
#include "Seed.h"
#include "Timesheets.h"

namespace {

struct AssignmentPlan {
    QString name;
    QString weekType;
    int weekOffset;
    QString hourEntry;
    bool simple;
    bool lunch;
    int step;
};

qint64 addAssignment(Database& db, qint64 employeeId, const AssignmentPlan& s)
{
    return db.insert(QStringLiteral("INSERT INTO assignments(employee_id, name, week_type, week_offset, hour_entry, simple_entry, "
                                    "block_editable, step_increment, lunch_enabled) VALUES(?, ?, ?, ?, ?, ?, 1, ?, ?)"),
        { employeeId, s.name, s.weekType, s.weekOffset, s.hourEntry, s.simple, s.step, s.lunch });
}

qint64 addHourType(Database& db, qint64 assignmentId, const QString& name, bool normal)
{
    return db.insert(QStringLiteral("INSERT INTO hour_types(assignment_id, name, is_normal) VALUES(?, ?, ?)"), { assignmentId, name, normal });
}

QList<qint64> addCategory(Database& db, qint64 assignmentId, const QString& name, const QStringList& projects)
{
    const qint64 c = db.insert(
        QStringLiteral("INSERT INTO project_categories(assignment_id, name, position) VALUES(?, ?, 1)"), { assignmentId, name });
    QList<qint64> ids;
    for (const QString& p : projects)
        ids.append(db.insert(QStringLiteral("INSERT INTO projects(category_id, name) VALUES(?, ?)"), { c, p }));
    return ids;
}

// The weekdays of the period before today, with a running number.
template<typename F>
void eachWorkday(const PayPeriod& p, const QDate& today, F&& f)
{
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
    const AssignmentPlan reception { QStringLiteral("Reception"), QStringLiteral("weekly"), 1, QStringLiteral("In/Out"), false, true, 15 };
    const qint64 r = addAssignment(db, taylor, reception);
    addHourType(db, r, QStringLiteral("Normal"), true);
    const QString training = QString::number(addHourType(db, r, QStringLiteral("Training"), false));
    const QList<qint64> wings = addCategory(db, r, QStringLiteral("Location"), { QStringLiteral("Main Lobby"), QStringLiteral("East Wing") });
    const PayPeriod rCur = PayPeriods::containing(today, reception.weekOffset, reception.weekType);
    const qint64 rTs = Timesheets::create(db, r, rCur, Timesheets::inProgress, nowMs);
    eachWorkday(rCur, today, [&](const QDate& d, int n) {
        const qint64 day = Timesheets::dayId(db, rTs, d);
        Timesheets::addBlock(db, day, inOut(8 * 60 + 30, 12 * 60, 0, QStringLiteral("0"), wings[n % 2]));
        Timesheets::addBlock(db, day, inOut(12 * 60 + 30, 17 * 60, 30, n % 3 == 1 ? training : QStringLiteral("0"), QVariant()));
    });
    const PayPeriod rPrev = PayPeriods::previous(rCur, reception.weekOffset, reception.weekType);
    const qint64 rOld = Timesheets::create(db, r, rPrev, Timesheets::submitted, nowMs);
    eachWorkday(rPrev, today, [&](const QDate& d, int) {
        Timesheets::addBlock(db, Timesheets::dayId(db, rOld, d), inOut(9 * 60, 17 * 60, 30, QStringLiteral("0"), wings[0]));
    });

    // "Basic": regular, overtime and double time per day; the day's one block holds the total.
    const AssignmentPlan payroll { QStringLiteral("Payroll Office"), QStringLiteral("weekly"), 0, QStringLiteral("Basic"), false, false, 15 };
    const qint64 p = addAssignment(db, taylor, payroll);
    addHourType(db, p, QStringLiteral("Normal"), true);
    const PayPeriod pCur = PayPeriods::containing(today, payroll.weekOffset, payroll.weekType);
    const qint64 pTs = Timesheets::create(db, p, pCur, Timesheets::inProgress, nowMs);
    eachWorkday(pCur, today, [&](const QDate& d, int n) {
        const qint64 day = Timesheets::dayId(db, pTs, d);
        const int overtime = n % 2 == 1 ? 90 : 0;
        BlockValues b;
        b.hours = (8 * 60 + overtime) / 60;
        b.minutes = (8 * 60 + overtime) % 60;
        Timesheets::addBlock(db, day, b);
        db.exec(QStringLiteral("INSERT INTO basic_hours(day_id, regular_min, overtime_min, doubletime_min) VALUES(?, ?, ?, 0)"),
            { day, 8 * 60, overtime });
    });

    // One simple hours block a day, with lunch.
    const AssignmentPlan visits { QStringLiteral("Field Visits"), QStringLiteral("weekly"), 0, QStringLiteral("Hours"), true, true, 15 };
    const qint64 v = addAssignment(db, taylor, visits);
    addHourType(db, v, QStringLiteral("Normal"), true);
    const PayPeriod vCur = PayPeriods::containing(today, visits.weekOffset, visits.weekType);
    const qint64 vTs = Timesheets::create(db, v, vCur, Timesheets::inProgress, nowMs);
    eachWorkday(vCur, today, [&](const QDate& d, int n) {
        BlockValues b;
        b.hours = n % 2 == 0 ? 7 : 6;
        b.minutes = 30;
        b.lunchMinutes = 30;
        Timesheets::addBlock(db, Timesheets::dayId(db, vTs, d), b);
    });
}
