/*
 * Saves days through the server's scripts and reads them back through other calls, to check both
 * what is stored and what a refusal leaves alone. Tests find an assignment's id by name, then the
 * day's id through its timesheet, and only then send the save, since ids are known only at run
 * time. The helpers read over the same Session that saves, so the checks see the server's state
 * and not an echo of the request. Hours are entered in three shapes: typed blocks, one simple
 * entry per day, and the "Basic" regular, overtime and doubletime figures.
 */
#include "ServerFixture.h"

#include "periods/Clock.h"

#include <QtTest>

// The day save, the simple-entry save and the "Basic" hours against the seeded demo data (pinned to
// Wednesday 12 March 2025): jordan's Warehouse Operations (Hours) and Site Security (Clock, not
// block-editable); taylor's Reception (typed In/Out, weeks from Monday), Payroll Office (Basic) and
// Field Visits (simple Hours), looked up by name.
class TestServerDaySave : public ServerTestCase {
    Q_OBJECT

private slots:
    void typedDayIsReplacedWhole();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void simpleEntrySave();
    void basicHours();
    void basicDataByKeyAlone();
};

namespace {

// The signed-in employee's assignment of that name.
int idOf(Session& s, const QString& name)
{
    // Asks the server afresh on each call. The name goes into the XPath between single quotes, so
    // it must not contain one itself. An unknown name gives 0, because the missing text converts
    // to 0.
    const Answer a = s.call("getEmployeeAssignments", {});
    return a.all(("//assignment[name='" + name.toUtf8() + "']/assignmentId").constData()).value(0).toInt();
}

// The day id of an assignment's day, through the timesheet that holds it.
QString dayId(Session& s, int assignment, const QString& isoDay)
{
    // The day itself is sent as the period end: the server finds the timesheet that holds the
    // date, so callers need not know when a period ends.
    const Answer a = s.call("timesheetData", { { "assignmentId", QString::number(assignment) }, { "periodEndDate", isoDay }, { "action", "GetTimeSheet" } });
    const QByteArray path = "//timesheetdetail[timesheetdetailDate='" + isoDay.toLatin1() + "']/timesheetdetailId";
    // Empty when the timesheet has no such day, which is why callers check the id before using it.
    return a.all(path.constData()).value(0);
}

// Returns one child element of each of the day's blocks. Days with separate blocks answer with
// block elements and simple days with a data element, so the XPath takes either and the helper
// works for both kinds.
QStringList blockTexts(Session& s, const QString& day, const char* child)
{
    const Answer a = s.call("getTimesheetDay", { { "timesheetdetailId", day } });
    return a.all((QByteArray("//block/") + child + " | //data/" + child).constData());
}

// A snapshot of a day, to show a refused save changed nothing.
QString dayState(Session& s, const QString& day)
{
    // The ids are part of the snapshot, so a day whose blocks were deleted and recreated with the
    // same times still counts as changed. Each list is a request of its own.
    return (blockTexts(s, day, "employeecheckinId") + blockTexts(s, day, "checkin") + blockTexts(s, day, "checkout") + blockTexts(s, day, "hours")
               + blockTexts(s, day, "minutes") + blockTexts(s, day, "note"))
        .join('|');
}

// Builds the fields of one typed block, named like "block[0][employeecheckinInDatetime]". The id
// decides what the save does: a known id changes that block, an empty one adds a new block. Blocks
// of the day that are not sent at all are deleted.
Fields typedBlock(int i, const QString& in, const QString& out, const QString& id, const QString& type = "0", const QString& note = {})
{
    const QString p = QStringLiteral("block[%1]").arg(i);
    return { { p + "[employeecheckinInDatetime]", in }, { p + "[employeecheckinOutDatetime]", out }, { p + "[employeecheckinType]", type },
        { p + "[employeecheckinNote]", note }, { p + "[employeecheckinId]", id } };
}

} // namespace

// Covers change, deletion and addition in a single save, because the blocks sent replace the day's
// whole list.
void TestServerDaySave::typedDayIsReplacedWhole()
{
    Session taylor(*m_f, "demo", "taylor");
    QVERIFY(taylor.signIn());
    const int reception = idOf(taylor, "Reception");
    const QString monday = dayId(taylor, reception, "2025-03-10");
    QVERIFY(!monday.isEmpty());
    const QStringList ids = blockTexts(taylor, monday, "employeecheckinId");
    // The test needs exactly two blocks to begin with: one to change and one to leave out.
    QCOMPARE(ids.size(), 2);
    // The id of the hour type is looked up by its name, as it differs from the default type "0"
    // that typedBlock() sends.
    const QString training = taylor.call("getEmployeeAssignmentInfo", { { "assignmentId", QString::number(reception) } }).all("//hourType[type='Training']/id").value(0);
    QVERIFY(!training.isEmpty());

    // The first block changed, the second left out (deleted), a new one ending at midnight.
    Fields f { { "timesheetdetailId", monday } };
    f += typedBlock(0, "8:00am", "11:45am", ids.at(0), training, "Front desk cover");
    // A project field without a value must not make the save fail.
    f += { { "block[0][projectIds][2]", "" } };
    // No id, so this is a new block. "24:00" is accepted as the end of the day.
    f += typedBlock(1, "6:00pm", "24:00", "");
    const Answer saved = taylor.call("updateTimesheetDetail", f);
    QCOMPARE(saved.errorStatus(), QStringLiteral("okay"));
    QVERIFY(!saved.text("authenticationKey").isEmpty());
    QCOMPARE(blockTexts(taylor, monday, "checkin"), (QStringList { "8:00am", "6:00pm" }));
    // Midnight is sent as "24:00" but read back as "0:00am".
    QCOMPARE(blockTexts(taylor, monday, "checkout"), (QStringList { "11:45am", "0:00am" }));
    // The changed block keeps its id, so it was updated in place and not replaced by a new one.
    QCOMPARE(blockTexts(taylor, monday, "employeecheckinId").value(0), ids.at(0));
    QVERIFY(!blockTexts(taylor, monday, "employeecheckinId").contains(ids.at(1)));
    QCOMPARE(blockTexts(taylor, monday, "type").value(0), training);
    QCOMPARE(blockTexts(taylor, monday, "note").value(0), QStringLiteral("Front desk cover"));
    // The home's day total follows: 3:45 and 6:00.
    const Answer sheet = taylor.call("timesheetData", { { "assignmentId", QString::number(reception) }, { "periodEndDate", "2025-03-10" }, { "action", "GetTimeSheet" } });
    // 8:00am to 11:45am is 3:45 and 6:00pm to midnight is 6:00, together 9:45 or 9.75 in decimal
    // hours. The midnight end therefore counts as the end of this day, not as its start.
    QCOMPARE(sheet.all("//timesheetdetail[timesheetdetailDate='2025-03-10']/totalHours").value(0), QStringLiteral("9.75"));
}

// Each row is one refused save with the exact message expected. The rows are built before anybody
// signs in, so ids that only the server knows appear as placeholders and are filled in by the
// test.
void TestServerDaySave::refusalsChangeNothing_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("script");
    QTest::addColumn<Fields>("fields"); // DAY stands for the day id, ID0 for the day's first block id, OTHER for a block of another day
    QTest::addColumn<QString>("message");
    // One minute too early, the closest case to the limit.
    QTest::newRow("checkout before checkin") << "taylor" << "Reception" << "2025-03-10" << "updateTimesheetDetail"
                                             << Fields { { "timesheetdetailId", "DAY" } } + typedBlock(0, "9:00am", "8:59am", "ID0")
                                             << "The time out 8:59am is before the time in 9:00am.";
    // The first block is valid and would change the day. It must not be stored when the second is
    // refused, so a save takes effect as a whole or not at all.
    QTest::newRow("one good block, one bad") << "taylor" << "Reception" << "2025-03-10" << "updateTimesheetDetail"
                                             << Fields { { "timesheetdetailId", "DAY" } } + typedBlock(0, "7:00am", "8:00am", "ID0")
            + typedBlock(1, "5:00pm", "13:00", "")
                                             << "The time out 13:00 is before the time in 5:00pm.";
    // "24:00" is allowed as a time out, but nothing beyond it. The message quotes the text as it
    // was typed.
    QTest::newRow("not a time") << "taylor" << "Reception" << "2025-03-10" << "updateTimesheetDetail"
                                << Fields { { "timesheetdetailId", "DAY" } } + typedBlock(0, "9:00am", "25:00", "ID0") << "The time out \"25:00\" is not a time of day.";
    QTest::newRow("block of another day") << "taylor" << "Reception" << "2025-03-10" << "updateTimesheetDetail"
                                          << Fields { { "timesheetdetailId", "DAY" } } + typedBlock(0, "9:00am", "5:00pm", "OTHER")
                                          << "A time block of another day or timesheet cannot be saved here.";
    QTest::newRow("hours above 24") << "jordan" << "Warehouse Operations" << "2025-03-10" << "updateTimesheetDetail"
                                    << Fields { { "timesheetdetailId", "DAY" }, { "block[0][employeecheckinMinutes]", "0" },
                                           { "block[0][employeecheckinHours]", "25" }, { "block[0][employeecheckinType]", "0" },
                                           { "block[0][employeecheckinNote]", "" }, { "block[0][employeecheckinId]", "ID0" } }
                                    << "Hours must be between 0 and 24.";
    // A simple day is addressed by assignment and date, so this row sends no day id; DAY is still
    // looked up for the snapshot.
    QTest::newRow("negative hours, simple") << "taylor" << "Field Visits" << "2025-03-10" << "updateAdminEmployeeCheckin"
                                            << Fields { { "isDeleted", "false" }, { "assignmentId", "AID" }, { "timezoneOffset", "0" }, { "hours", "-1" },
                                                   { "minutes", "0" }, { "lunchMinutes", "0" }, { "date", "2025-03-10" } }
                                            << "Hours must be between 0 and 24.";
    // A day one week earlier, whose timesheet is already submitted; the block fields themselves
    // are valid.
    QTest::newRow("timesheet submitted") << "taylor" << "Reception" << "2025-03-03" << "updateTimesheetDetail"
                                         << Fields { { "timesheetdetailId", "DAY" } } + typedBlock(0, "9:00am", "5:00pm", "ID0")
                                         << "This timesheet is submitted and can no longer be changed.";
    QTest::newRow("clock, not block-editable") << "jordan" << "Site Security" << "2025-03-10" << "updateTimesheetDetail"
                                               << Fields { { "timesheetdetailId", "DAY" } } + typedBlock(0, "9:00am", "5:00pm", "ID0")
                                               << "The time blocks of this assignment change only by clocking in and out.";
    // Basic hours go to the same script as typed blocks. They differ by their fields: assignment,
    // date and three figures in place of a day id and blocks.
    QTest::newRow("basic above 24") << "taylor" << "Payroll Office" << "2025-03-10" << "updateTimesheetDetail"
                                    << Fields { { "assignmentId", "AID" }, { "timezoneOffset", "0" }, { "date", "2025-03-10" }, { "regular", "25.0" },
                                           { "overtime", "0.0" }, { "doubletime", "0.0" }, { "timesheetId", "TS" } }
                                    << "The regular hours must be between 0 and 24.";
}

void TestServerDaySave::refusalsChangeNothing()
{
    QFETCH(QString, user);
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QString, script);
    QFETCH(Fields, fields);
    QFETCH(QString, message);
    Session s(*m_f, "demo", user);
    QVERIFY(s.signIn());
    const int assignment = idOf(s, name);
    const QString id = dayId(s, assignment, day);
    QVERIFY(!id.isEmpty());
    // The first block on the following day, for example 11 March when the row names 10 March. It
    // belongs to the same user and assignment, so only the day is wrong.
    const QString other = blockTexts(s, dayId(s, assignment, QDate::fromString(day, Qt::ISODate).addDays(1).toString(Qt::ISODate)), "employeecheckinId").value(0);
    const QString ts = s.timesheetId(assignment, day);
    // Replaces the placeholders in the test's own copy of the fields, including TS for the
    // timesheet id and AID for the assignment id. Only a value that equals a placeholder as a
    // whole is replaced, so times and numbers pass through as they are.
    for (auto& [name, value] : fields) {
        if (value == "DAY")
            value = id;
        else if (value == "ID0")
            value = blockTexts(s, id, "employeecheckinId").value(0);
        else if (value == "OTHER")
            value = other;
        else if (value == "TS")
            value = ts;
        else if (value == "AID")
            value = QString::number(assignment);
    }
    // Taken right before the save and compared right after it, so nothing else can explain a
    // difference.
    const QString before = dayState(s, id);
    const Answer a = s.call(script, fields);
    QCOMPARE(a.errorStatus(), QStringLiteral("error"));
    // The exact text matters: it shows that the save was refused for the reason the row is about
    // and not for some other mistake in the fields.
    QCOMPARE(a.text("errorMessage"), message);
    QCOMPARE(dayState(s, id), before);
}

void TestServerDaySave::simpleEntrySave()
{
    Session taylor(*m_f, "demo", "taylor");
    QVERIFY(taylor.signIn());
    const QString visits = QString::number(idOf(taylor, "Field Visits"));
    const QString monday = dayId(taylor, visits.toInt(), "2025-03-10");
    const Fields save { { "isDeleted", "false" }, { "assignmentId", visits }, { "timezoneOffset", "0" }, { "hours", "6" }, { "minutes", "15" },
        { "lunchMinutes", "45" }, { "date", "2025-03-10" } };
    QCOMPARE(taylor.call("updateAdminEmployeeCheckin", save).errorStatus(), QStringLiteral("okay"));
    const Answer day = taylor.call("getTimesheetDay", { { "timesheetdetailId", monday } });
    // Hours and minutes come back as sent, 6 and 15. The 45 minutes of lunch are kept separately
    // and not taken off them.
    QCOMPARE(day.text("data/hours"), QStringLiteral("6"));
    QCOMPARE(day.text("data/minutes"), QStringLiteral("15"));
    QCOMPARE(day.text("data/lunchTime"), QStringLiteral("0:45"));
    // A deletion leaves the day's empty block to fill in.
    QCOMPARE(taylor.call("updateAdminEmployeeCheckin", { { "isDeleted", "true" }, { "assignmentId", visits }, { "timezoneOffset", "0" }, { "date", "2025-03-10" } })
                 .errorStatus(),
        QStringLiteral("okay"));
    const Answer empty = taylor.call("getTimesheetDay", { { "timesheetdetailId", monday } });
    // An empty id marks a day with nothing saved, while the date is still filled in, so the same
    // form can be used to enter the day again.
    QCOMPARE(empty.text("data/employeecheckinId"), QString());
    QCOMPARE(empty.text("data/date"), QStringLiteral("2025-03-10"));
    // The typed script does not take a simple day's fields.
    QCOMPARE(taylor.call("updateAdminEmployeeCheckin", { { "isDeleted", "false" }, { "assignmentId", QString::number(idOf(taylor, "Reception")) }, { "date", "2025-03-10" } }).text("errorMessage"),
        QStringLiteral("This assignment takes its time as separate blocks."));
}

void TestServerDaySave::basicHours()
{
    Session taylor(*m_f, "demo", "taylor");
    QVERIFY(taylor.signIn());
    const int payroll = idOf(taylor, "Payroll Office");
    const QString ts = taylor.timesheetId(payroll, "2025-03-10");
    // The part after the point is minutes, not a fraction: "7.45" means 7:45 and "1.5" means 1:05.
    const Fields save { { "assignmentId", QString::number(payroll) }, { "timezoneOffset", "0" }, { "date", "2025-03-11" }, { "regular", "7.45" }, { "overtime", "0.0" },
        { "doubletime", "1.5" }, { "timesheetId", ts } };
    QCOMPARE(taylor.call("updateTimesheetDetail", save).errorStatus(), QStringLiteral("okay"));
    const Answer data = taylor.call("basicTimesheetData", { { "timesheetId", ts } });
    // The figures must be read back in the same notation, not converted to decimal hours.
    QCOMPARE(data.all("//day[date='2025-03-11']/regular").value(0), QStringLiteral("7.45"));
    QCOMPARE(data.all("//day[date='2025-03-11']/overtime").value(0), QStringLiteral("0.0"));
    QCOMPARE(data.all("//day[date='2025-03-11']/doubletime").value(0), QStringLiteral("1.5"));
    const QString tuesday = dayId(taylor, payroll, "2025-03-11");
    const Answer day = taylor.call("getTimesheetDay", { { "timesheetdetailId", tuesday } });
    // Here the total is in decimal hours: 7:45 plus 1:05 is 8:50, or 8.83. Reading the inputs as
    // decimals would give 8.95 instead. The single value also shows that the three figures make up
    // one block.
    QCOMPARE(day.all("//block/totalHoursWithLunch"), QStringList { "8.83" });
}

// Posts directly to the server, without a Session, because a Session would add the user name and
// password. The key alone has to identify the user, and it opens only that user's timesheets
// within the same company.
void TestServerDaySave::basicDataByKeyAlone()
{
    Session taylor(*m_f, "demo", "taylor");
    QVERIFY(taylor.signIn());
    const QString ts = taylor.timesheetId(idOf(taylor, "Payroll Office"), "2025-03-10");
    const QString key = taylor.key();
    const Answer byKey = m_f->post("demo", "basicTimesheetData", { { "timesheetId", ts }, { "authenticationKey", key }, { "isMobileApp", "yes" } });
    QCOMPARE(byKey.errorStatus(), QStringLiteral("okay"));
    QCOMPARE(byKey.all("//day[date='2025-03-10']/regular").value(0), QStringLiteral("8.0"));
    // A timesheet covers a week, and each of its days is listed.
    QCOMPARE(byKey.all("//day").size(), 7);
    QCOMPARE(m_f->post("demo", "basicTimesheetData", { { "timesheetId", ts }, { "isMobileApp", "yes" } }).errorStatus(), QStringLiteral("error"));
    QCOMPARE(m_f->post("demo", "basicTimesheetData", { { "timesheetId", ts }, { "authenticationKey", "forged" } }).errorStatus(), QStringLiteral("error"));
    // Another employee's key does not open taylor's timesheet.
    Session jordan(*m_f, "demo", "jordan");
    // Jordan's key is genuine, so this refusal comes from the timesheet belonging to somebody else
    // and not from a bad key.
    QVERIFY(jordan.signIn());
    const Answer foreign = m_f->post("demo", "basicTimesheetData", { { "timesheetId", ts }, { "authenticationKey", jordan.key() } });
    QCOMPARE(foreign.errorStatus(), QStringLiteral("error"));
    // Nor does the key at another company's address.
    QCOMPARE(m_f->post("acme", "basicTimesheetData", { { "timesheetId", ts }, { "authenticationKey", key } }).errorStatus(), QStringLiteral("error"));
}

QTEST_MAIN(TestServerDaySave)
#include "tst_server_daysave.moc"
