/*
 * Fills an empty database with demo companies, accounts, assignments, timesheets and receipt
 * pictures. ensure is the way in: it stops if a company exists, otherwise it runs Seeder::run and
 * then SeedExpenses::add inside one transaction. Data flows through row ids, as each insert
 * returns the id that the next rows refer to, so parents are always written before children. The
 * insert functions in Seed hold the SQL and are also used by SeedDay, while Seeder wraps them with
 * the shared database, password hash and clock values.
 */
#include "Seed.h"

#include "Database.h"
#include "Passwords.h"
#include "SeedManager.h"
#include "SeedDay.h"
#include "SeedExpenses.h"
#include "ServerClock.h"
#include "Timesheets.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <functional>

namespace {

// All seeded accounts share the one configured password: hash it once per process.
PasswordHash seedHash(const QString& password)
{
    // The statics outlive the call, so a later database made in the same process reuses the hash
    // as long as the password is the same.
    static QMutex mutex;
    static QString cachedFor;
    static PasswordHash cached;
    // Held while the hash is being made, so a second thread waits and then finds the result
    // instead of computing its own.
    QMutexLocker lock(&mutex);
    // An empty hash marks the first call. Only the latest password is remembered; a different one
    // replaces the cached pair.
    if (cached.hash.isEmpty() || cachedFor != password) {
        cached = Passwords::make(password);
        cachedFor = password;
    }
    return cached;
}

// The state shared by all steps of one seeding run. ensure fills the first three members by
// position, so their order matters; now and today then take their defaults. db is a reference and
// must outlive the Seeder.
struct Seeder {
    Database& db;
    QString dataDir;
    PasswordHash hash;
    // The clock is read when the Seeder is built and not again during the run, so rows share one
    // timestamp and one idea of which days are past.
    qint64 now = ServerClock::nowMs();
    QDate today = ServerClock::today();

    qint64 company(const QString& name, const QString& title)
    {
        return db.insert(QStringLiteral("INSERT INTO companies(name, title) VALUES(?, ?)"), { name, title });
    }

    qint64 user(qint64 companyId, const QString& username, const QString& fullName, const QString& role, const QVariant& managerId = {})
    {
        return Seed::insertUser(db, companyId, hash, username, fullName, role, managerId);
    }

    qint64 assignment(qint64 employeeId, const Seed::AssignmentPlan& a) { return Seed::insertAssignment(db, employeeId, a); }
    qint64 hourType(qint64 assignmentId, const QString& name, bool normal) { return Seed::insertHourType(db, assignmentId, name, normal); }
    QList<qint64> category(qint64 assignmentId, const QString& name, int position, const QStringList& projects)
    {
        return Seed::insertCategory(db, assignmentId, name, position, projects);
    }
    QList<qint64> services(qint64 assignmentId, const QStringList& names)
    {
        QList<qint64> ids;
        for (const QString& n : names)
            ids.append(Seed::insertService(db, assignmentId, n));
        return ids;
    }
    qint64 note(qint64 timesheetId, qint64 authorId, const QString& text, int daysAgo)
    {
        // The cast makes the product 64-bit: from 25 days on, the milliseconds no longer fit a
        // 32-bit int. For daysAgo 2 the note is dated 172,800,000 ms before now.
        return Seed::insertNote(db, timesheetId, authorId, text, now - qint64(daysAgo) * 86'400'000);
    }

    qint64 expense(qint64 timesheetId, const QDate& day, const QString& title, int cents, int mileageHundredths, qint64 serviceId,
        const QVariant& projectId)
    {
        // is_mileage follows from the distance: 4230 hundredths (42.30 miles) gives 1, and 0 gives
        // an ordinary expense. Billable and reimbursable are fixed at 1 for expenses added this
        // way.
        return db.insert(QStringLiteral("INSERT INTO expenses(timesheet_id, day, title, amount_cents, mileage_hundredths, is_mileage, "
                                        "billable, reimbursable, service_id, project_id) VALUES(?, ?, ?, ?, ?, ?, 1, 1, ?, ?)"),
            { timesheetId, day.toString(Qt::ISODate), title, cents, mileageHundredths, mileageHundredths > 0, serviceId, projectId });
    }

    void attachment(qint64 timesheetId, qint64 expenseId, int variant, const QString& originalName)
    {
        Seed::insertAttachment(db, dataDir, timesheetId, expenseId, variant, originalName, now);
    }

    // Blocks on the weekdays of the period before today (all of them for a past period).
    void fillWeekdays(qint64 timesheetId, const PayPeriod& period, const std::function<BlockValues(const QDate&, int)>& make)
    {
        // Counts the days that get a block, not calendar days, so the patterns the makers build
        // from n run on across weekends without a gap.
        int n = 0;
        for (const QDate& d : period.days()) {
            // Qt numbers Monday 1 to Sunday 7, so values above 5 are the weekend. Today is skipped
            // too; on the first day of a period the timesheet therefore stays without blocks.
            if (d >= today || d.dayOfWeek() > 5)
                continue;
            Timesheets::addBlock(db, Timesheets::dayId(db, timesheetId, d), make(d, n++));
        }
    }

    void run();
};

// The third project slot stays null, as no seeded assignment here has more than two categories.
// Check-in and check-out are left unset.
BlockValues hoursBlock(int h, int m, const QVariant& p1, const QVariant& p2)
{
    BlockValues b;
    b.hours = h;
    b.minutes = m;
    b.projects = { p1, p2, QVariant() };
    return b;
}

// Times are minutes since midnight: 8 * 60 + 15 is 8:15. A lunch of 0 is stored as 0, not as null.
// type is the text of an hour_types id, or "0" when none is given.
BlockValues inOutBlock(int in, int out, int lunch, const QString& type = QStringLiteral("0"))
{
    BlockValues b;
    b.checkinMin = in;
    b.checkoutMin = out;
    b.lunchMinutes = lunch;
    b.hourType = type;
    return b;
}

// Works downward for each person: account, assignment, hour types and categories, then periods
// with their timesheets and blocks. Rows of jordan's first assignment are looked up again by
// SeedExpenses, which finds them by username, status and service name; changing those here makes
// it add nothing.
void Seeder::run()
{
    const qint64 demo = company(QStringLiteral("demo"), QStringLiteral("Demo Staffing"));
    const qint64 morgan = user(demo, QStringLiteral("morgan"), QStringLiteral("Morgan Lee"), QStringLiteral("manager"));
    const qint64 jordan = user(demo, QStringLiteral("jordan"), QStringLiteral("Jordan Rivera"), QStringLiteral("employee"), morgan);
    const qint64 sam = user(demo, QStringLiteral("sam"), QStringLiteral("Sam Patel"), QStringLiteral("employee"), morgan);

    // Hours, weekly from Sunday, with expenses, mileage and two project categories.
    const Seed::AssignmentPlan hoursPlan { .name = QStringLiteral("Warehouse Operations"), .weekType = QStringLiteral("weekly"),
        .hourEntry = QStringLiteral("Hours"), .expenses = true, .mileage = true, .step = 15 };
    const qint64 hoursA = assignment(jordan, hoursPlan);
    hourType(hoursA, QStringLiteral("Normal"), true);
    // Ids come back in the order of the names, so departments[0] is Receiving. Position 1 matches
    // the first project slot of a block and position 2, the clients below, the second.
    const QList<qint64> departments = category(
        hoursA, QStringLiteral("Department"), 1, { QStringLiteral("Receiving"), QStringLiteral("Shipping"), QStringLiteral("Inventory") });
    const QList<qint64> clients = category(hoursA, QStringLiteral("Client"), 2, { QStringLiteral("Northwind"), QStringLiteral("Contoso") });
    const QList<qint64> svc = services(hoursA,
        { QStringLiteral("Meals"), QStringLiteral("Parking"), QStringLiteral("Supplies"), QStringLiteral("Lodging"),
            QStringLiteral("Mileage") });

    // Each earlier period is derived from the one after it. The three differ in their end dates,
    // as the unique pair of assignment and period_end requires, and each gets a different status.
    const PayPeriod hCur = PayPeriods::containing(today, hoursPlan.weekOffset, hoursPlan.weekType);
    const PayPeriod hPrev = PayPeriods::previous(hCur, hoursPlan.weekOffset, hoursPlan.weekType);
    const PayPeriod hOld = PayPeriods::previous(hPrev, hoursPlan.weekOffset, hoursPlan.weekType);
    const auto hoursMaker = [&](const QDate&, int n) {
        // Every third workday is 7:30, the others 8:00. The two lists cycle separately: n = 4
        // gives departments[1] (Shipping) and clients[0] (Northwind). Neither list may be empty,
        // since its size is the divisor.
        return hoursBlock(n % 3 == 2 ? 7 : 8, n % 3 == 2 ? 30 : 0, departments[n % departments.size()], clients[n % clients.size()]);
    };
    const qint64 tsCur = Timesheets::create(db, hoursA, hCur, Timesheets::inProgress, now);
    fillWeekdays(tsCur, hCur, hoursMaker);
    note(tsCur, jordan, QStringLiteral("Covered the inventory count on Tuesday."), 1);
    // Takes the second day of the period once it is past, otherwise the first, so the expenses do
    // not land on a day still to come. With a Sunday start, a Wednesday gives Monday, while a
    // Monday or Sunday gives Sunday.
    const QDate expenseDay = hCur.start.addDays(1) < today ? hCur.start.addDays(1) : hCur.start;
    // svc is indexed by the order of the names passed to services: 1 is Parking, 0 Meals, 2
    // Supplies and 4 Mileage. Reordering that list would move expenses to another service.
    const qint64 parking = expense(tsCur, expenseDay, QStringLiteral("Parking downtown"), 1250, 0, svc[1], departments[0]);
    attachment(tsCur, parking, 0, QStringLiteral("parking-receipt.jpg"));
    const qint64 lunch = expense(tsCur, expenseDay, QStringLiteral("Team lunch"), 2375, 0, svc[0], clients[0]);
    attachment(tsCur, lunch, 1, QStringLiteral("lunch-receipt.jpg"));
    attachment(tsCur, lunch, 2, QStringLiteral("lunch-receipt-2.jpg"));
    // The amount is worked out by hand from the assignment's rate: 42.30 miles at 0.58 is 24.534,
    // stored as 2453 cents. It has to be changed along with the distance or the rate.
    expense(tsCur, expenseDay, QStringLiteral("42.30 miles"), 2453, 4230, svc[4], departments[1]);

    const qint64 tsPrev = Timesheets::create(db, hoursA, hPrev, Timesheets::approved, now);
    fillWeekdays(tsPrev, hPrev, hoursMaker);
    note(tsPrev, jordan, QStringLiteral("All hours entered."), 6);
    note(tsPrev, morgan, QStringLiteral("Approved, thanks!"), 5);
    const qint64 supplies = expense(tsPrev, hPrev.start.addDays(2), QStringLiteral("Packing tape"), 899, 0, svc[2], departments[2]);
    attachment(tsPrev, supplies, 3, QStringLiteral("supplies.jpg"));

    const qint64 tsOld = Timesheets::create(db, hoursA, hOld, Timesheets::rejected, now);
    fillWeekdays(tsOld, hOld, hoursMaker);
    // create is given no status note, so the reason is added afterwards. The same reason is also
    // written as a note by the manager.
    db.exec(
        QStringLiteral("UPDATE timesheets SET status_note = ? WHERE id = ?"), { QStringLiteral("Friday is missing a project."), tsOld });
    note(tsOld, morgan, QStringLiteral("Rejected: Friday is missing a project."), 12);

    // In/Out, biweekly "b1" from Monday, simple entry with lunch.
    const Seed::AssignmentPlan inOutPlan { .name = QStringLiteral("Front Desk"), .weekType = QStringLiteral("b1"), .weekOffset = 1,
        .hourEntry = QStringLiteral("In/Out"), .simple = true, .lunch = true, .step = 5 };
    const qint64 inOutA = assignment(jordan, inOutPlan);
    const PayPeriod iCur = PayPeriods::containing(today, inOutPlan.weekOffset, inOutPlan.weekType);
    const PayPeriod iPrev = PayPeriods::previous(iCur, inOutPlan.weekOffset, inOutPlan.weekType);
    // Workdays alternate between 8:00 and 8:15 as the start and end at 16:30, with 30 minutes of
    // lunch. This assignment gets no hour_types rows, so its blocks keep the type "0".
    const auto inOutMaker = [](const QDate&, int n) { return inOutBlock(8 * 60 + (n % 2) * 15, 16 * 60 + 30, 30); };
    fillWeekdays(Timesheets::create(db, inOutA, iCur, Timesheets::inProgress, now), iCur, inOutMaker);
    const qint64 iPrevTs = Timesheets::create(db, inOutA, iPrev, Timesheets::submitted, now);
    fillWeekdays(iPrevTs, iPrev, inOutMaker);
    note(iPrevTs, jordan, QStringLiteral("Submitted on time."), 2);

    // Clock, half-monthly, two hour types and one project category; blocks are not editable.
    const Seed::AssignmentPlan clockPlan { .name = QStringLiteral("Site Security"), .weekType = QStringLiteral("bimonthly"),
        .hourEntry = QStringLiteral("Clock"), .blockEditable = false };
    const qint64 clockA = assignment(jordan, clockPlan);
    hourType(clockA, QStringLiteral("Normal"), true);
    // blocks.hour_type is a text column without a foreign key, so the new row's id is turned into
    // text before the blocks use it.
    const QString overtime = QString::number(hourType(clockA, QStringLiteral("Overtime"), false));
    category(clockA, QStringLiteral("Site"), 1, { QStringLiteral("North Gate"), QStringLiteral("Loading Dock"), QStringLiteral("Lobby") });
    const PayPeriod cCur = PayPeriods::containing(today, clockPlan.weekOffset, clockPlan.weekType);
    const PayPeriod cPrev = PayPeriods::previous(cCur, clockPlan.weekOffset, clockPlan.weekType);
    const auto clockMaker = [&](const QDate&, int n) {
        // Every fourth workday (n = 3, 7, 11) has only an overtime block from 17:30 to 19:00; the
        // others run from 9:00 to 17:15 with the default type.
        return n % 4 == 3 ? inOutBlock(17 * 60 + 30, 19 * 60, 0, overtime) : inOutBlock(9 * 60, 17 * 60 + 15, 0);
    };
    fillWeekdays(Timesheets::create(db, clockA, cCur, Timesheets::inProgress, now), cCur, clockMaker);
    fillWeekdays(Timesheets::create(db, clockA, cPrev, Timesheets::approved, now), cPrev, clockMaker);

    // Sam: one monthly clock assignment, only the plain hour type, no category.
    const Seed::AssignmentPlan samPlan { .name = QStringLiteral("Retail Floor"), .weekType = QStringLiteral("monthly"),
        .hourEntry = QStringLiteral("Clock") };
    const qint64 samA = assignment(sam, samPlan);
    hourType(samA, QStringLiteral("Normal"), true);
    const PayPeriod sCur = PayPeriods::containing(today, samPlan.weekOffset, samPlan.weekType);
    const PayPeriod sPrev = PayPeriods::previous(sCur, samPlan.weekOffset, samPlan.weekType);
    const auto samMaker = [](const QDate&, int) { return inOutBlock(10 * 60, 18 * 60, 0); };
    fillWeekdays(Timesheets::create(db, samA, sCur, Timesheets::inProgress, now), sCur, samMaker);
    fillWeekdays(Timesheets::create(db, samA, sPrev, Timesheets::submitted, now), sPrev, samMaker);

    SeedManager::addTeam(db, dataDir, hash, demo, morgan);
    // Passes on the same hash, now and today, so its accounts and past days agree with those
    // written here.
    SeedDay::run(db, demo, morgan, hash, now, today);

    // A second company, so that requests can be told apart by host.
    const qint64 acme = company(QStringLiteral("acme"), QStringLiteral("Acme Corp"));
    // No manager is given, so the default null QVariant leaves manager_id NULL, which the column
    // allows.
    const qint64 casey = user(acme, QStringLiteral("casey"), QStringLiteral("Casey Kim"), QStringLiteral("employee"));
    const Seed::AssignmentPlan caseyPlan { .name = QStringLiteral("Assembly Line"), .weekType = QStringLiteral("weekly"), .weekOffset = 1,
        .hourEntry = QStringLiteral("Hours"), .step = 15 };
    const qint64 caseyA = assignment(casey, caseyPlan);
    hourType(caseyA, QStringLiteral("Normal"), true);
    const PayPeriod kCur = PayPeriods::containing(today, caseyPlan.weekOffset, caseyPlan.weekType);
    fillWeekdays(Timesheets::create(db, caseyA, kCur, Timesheets::inProgress, now), kCur,
        [](const QDate&, int) { return hoursBlock(8, 0, QVariant(), QVariant()); });

    SeedManager::addSecondTeam(db, hash, demo);
}

} // namespace

qint64 Seed::insertAssignment(Database& db, qint64 employeeId, const AssignmentPlan& a)
{
    // Values are bound by position: the sixteen columns, placeholders and values must stay in the
    // same order. One expenses flag drives four columns: show_expenses, billable_enabled,
    // nonbillable_enabled and reimbursable, the last as "Both" or "No".
    return db.insert(QStringLiteral("INSERT INTO assignments(employee_id, name, week_type, week_offset, hour_entry, simple_entry, "
                                    "block_editable, step_increment, lunch_enabled, show_expenses, mileage_enabled, mileage_amount, "
                                    "mileage_service, billable_enabled, nonbillable_enabled, reimbursable) "
                                    "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { employeeId, a.name, a.weekType, a.weekOffset, a.hourEntry, a.simple, a.blockEditable, a.step, a.lunch, a.expenses, a.mileage,
            a.mileage ? QStringLiteral("0.58") : QString(), a.mileage ? QStringLiteral("Mileage") : QString(), a.expenses, a.expenses,
            a.expenses ? QStringLiteral("Both") : QStringLiteral("No") });
}

qint64 Seed::insertHourType(Database& db, qint64 assignmentId, const QString& name, bool normal)
{
    return db.insert(QStringLiteral("INSERT INTO hour_types(assignment_id, name, is_normal) VALUES(?, ?, ?)"), { assignmentId, name, normal });
}

QList<qint64> Seed::insertCategory(Database& db, qint64 assignmentId, const QString& name, int position, const QStringList& projects)
{
    // The category goes in first because its projects refer to its id. An empty project list still
    // creates the category and returns an empty list.
    const qint64 c = db.insert(QStringLiteral("INSERT INTO project_categories(assignment_id, name, position) VALUES(?, ?, ?)"),
        { assignmentId, name, position });
    QList<qint64> ids;
    for (const QString& p : projects)
        ids.append(db.insert(QStringLiteral("INSERT INTO projects(category_id, name) VALUES(?, ?)"), { c, p }));
    return ids;
}

qint64 Seed::insertService(Database& db, qint64 assignmentId, const QString& name)
{
    return db.insert(QStringLiteral("INSERT INTO services(assignment_id, name) VALUES(?, ?)"), { assignmentId, name });
}

qint64 Seed::insertNote(Database& db, qint64 timesheetId, qint64 authorId, const QString& text, qint64 createdMs)
{
    return db.insert(QStringLiteral("INSERT INTO notes(timesheet_id, author_id, text, created_ms) VALUES(?, ?, ?, ?)"),
        { timesheetId, authorId, text, createdMs });
}

void Seed::insertAttachment(Database& db, const QString& dataDir, qint64 timesheetId, qint64 expenseId, int variant,
    const QString& originalName, qint64 uploadedMs)
{
    // The picture is written while the values are being put together, so the file exists before
    // its row does. The attachments folder must be there by then, and a rollback of the database
    // does not remove the file.
    db.exec(QStringLiteral("INSERT INTO attachments(timesheet_id, expense_id, file_name, original_name, uploaded_ms) VALUES(?, ?, ?, ?, ?)"),
        { timesheetId, expenseId, writeReceiptPicture(dataDir, variant), originalName, uploadedMs });
}

// The username must be new within the company, ignoring case, though another company may use it
// again. role has to be "employee" or "manager" to pass the table's CHECK.
qint64 Seed::insertUser(Database& db, qint64 companyId, const PasswordHash& hash, const QString& username, const QString& fullName,
    const QString& role, const QVariant& managerId)
{
    return db.insert(QStringLiteral("INSERT INTO users(company_id, username, full_name, email, role, password_salt, password_hash, "
                                    "password_iterations, manager_id) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { companyId, username, fullName, username + QStringLiteral("@example.com"), role, hash.salt, hash.hash, hash.iterations,
            managerId });
}

bool Seed::ensure(Database& db, const QString& dataDir, const QString& password)
{
    // One company of any name is enough to skip seeding, so demo rows deleted later are not
    // brought back while a company remains.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM companies")).toLongLong() > 0)
        return true;
    // Needed before run, because saving an image does not create missing folders. mkpath also
    // succeeds when the folder is already there.
    QDir().mkpath(dataDir + QStringLiteral("/attachments"));
    Transaction t(db);
    Seeder s { db, dataDir, seedHash(password) };
    s.run();
    // Comes after run, whose rows it searches for, and before the commit, so the extra expense is
    // stored together with them.
    SeedExpenses::add(db);
    t.commit();
    return false;
}

QString Seed::writeReceiptPicture(const QString& dataDir, int variant)
{
    // variant must not be negative, as it picks the array index by its remainder. Variants 0 and 4
    // share a paper colour but differ in line spacing.
    static const QColor paper[] = { QColor(250, 247, 235), QColor(235, 245, 250), QColor(245, 235, 250), QColor(240, 250, 235) };
    QImage img(240, 320, QImage::Format_RGB32);
    img.fill(paper[variant % 4]);
    QPainter p(&img);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    // Draws lines of uneven length as mock text. Variant 0 steps by 24 from y = 40 to 256, ten
    // lines; their right ends go 186, 156, 126, 216 and repeat. The limit of 260 keeps them above
    // the bar at 276.
    for (int y = 40; y < 260; y += 24 + (variant % 3) * 4)
        p.drawLine(24, y, 216 - ((y / 24 + variant) % 4) * 30, y);
    p.fillRect(24, 276, 192, 20, QColor(40, 90, 160));
    // Ends painting before save reads the image.
    p.end();
    // Sixteen random bytes make 32 hex digits, which keeps names apart as the unique file_name
    // column requires. Only the name is returned and stored, without the folder.
    const QString name = QString::fromLatin1(Passwords::randomBytes(16).toHex()) + QStringLiteral(".jpg");
    img.save(dataDir + QStringLiteral("/attachments/") + name, "JPEG", 80);
    return name;
}
