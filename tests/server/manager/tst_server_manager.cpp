/*
 * Exercises the scripts a manager uses to list, check, review and decide on timesheets, with
 * morgan signed in anew for each test. Most tests first fetch a list by status to turn an
 * employee's name into a timesheet id, then call the script in question, and several list again to
 * see which sheets have moved. Each test gets its own server and data folder, so approvals and
 * rejections made in one don't reach the next. Further sessions on the same server play an
 * employee or a second manager, to show that access depends on who asks and not on knowing an id.
 */
#include "../ServerFixture.h"

#include <QtTest>

// The manager's scripts against the seeded team of morgan (pinned to Wednesday 12 March 2025).
class TestServerManager : public SignedInTestCase {
    Q_OBJECT

public:
    TestServerManager()
        : SignedInTestCase(QStringLiteral("morgan"))
    {
    }

private slots:

    void statusesInTheServersOrder();
    void listsByStatusWithClockState();
    void onlyManagersOfTheCompany_data();
    void onlyManagersOfTheCompany();
    void otherManagersEmployeesRefused_data();
    void otherManagersEmployeesRefused();
    void statusChanges_data();
    void statusChanges();
    void rejectionKeepsItsReason();
    void notificationsCheckEveryTimesheet();
    void reviewDocument();

private:
    // Timesheet ids of the list of a status, by employee name.
    QHash<QString, QString> listed(const QString& status) { return listedBy(*m_s, status); }
    // Static and given its session, so the tests with two managers can list either one's team. It
    // pairs names and ids by position, which holds as long as each timesheet element carries both.
    static QHash<QString, QString> listedBy(Session& manager, const QString& status)
    {
        const Answer a = manager.call(QStringLiteral("getManagerTimesheetList"), { { "status", status } });
        QHash<QString, QString> out;
        const QStringList names = a.all("//timesheet/name");
        const QStringList ids = a.all("//timesheet/timesheetId");
        // A name occurring twice keeps only the id inserted last, so the map suits lists with one
        // sheet per employee.
        for (int i = 0; i < names.size(); ++i)
            out.insert(names[i], ids[i]);
        return out;
    }
};

// Both lists are compared in document order, so a change in the order of the statuses fails the
// test. Read side by side, they say that only "In Progress" comes with a clock.
void TestServerManager::statusesInTheServersOrder()
{
    const Answer a = m_s->call(QStringLiteral("getManagerTimesheetStatuses"), {});
    QCOMPARE(a.errorStatus(), QStringLiteral("okay"));
    QCOMPARE(a.all("//status/status"), (QStringList { "Submitted", "In Progress", "Rejected", "Approved" }));
    QCOMPARE(a.all("//status/clock"), (QStringList { "no", "yes", "no", "no" }));
}

void TestServerManager::listsByStatusWithClockState()
{
    const QHash<QString, QString> submitted = listed(QStringLiteral("Submitted"));
    for (const char* who : { "Jordan Rivera", "Sam Patel", "Alex Chen", "Riley Brooks", "Casey Nguyen" })
        QVERIFY2(submitted.contains(QString::fromLatin1(who)), who);
    // This employee's sheet is among the rejected ones, as other tests here rely on, so finding it
    // under "Submitted" would mean that the filter is off.
    QVERIFY(!submitted.contains(QStringLiteral("Drew Morales")));

    // The lists below are read by shared position. An element without text still gives an empty
    // entry, so a sheet without a clock doesn't shift the rows after it.
    const Answer a = m_s->call(QStringLiteral("getManagerTimesheetList"), { { "status", "In Progress" } });
    const QStringList names = a.all("//timesheet/name");
    const QStringList clocked = a.all("//timesheet/clockedIn");
    const QStringList when = a.all("//timesheet/clockedTimeFormatted");
    // indexOf() gives -1 for a missing name, so the check on the next line has to come before the
    // lists are indexed.
    const auto at = [&](const QString& name) { return int(names.indexOf(name)); };
    QVERIFY(at("Riley Brooks") >= 0 && at("Casey Nguyen") >= 0 && at("Alex Chen") >= 0);
    QCOMPARE(clocked[at("Riley Brooks")], QStringLiteral("yes"));
    // Four hours before the pinned 10:00 on the same day; the clocked-out employee further down
    // shows a time from the day before.
    QCOMPARE(when[at("Riley Brooks")], QStringLiteral("03/12/2025 6:00am"));
    QCOMPARE(clocked[at("Casey Nguyen")], QStringLiteral("no"));
    QCOMPARE(when[at("Casey Nguyen")], QStringLiteral("03/11/2025 5:15pm"));
    QCOMPARE(clocked[at("Alex Chen")], QString()); // hours entry has no clock

    const Answer alex = m_s->call(QStringLiteral("getManagerTimesheetList"), { { "status", "Submitted" } });
    // If the name is missing, row is -1 and value() returns an empty string, so the comparisons
    // fail without an index out of range.
    const int row = int(alex.all("//timesheet/name").indexOf(QStringLiteral("Alex Chen")));
    QCOMPARE(alex.all("//timesheet/regularHours").value(row), QStringLiteral("40.00"));
    QCOMPARE(alex.all("//timesheet/overtimeHours").value(row), QStringLiteral("2.50"));
    QCOMPARE(alex.all("//timesheet/billableExpenses").value(row), QStringLiteral("60.50"));

    // A status outside the four known ones must be refused, not answered with an empty list.
    QCOMPARE(m_s->call(QStringLiteral("getManagerTimesheetList"), { { "status", "Deleted" } }).errorStatus(), QStringLiteral("error"));
}

void TestServerManager::onlyManagersOfTheCompany_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("statuses") << "getManagerTimesheetStatuses";
    QTest::newRow("list") << "getManagerTimesheetList";
    QTest::newRow("notifications") << "showValidManagerNotifications";
    QTest::newRow("update") << "managerUpdateStatus";
    QTest::newRow("review") << "getTimesheetData";
}

// An employee of the same company, properly signed in, calls each manager script with a timesheet
// id that really exists. What is wrong with the request is the caller's role, not the data.
void TestServerManager::onlyManagersOfTheCompany()
{
    QFETCH(QString, script);
    const QString id = listed(QStringLiteral("Submitted")).value(QStringLiteral("Alex Chen"));
    Session jordan(*m_f, QStringLiteral("demo"), QStringLiteral("jordan"));
    QVERIFY(jordan.signIn());
    // One set of fields serves the five scripts: the list reads status, the notifications
    // timesheetIds, the update the block pair, and the review timesheetId.
    const Fields fields { { "status", "Submitted" }, { "timesheetIds[0]", id }, { "block[0][timesheetId]", id },
        { "block[0][status]", "Approved" }, { "timesheetId", id } };
    const Answer a = jordan.call(script, fields);
    QCOMPARE(a.errorStatus(), QStringLiteral("error"));
    QVERIFY(!a.text("errorMessage").isEmpty());
    // Asked through morgan's session: the sheet must still be waiting, so the "Approved" in the
    // fields had no effect.
    QVERIFY(listed(QStringLiteral("Submitted")).contains(QStringLiteral("Alex Chen")));
}

// Two managers of one company: neither reaches the other's employees through any script.
void TestServerManager::otherManagersEmployeesRefused_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("asker");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("employee");
    // Four scripts in both directions make eight rows, so a rule that shields only one of the two
    // managers is caught.
    for (const char* script : { "getTimesheetData", "getManagerTimesheetList", "managerUpdateStatus", "showValidManagerNotifications" }) {
        QTest::addRow("%s: morgan, quinn's employee", script) << script << "morgan" << "quinn" << "Blake Owens";
        QTest::addRow("%s: quinn, morgan's employee", script) << script << "quinn" << "morgan" << "Alex Chen";
    }
}

// The owner's session supplies a valid id, the asker's session uses it, and the owner's list
// afterwards shows whether the sheet was touched.
void TestServerManager::otherManagersEmployeesRefused()
{
    QFETCH(QString, script);
    QFETCH(QString, asker);
    QFETCH(QString, owner);
    QFETCH(QString, employee);
    Session ownerSession(*m_f, QStringLiteral("demo"), owner);
    Session askerSession(*m_f, QStringLiteral("demo"), asker);
    QVERIFY(ownerSession.signIn() && askerSession.signIn());
    const QString id = listedBy(ownerSession, QStringLiteral("Submitted")).value(employee);
    // Without this check an empty id could be refused for being empty, and the test would pass for
    // the wrong reason.
    QVERIFY(!id.isEmpty());

    const Answer a = askerSession.call(script,
        { { "status", "Submitted" }, { "timesheetId", id }, { "timesheetIds[0]", id }, { "block[0][timesheetId]", id },
            { "block[0][status]", "Approved" }, { "note", "" }, { "timezoneOffset", "0" } });
    // The list isn't asked for a particular sheet, so it succeeds, but with the asker's own team.
    // It must hold some names, since an empty list would meet the two checks after it without
    // showing anything.
    if (script == QLatin1String("getManagerTimesheetList")) {
        QCOMPARE(a.errorStatus(), QStringLiteral("okay"));
        QVERIFY(!a.all("//timesheet/name").isEmpty());
        QVERIFY(!a.all("//timesheet/name").contains(employee));
        QVERIFY(!a.all("//timesheet/timesheetId").contains(id));
    } else {
        QCOMPARE(a.errorStatus(), QStringLiteral("error"));
        // Searches the raw bytes and not one element, so the employee's name may not slip out in
        // the error message either.
        QVERIFY(!a.body.contains(employee.toUtf8()));
    }
    QVERIFY(listedBy(ownerSession, QStringLiteral("Submitted")).contains(employee));
}

// The entries of who and statuses belong together by position. The last column names the whole
// list that must remain under "Submitted", so a newly seeded submitted sheet has to be added to
// every row.
void TestServerManager::statusChanges_data()
{
    QTest::addColumn<QStringList>("who");
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<QString>("errorStatus");
    QTest::addColumn<QStringList>("stillSubmitted");
    QTest::newRow("two approved at once, positions with a gap")
        << QStringList { "Alex Chen", "Casey Nguyen" } << QStringList { "Approved", "Approved" } << "okay"
        << QStringList { "Jordan Rivera", "Sam Patel", "Riley Brooks" , "Taylor Brooks" };
    QTest::newRow("approve and reject in one")
        << QStringList { "Alex Chen", "Sam Patel" } << QStringList { "Approved", "Rejected" } << "okay"
        << QStringList { "Jordan Rivera", "Riley Brooks", "Casey Nguyen" , "Taylor Brooks" };
    // The first sheet could be approved by itself, yet it stays in the expected list: one bad
    // entry must hold back the whole request.
    QTest::newRow("one not submitted: nothing changes")
        << QStringList { "Alex Chen", "Drew Morales" } << QStringList { "Approved", "Approved" } << "error"
        << QStringList { "Alex Chen", "Jordan Rivera", "Sam Patel", "Riley Brooks", "Casey Nguyen" , "Taylor Brooks" };
    QTest::newRow("an unknown status: nothing changes")
        << QStringList { "Alex Chen", "Sam Patel" } << QStringList { "Approved", "Deleted" } << "error"
        << QStringList { "Alex Chen", "Jordan Rivera", "Sam Patel", "Riley Brooks", "Casey Nguyen" , "Taylor Brooks" };
    // Two empty lists mean that no block field is sent at all, which counts as an error and not as
    // a request with nothing to do.
    QTest::newRow("nothing chosen") << QStringList {} << QStringList {} << "error"
                                    << QStringList { "Alex Chen", "Jordan Rivera", "Sam Patel", "Riley Brooks", "Casey Nguyen" , "Taylor Brooks" };
}

// Builds one update request from the row, sends it, and compares the complete set of submitted
// sheets afterwards, so a sheet that moved by mistake shows up as well as one that failed to move.
void TestServerManager::statusChanges()
{
    QFETCH(QStringList, who);
    QFETCH(QStringList, statuses);
    QFETCH(QString, errorStatus);
    QFETCH(QStringList, stillSubmitted);
    QHash<QString, QString> ids = listed(QStringLiteral("Submitted"));
    // The rejected sheet isn't in the submitted list, so its id is added separately. Otherwise the
    // row that uses it would send an empty id and test something else.
    ids.insert(QStringLiteral("Drew Morales"), listed(QStringLiteral("Rejected")).value(QStringLiteral("Drew Morales")));
    Fields fields;
    for (int i = 0; i < who.size(); ++i) {
        // Doubling the index leaves gaps: two sheets are sent as block[0] and block[2]. A server
        // that stops at the first missing position would overlook the second.
        fields.append({ QStringLiteral("block[%1][timesheetId]").arg(2 * i), ids.value(who[i]) });
        fields.append({ QStringLiteral("block[%1][status]").arg(2 * i), statuses[i] });
    }
    fields.append({ QStringLiteral("note"), QString() });
    fields.append({ QStringLiteral("timezoneOffset"), QStringLiteral("0") });
    QCOMPARE(m_s->call(QStringLiteral("managerUpdateStatus"), fields).errorStatus(), errorStatus);
    QStringList now = listed(QStringLiteral("Submitted")).keys();
    // QHash::keys() comes in no fixed order, so both lists are sorted before they are compared.
    now.sort();
    stillSubmitted.sort();
    QCOMPARE(now, stillSubmitted);
}

// Rejects a submitted sheet with a note and follows it to the "Rejected" list and into the review
// document, where the reason has to appear among the notes.
void TestServerManager::rejectionKeepsItsReason()
{
    const QString id = listed(QStringLiteral("Submitted")).value(QStringLiteral("Riley Brooks"));
    // The note has two spaces at each end. The text expected below has neither, and begins with
    // "Rejected: ", so both the trimming and the prefix are checked.
    const Answer a = m_s->call(QStringLiteral("managerUpdateStatus"),
        { { "block[0][timesheetId]", id }, { "block[0][status]", "Rejected" }, { "note", "  Wednesday is missing.  " }, { "timezoneOffset", "0" } });
    QCOMPARE(a.errorStatus(), QStringLiteral("okay"));
    QVERIFY(listed(QStringLiteral("Rejected")).contains(QStringLiteral("Riley Brooks")));
    const Answer review = m_s->call(QStringLiteral("getTimesheetData"), { { "timesheetId", id } });
    QCOMPARE(review.text("timesheet/timesheetStatusStatus"), QStringLiteral("Rejected"));
    QVERIFY(review.all("//notes/note/text").contains(QStringLiteral("Rejected: Wednesday is missing.")));
}

// Asks about three sheets in one call, at positions 0, 2 and 5. The first gives rise to no
// message, the second to an alert and a notification, the third to an alert, so checking only the
// first sheet would show nothing.
void TestServerManager::notificationsCheckEveryTimesheet()
{
    const QHash<QString, QString> ids = listed(QStringLiteral("Submitted"));
    const QString drew = listed(QStringLiteral("Rejected")).value(QStringLiteral("Drew Morales"));
    const Answer a = m_s->call(QStringLiteral("showValidManagerNotifications"),
        { { "timesheetIds[0]", ids.value(QStringLiteral("Alex Chen")) }, { "timesheetIds[2]", ids.value(QStringLiteral("Casey Nguyen")) },
            { "timesheetIds[5]", drew } });
    QCOMPARE(a.errorStatus(), QStringLiteral("okay"));
    const QStringList alerts = a.all("//alerts/alert/message");
    const QStringList notes = a.all("//notifications/notification/message");
    // QCOMPARE leaves the test when it fails, so the two index accesses below are reached only
    // with two alerts present.
    QCOMPARE(alerts.size(), 2);
    QVERIFY(alerts[0].startsWith(QStringLiteral("Casey Nguyen, Lobby Desk: More than 12 hours")));
    QVERIFY(alerts[1].contains(QStringLiteral("rejected and cannot be approved")));
    // Comparing the whole list also shows that the other two sheets add no notification.
    QCOMPARE(notes, QStringList { QStringLiteral("Casey Nguyen, Lobby Desk: No hours have been entered for Wed 03/05.") });
    // Nothing ticked: nothing to say.
    const Answer none = m_s->call(QStringLiteral("showValidManagerNotifications"), {});
    QCOMPARE(none.errorStatus(), QStringLiteral("okay"));
    // Here the empty selection is answered with okay and no messages, unlike the status update,
    // which treats it as an error.
    QVERIFY(none.all("//alerts/alert").isEmpty() && none.all("//notifications/notification").isEmpty());
}

// Reads one submitted sheet as the review script returns it and checks a sample from each section:
// the header, the days, the projects, the expenses, the attachments and the notes.
void TestServerManager::reviewDocument()
{
    const QString id = listed(QStringLiteral("Submitted")).value(QStringLiteral("Alex Chen"));
    const Answer a = m_s->call(QStringLiteral("getTimesheetData"), { { "timesheetId", id } });
    QCOMPARE(a.errorStatus(), QStringLiteral("okay"));
    QCOMPARE(a.text("timesheetId"), id);
    QCOMPARE(a.text("assignment/fullname"), QStringLiteral("Alex Chen"));
    // March 2, 2025 is a Sunday; with the seven days counted below, the week runs to Saturday,
    // March 8.
    QCOMPARE(a.text("totals/startDate"), QStringLiteral("2025-03-02"));
    QCOMPARE(a.text("timesheet/processed"), QStringLiteral("false"));
    QCOMPARE(a.all("//blocks/day").size(), 7);
    // Thursday has two blocks; other worked days stand for their one block.
    QCOMPARE(a.all("//blocks/day[@date='2025-03-06']/block").size(), 2);
    // The node is only a handle into the document that the answer owns, so it may be used only
    // while that answer is alive.
    const pugi::xml_node monday = a.doc->select_node("//blocks/day[@date='2025-03-03']").node();
    // count() also counts overlapping matches, so a run of four equals signs would count as two.
    // Three means three separate marks in the attribute.
    QCOMPARE(QString::fromUtf8(monday.attribute("projectData").value()).count(QStringLiteral("===")), 3);
    // Amounts are compared as text, so the two decimals and the thousands comma are part of the
    // check. The first two make 42.50 + 18.00 = 60.50, the billable sum expected in the list test;
    // the third isn't in it.
    QCOMPARE(a.all("//expenses/expense/amount"), (QStringList { "42.50", "18.00", "1,234.50" }));
    QCOMPARE(a.all("//expenseAttachments/expenseAttachment").size(), 3);
    QCOMPARE(a.all("//notes/note").size(), 2);
}

// No test here needs a window, so a core application is enough to run the event loops behind the
// calls.
QTEST_GUILESS_MAIN(TestServerManager)
#include "tst_server_manager.moc"
