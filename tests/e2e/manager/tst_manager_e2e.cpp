/*
 * Follows the timesheets from the manager's list through approval, rejection and review to the
 * employee who then reads the result. The single test is one chain in which each step builds on
 * the state the last one left: the submitted count falls from 6 to 4, 3 and 2, so steps cannot be
 * moved or dropped without changing the numbers after them. m_list is set once the manager is
 * signed in, and names() and rowOf() read from it. settle() lets the requests finish before their
 * results are checked. The employee signs in at the end through the same app, so the approval
 * reaches that view by way of the server.
 */
#include "DemoSession.h"
#include "DemoServer.h"
#include "core/AppConstants.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "manager/MainManagerApplication.h"
#include "manager/ReviewBlockRow.h"
#include "manager/SetTimesheetStatusView.h"
#include "manager/TimeSheetDetailView.h"
#include "notifications/AlertNotificationPM.h"
#include "periods/Clock.h"
#include "startup/ViewRegistry.h"

#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The manager's review against the demo server: bulk approval after the check, a rejection with its
// reason, the status filter, one timesheet read panel by panel, a note, its approval, and what the
// employee then sees.
class ManagerEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reviewRoad();

private:
    void signIn(const QString& user);
    void settle() { m_demo.settle(); }
    int rowOf(const QString& name) const;
    QStringList names() const;

    DemoSession m_demo;
    // Not owned: it is good only while the manager's list is on the view stack, and names() and
    // rowOf() need it set.
    MainManagerApplication* m_list = nullptr;
};

void ManagerEndToEndTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Saturday 10 January 2015: last week's timesheets wait for the manager.
    Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 10), QTime(10, 0)));
}

void ManagerEndToEndTest::init()
{
    m_demo.start();
}

void ManagerEndToEndTest::cleanup()
{
    m_list = nullptr;
    m_demo.stop();
}

void ManagerEndToEndTest::signIn(const QString& user)
{
    m_demo.typeLogin(user);
    // A second view on the stack means that the sign-in went through, so the login must be the
    // only view when this is called. On a timeout the failure shows the text of the app's alert.
    QTRY_VERIFY2_WITH_TIMEOUT(m_demo.app()->viewStack()->depth() > 1, qPrintable(m_demo.app()->alert()->msg()), 15000);
    settle();
}

QStringList ManagerEndToEndTest::names() const
{
    QStringList out;
    for (const XmlRecord& r : m_list->timesheetList())
        out.append(r.childText(QStringLiteral("name")));
    return out;
}

// Gives -1 for a name that is not listed. Rows shift as timesheets leave the list, so ask again
// before each use.
int ManagerEndToEndTest::rowOf(const QString& name) const { return int(names().indexOf(name)); }

void ManagerEndToEndTest::reviewRoad()
{
    signIn(QStringLiteral("morgan"));
    ViewStack* stack = m_demo.app()->viewStack();
    QCOMPARE(stack->currentView(), QStringLiteral("MainManagerApplication"));
    m_list = stack->presenterOf<MainManagerApplication>(1);
    QCOMPARE(m_list->managerName(), QStringLiteral("Morgan Lee"));
    QCOMPARE(m_list->timesheetSummary(), QStringLiteral("Submitted (6)"));

    // Approve Taylor and Sam: the server has something to say about Taylor's week first.
    for (const char* who : { "Casey Nguyen", "Sam Patel" })
        m_list->processTimesheetCheck(m_list->timesheetList().value(rowOf(QString::fromLatin1(who))), true);
    // Starts the approval of the selected timesheets. When the server has notices about them, the
    // approval waits until these are accepted.
    m_list->getNotifications();
    settle();
    QCOMPARE(stack->currentView(), QStringLiteral("AlertNotificationView"));
    auto* check = stack->presenterOf<AlertNotificationPM>(2);
    QCOMPARE(check->title(), QStringLiteral("Alerts"));
    QVERIFY(check->alertList().first().childText(QStringLiteral("message")).startsWith(QStringLiteral("Casey Nguyen, Lobby Desk:")));
    // One presenter shows both pages: the first accept turns from the alerts to the notifications,
    // the second lets the approval go ahead.
    check->doAccept();
    QCOMPARE(check->title(), QStringLiteral("Notifications"));
    check->doAccept();
    settle();
    QCOMPARE(stack->currentView(), QStringLiteral("MainManagerApplication"));
    // Six less the two approved.
    QCOMPARE(m_list->timesheetSummary(), QStringLiteral("Submitted (4)"));
    QCOMPARE(rowOf(QStringLiteral("Casey Nguyen")), -1);
    QVERIFY(!m_list->showButtonContainer());

    // Reject Riley with a reason.
    m_list->processTimesheetCheck(m_list->timesheetList().value(rowOf(QStringLiteral("Riley Brooks"))), true);
    m_list->rejectSelectedTimesheets(QStringLiteral("  Please add Wednesday's shift.  "));
    settle();
    QCOMPARE(m_list->timesheetSummary(), QStringLiteral("Submitted (3)"));

    // The filter: Rejected lists Riley, with Drew's older week.
    m_list->showSetStatus();
    auto* filter = stack->presenterOf<SetTimesheetStatusView>(2);
    // Picked by position, which the title check below confirms. Position 0, used further down, is
    // the submitted list.
    const XmlRecord rejected = filter->timesheetStatuses().value(2);
    QCOMPARE(rejected.childText(QStringLiteral("title")), QStringLiteral("Rejected"));
    filter->selectTimesheetStatus(true, QVariant::fromValue(rejected));
    settle();
    QCOMPARE(m_list->statusTitle(), QStringLiteral("Rejected"));
    QVERIFY(names().contains(QStringLiteral("Riley Brooks")) && names().contains(QStringLiteral("Drew Morales")));
    m_list->showSetStatus();
    // Choosing a status closed the first filter view, so its presenter has to be fetched again.
    filter = stack->presenterOf<SetTimesheetStatusView>(2);
    filter->selectTimesheetStatus(true, QVariant::fromValue(filter->timesheetStatuses().value(0)));
    settle();
    QCOMPARE(m_list->timesheetSummary(), QStringLiteral("Submitted (3)"));

    // Alex's week, panel by panel.
    m_list->itemDetail(QVariant::fromValue(m_list->timesheetList().value(rowOf(QStringLiteral("Alex Chen")))));
    auto* review = stack->presenterOf<TimeSheetDetailView>(2);
    settle();
    QCOMPARE(review->viewState(), TimeSheetDetailView::StateTimesheet);
    QCOMPARE(review->timesheetDetailTitle(), QStringLiteral("Alex Chen Timesheet Details"));
    // The fixed Saturday belongs to the week of 4 to 10 January; the submitted week is the one
    // before.
    QCOMPARE(review->headerTimePeriod(), QStringLiteral("Sun 12/28/14 to Sat 01/03/15"));
    QCOMPARE(review->totalHours(), QStringLiteral("40.00"));
    QCOMPARE(review->totalExpense(), QStringLiteral("1295.00")); // 42.50 + 18.00 + "1,234.50"
    // The week starts on Sunday, so index 4 is Thursday.
    review->getTimesheetDate(review->timesheetDetailsData().value(4)); // Thursday: regular and overtime
    QCOMPARE(review->listDetail().size(), 2);
    ReviewBlockRow block;
    block.setView(review);
    block.setRecordValue(QVariant::fromValue(review->listDetail().value(1)));
    // The line break at the end is part of the label.
    QCOMPARE(block.hoursLbl(), QStringLiteral("Overtime Hours : 2.50\n"));
    QCOMPARE(block.project3Lbl(), QStringLiteral("Shift: Night\n"));
    stack->back();
    review->viewNotes();
    QCOMPARE(review->noteXML().size(), 2);
    stack->back();
    review->showExpenses();
    review->editExpense(QVariant::fromValue(review->expenseData().value(0)));
    QCOMPARE(review->attachmentList().size(), 2);
    review->loadAttachment(QVariant::fromValue(review->attachmentList().value(0)));
    QCOMPARE(review->viewState(), TimeSheetDetailView::StatePhoto);
    m_demo.app()->closeBusyCursor(); // the picture view's part; the window tests fetch it
    // The panels are left one at a time: from the photo to the expense, to the list of expenses,
    // to the timesheet.
    stack->back();
    stack->back();
    stack->back();
    QCOMPARE(review->viewState(), TimeSheetDetailView::StateTimesheet);

    // A note, then the approval from the review.
    review->doAddNote(QStringLiteral("Thanks for the detailed blocks."));
    m_demo.app()->alert()->doOK();
    settle();
    // The two notes read earlier and the new one, which stands last and carries the manager's
    // name.
    QCOMPARE(review->timesheetNotesXML().size(), 3);
    QCOMPARE(review->timesheetNotesXML().last().childText(QStringLiteral("user")), QStringLiteral("Morgan Lee"));
    // The server has no notices about this week, so the approval goes straight through and the
    // road is back on the list without a page to accept.
    review->getNotifications();
    settle();
    QCOMPARE(stack->currentView(), QStringLiteral("MainManagerApplication"));
    QCOMPARE(m_list->timesheetSummary(), QStringLiteral("Submitted (2)"));

    // Alex sees the approval on the home, one period back.
    const XmlRecord configBefore = m_demo.app()->configDataXML();
    m_demo.app()->doLogOut();
    // signIn() waits for a second view, so it would return too early if anything were left above
    // the login.
    QCOMPARE(stack->depth(), 1);
    // The login view reads its configuration again; signing in before it is in would race it.
    QTRY_VERIFY(m_demo.app()->configDataXML() != configBefore);
    signIn(QStringLiteral("alex"));
    QCOMPARE(stack->currentView(), QStringLiteral("MainEmployeeApplication"));
    auto* home = stack->presenterOf<MainEmployeePM>(1);
    // The home opens on the current week, which the manager did not touch. The approved one is the
    // period before it.
    QCOMPARE(home->tsStatus(), QStringLiteral("in progress"));
    home->changePeriod(-1);
    settle();
    QCOMPARE(home->tsStatus(), QStringLiteral("approved"));
    QVERIFY(home->timesheetNotesXML().size() == 3);
}

QTEST_GUILESS_MAIN(ManagerEndToEndTest)
#include "tst_manager_e2e.moc"
