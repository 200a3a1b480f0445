/*
 * Exercises the clock half of the employee home through its presenter. The first two tables call
 * static text helpers; the other tests load the home through f().start(), trigger a clock or note
 * action, wait with settle() and check requests, alert and presenter state. A clock-in that
 * succeeds is followed by a fresh read of the assignment, so the answer for that read must be set
 * before the action. cleanup() drops the fixture after each row, and f() builds a new one on
 * demand.
 */
#include "Settle.h"
#include "EmployeeFixture.h"

#include <QSignalSpy>
#include <QTimer>

// The clock side of the employee home: clock state, clock-in and out, timers, the server clock
// and the timesheet notes.
class MainEmployeeClockTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { m.reset(); }
    void serverTimeText_data();
    void serverTimeText();
    void serverClockFollowsTheServer();
    void timeSinceClockIn_data();
    void timeSinceClockIn();
    void clockInFieldsAndReloads_data();
    void clockInFieldsAndReloads();
    void clockControlChoosesTheRoad();
    void faultOnAClockRereadsTheAssignment_data();
    void faultOnAClockRereadsTheAssignment();
    void twoClockInsLeaveOneTimerOfEach();
    void refusedClockInKeepsProjectsUntilNextLoad();
    void notTakenForHoursAssignments();
    void creationKindByEntryMode();
    void notes_data();
    void notes();
    void refusedNoteIsForgottenWhenTheNextOneStarts();
    void noteAnsweredByAnotherDocumentKeepsTheNotes();

private:
    std::unique_ptr<EmployeeFixture> m;
    // Builds the fixture on first use, so tests of the text helpers start no server, and a test
    // may call m.reset() and go on with a fresh session.
    EmployeeFixture& f()
    {
        if (!m)
            m = std::make_unique<EmployeeFixture>();
        return *m;
    }
    // Counts the active timers among the presenter's children by interval in milliseconds; a
    // stopped timer isn't counted. start() must have set pm.
    [[nodiscard]] int running(int interval) const
    {
        int n = 0;
        for (QTimer* t : m->pm->findChildren<QTimer*>())
            n += t->isActive() && t->interval() == interval;
        return n;
    }
};

void MainEmployeeClockTest::serverTimeText_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("shown");
    QTest::newRow("evening") << QTime(21, 5) << "9:05:00 PM";
    QTest::newRow("two-digit hour") << QTime(22, 5) << "10:05:00 PM";
    QTest::newRow("morning") << QTime(9, 41, 7) << "9:41:07 AM";
    // Hour 12 stays 12 at noon, and hour 0 is written as 12 after midnight. Seconds are shown even
    // when they are zero.
    QTest::newRow("noon") << QTime(12, 0, 30) << "12:00:30 PM";
    QTest::newRow("after midnight") << QTime(0, 15) << "12:15:00 AM";
}

void MainEmployeeClockTest::serverTimeText()
{
    QFETCH(QTime, time);
    QFETCH(QString, shown);
    QCOMPARE(MainEmployeePM::serverTimeText(QDateTime(QDate(2015, 1, 7), time)), shown);
}

void MainEmployeeClockTest::timeSinceClockIn_data()
{
    QTest::addColumn<QString>("clockInTime");
    QTest::addColumn<QString>("shown");
    // Now is 1/7/2015 10:00 am.
    QTest::newRow("usual, am") << "1/7/2015 7:55am" << "2:05";
    QTest::newRow("upper case, space") << "01/07/2015 9:15 AM" << "0:45";
    // From noon on 6 January to 10:00 the next day is 22 hours, so a shift that crosses midnight
    // still has a duration.
    QTest::newRow("noon is 12 pm") << "1/6/2015 12:00pm" << "22:00";
    QTest::newRow("midnight is 12 am") << "1/7/2015 12:30am" << "9:30";
    // Thirty seconds have passed, and a part of a minute is dropped.
    QTest::newRow("24-hour") << "2015-01-07 09:59:30" << "0:00";
    QTest::newRow("just now") << "1/7/2015 10:00am" << "0:00";
    // From here on no duration can be given and the text is empty: a moment after now, one 49
    // hours back, or text that isn't a valid time in a known form.
    QTest::newRow("in the future") << "1/7/2015 10:30am" << "";
    QTest::newRow("over a day ago") << "1/5/2015 9:00am" << "";
    QTest::newRow("hour 13 with pm") << "1/7/2015 13:00pm" << "";
    QTest::newRow("no am or pm") << "1/7/2015 9:00" << "";
    QTest::newRow("no such day") << "2/30/2015 9:00am" << "";
    QTest::newRow("words") << "this morning" << "";
    QTest::newRow("empty") << "" << "";
}

void MainEmployeeClockTest::timeSinceClockIn()
{
    QFETCH(QString, clockInTime);
    QFETCH(QString, shown);
    const QDateTime now(QDate(2015, 1, 7), QTime(10, 0));
    // clockInMoment() reads the text and elapsedText() formats the difference, so an unreadable
    // time has to pass through both and end as an empty text.
    QCOMPARE(MainEmployeePM::elapsedText(MainEmployeePM::clockInMoment(clockInTime), now), shown);
}

void MainEmployeeClockTest::serverClockFollowsTheServer()
{
    // The server says 2015-01-08 02:05 UTC, 9:05 PM in New York, while the device says 10:00 AM.
    f().start(EmployeeFixture::fixture("assignment-clock.xml"), EmployeeFixture::fixture("timesheet.xml"), 1);
    MainEmployeePM* pm = f().pm;
    const RecordedRequest r = f().sent("getServerTime").first();
    QCOMPARE(r.fields.names(), QStringList { "timezoneOffset" });
    QCOMPARE(r.fields.value("timezoneOffset"), QStringLiteral("300"));
    // 02:05 UTC less the 300 minutes of the time offset is 21:05 the evening before. The check
    // polls until the answer has been taken in.
    QTRY_COMPARE(pm->serverTime(), QStringLiteral("9:05:00 PM"));
    // Moving the device clock by 61 seconds moves the server time equally without a new request,
    // because it is worked out from the device clock and a stored offset. updateTime() is called
    // directly, so the test needn't wait for the timer.
    Clock::instance().advance(61'000);
    pm->updateTime();
    QCOMPARE(pm->serverTime(), QStringLiteral("9:06:01 PM"));
    // A lost server-time answer keeps the last offset and the key.
    const QString key = f().app->authenticationKey();
    f().answers["getServerTime.php"] = "not xml";
    const qsizetype asked = f().sent("getServerTime").size();
    pm->synchTime();
    QTRY_COMPARE(f().sent("getServerTime").size(), asked + 1);
    QVERIFY(Settle::laterRequest(*f().app->requests(), f().server));
    // A failed synchronisation is silent: no alert, the same key and the same time.
    QVERIFY(!f().alert()->isOpen());
    QCOMPARE(f().app->authenticationKey(), key);
    QCOMPARE(pm->serverTime(), QStringLiteral("9:06:01 PM"));
}

void MainEmployeeClockTest::clockInFieldsAndReloads_data()
{
    QTest::addColumn<int>("project");
    QTest::addColumn<QStringList>("projectIds");
    // Row -1 chooses nothing, yet the three project fields are still sent, with empty values.
    QTest::newRow("no project") << -1 << QStringList { "", "", "" };
    QTest::newRow("second project of the site") << 1 << QStringList { "302", "", "" };
}

void MainEmployeeClockTest::clockInFieldsAndReloads()
{
    QFETCH(int, project);
    QFETCH(QStringList, projectIds);
    f().start(EmployeeFixture::fixture("assignment-clock.xml"), EmployeeFixture::fixture("timesheet.xml"), 1);
    MainEmployeePM* pm = f().pm;
    f().answers["employeeClockIn.php"] = "<response><authenticationKey>key-clock</authenticationKey><assignment>Site Security</assignment></response>";
    // This answer serves the read after the clock-in, and from it the home learns that the user is
    // clocked in. The first load was answered with no.
    f().answers["getEmployeeAssignmentInfo.php"] = EmployeeFixture::replaced(EmployeeFixture::fixture("assignment-clock.xml"),
        "<clockedIn>no</clockedIn><assignment/><time/>", "<clockedIn>yes</clockedIn><assignment>Site Security</assignment><time>01/07/2015 10:00am</time>");
    QCOMPARE(pm->projectCategoryCount(), 1);
    // The category counts from 1 and the row from 0, so row 1 of category 1 is project 302, Lobby.
    if (project >= 0)
        QCOMPARE(pm->chooseProject(1, project), QStringLiteral("Lobby"));
    QSignalSpy popup(pm, &MainEmployeePM::clockInPopupRequested);
    pm->doClockInOutProcess();
    // For this assignment the control just asks for the popup; the clock-in itself is sent by
    // doClockInWithRow().
    QCOMPARE(popup.size(), 1);
    f().server.clear();
    pm->doClockInWithRow(1);
    f().settle();
    const RecordedRequest r = f().sent("employeeClockIn").first();
    // Comparing the whole list of names checks the order too and rules out extra fields.
    QCOMPARE(r.fields.names(), (QStringList { "timezoneOffset", "assignmentId", "authenticationKey", "username", "password", "projectIds[1]",
                                   "projectIds[2]", "projectIds[3]", "type", "longitude", "latitude", "isMobileApp" }));
    QCOMPARE(r.fields.value("assignmentId"), QStringLiteral("13"));
    QCOMPARE((QStringList { r.fields.value("projectIds[1]"), r.fields.value("projectIds[2]"), r.fields.value("projectIds[3]") }), projectIds);
    QCOMPARE(r.fields.value("type"), QStringLiteral("7"));
    // Since the server was cleared, the list holds the clock-in and the reads that follow it, in
    // this order.
    QCOMPARE(f().actions(), (QStringList { "employeeClockIn.php", "getEmployeeAssignmentInfo.php", "getServerTime.php", "timesheetData.php:GetTimeSheet" }));
    QCOMPARE(f().alert()->msgTitle(), QStringLiteral("Clock In Success"));
    QCOMPARE(f().alert()->msg(), QStringLiteral("You have successfully clocked in to assignment Site Security."));
    QCOMPARE(pm->clockInOutLbl(), QStringLiteral("Clock Out"));
    QCOMPARE(pm->clockedInTxt(), QStringLiteral("Clocked in for Site Security as of 01/07/2015 10:00am"));
    // Success ends the choice, so the next clock-in starts without a project.
    QVERIFY(pm->selectedProject(1).isNull());
}

void MainEmployeeClockTest::faultOnAClockRereadsTheAssignment_data()
{
    QTest::addColumn<bool>("in");
    QTest::newRow("clock in") << true;
    QTest::newRow("clock out") << false;
}

void MainEmployeeClockTest::faultOnAClockRereadsTheAssignment()
{
    QFETCH(bool, in);
    // The plain assignment is already clocked in, which the clock-out row needs.
    f().start(EmployeeFixture::fixture(in ? "assignment-clock.xml" : "assignment-clock-plain.xml"), EmployeeFixture::fixture("timesheet.xml"), in ? 1 : 0);
    MainEmployeePM* pm = f().pm;
    const QString script = in ? QStringLiteral("employeeClockIn.php") : QStringLiteral("employeeClockOut.php");
    // The server has read the request before the connection closes, so the client can't know
    // whether it took effect. That is why the state has to be read again and the clock request
    // must not be repeated.
    f().faultOnce.insert(script);
    f().server.clear();
    if (in)
        pm->doClockInWithRow(1);
    else
        pm->doClockOut();
    QTRY_VERIFY(f().alert()->isOpen());
    QCOMPARE(f().alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    // Lets pending events run, so a read started behind the open alert would show as busy.
    QCoreApplication::processEvents();
    QVERIFY(!f().app->isBusy());
    f().alert()->doOK();
    QTRY_COMPARE(f().sent("getEmployeeAssignmentInfo").size(), 1);
    f().settle();
    // The clock state is read again; the clock request is not sent again.
    QCOMPARE(f().actions().first(), script);
    QCOMPARE(f().actions().value(1), QStringLiteral("getEmployeeAssignmentInfo.php"));
    // chopped(4) takes off .php, which sent() adds again.
    QCOMPARE(f().sent(script.chopped(4)).size(), 1);
}

void MainEmployeeClockTest::clockControlChoosesTheRoad()
{
    // One plain hour type, no category, clocked in: the control clocks out without a question.
    f().start(EmployeeFixture::fixture("assignment-clock-plain.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    QVERIFY(pm->currentlyClockedIn());
    QVERIFY(pm->onlyNormalHourType());
    f().answers["employeeClockOut.php"] = "<response><authenticationKey>k</authenticationKey><assignment>Retail Floor</assignment></response>";
    f().server.clear();
    pm->doClockInOutProcess();
    f().settle();
    // A clock-out carries neither projects nor an hour type.
    const RecordedRequest out = f().sent("employeeClockOut").first();
    QCOMPARE(out.fields.names(), (QStringList { "timezoneOffset", "assignmentId", "authenticationKey", "username", "password", "longitude",
                                     "latitude", "isMobileApp" }));
    QCOMPARE(f().alert()->msg(), QStringLiteral("You have successfully clocked out from assignment Retail Floor."));
    QCOMPARE(f().alert()->msgTitle(), QStringLiteral("Clock Out Success"));
    // Clocked out now: the plain hour type clocks in at once, without the popup.
    f().answers["getEmployeeAssignmentInfo.php"]
        = EmployeeFixture::replaced(EmployeeFixture::fixture("assignment-clock-plain.xml"), "<clockedIn>yes", "<clockedIn>no");
    // An empty value makes the home reload, as when a view above it closes without a result.
    pm->onActivated(QVariant());
    f().settle();
    QVERIFY(!pm->currentlyClockedIn());
    QCOMPARE(pm->clockedInTxt(), QStringLiteral("Touch to Clock In"));
    QSignalSpy popup(pm, &MainEmployeePM::clockInPopupRequested);
    pm->doClockInOutProcess();
    f().settle();
    QCOMPARE(popup.size(), 0);
    // With a single hour type there is nothing to ask, and its id 0 is sent.
    QCOMPARE(f().sent("employeeClockIn").first().fields.value("type"), QStringLiteral("0"));
}

void MainEmployeeClockTest::twoClockInsLeaveOneTimerOfEach()
{
    f().start(EmployeeFixture::fixture("assignment-clock.xml"), EmployeeFixture::fixture("timesheet.xml"), 1);
    MainEmployeePM* pm = f().pm;
    f().answers["employeeClockIn.php"] = "<response><assignment>Site Security</assignment><authenticationKey>key-c</authenticationKey></response>";
    for (int i = 0; i < 2; ++i) {
        pm->doClockInWithRow(0);
        f().settle();
    }
    QCOMPARE(f().sent("employeeClockIn").size(), 2);
    // One read from start() and one after each clock-in make three.
    QCOMPARE(f().sent("getEmployeeAssignmentInfo").size(), 3);
    // A reload has to replace the one-second and the one-minute timer; if it added new ones, more
    // than one of each would be running by now.
    QCOMPARE(running(1000), 1);
    QCOMPARE(running(60000), 1);
}

void MainEmployeeClockTest::refusedClockInKeepsProjectsUntilNextLoad()
{
    f().start(EmployeeFixture::fixture("assignment-clock.xml"), EmployeeFixture::fixture("timesheet.xml"), 1);
    MainEmployeePM* pm = f().pm;
    f().answers["employeeClockIn.php"] = "<response><errorStatus>error</errorStatus><errorMessage>Not now.</errorMessage></response>";
    pm->chooseProject(1, 0);
    pm->doClockInWithRow(0);
    f().settle();
    QCOMPARE(f().alert()->msgTitle(), QStringLiteral("Error!"));
    QCOMPARE(pm->selectedProject(1).childText("projectId"), QStringLiteral("301"));
    QCOMPARE(pm->projectRow(1), 0);
    // Still the single read from start(): a refusal triggers no reload of the assignment.
    QVERIFY(f().sent("getEmployeeAssignmentInfo").size() == 1);
    // Loading the timesheet clears the choice, even for the same period. Row -1 then stands for no
    // project.
    pm->getTimesheet();
    f().settle();
    QVERIFY(pm->selectedProject(1).isNull());
    QCOMPARE(pm->projectRow(1), -1);
}

void MainEmployeeClockTest::notTakenForHoursAssignments()
{
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    QVERIFY(!f().pm->canClock());
    // No timer object may exist here, not even a stopped one.
    QCOMPARE(f().pm->findChildren<QTimer*>().size(), 0);
    QVERIFY(f().sent("getServerTime").isEmpty());
    QCOMPARE(f().pm->serverTime(), QString());
}

void MainEmployeeClockTest::creationKindByEntryMode()
{
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet-none.xml"));
    MainEmployeePM* pm = f().pm;
    QSignalSpy ask(pm, &MainEmployeePM::creationKindRequested);
    pm->doCreateNewTimesheet();
    QCOMPARE(ask.size(), 1);
    QVERIFY(f().sent("createTimesheet").isEmpty());
    // Starts a second session. The first spy's presenter goes with the old fixture, so a new spy
    // is needed.
    m.reset();
    f().start(EmployeeFixture::fixture("assignment-clock.xml"), EmployeeFixture::fixture("timesheet-none.xml"), 1);
    // start() uses its timesheet answer for the creation too, which here would again say that
    // there is none, so the created timesheet is set separately.
    f().answers["createTimesheet.php"] = EmployeeFixture::fixture("timesheet.xml");
    QSignalSpy ask2(f().pm, &MainEmployeePM::creationKindRequested);
    f().pm->doCreateNewTimesheet();
    f().settle();
    QCOMPARE(ask2.size(), 0);
    QCOMPARE(f().sent("createTimesheet").first().fields.value("subaction"), QStringLiteral("Blank"));
    QCOMPARE(f().pm->tsStatus(), QStringLiteral("in progress"));
}

void MainEmployeeClockTest::notes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("sent");
    // Blanks decide whether there is a note at all, but they aren't trimmed from what is sent.
    QTest::newRow("blanks at the ends are kept") << "  spaced  " << true << true;
    QTest::newRow("only blanks") << " \n\t " << true << false;
    QTest::newRow("declined") << "Not sure" << false << false;
}

void MainEmployeeClockTest::notes()
{
    QFETCH(QString, text);
    QFETCH(bool, confirm);
    QFETCH(bool, sent);
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    // After this answer the home has two notes where timesheet.xml gave it one, so the count tells
    // whether it was taken in.
    f().answers["addTimesheetNote.php"] = EmployeeFixture::fixture("notes.xml");
    MainEmployeePM* pm = f().pm;
    const QString key = f().app->authenticationKey();
    pm->doAddNote(text);
    // The question comes before anything is sent. A note of blanks raises none, which the other
    // branch checks.
    if (f().alert()->isOpen()) {
        QCOMPARE(f().alert()->msgTitle(), QStringLiteral("Confirmation"));
        QVERIFY(f().alert()->confirmPopup());
        QVERIFY(f().alert()->msg().endsWith("will be able to read the note. Do you wish to continue?"));
        confirm ? f().alert()->doOK() : f().alert()->doDecline();
    } else {
        QVERIFY(text.trimmed().isEmpty());
    }
    f().settle();
    QCOMPARE(f().sent("addTimesheetNote").size(), sent ? 1 : 0);
    QCOMPARE(pm->timesheetNotesXML().size(), sent ? 2 : 1);
    // A declined note is still there when the popup opens again; a sent one is gone.
    QCOMPARE(pm->noteDraft(), sent || text.trimmed().isEmpty() ? QString() : text);
    if (!sent)
        return;
    const RecordedRequest r = f().sent("addTimesheetNote").first();
    QCOMPARE(r.fields.names(), (QStringList { "authenticationKey", "username", "password", "timesheetId", "timezoneOffset", "note", "isMobileApp" }));
    QCOMPARE(r.fields.value("note"), text);
    QCOMPARE(r.fields.value("timesheetId"), QStringLiteral("555"));
    // The answer to a note leaves the session key as it was.
    QCOMPARE(f().app->authenticationKey(), key);
    // Row 1 is the second note; its outer blanks have survived the way into the model.
    QCOMPARE(pm->notesModel()->textAt(1, "text"), QStringLiteral("  spaced  "));
    QCOMPARE(MainEmployeePM::noteDate("01/07/2015 10:00am"), QStringLiteral("Wed 01/07/15"));
    QCOMPARE(MainEmployeePM::noteTime("01/07/2015 4:30pm"), QStringLiteral("4:30 PM"));
}

void MainEmployeeClockTest::refusedNoteIsForgottenWhenTheNextOneStarts()
{
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    f().answers["addTimesheetNote.php"] = "<response><errorStatus>error</errorStatus><errorMessage>Notes are closed.</errorMessage></response>";
    MainEmployeePM* pm = f().pm;
    pm->doAddNote("First try");
    f().alert()->doOK();
    f().settle();
    QCOMPARE(f().alert()->msg(), QStringLiteral("Notes are closed."));
    // newNote() holds the refused text until doCreateNewNote() empties it, while noteDraft()
    // outlives that call and is cleared when a note is accepted.
    QCOMPARE(pm->newNote(), QStringLiteral("First try"));
    pm->doCreateNewNote();
    QVERIFY(pm->newNote().isEmpty());
    // What was typed comes back in the popup, until the server takes it.
    QCOMPARE(pm->noteDraft(), QStringLiteral("First try"));
    f().answers["addTimesheetNote.php"] = EmployeeFixture::fixture("notes.xml");
    pm->doAddNote("First try");
    f().alert()->doOK();
    f().settle();
    QVERIFY(pm->noteDraft().isEmpty());
    QCOMPARE(pm->timesheetNotesXML().size(), 2);
}

void MainEmployeeClockTest::noteAnsweredByAnotherDocumentKeepsTheNotes()
{
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    // This is well-formed markup but not a response document, so being readable as XML isn't
    // enough for an answer to be accepted.
    f().answers["addTimesheetNote.php"] = "<html><body><p>Welcome</p></body></html>";
    MainEmployeePM* pm = f().pm;
    pm->doAddNote("Left at four");
    f().alert()->doOK();
    f().settle();
    QTRY_VERIFY(f().alert()->isOpen());
    QCOMPARE(f().alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    // A document without notes must not be taken for an empty list of notes.
    QCOMPARE(pm->timesheetNotesXML().size(), 1);
    QCOMPARE(pm->notesModel()->rowCount(), 1);
    QCOMPARE(pm->noteDraft(), QStringLiteral("Left at four"));
}

// Runs on QCoreApplication without a GUI; the presenter is driven with no window on screen.
QTEST_GUILESS_MAIN(MainEmployeeClockTest)
#include "tst_mainemployeeclock.moc"
