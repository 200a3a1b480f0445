/*
 * Fills a database with made-up employees, assignments and timesheets for the demo and for
 * benchmarks. TeamSeeder carries what the inserts share: the database, the company, one password
 * hash and one reading of the clock. A scenario runs from parent to child, because later inserts
 * need the ids returned by earlier ones: employee, assignment, hour types and projects, timesheet
 * with its day rows, then blocks, notes and expenses. Dates are reckoned from today, so the data
 * looks recent whenever it is seeded.
 */
#include "SeedManager.h"

#include "Database.h"
#include "Seed.h"
#include "ServerClock.h"
#include "Timesheets.h"

#include <QList>
#include <functional>

namespace {

// An aggregate: callers give the first four fields in this order, and now and today fill
// themselves from the server clock. A new field without a default must therefore not slip in
// between them unnoticed. dataDir is used only by picture, so seeders that add no pictures leave
// it empty.
struct TeamSeeder {
    Database& db;
    QString dataDir;
    PasswordHash hash;
    qint64 companyId;
    qint64 now = ServerClock::nowMs();
    QDate today = ServerClock::today();

    qint64 employee(const QString& username, const QString& fullName, qint64 managerId)
    {
        return Seed::insertUser(db, companyId, hash, username, fullName, QStringLiteral("employee"), managerId);
    }

    qint64 assignment(qint64 employeeId, const QString& name, const QString& weekType, int weekOffset, const QString& hourEntry,
        bool simple, bool lunch)
    {
        return Seed::insertAssignment(db, employeeId,
            { .name = name, .weekType = weekType, .weekOffset = weekOffset, .hourEntry = hourEntry, .simple = simple, .lunch = lunch,
                .expenses = true });
    }
    qint64 hourType(qint64 assignmentId, const QString& name, bool normal) { return Seed::insertHourType(db, assignmentId, name, normal); }
    QList<qint64> category(qint64 assignmentId, const QString& name, int position, const QStringList& projects)
    {
        return Seed::insertCategory(db, assignmentId, name, position, projects);
    }
    qint64 service(qint64 assignmentId, const QString& name) { return Seed::insertService(db, assignmentId, name); }
    void note(qint64 timesheetId, qint64 authorId, const QString& text, int hoursAgo)
    {
        // 3'600'000 is the milliseconds in an hour, so 30 hours ago is now minus 108,000,000. The
        // cast makes the product 64-bit; a 32-bit int would overflow from 597 hours on.
        Seed::insertNote(db, timesheetId, authorId, text, now - qint64(hoursAgo) * 3'600'000);
    }

    // Amounts are whole cents, so 4250 stands for 42.50. Every expense made here is reimbursable,
    // the fixed 1 in the statement. The returned id is what picture needs to attach a receipt.
    qint64 expense(qint64 timesheetId, const QDate& day, const QString& title, int cents, bool billable, qint64 serviceId)
    {
        return db.insert(QStringLiteral("INSERT INTO expenses(timesheet_id, day, title, amount_cents, billable, reimbursable, service_id) "
                                        "VALUES(?, ?, ?, ?, ?, 1, ?)"),
            { timesheetId, day.toString(Qt::ISODate), title, cents, billable, serviceId });
    }

    void picture(qint64 timesheetId, qint64 expenseId, int variant, const QString& originalName)
    {
        Seed::insertAttachment(db, dataDir, timesheetId, expenseId, variant, originalName, now);
    }

    // Weekdays of the period before today; make gives the blocks of the n-th one.
    void weekdays(qint64 timesheetId, const PayPeriod& p, const std::function<QList<BlockValues>(int)>& make)
    {
        // n counts the weekdays that were accepted, not calendar days, so a weekend inside the
        // period does not shift it. It also advances when make returns no blocks: an empty third
        // day still leaves n == 4 for the fifth.
        int n = 0;
        for (const QDate& d : p.days()) {
            // Qt numbers Monday 1 to Sunday 7, so above 5 is the weekend. Today is left out too,
            // which lets clockedIn add its own block for today without doubling it.
            if (d >= today || d.dayOfWeek() > 5)
                continue;
            for (const BlockValues& b : make(n))
                Timesheets::addBlock(db, Timesheets::dayId(db, timesheetId, d), b);
            ++n;
        }
    }

    // The period holding today and the one before it.
    static std::pair<PayPeriod, PayPeriod> periods(const QDate& today, int weekOffset, const QString& weekType)
    {
        // Pass the same offset and week type as the assignment was given, or its timesheets would
        // not line up with its own pay weeks. The current period comes first in the pair, and
        // callers unpack it in that order.
        const PayPeriod current = PayPeriods::containing(today, weekOffset, weekType);
        return { current, PayPeriods::previous(current, weekOffset, weekType) };
    }

    void run(qint64 managerId);
    void hoursWithProjects(qint64 managerId);
    void clockedIn(qint64 managerId);
    void clockedOut(qint64 managerId);
    void inOutHistory(qint64 managerId);
};

// A block entered as a duration: the check-in and check-out fields stay null. An empty projects
// argument leaves all three project fields null.
BlockValues hours(int h, int m, const QString& type, std::array<QVariant, 3> projects, const QString& note = {})
{
    BlockValues b;
    b.hours = h;
    b.minutes = m;
    b.hourType = type;
    b.projects = projects;
    b.note = note;
    return b;
}

// A block entered as times, in minutes after midnight: clock(6 * 60, 14 * 60 + 30, 30) stores 360,
// 870 and a lunch of 30, which is 06:00 to 14:30. The hours and minutes fields stay null.
BlockValues clock(int in, int out, int lunch = 0, const QString& note = {})
{
    BlockValues b;
    b.checkinMin = in;
    // A negative out means still clocked in: checkoutMin stays null and the block is marked open.
    // Zero is a real time, midnight, and is stored.
    if (out >= 0)
        b.checkoutMin = out;
    else
        b.open = true;
    // Without lunch the field stays null instead of holding 0.
    if (lunch > 0)
        b.lunchMinutes = lunch;
    b.note = note;
    return b;
}

// Hours entry with three project categories and overtime: the review's project lines and " Hours : " rows.
void TeamSeeder::hoursWithProjects(qint64 managerId)
{
    const qint64 alex = employee(QStringLiteral("alex"), QStringLiteral("Alex Chen"), managerId);
    const qint64 a = assignment(alex, QStringLiteral("Loading Crew"), QStringLiteral("weekly"), 0, QStringLiteral("Hours"), false, false);
    // The id of this type is not kept: regular blocks carry the text "0", which is also the
    // default of BlockValues. Only overtime blocks store the id of their type, as text.
    hourType(a, QStringLiteral("Regular"), true);
    const QString overtime = QString::number(hourType(a, QStringLiteral("Overtime"), false));
    // The positions 1, 2 and 3 follow the order of the projects array in a block, which addBlock
    // writes to project1, project2 and project3. Keep both orders the same when adding or moving a
    // category.
    const QList<qint64> dept = category(a, QStringLiteral("Department"), 1, { QStringLiteral("Receiving"), QStringLiteral("Shipping") });
    const QList<qint64> client = category(a, QStringLiteral("Client"), 2, { QStringLiteral("Northwind"), QStringLiteral("Contoso") });
    const QList<qint64> shift = category(a, QStringLiteral("Shift"), 3, { QStringLiteral("Day"), QStringLiteral("Night") });
    const qint64 meals = service(a, QStringLiteral("Meals"));
    const qint64 parking = service(a, QStringLiteral("Parking"));
    const qint64 tools = service(a, QStringLiteral("Tools"));
    const auto [current, previous] = periods(today, 0, QStringLiteral("weekly"));

    const qint64 prev = Timesheets::create(db, a, previous, Timesheets::submitted, now);
    // weekdays calls the lambda before it returns, so capturing the local id lists by reference is
    // enough.
    weekdays(prev, previous, [&](int n) {
        // n % 2 alternates between the two projects of a category: 0, 1, 0, 1, 0 over five
        // weekdays. The shift stays at the first one for regular hours.
        QList<BlockValues> day { hours(8, 0, QStringLiteral("0"), { dept[n % 2], client[n % 2], shift[0] },
            n == 1 ? QStringLiteral("Trained two new starters on the forklift.") : QString()) };
        // The fourth weekday gets a second block, so it totals 8:00 plus 2:30, or 10:30. This is
        // the overtime that the Thursday note below speaks of.
        if (n == 3)
            day.append(hours(2, 30, overtime, { dept[1], client[0], shift[1] }, QStringLiteral("Late container from Northwind.")));
        return day;
    });
    note(prev, alex, QStringLiteral("Thursday's overtime was approved by the shift lead."), 30);
    note(prev, managerId, QStringLiteral("Please add the client to Monday's block next time."), 20);
    // Expense days are calendar days from the start of the period, unlike n in weekdays, which
    // skips weekends. The id is kept because two pictures hang on this one expense.
    const qint64 lunch = expense(prev, previous.start.addDays(2), QStringLiteral("Team lunch"), 4250, true, meals);
    picture(prev, lunch, 1, QStringLiteral("lunch-receipt.jpg"));
    picture(prev, lunch, 2, QStringLiteral("lunch-receipt-2.jpg"));
    const qint64 park = expense(prev, previous.start.addDays(3), QStringLiteral("Parking at the port"), 1800, true, parking);
    picture(prev, park, 0, QStringLiteral("parking.jpg"));
    // 123450 cents is 1,234.50, an amount with a thousands separator. It is also the one expense
    // here that is not billable and has no picture.
    expense(prev, previous.start.addDays(4), QStringLiteral("Safety gloves"), 123450, false, tools);

    const qint64 cur = Timesheets::create(db, a, current, Timesheets::inProgress, now);
    // Only weekdays already past get a block, so early in the period the timesheet may have its
    // day rows and nothing in them. The empty third entry leaves the shift unset.
    weekdays(cur, current, [&](int n) { return QList<BlockValues> { hours(8, 0, QStringLiteral("0"), { dept[n % 2], client[0], {} }) }; });
}

// A clock assignment whose employee is clocked in right now.
void TeamSeeder::clockedIn(qint64 managerId)
{
    const qint64 riley = employee(QStringLiteral("riley"), QStringLiteral("Riley Brooks"), managerId);
    const qint64 a = assignment(riley, QStringLiteral("Early Shift"), QStringLiteral("weekly"), 1, QStringLiteral("Clock"), false, false);
    hourType(a, QStringLiteral("Normal"), true);
    // The offset 1 matches the one given to the assignment above; the other scenarios use 0 in
    // both places.
    const auto [current, previous] = periods(today, 1, QStringLiteral("weekly"));
    const qint64 prev = Timesheets::create(db, a, previous, Timesheets::submitted, now);
    weekdays(prev, previous, [](int) { return QList<BlockValues> { clock(6 * 60, 14 * 60 + 30, 30) }; });
    note(prev, riley, QStringLiteral("Covered for Sam on Wednesday."), 26);
    const qint64 cur = Timesheets::create(db, a, current, Timesheets::inProgress, now);
    weekdays(cur, current, [](int) { return QList<BlockValues> { clock(6 * 60, 14 * 60 + 30, 30) }; });
    // weekdays stops before today, so the open block, in at 06:00 with no check-out, is added
    // here, on a weekend as well. The test makes sure that the timesheet has a day row for today.
    if (current.days().contains(today))
        Timesheets::addBlock(db, Timesheets::dayId(db, cur, today), clock(6 * 60, -1));
}

// Clock entry with lunch; the last clock event is a clock-out, and the submitted week has a long and an empty day.
void TeamSeeder::clockedOut(qint64 managerId)
{
    const qint64 casey = employee(QStringLiteral("casey"), QStringLiteral("Casey Nguyen"), managerId);
    const qint64 a = assignment(casey, QStringLiteral("Lobby Desk"), QStringLiteral("weekly"), 0, QStringLiteral("Clock"), false, true);
    hourType(a, QStringLiteral("Normal"), true);
    const qint64 parking = service(a, QStringLiteral("Parking"));
    const auto [current, previous] = periods(today, 0, QStringLiteral("weekly"));
    const qint64 prev = Timesheets::create(db, a, previous, Timesheets::submitted, now);
    weekdays(prev, previous, [](int n) {
        // The third weekday keeps its day row but gets no block, which fits the note about the
        // sick day. The explicit list type gives both returns of the lambda the same type.
        if (n == 2)
            return QList<BlockValues> {};
        // The fifth weekday runs from 360 to 1200 minutes, 14 hours before lunch; the others run
        // from 09:00 to 17:00.
        return QList<BlockValues> { n == 4 ? clock(6 * 60, 20 * 60, 30, QStringLiteral("Stayed for the fire drill.")) : clock(9 * 60, 17 * 60, 30) };
    });
    expense(prev, previous.start.addDays(1), QStringLiteral("Parking"), 1200, true, parking);
    note(prev, casey, QStringLiteral("Wednesday was a sick day."), 28);
    const qint64 cur = Timesheets::create(db, a, current, Timesheets::inProgress, now);
    weekdays(cur, current, [](int) { return QList<BlockValues> { clock(9 * 60, 17 * 60 + 15, 30) }; });
}

// In/Out entry with a rejected and an approved week behind the current one.
void TeamSeeder::inOutHistory(qint64 managerId)
{
    const qint64 drew = employee(QStringLiteral("drew"), QStringLiteral("Drew Morales"), managerId);
    const qint64 a = assignment(drew, QStringLiteral("Maintenance"), QStringLiteral("weekly"), 0, QStringLiteral("In/Out"), false, false);
    hourType(a, QStringLiteral("Normal"), true);
    const QList<qint64> site = category(a, QStringLiteral("Site"), 1, { QStringLiteral("North Gate"), QStringLiteral("Warehouse B") });
    const auto [current, previous] = periods(today, 0, QStringLiteral("weekly"));
    // Two periods back, found by stepping from previous, so the three weeks follow each other
    // without a gap.
    const PayPeriod older = PayPeriods::previous(previous, 0, QStringLiteral("weekly"));
    // One pattern serves all three weeks: 07:30 to 16:00 with the site alternating by weekday.
    // clock knows nothing of projects, so the site is set on the block afterwards, and the other
    // two project fields stay null.
    const auto make = [&](int n) {
        BlockValues b = clock(7 * 60 + 30, 16 * 60);
        b.projects = { site[n % 2], {}, {} };
        return QList<BlockValues> { b };
    };
    const qint64 rejected = Timesheets::create(db, a, previous, Timesheets::rejected, now);
    weekdays(rejected, previous, make);
    // create takes no status note, so the reason for the rejection is written to the row once its
    // id is known. The same reason is also added as a note by the manager.
    db.exec(QStringLiteral("UPDATE timesheets SET status_note = ? WHERE id = ?"), { QStringLiteral("Tuesday needs its site."), rejected });
    note(rejected, managerId, QStringLiteral("Rejected: Tuesday needs its site."), 10);
    weekdays(Timesheets::create(db, a, older, Timesheets::approved, now), older, make);
    weekdays(Timesheets::create(db, a, current, Timesheets::inProgress, now), current, make);
}

// Each scenario makes its own employee and assignment, so none depends on rows from another.
void TeamSeeder::run(qint64 managerId)
{
    hoursWithProjects(managerId);
    clockedIn(managerId);
    clockedOut(managerId);
    inOutHistory(managerId);
}

} // namespace

void SeedManager::addTeam(Database& db, const QString& dataDir, const PasswordHash& hash, qint64 companyId, qint64 managerId)
{
    TeamSeeder { db, dataDir, hash, companyId }.run(managerId);
}

void SeedManager::addSecondTeam(Database& db, const PasswordHash& hash, qint64 companyId)
{
    // No picture is added for this team, so the data folder stays empty.
    TeamSeeder s { db, {}, hash, companyId };
    // Inserted directly, because employee() fixes the role to "employee" and asks for a manager's
    // id.
    const qint64 quinn = Seed::insertUser(db, companyId, hash, QStringLiteral("quinn"), QStringLiteral("Quinn Foster"),
        QStringLiteral("manager"), {});
    const qint64 blake = s.employee(QStringLiteral("blake"), QStringLiteral("Blake Owens"), quinn);
    const qint64 a = s.assignment(blake, QStringLiteral("Night Stocking"), QStringLiteral("weekly"), 0, QStringLiteral("Hours"), false, false);
    s.hourType(a, QStringLiteral("Regular"), true);
    const auto [current, previous] = TeamSeeder::periods(s.today, 0, QStringLiteral("weekly"));
    const qint64 prev = Timesheets::create(db, a, previous, Timesheets::submitted, s.now);
    s.weekdays(prev, previous, [](int) { return QList<BlockValues> { hours(8, 0, QStringLiteral("0"), {}) }; });
    s.note(prev, blake, QStringLiteral("Stocked the cold room."), 12);
}

void SeedManager::addBenchTimesheets(Database& db, const QString& password, int count)
{
    const QVariant manager = db.scalar(QStringLiteral("SELECT u.id FROM users u JOIN companies c ON c.id = u.company_id "
                                                      "WHERE c.name = 'demo' AND u.username = 'morgan'"));
    // Does nothing when the demo company has no such manager or when no timesheets are asked for.
    if (manager.isNull() || count <= 0)
        return;
    const qint64 have = db.scalar(QStringLiteral("SELECT COUNT(*) FROM timesheets t JOIN assignments a ON a.id = t.assignment_id "
                                                 "JOIN users u ON u.id = a.employee_id WHERE u.username LIKE 'bench%'"))
                            .toLongLong();
    // Generated once per data folder; a later start with another count keeps what is there.
    if (have > 0)
        return;
    // Timesheets are shared out 50 to an employee, the last one taking the rest: a count of 120
    // makes three employees with 50, 50 and 20, and a count of 100 makes exactly two.
    constexpr int perEmployee = 50;
    const qint64 companyId = db.scalar(QStringLiteral("SELECT company_id FROM users WHERE id = ?"), { manager }).toLongLong();
    // The password is hashed once, and all generated employees share the result.
    TeamSeeder s { db, {}, Passwords::make(password), companyId };
    // The check above takes a single generated timesheet as proof that the load is there, so all
    // the rows belong in one transaction, committed after the last insert.
    Transaction tx(db);
    for (int e = 0; e * perEmployee < count; ++e) {
        // Pads the number to four digits: e = 0 gives bench0000, while the full name counts from
        // 1. The prefix must stay "bench", since the check for earlier rows searches for it.
        const QString name = QStringLiteral("bench%1").arg(e, 4, 10, QLatin1Char('0'));
        const qint64 id = s.employee(name, QStringLiteral("Bench Worker %1").arg(e + 1), manager.toLongLong());
        const qint64 a = s.assignment(id, QStringLiteral("Generated Assignment %1").arg(e + 1), QStringLiteral("weekly"), 0,
            QStringLiteral("Hours"), false, false);
        s.hourType(a, QStringLiteral("Regular"), true);
        PayPeriod p = PayPeriods::containing(s.today, 0, QStringLiteral("weekly"));
        // The second condition ends the last employee's share at count. With 120 and e = 2, k
        // stops at 20.
        for (int k = 0; k < perEmployee && e * perEmployee + k < count; ++k) {
            // Steps back before creating, so the current week is never used: k = 0 is last week
            // and k = 49 is 50 weeks ago. Each employee thus has one timesheet per week.
            p = PayPeriods::previous(p, 0, QStringLiteral("weekly"));
            const qint64 t = Timesheets::create(db, a, p, Timesheets::submitted, s.now);
            // Two fixed days give each timesheet the same total, 8:00 plus 7:30, or 15:30.
            Timesheets::addBlock(db, Timesheets::dayId(db, t, p.start.addDays(1)), hours(8, 0, QStringLiteral("0"), {}));
            Timesheets::addBlock(db, Timesheets::dayId(db, t, p.start.addDays(2)), hours(7, 30, QStringLiteral("0"), {}));
        }
    }
    tx.commit();
}
