/*
 * Drives the employee home through its presenters against a demo server, checking texts and states
 * a user would see. Each test gets a session of its own from init(), signs in through
 * signInAndOpen() with one of Jordan's assignments, and then alternates between an action and
 * settle(), which lets the answers arrive before the checks. The clock is fixed for the whole run,
 * because the expected periods and times are written out as literal dates. Confirmations are
 * answered by popping the notification view with the answer.
 */
#include "DemoSession.h"
#include "DemoServer.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/AppConstants.h"
#include "core/Mobile_LoggingAlert.h"
#include "startup/ViewRegistry.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "notifications/AlertNotificationPM.h"
#include "periods/CalendarDateField.h"
#include "periods/Clock.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The employee home against the demo server: clocking, the timesheet's life, notes, periods and assignments.
class EmployeeEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clockInRoad();
    void threeAssignmentRoad();
    void timesheetLifecycle();
    void noteIsAddedWithItsBlanks();
    void periodChanges();

private:
    void signInAndOpen(int row);
    void settle() { m_demo.settle(); }
    [[nodiscard]] Mobile_LoggingAlert* openAlert() const
    {
        // Null when no alert is open, or when the first one is of another class, so tests also use
        // it to check that there is no alert.
        return m_demo.app()->openAlerts().isEmpty() ? nullptr : qobject_cast<Mobile_LoggingAlert*>(m_demo.app()->openAlerts().first());
    }
    void answerTop(const QString& answer);

    DemoSession m_demo;
    // Borrowed from the running session, set by signInAndOpen() and valid until cleanup().
    MainEmployeePM* m_pm = nullptr;
};

void EmployeeEndToEndTest::initTestCase()
{
    // Switches QStandardPaths to its test locations, so the run leaves the user's own settings and
    // data alone.
    QStandardPaths::setTestModeEnabled(true);
    // Saturday 10 January 2015: every weekday of the week before has its hours.
    Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 10), QTime(10, 0)));
}

void EmployeeEndToEndTest::init()
{
    m_demo.start();
}

void EmployeeEndToEndTest::cleanup()
{
    // Cleared before the session stops, so that no pointer into it is left for the next test.
    m_pm = nullptr;
    m_demo.stop();
}

void EmployeeEndToEndTest::answerTop(const QString& answer)
{
    // The confirmation may take a moment to appear, so the check is retried; popping too early
    // would remove the wrong view.
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("AlertNotificationView"));
    m_demo.app()->viewStack()->pop(answer);
    settle();
}

// Jordan's rows: 0 Warehouse Operations (Hours, weekly), 1 Front Desk (In/Out, b1), 2 Site Security (Clock, half-monthly).
void EmployeeEndToEndTest::signInAndOpen(int row)
{
    m_pm = m_demo.signInAsEmployee(QStringLiteral("jordan"), row);
    QVERIFY(m_pm);
    settle();
    // A filled period header shows that the home has loaded its data, not just that its view is
    // open.
    QVERIFY(!m_pm->headerTimePeriod().isEmpty());
}

void EmployeeEndToEndTest::clockInRoad()
{
    signInAndOpen(2);
    QCOMPARE(m_pm->employeeName(), QStringLiteral("Jordan Rivera"));
    QCOMPARE(m_pm->employeeAssignment(), QStringLiteral("Site Security"));
    // Half-monthly periods run from the 1st to the 15th here, and the fixed date, 10 January,
    // falls into that half.
    QCOMPARE(m_pm->headerTimePeriod(), QStringLiteral("Thu 01/01/15 to Thu 01/15/15"));
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("in progress"));
    QVERIFY(m_pm->canClock());
    QCOMPARE(m_pm->clockInOutLbl(), QStringLiteral("Clock In"));
    QTRY_VERIFY(!m_pm->serverTime().isEmpty());

    // Two hour types and a category: the popup is asked for.
    QSignalSpy popup(m_pm, &MainEmployeePM::clockInPopupRequested);
    m_pm->doClockInOutProcess();
    // Checked without settle(): the popup is asked for within the call itself, and the next check
    // makes sure that no request is out while the user still has to choose.
    QCOMPARE(popup.size(), 1);
    QVERIFY(!m_demo.app()->isBusy());
    QCOMPARE(m_pm->hourTypesModel()->textAt(1, QStringLiteral("type")), QStringLiteral("Overtime"));
    QCOMPARE(m_pm->categoryName(1), QStringLiteral("Site"));
    QCOMPARE(m_pm->chooseProject(1, 1), QStringLiteral("Loading Dock"));
    // Clocking in is expected to change the session key, so the old one is kept for comparison;
    // adding a note, tested further down, must leave it alone.
    const QString keyBefore = m_demo.app()->authenticationKey();
    m_pm->doClockInWithRow(1);
    settle();
    QVERIFY(openAlert());
    QCOMPARE(openAlert()->msgTitle(), QStringLiteral("Clock In Success"));
    QCOMPARE(openAlert()->msg(), QStringLiteral("You have successfully clocked in to assignment Site Security."));
    QVERIFY(m_demo.app()->authenticationKey() != keyBefore);
    openAlert()->doOK();
    QCOMPARE(m_pm->clockInOutLbl(), QStringLiteral("Clock Out"));
    // The time is the fixed clock's 10:00. Just the beginning is compared, which leaves room for
    // text after it.
    QVERIFY2(m_pm->clockedInTxt().startsWith(QStringLiteral("Clocked in for Site Security as of 01/10/2015 10:00am")), qPrintable(m_pm->clockedInTxt()));
    // The project chosen before clocking in must not carry over to the next time.
    QVERIFY(m_pm->selectedProject(1).isNull());

    // Clocking out needs no question.
    m_pm->doClockInOutProcess();
    settle();
    QCOMPARE(openAlert()->msg(), QStringLiteral("You have successfully clocked out from assignment Site Security."));
    openAlert()->doOK();
    QCOMPARE(m_pm->clockInOutLbl(), QStringLiteral("Clock In"));
    QCOMPARE(m_pm->clockedInTxt(), QStringLiteral("Touch to Clock In"));
}

void EmployeeEndToEndTest::threeAssignmentRoad()
{
    signInAndOpen(1);
    QCOMPARE(m_pm->employeeAssignment(), QStringLiteral("Front Desk"));
    // A two-week period: 5 to 18 January is 14 days.
    QCOMPARE(m_pm->headerTimePeriod(), QStringLiteral("Mon 01/05/15 to Sun 01/18/15"));
    m_demo.app()->viewStack()->back();
    QCOMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("SelectAssignmentView"));
    // Stack indexes count from the bottom. The home stays at 2 and the list opens above it at 3,
    // which is why choosing another assignment leads back to the same presenter.
    auto* list = m_demo.app()->viewStack()->presenterOf<SelectAssignmentPM>(3);
    QTRY_COMPARE(list->currentRow(), 1);
    list->selectAssignment(2);
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    // The presenter is reused, so the name and period checks below prove that it dropped Front
    // Desk's data and loaded that of Site Security.
    QCOMPARE(m_demo.app()->viewStack()->presenterOf<MainEmployeePM>(2), m_pm);
    QCOMPARE(m_pm->employeeAssignment(), QStringLiteral("Site Security"));
    QCOMPARE(m_pm->headerTimePeriod(), QStringLiteral("Thu 01/01/15 to Thu 01/15/15"));
    QVERIFY(m_pm->timeUpdateTimer());
}

void EmployeeEndToEndTest::timesheetLifecycle()
{
    signInAndOpen(0);
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("in progress"));
    // The total is remembered here as 39.50, since the copied timesheet further down must reach
    // the same figure.
    QCOMPARE(m_pm->totalHours(), QStringLiteral("39.50"));
    // Every weekday has hours: no notifications, submitted at once.
    m_pm->getTheNotifications();
    settle();
    QCOMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("submitted"));
    // A submitted timesheet is locked; taking it back is what makes it editable again.
    QVERIFY(!m_pm->canEdit() && m_pm->canUnsubmit());

    m_pm->unsubmitTimesheetConfirm();
    answerTop(AppConstants::ANSWER_ACCEPT);
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("in progress"));

    m_pm->deleteTimesheetConfirm();
    // Denying must leave the timesheet as it was, so the status is checked before the same
    // question is accepted.
    answerTop(AppConstants::ANSWER_DENY);
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("in progress"));
    m_pm->deleteTimesheetConfirm();
    answerTop(AppConstants::ANSWER_ACCEPT);
    QCOMPARE(m_pm->tsStatus(), MainEmployeePM::NoTimesheetStatus);
    QVERIFY(m_pm->showPlusIcon());

    // An hours assignment asks for the kind; copying brings last week's hours.
    QSignalSpy ask(m_pm, &MainEmployeePM::creationKindRequested);
    m_pm->doCreateNewTimesheet();
    // Asking for the kind creates nothing yet; the timesheet comes with doCreateTimesheet() and
    // the kind passed to it.
    QCOMPARE(ask.size(), 1);
    m_pm->doCreateTimesheet(QStringLiteral("CopyPrevious"));
    settle();
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("in progress"));
    QCOMPARE(m_pm->totalHours(), QStringLiteral("39.50"));
    // The copied timesheet is deleted so that the blank one starts from a period without a
    // timesheet.
    m_pm->deleteTimesheetConfirm();
    answerTop(AppConstants::ANSWER_ACCEPT);
    m_pm->doCreateTimesheet(QStringLiteral("Blank"));
    settle();
    QCOMPARE(m_pm->totalHours(), QStringLiteral("0.00"));

    // Empty weekdays: the notifications view comes first, and accepting submits.
    m_pm->getTheNotifications();
    settle();
    QCOMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("AlertNotificationView"));
    // The notifications view lies directly above the home, at index 3.
    auto* notes = m_demo.app()->viewStack()->presenterOf<AlertNotificationPM>(3);
    QCOMPARE(notes->title(), QStringLiteral("Notifications"));
    QVERIFY(notes->list()->textAt(0, QStringLiteral("message")).startsWith(QStringLiteral("No hours have been entered for")));
    answerTop(AppConstants::ANSWER_ACCEPT);
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("submitted"));
}

void EmployeeEndToEndTest::noteIsAddedWithItsBlanks()
{
    signInAndOpen(0);
    QCOMPARE(m_pm->timesheetNotesXML().size(), 1);
    const QString key = m_demo.app()->authenticationKey();
    // The two blanks at either end are deliberate: the note must come back exactly as typed,
    // without trimming.
    m_pm->doAddNote(QStringLiteral("  Left early on Friday.  "));
    QVERIFY(openAlert() && openAlert()->confirmPopup());
    openAlert()->doOK();
    settle();
    QCOMPARE(m_pm->timesheetNotesXML().size(), 2);
    QCOMPARE(m_pm->timesheetNotesXML().last().childText(QStringLiteral("text")), QStringLiteral("  Left early on Friday.  "));
    QCOMPARE(m_pm->timesheetNotesXML().last().childText(QStringLiteral("user")), QStringLiteral("Jordan Rivera"));
    // Adding a note must not replace the session key, unlike clocking in.
    QCOMPARE(m_demo.app()->authenticationKey(), key);
    // The session key still works.
    m_pm->getTimesheet();
    settle();
    QVERIFY(!openAlert());
    // Still two after a fresh fetch, so the note was stored by the server and not merely added to
    // the local list.
    QCOMPARE(m_pm->timesheetNotesXML().size(), 2);
}

void EmployeeEndToEndTest::periodChanges()
{
    signInAndOpen(0);
    m_pm->changePeriod(-1);
    settle();
    // One week back from 4 January crosses the year, so the header has to show both 14 and 15.
    QCOMPARE(m_pm->headerTimePeriod(), QStringLiteral("Sun 12/28/14 to Sat 01/03/15"));
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("approved"));
    QVERIFY(!m_pm->canUnsubmit());
    // A first argument of -120 with a small second one of 10 counts as a swipe to the next period,
    // which undoes the step back.
    m_pm->swipePeriod(-120, 10);
    settle();
    QCOMPARE(m_pm->headerTimePeriod(), QStringLiteral("Sun 01/04/15 to Sat 01/10/15"));
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("in progress"));
    m_pm->doSetTime();
    QTRY_COMPARE(m_pm->viewState(), MainEmployeePM::StateSetTime);
    // The calendar marks the whole weekly period, hence seven dates.
    QTRY_COMPARE(m_pm->calendar()->selectedDates().size(), 7);
    // 21 January is a Wednesday, so the period becomes the week around it, Sunday 18 to Saturday
    // 24, skipping the week in between.
    m_pm->calendar()->setSelectedDate(QDateTime(QDate(2015, 1, 21), QTime(12, 0)));
    settle();
    QCOMPARE(m_pm->headerTimePeriod(), QStringLiteral("Sun 01/18/15 to Sat 01/24/15"));
    QCOMPARE(m_pm->tsStatus(), MainEmployeePM::NoTimesheetStatus);
    // Changing the period from the calendar must not leave the set-time state, even when the new
    // period has no timesheet.
    QCOMPARE(m_pm->viewState(), MainEmployeePM::StateSetTime);
}

// Runs on a QCoreApplication, so the tests work on presenters and the view stack without opening a
// window.
QTEST_GUILESS_MAIN(EmployeeEndToEndTest)
#include "tst_employee_e2e.moc"
