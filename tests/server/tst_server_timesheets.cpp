/*
 * Signs in as demo users and checks how the timesheet scripts change and report sheets. Scenario
 * tests keep a list of steps in each table row; run() sends them in order in one session, so a
 * step builds on what the earlier ones did. Many rows change the same seeded sheets in conflicting
 * ways, so each row needs fresh data behind m_f. Expected dates and hours depend on the pinned
 * clock, and a test that moves it pins it again before reading results. The money texts are the
 * exception: they go straight to the parser without a request.
 */
#include "ServerFixture.h"

#include "periods/Clock.h"
#include "scripts/MoneyText.h"

#include <QtTest>

// Status rules, clocking, creation and the notifications check, against the seeded demo data
// (pinned to Wednesday 12 March 2025): assignment 1 Hours weekly from Sunday, 2 In/Out b1 from
// Monday, 3 Clock half-monthly (jordan); 4 Clock monthly (sam).
class TestServerTimesheets : public ServerTestCase {
    Q_OBJECT

private slots:
    void moneyTexts_data();
    void moneyTexts();
    void seededAssignments_data();
    void seededAssignments();
    void dayDocuments_data();
    void dayDocuments();
    void statusRules_data();
    void statusRules();
    void clocking_data();
    void clocking();
    void createTimesheet_data();
    void createTimesheet();
    void notifications();
    void overnightClockSplitsAtMidnight();
};

namespace {

// One request of a scenario: "TS" in a field value stands for the timesheet id of the row.
struct Step {
    QString script;
    Fields fields;
    QString status; // expected errorStatus
    QString path = {}; // optional element to compare
    QString value = {};
};
using Steps = QList<Step>;

// The date picks the sheet whose period covers it and need not be the last day: for assignment 2,
// 12 March opens a sheet that also holds 3 March and 13 March.
Fields getSheet(const QString& assignment, const QString& date)
{
    return { { "assignmentId", assignment }, { "periodEndDate", date }, { "action", "GetTimeSheet" } };
}

// Only useful in steps given to run(), which puts the real id in place of TS; sent directly, the
// server would get the letters TS as the id.
Fields act(const QString& action)
{
    return { { "timesheetId", "TS" }, { "action", action }, { "timezoneOffset", "0" }, { "longitude", "" }, { "latitude", "" } };
}

// Serves clock-in and clock-out alike. All three project fields are sent each time, empty when
// unused, and type 0 is the id that the assignments list for their first hour type.
Fields clock(const QString& assignment, const QString& type = "0", const QString& project1 = "")
{
    return { { "timezoneOffset", "0" }, { "assignmentId", assignment }, { "projectIds[1]", project1 }, { "projectIds[2]", "" },
        { "projectIds[3]", "" }, { "type", type }, { "longitude", "" }, { "latitude", "" } };
}

// QVERIFY and QCOMPARE return only from the function they stand in, so after a failed step the
// remaining steps are skipped but the caller carries on. Callers should therefore have run() as
// their last statement, as both do now.
void run(ServerFixture& f, const QString& user, const QString& ts, const Steps& steps)
{
    Session s(f, "demo", user);
    QVERIFY(s.signIn());
    for (const Step& step : steps) {
        Fields fields = step.fields;
        // The steps are const, so the id goes into a copy. The replacement hits TS anywhere in a
        // value and minds case: GetTimeSheet is left alone, but a new value holding capital TS
        // would be altered.
        for (auto& [name, value] : fields)
            value.replace(QLatin1String("TS"), ts);
        const Answer a = s.call(step.script, fields);
        QVERIFY2(a.errorStatus() == step.status, qPrintable(step.script + ": " + a.text("errorMessage")));
        if (step.status == QLatin1String("error"))
            QVERIFY(!a.text("errorMessage").isEmpty());
        if (!step.path.isEmpty())
            QCOMPARE(a.text(step.path.toUtf8().constData()), step.value);
    }
}

} // namespace

void TestServerTimesheets::seededAssignments_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("weekType");
    QTest::addColumn<QString>("simple");
    QTest::addColumn<QStringList>("hourTypes");
    QTest::addColumn<int>("categories");
    QTest::addColumn<int>("services");
    QTest::newRow("jordan hours") << "jordan"
                                  << "1"
                                  << "Hours"
                                  << "weekly"
                                  << "no" << QStringList { "Normal" } << 2 << 5;
    QTest::newRow("jordan in/out") << "jordan"
                                   << "2"
                                   << "In/Out"
                                   << "b1"
                                   << "yes" << QStringList {} << 0 << 0;
    // The text bimonthly here means twice a month: the assignment's sheet ending 15 March also
    // holds 3 March.
    QTest::newRow("jordan clock") << "jordan"
                                  << "3"
                                  << "Clock"
                                  << "bimonthly"
                                  << "no" << QStringList { "Normal", "Overtime" } << 1 << 0;
    QTest::newRow("sam clock") << "sam"
                               << "4"
                               << "Clock"
                               << "monthly"
                               << "no" << QStringList { "Normal" } << 0 << 0;
}

void TestServerTimesheets::seededAssignments()
{
    QFETCH(QString, user);
    QFETCH(QString, assignment);
    QFETCH(QString, entry);
    QFETCH(QString, weekType);
    QFETCH(QString, simple);
    QFETCH(QStringList, hourTypes);
    QFETCH(int, categories);
    QFETCH(int, services);
    Session s(*m_f, "demo", user);
    QVERIFY(s.signIn());
    const Answer a = s.call("getEmployeeAssignmentInfo", { { "assignmentId", assignment } });
    QCOMPARE(a.text("assignment/assignmentHourEntry"), entry);
    QCOMPARE(a.text("assignment/assignmentWeekType"), weekType);
    QCOMPARE(a.text("assignment/assignmentSimpleEntry"), simple);
    QCOMPARE(a.all("/response/hourTypes/hourType/type"), hourTypes);
    // first() needs a non-empty list, and the simple-entry assignment has no hour types. Id 0 is
    // what clock() sends by default.
    if (!hourTypes.isEmpty())
        QCOMPARE(a.all("/response/hourTypes/hourType/id").first(), QStringLiteral("0"));
    QCOMPARE(a.all("/response/categories/category/name").size(), categories);
    QCOMPARE(a.all("/response/services/service/serviceName").size(), services);
    QCOMPARE(a.text("clockIn/clockedIn"), QStringLiteral("no"));
    QCOMPARE(a.text("clockIn/canClockedIn"), entry == QLatin1String("Clock") ? QStringLiteral("yes") : QStringLiteral("no"));
}

void TestServerTimesheets::dayDocuments_data()
{
    QTest::addColumn<int>("assignment");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("day"); // timesheetdetailDateFormatted of the day to open
    QTest::addColumn<QString>("block"); // "data" for simple entry, else "blocks/block"
    QTest::addColumn<QString>("checkin");
    QTest::addColumn<QString>("hours");
    QTest::newRow("hours") << 1 << "Sat Mar 15 2025"
                           << "Mon 03/10"
                           << "blocks/block"
                           << ""
                           << "8";
    QTest::newRow("in/out, simple entry") << 2 << "Wed Mar 12 2025"
                                          << "Mon 03/03"
                                          << "data"
                                          << "8:00am"
                                          << "8";
    // 13 March is the day after the pinned today, and the day opens with empty fields, not with an
    // error.
    QTest::newRow("simple entry, nothing yet") << 2 << "Wed Mar 12 2025"
                                               << "Thu 03/13"
                                               << "data"
                                               << ""
                                               << "";
    QTest::newRow("clock") << 3 << "Sat Mar 15 2025"
                           << "Mon 03/03"
                           << "blocks/block"
                           << "9:00am"
                           << "8";
}

void TestServerTimesheets::dayDocuments()
{
    QFETCH(int, assignment);
    QFETCH(QString, date);
    QFETCH(QString, day);
    QFETCH(QString, block);
    QFETCH(QString, checkin);
    QFETCH(QString, hours);
    Session s(*m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    const Answer sheet = s.call("timesheetData", getSheet(QString::number(assignment), date));
    const QStringList ids = sheet.all(qPrintable(
        QStringLiteral("/response/timesheetdetails/timesheetdetail[timesheetdetailDateFormatted='%1']/timesheetdetailId").arg(day)));
    // The filter must match exactly one day; the check also guards first() below from an empty
    // list.
    QCOMPARE(ids.size(), 1);
    const Answer a = s.call("getTimesheetDay", { { "timesheetdetailId", ids.first() } });
    QCOMPARE(a.text("timesheetdateFormatted"), day);
    QCOMPARE(a.text("timesheetdetailsid"), ids.first());
    QCOMPARE(a.text(qPrintable(block + "/checkin")), checkin);
    QCOMPARE(a.text(qPrintable(block + "/hours")), hours);
    // Three project entries are expected even on the empty day, matching the three projectIds
    // fields that clocking sends. Note that all() takes the full path from /response, while text()
    // starts below it.
    QCOMPARE(a.all(qPrintable("/response/" + block + "/projectIds/projectId")).size(), 3);
}

void TestServerTimesheets::statusRules_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("date");
    QTest::addColumn<Steps>("steps");
    // Each date leads to a seeded sheet in the named state. The first three belong to assignment
    // 1, submitted to assignment 2, so a row must pair them accordingly.
    const QString cur = "Sat Mar 15 2025", approved = "Sat Mar 8 2025", rejected = "Sat Mar 1 2025", submitted = "Wed Feb 26 2025";
    QTest::newRow("in progress: submit, then unsubmit")
        << "1" << cur
        << Steps { { "timesheetData", act("SubmitTimesheet"), "okay", "timesheetstatus", "Submitted" },
               { "timesheetData", act("SubmitTimesheet"), "error" },
               { "timesheetData", act("UnsubmitTimesheet"), "okay", "timesheetstatus", "In Progress" } };
    QTest::newRow("in progress: nothing to unsubmit") << "1" << cur << Steps { { "timesheetData", act("UnsubmitTimesheet"), "error" } };
    // A sheet that is gone is not an error: both the delete and the later fetch answer okay, with
    // timesheetresults no.
    QTest::newRow("in progress: delete") << "1" << cur
                                         << Steps { { "timesheetData", act("DeleteTimesheet"), "okay", "timesheetresults", "no" },
                                                { "timesheetData", getSheet("1", cur), "okay", "timesheetresults", "no" } };
    // The final fetch proves that the two refused actions left the status as it was.
    QTest::newRow("approved: neither unsubmitted nor deleted")
        << "1" << approved
        << Steps { { "timesheetData", act("UnsubmitTimesheet"), "error" }, { "timesheetData", act("DeleteTimesheet"), "error" },
               { "timesheetData", getSheet("1", approved), "okay", "timesheetstatus", "Approved" } };
    QTest::newRow("rejected: unsubmit brings it back")
        << "1" << rejected << Steps { { "timesheetData", act("UnsubmitTimesheet"), "okay", "timesheetstatus", "In Progress" } };
    // The refused actions come first, since the unsubmit at the end changes the state they are
    // tested against: once In Progress, the sheet could be submitted or deleted.
    QTest::newRow("submitted: not deleted, but unsubmitted")
        << "2" << submitted
        << Steps { { "timesheetData", act("DeleteTimesheet"), "error" }, { "timesheetData", act("SubmitTimesheet"), "error" },
               { "timesheetData", act("UnsubmitTimesheet"), "okay", "timesheetstatus", "In Progress" } };
    QTest::newRow("unknown action") << "1" << cur << Steps { { "timesheetData", act("Approve"), "error" } };
}

void TestServerTimesheets::statusRules()
{
    QFETCH(QString, assignment);
    QFETCH(QString, date);
    QFETCH(Steps, steps);
    Session s(*m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    const QString ts = s.timesheetId(assignment.toInt(), date);
    // Without this check, an empty id could make the server refuse each step, and rows that expect
    // only errors would pass for the wrong reason.
    QVERIFY(!ts.isEmpty());
    run(*m_f, "jordan", ts, steps);
}

void TestServerTimesheets::clocking_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<Steps>("steps");
    const Step info3 { "getEmployeeAssignmentInfo", { { "assignmentId", "3" } }, "okay", "clockIn/clockedIn", "yes" };
    QTest::newRow("in, info, out") << "jordan"
                                   << Steps { { "employeeClockIn", clock("3", "0", "6"), "okay", "assignment", "Site Security" }, info3,
                                          { "employeeClockOut", clock("3"), "okay", "assignment", "Site Security" },
                                          { "getEmployeeAssignmentInfo", { { "assignmentId", "3" } }, "okay", "clockIn/clockedIn", "no" } };
    QTest::newRow("out without in") << "jordan" << Steps { { "employeeClockOut", clock("3"), "error" } };
    QTest::newRow("in twice") << "jordan"
                              << Steps { { "employeeClockIn", clock("3"), "okay" }, { "employeeClockIn", clock("3"), "error" } };
    QTest::newRow("not a clock assignment") << "jordan" << Steps { { "employeeClockIn", clock("1"), "error" } };
    QTest::newRow("someone else's assignment") << "sam" << Steps { { "employeeClockIn", clock("3"), "error" } };
    QTest::newRow("project of another assignment") << "jordan" << Steps { { "employeeClockIn", clock("3", "0", "1"), "error" } };
    QTest::newRow("unknown hour type") << "jordan" << Steps { { "employeeClockIn", clock("3", "999"), "error" } };
    // The March sheet covers today, 12 March. Once it is submitted there is no open sheet to take
    // the hours, so the clock-in is refused. The first step makes sure it was In Progress before.
    QTest::newRow("no timesheet in progress for today")
        << "sam"
        << Steps { { "timesheetData", getSheet("4", "Mon Mar 31 2025"), "okay", "timesheetstatus", "In Progress" },
               { "timesheetData", act("SubmitTimesheet"), "okay" }, { "employeeClockIn", clock("4"), "error" } };
    // The same submit fails and then succeeds, with only the clock-out between them, which ties
    // the refusal to the open clock-in.
    QTest::newRow("submit refused while clocked in")
        << "sam"
        << Steps { { "employeeClockIn", clock("4"), "okay" }, { "timesheetData", act("SubmitTimesheet"), "error" },
               { "employeeClockOut", clock("4"), "okay" }, { "timesheetData", act("SubmitTimesheet"), "okay" } };
}

void TestServerTimesheets::clocking()
{
    QFETCH(QString, user);
    QFETCH(Steps, steps);
    // The id looked up is sam's March sheet, even for jordan's rows. Those hold only clock and
    // info steps, without TS; a jordan row using act() would need its own id.
    Session s(*m_f, "demo", "sam");
    QVERIFY(s.signIn());
    run(*m_f, user, s.timesheetId(4, "Mon Mar 31 2025"), steps);
}

void TestServerTimesheets::createTimesheet_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("total"); // totaltimeworked of the answer
    QTest::newRow("blank next week") << "Blank"
                                     << "Sat Mar 22 2025"
                                     << "okay"
                                     << "0.00";
    // The current week holds Monday 8:00 and Tuesday 8:00 on weekday blocks.
    QTest::newRow("copy of the current week") << "CopyPrevious"
                                              << "Sat Mar 22 2025"
                                              << "okay"
                                              << "16.00";
    QTest::newRow("duplicate refused") << "Blank"
                                       << "Sat Mar 15 2025"
                                       << "error"
                                       << "";
    // The week ending 5 April would copy from the one ending 29 March, which has no sheet. The
    // sheet of 15 March exists, yet it is not used: only the period directly before counts.
    QTest::newRow("nothing to copy") << "CopyPrevious"
                                     << "Sat Apr 5 2025"
                                     << "error"
                                     << "";
    QTest::newRow("unknown kind") << "Sideways"
                                  << "Sat Mar 22 2025"
                                  << "error"
                                  << "";
    QTest::newRow("unreadable date") << "Blank"
                                     << "someday"
                                     << "error"
                                     << "";
}

void TestServerTimesheets::createTimesheet()
{
    QFETCH(QString, kind);
    QFETCH(QString, date);
    QFETCH(QString, status);
    QFETCH(QString, total);
    Session s(*m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    const Answer a = s.call(
        "createTimesheet", { { "assignmentId", "1" }, { "periodEndDate", date }, { "subaction", kind }, { "timezoneOffset", "0" } });
    QCOMPARE(a.errorStatus(), status);
    if (status != QLatin1String("okay"))
        return;
    QCOMPARE(a.text("timesheetresults"), QStringLiteral("yes"));
    QCOMPARE(a.text("timesheetstatus"), QStringLiteral("In Progress"));
    // A weekly sheet has all seven days from the start, blank or copied.
    QCOMPARE(a.all("/response/timesheetdetails/timesheetdetail").size(), 7);
    QCOMPARE(a.text("totaltimeworked"), total);
    if (kind == QLatin1String("CopyPrevious")) {
        // Copied onto the same weekdays: Monday and Tuesday of the new week.
        QCOMPARE(a.all("/response/timesheetdetails/timesheetdetail[totalHours='8.00']/timesheetdetailDateFormatted"),
            QStringList({ "Mon 03/17", "Tue 03/18" }));
    }
}

void TestServerTimesheets::notifications()
{
    Session s(*m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    const Fields check { { "assignmentId", "1" }, { "periodEndDate", "Sat Mar 15 2025" }, { "action", "showValidNotifications" } };
    // The week runs from 9 to 15 March. Sunday and Saturday are empty too, yet only the three
    // weekdays bring a message.
    Answer a = s.call("getNotifications", check);
    QCOMPARE(a.errorStatus(), QStringLiteral("okay"));
    // Wednesday to Friday have no hours yet; no day is too long.
    QCOMPARE(a.all("/response/notifications/notification/message").size(), 3);
    QVERIFY(a.all("/response/notifications/notification/message").first().contains("Wed 03/12"));
    QCOMPARE(a.all("/response/alert/notification").size(), 0);

    // A long clock day on sam's sheet shows up as an alert.
    Session sam(*m_f, "demo", "sam");
    QVERIFY(sam.signIn());
    QCOMPARE(sam.call("employeeClockIn", clock("4")).errorStatus(), QStringLiteral("okay"));
    // advance() takes milliseconds: 13 * 3600 * 1000 = 46800000. The shift has to end by midnight
    // to count as 13 hours on one day, so the pinned time must be 11:00 or earlier.
    Clock::instance().advance(13LL * 3600 * 1000);
    QCOMPARE(sam.call("employeeClockOut", clock("4")).errorStatus(), QStringLiteral("okay"));
    ServerFixture::pinClock();
    a = sam.call(
        "getNotifications", { { "assignmentId", "4" }, { "periodEndDate", "Mon Mar 31 2025" }, { "action", "showValidNotifications" } });
    // Alerts form a list of their own beside the notifications. The day's 13.00 hours are over the
    // limit of 12, and the exact comparison allows no other alert.
    QCOMPARE(a.all("/response/alert/notification/message"),
        QStringList({ "More than 12 hours have been entered for Wed 03/12 (13.00 hours)." }));

    // No timesheet, no check.
    a = s.call(
        "getNotifications", { { "assignmentId", "1" }, { "periodEndDate", "Sat Apr 5 2025" }, { "action", "showValidNotifications" } });
    QCOMPARE(a.errorStatus(), QStringLiteral("error"));
}

void TestServerTimesheets::overnightClockSplitsAtMidnight()
{
    // 20:00 plus 10 hours is 06:00 on 13 March: 4 hours fall before midnight and 6 after it. Both
    // days lie in the same monthly sheet, so one fetch shows both parts.
    ServerFixture::pinClock(QDateTime(QDate(2025, 3, 12), QTime(20, 0), Qt::LocalTime));
    Session sam(*m_f, "demo", "sam");
    QVERIFY(sam.signIn());
    QCOMPARE(sam.call("employeeClockIn", clock("4")).errorStatus(), QStringLiteral("okay"));
    Clock::instance().advance(10LL * 3600 * 1000);
    QCOMPARE(sam.call("employeeClockOut", clock("4")).errorStatus(), QStringLiteral("okay"));
    ServerFixture::pinClock();
    const Answer a = sam.call("timesheetData", getSheet("4", "Mon Mar 31 2025"));
    QCOMPARE(
        a.all("/response/timesheetdetails/timesheetdetail[timesheetdetailDateFormatted='Wed 03/12']/totalHours"), QStringList { "4.00" });
    QCOMPARE(
        a.all("/response/timesheetdetails/timesheetdetail[timesheetdetailDateFormatted='Thu 03/13']/totalHours"), QStringList { "6.00" });
}

void TestServerTimesheets::moneyTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("hundredths"); // -1: refused
    // The casts are needed: Qt Test requires the value streamed into a column to have exactly the
    // declared type, and a bare 1250 is an int.
    QTest::newRow("plain") << "12.50" << qint64(1250);
    QTest::newRow("whole") << "12" << qint64(1200);
    QTest::newRow("one decimal") << "0.5" << qint64(50);
    QTest::newRow("thousands") << "1,234.56" << qint64(123456);
    // 12345678900 is beyond 32 bits, so the result has to be a 64-bit number.
    QTest::newRow("millions") << "123,456,789" << qint64(12345678900);
    // Commas are accepted only between full groups of three digits, as in 1,234.56; this row and
    // the next four each break that rule in another way.
    QTest::newRow("commas not between thousands") << "1,2,3" << qint64(-1);
    QTest::newRow("a group of two") << "1,23.00" << qint64(-1);
    QTest::newRow("a comma first") << ",123" << qint64(-1);
    QTest::newRow("a comma last") << "123," << qint64(-1);
    QTest::newRow("a comma in the decimals") << "1.2,3" << qint64(-1);
    // A third decimal is refused, not rounded: 12.345 becomes neither 1234 nor 1235.
    QTest::newRow("three decimals") << "12.345" << qint64(-1);
    QTest::newRow("negative") << "-5" << qint64(-1);
    QTest::newRow("letters") << "ten" << qint64(-1);
}

void TestServerTimesheets::moneyTexts()
{
    QFETCH(QString, text);
    QFETCH(qint64, hundredths);
    // -1 can stand for a refusal because negative texts are refused too, so no accepted text gives
    // it.
    const std::optional<qint64> read = MoneyText::hundredths(text);
    QCOMPARE(read.value_or(-1), hundredths);
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output must be included at the end;
// without it the test would not link.
QTEST_GUILESS_MAIN(TestServerTimesheets)
#include "tst_server_timesheets.moc"
