/*
 * Drives the timesheet's day screen through its presenters, without any drawn view, against a demo
 * server that runs from init() to cleanup() of each test. A test first calls signIn(), which fills
 * m_home, and then openDay(), which looks up the day in the home's records and fills m_day; the
 * reading helpers depend on these two pointers. Edits are entered in the presenter and sent with
 * doOk(), and settle() lets the answer arrive before the blocks are compared. The tests that save
 * a change then return to the home and check that its totals followed.
 */
#include "DemoSession.h"
#include "DemoServer.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "periods/Clock.h"
#include "startup/ViewRegistry.h"
#include "timesheet/TimesheetDayDetailPM.h"

#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Day editing against the demo server, for each entry type, from the home's day row back to the home's totals.
class DayEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typedInOutDay();
    void typedHoursDay();
    void simpleEntryDay();
    void basicDay();
    void clockDayCannotBeChanged();
    void refusedSaveShowsTheServersMessage();
    void transportFaultKeepsWhatWasTyped();

private:
    void signIn(const QString& user, int row);
    void openDay(int weekday);
    void settle() { m_demo.settle(); }
    [[nodiscard]] QString dayTotal(int weekday) const;
    [[nodiscard]] QStringList rows() const;
    void closeAlert();

    DemoSession m_demo;
    // Neither presenter is owned here. Both come from the app's view stack and are cleared in
    // cleanup() before the session stops.
    MainEmployeePM* m_home = nullptr;
    TimesheetDayDetailPM* m_day = nullptr;
};

void DayEndToEndTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Saturday 10 January 2015: every weekday of the week before has its hours.
    Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 10), QTime(10, 0)));
}

void DayEndToEndTest::init()
{
    m_demo.start();
}

void DayEndToEndTest::cleanup()
{
    m_home = nullptr;
    m_day = nullptr;
    m_demo.stop();
}

// Declines instead of confirming, so closing a question does not carry out what it asks. Does
// nothing when no alert is open.
void DayEndToEndTest::closeAlert()
{
    if (m_demo.app()->alert()->isOpen())
        m_demo.app()->alert()->doDecline();
}

// Taylor: 0 Reception (typed In/Out), 1 Payroll Office (Basic), 2 Field Visits (simple Hours);
// Jordan: 0 Warehouse Operations (typed Hours), 2 Site Security (Clock, not block-editable).
void DayEndToEndTest::signIn(const QString& user, int row)
{
    m_home = m_demo.signInAsEmployee(user, row);
    QVERIFY(m_home);
    settle();
}

// Weekdays count as in Qt, 1 for Monday to 7 for Sunday. Gives the total as decimal text, such as
// 7.50 for seven and a half hours, or an empty string when the period has no such day.
QString DayEndToEndTest::dayTotal(int weekday) const
{
    for (const XmlRecord& d : m_home->timesheetDetail()) {
        if (QDate::fromString(d.childText(QStringLiteral("timesheetdetailDate")), Qt::ISODate).dayOfWeek() == weekday)
            return d.childText(QStringLiteral("totalHours"));
    }
    return {};
}

// Opens the period's day of that weekday (1 Monday), as a tap on its row does.
void DayEndToEndTest::openDay(int weekday)
{
    for (const XmlRecord& d : m_home->timesheetDetail()) {
        if (QDate::fromString(d.childText(QStringLiteral("timesheetdetailDate")), Qt::ISODate).dayOfWeek() == weekday) {
            m_home->getTimesheetDate(d.childText(QStringLiteral("timesheetdetailId")));
            break;
        }
    }
    // If no day matched above, nothing was opened and the test fails here.
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("TimesheetDayDetail"));
    m_day = m_demo.app()->viewStack()->presenterOf<TimesheetDayDetailPM>(3);
    QVERIFY(m_day);
    settle();
}

// Writes each block as in-out/hours:minutes/note. Minutes are not padded, so four hours read 4:0,
// and a block without times begins with a bare dash.
QStringList DayEndToEndTest::rows() const
{
    QStringList out;
    for (const XmlRecord& b : m_day->dp())
        out.append(b.childText(QStringLiteral("checkin")) + QLatin1Char('-') + b.childText(QStringLiteral("checkout")) + QLatin1Char('/')
            + b.childText(QStringLiteral("hours")) + QLatin1Char(':') + b.childText(QStringLiteral("minutes")) + QLatin1Char('/')
            + b.childText(QStringLiteral("note")));
    return out;
}

void DayEndToEndTest::typedInOutDay()
{
    signIn(QStringLiteral("taylor"), 0);
    // Read before the edit; the period's total is later checked by its change, whatever the other
    // days hold.
    const QString periodBefore = m_home->totalHours();
    QCOMPARE(dayTotal(1), QStringLiteral("7.50"));
    openDay(1);
    QCOMPARE(m_day->currentState(), QStringLiteral("detail"));
    QCOMPARE(rows(), (QStringList { "8:30am-12:00pm/3:30/", "12:30pm-5:00pm/4:0/" }));
    QCOMPARE(m_day->hoursWorked(), QStringLiteral("07:30"));

    // Edit the first block's time out to 11:45am.
    m_day->doEditRow(0);
    QCOMPARE(m_day->currentState(), QStringLiteral("inOut"));
    m_day->touchField(QStringLiteral("editTimeOut"));
    m_day->timeChanged(11, 45, QStringLiteral("am"));
    m_day->doOk();
    settle();
    QCOMPARE(m_day->currentState(), QStringLiteral("detail"));
    // From 8:30am to 11:45am is 3:15; the hours follow from the times and are not typed.
    QCOMPARE(rows().value(0), QStringLiteral("8:30am-11:45am/3:15/"));

    // Add an evening block, 6:00pm to midnight.
    m_day->doAddNewEntry();
    // timeChanged() writes to the highlighted field. On a new block this call highlights the time
    // in, so the first time needs no touchField().
    m_day->programmaticallySetHightlight();
    m_day->timeChanged(6, 0, QStringLiteral("pm"));
    m_day->touchField(QStringLiteral("editTimeOut"));
    // Midnight is typed as 12:00 am and comes back as 0:00am. As a time out it means the end of
    // the day, so the block counts 6 hours instead of ending before it starts.
    m_day->timeChanged(12, 0, QStringLiteral("am"));
    m_day->doOk();
    settle();
    QCOMPARE(m_day->currentState(), QStringLiteral("detail"));
    QCOMPARE(rows().size(), 3);
    QVERIFY(rows().contains(QStringLiteral("6:00pm-0:00am/6:0/")));

    // Delete the afternoon block.
    const int afternoon = int(rows().indexOf(QStringLiteral("12:30pm-5:00pm/4:0/")));
    // The block is looked up by its content, because the new one may have changed the order. A
    // missing block would give -1, which must not reach doDeleteRow().
    QVERIFY2(afternoon >= 0, qPrintable(rows().join(QLatin1Char(','))));
    m_day->doDeleteRow(afternoon);
    QCOMPARE(m_demo.app()->alert()->msgTitle(), QStringLiteral("Delete Time Block"));
    m_demo.app()->alert()->doOK();
    settle();
    QCOMPARE(rows().size(), 2);

    // A note on the first block.
    m_day->saveNote(m_day->blockAt(0), QStringLiteral("Covered the phones"));
    // A note is sent by saveNote() itself, without doOk().
    settle();
    QCOMPARE(rows(), (QStringList { "8:30am-11:45am/3:15/Covered the phones", "6:00pm-0:00am/6:0/" }));
    // 3:15 and 6:00 make 9:15, which the home shows as 9.25.
    QCOMPARE(m_day->hoursWorked(), QStringLiteral("09:15"));

    // Back on the home, the new day total and period total.
    m_demo.app()->viewStack()->back();
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    QCOMPARE(dayTotal(1), QStringLiteral("9.25"));
    // The day went from 7.50 to 9.25, so the period must grow by 1.75.
    QCOMPARE(m_home->totalHours().toDouble(), periodBefore.toDouble() + 1.75);
}

void DayEndToEndTest::typedHoursDay()
{
    signIn(QStringLiteral("jordan"), 0);
    const double periodBefore = m_home->totalHours().toDouble();
    openDay(1);
    QCOMPARE(m_day->currentState(), QStringLiteral("detail"));
    QCOMPARE(rows(), QStringList { "-/8:0/" });
    m_day->doEditRow(0);
    // Editing an hours block highlights its one duration at once, so durationChanged() can follow
    // directly.
    QCOMPARE(m_day->currentField(), QStringLiteral("workingHour"));
    m_day->durationChanged(6, 30);
    m_day->doOk();
    settle();
    m_day->doAddNewEntry();
    m_day->programmaticallySetHightlight();
    m_day->durationChanged(2, 0);
    // The second project field is set apart from the hours; both travel with the same doOk().
    m_day->touchField(QStringLiteral("projectInput2"));
    m_day->listChosen(1);
    m_day->doOk();
    settle();
    QCOMPARE(rows(), (QStringList { "-/6:30/", "-/2:0/" }));
    m_day->saveNote(m_day->blockAt(1), QStringLiteral("Contoso pick"));
    settle();
    QCOMPARE(m_day->dp().value(1).childText("note"), QStringLiteral("Contoso pick"));
    // The second project id of the new block must be filled, which shows that the choice reached
    // the server's day.
    QCOMPARE(m_day->dp().value(1).all("projectIds/projectId").value(1).text().isEmpty(), false);
    m_day->doDeleteRow(0);
    m_demo.app()->alert()->doOK();
    settle();
    // With the first block deleted the other moves up to row 0 and keeps its note.
    QCOMPARE(rows(), QStringList { "-/2:0/Contoso pick" });
    QCOMPARE(m_day->hoursWorked(), QStringLiteral("02:00"));
    m_demo.app()->viewStack()->back();
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    QCOMPARE(dayTotal(1), QStringLiteral("2.00"));
    // The day fell from 8 hours to 2, so the period loses 6.
    QCOMPARE(m_home->totalHours().toDouble(), periodBefore - 6.0);
}

void DayEndToEndTest::simpleEntryDay()
{
    signIn(QStringLiteral("taylor"), 2);
    QCOMPARE(dayTotal(1), QStringLiteral("7.50"));
    const double periodBefore = m_home->totalHours().toDouble();
    openDay(1);
    // The single block opens in its editor.
    QCOMPARE(m_day->currentState(), QStringLiteral("hours"));
    QCOMPARE(m_day->workingHourText(), QStringLiteral("7:30"));
    // Replaces the 7:30 rather than adding to it: 7.50 becomes 5.25, which takes 2.25 off the
    // period.
    m_day->durationChanged(5, 15);
    m_day->doOk();
    // A saved simple day closes the screen: back on the home with the new totals.
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    QCOMPARE(dayTotal(1), QStringLiteral("5.25"));
    QCOMPARE(m_home->totalHours().toDouble(), periodBefore - 2.25);
}

void DayEndToEndTest::basicDay()
{
    signIn(QStringLiteral("taylor"), 1);
    QCOMPARE(dayTotal(2), QStringLiteral("9.50"));
    const double periodBefore = m_home->totalHours().toDouble();
    openDay(2);
    QCOMPARE(m_day->hoursWorked(), QStringLiteral("09:30"));
    // The overtime is part of the 9:30, not on top of it.
    QCOMPARE(m_day->basicOvertimeText(), QStringLiteral("1:30"));
    m_day->doEditRow(0);
    QCOMPARE(m_day->currentState(), QStringLiteral("basic"));
    // A basic day has three durations in one block, so each is touched before its value is set;
    // otherwise the value would go to the field highlighted before.
    m_day->touchField(QStringLiteral("basicRegularHours"));
    m_day->durationChanged(7, 45);
    m_day->touchField(QStringLiteral("basicOvertimeHours"));
    m_day->durationChanged(0, 0);
    m_day->touchField(QStringLiteral("basicDoubletimeHours"));
    m_day->durationChanged(1, 5);
    m_day->doOk();
    settle();
    QCOMPARE(m_day->currentState(), QStringLiteral("detail"));
    // 7:45 regular, no overtime and 1:05 double time make 8:50.
    QCOMPARE(m_day->hoursWorked(), QStringLiteral("08:50"));
    m_demo.app()->viewStack()->back();
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    // 50 minutes are 0.8333 of an hour, shown with two decimals as 8.83.
    QCOMPARE(dayTotal(2), QStringLiteral("8.83"));
    // 9.50 less 8.83 is 0.67. The margin allows a difference of 0.01, since the period's total may
    // be rounded apart from the day's.
    QVERIFY(qAbs(m_home->totalHours().toDouble() - (periodBefore - 0.67)) < 0.011);
    // Opened again, the day shows what was saved.
    openDay(2);
    // Back closed the earlier day screen, so openDay() has put a new presenter in m_day and these
    // values come from the saved day.
    QCOMPARE(m_day->basicRegularText(), QStringLiteral("7:45"));
    QCOMPARE(m_day->basicDoubletimeText(), QStringLiteral("1:05"));
}

void DayEndToEndTest::clockDayCannotBeChanged()
{
    signIn(QStringLiteral("jordan"), 2);
    openDay(1);
    QVERIFY(!m_day->canEdit());
    QVERIFY(!m_day->canAdd());
    const QStringList before = rows();
    m_day->doDeleteRow(0);
    // The deletion stops before its question: no alert opens.
    QVERIFY(!m_demo.app()->alert()->isOpen());
    m_day->doEditRow(0);
    // Such a day still opens, but in a state of its own in which touching a field highlights
    // nothing.
    QCOMPARE(m_day->currentState(), QStringLiteral("clocks"));
    m_day->touchField(QStringLiteral("editTimeIn"));
    QCOMPARE(m_day->currentField(), QString());
    // With no field highlighted the time has nowhere to go and is dropped.
    m_day->timeChanged(1, 0, QStringLiteral("pm"));
    QCOMPARE(rows(), before);
    // OK sends the day unchanged; the server decides, and the day stays as it was.
    m_day->doOk();
    settle();
    QCOMPARE(m_demo.app()->alert()->msg(), QStringLiteral("The time blocks of this assignment change only by clocking in and out."));
    closeAlert();
    // The screen state does not change; the list is the server's day.
    QCOMPARE(m_day->currentState(), QStringLiteral("clocks"));
    QCOMPARE(rows(), before);
}

void DayEndToEndTest::refusedSaveShowsTheServersMessage()
{
    signIn(QStringLiteral("taylor"), 0);
    openDay(2);
    const QStringList before = rows();
    m_day->doEditRow(0);
    m_day->touchField(QStringLiteral("editTimeOut"));
    // The editor accepts a time out before the block's time in of 8:30am; it is the server that
    // refuses it on OK.
    m_day->timeChanged(7, 0, QStringLiteral("am"));
    m_day->doOk();
    settle();
    QVERIFY(m_demo.app()->alert()->isOpen());
    QCOMPARE(m_demo.app()->alert()->msgTitle(), QStringLiteral("Error!"));
    QCOMPARE(m_demo.app()->alert()->msg(), QStringLiteral("The time out 7:00am is before the time in 8:30am."));
    closeAlert();
    // The editor still holds what was typed, over the reloaded day.
    QCOMPARE(m_day->currentState(), QStringLiteral("inOut"));
    QCOMPARE(m_day->timeOutText(), QStringLiteral("7:00am"));
    // What was typed lives in the editor, apart from the day's blocks, so the blocks show no trace
    // of the refused time.
    QCOMPARE(rows(), before);
    // Cancel leaves it unsent; Back then closes the day.
    m_demo.app()->viewStack()->back();
    settle();
    // The first Back only closes the editor; it takes a second one to leave the day.
    QCOMPARE(m_day->currentState(), QStringLiteral("detail"));
    QCOMPARE(rows(), before);
    m_demo.app()->viewStack()->back();
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    QCOMPARE(dayTotal(2), QStringLiteral("7.50"));
}

void DayEndToEndTest::transportFaultKeepsWhatWasTyped()
{
    signIn(QStringLiteral("taylor"), 0);
    openDay(3);
    // Row 1 is the second of the day's two blocks.
    m_day->doEditRow(1);
    m_day->touchField(QStringLiteral("editTimeOut"));
    m_day->timeChanged(6, 15, QStringLiteral("pm"));
    // The server goes away halfway.
    m_demo.stopServer();
    // The server is stopped after typing and before OK, so it is the save that meets the lost
    // connection.
    m_day->doOk();
    settle();
    QCOMPARE(m_demo.app()->alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    closeAlert();
    QCOMPARE(m_day->currentState(), QStringLiteral("inOut"));
    QCOMPARE(m_day->timeOutText(), QStringLiteral("6:15pm"));
    // The editor stays open with its text, but no field is highlighted any more; another change
    // needs touchField() first.
    QCOMPARE(m_day->currentField(), QString());
    // The day's blocks are still there, although no answer came to replace them.
    QCOMPARE(m_day->dp().size(), 2);
}

// Runs with a plain core application, so no display is needed.
QTEST_GUILESS_MAIN(DayEndToEndTest)
#include "tst_day_e2e.moc"
