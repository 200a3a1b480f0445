/*
 * Drives the manager's home through a ManagerFixture and checks which requests go out, in what
 * order and with which fields, and what the home shows afterwards. The usual path is to start the
 * fixture, tick rows, clear the recorded requests, act, settle and compare. f() builds the fixture
 * on first use and cleanup() drops it, so a test changes answers and ticks without affecting the
 * next one. The language and the CreationTimeManager instance live outside the fixture, and the
 * tests that set them also reset them.
 */
#include "ManagerFixture.h"
#include "core/AppConstants.h"
#include "instruments/CreationTimeManager.h"
#include "language/UiLanguage.h"
#include "instruments/FrameTicks.h"
#include "manager/ManagerTimesheetRow.h"
#include "manager/SetTimesheetStatusView.h"
#include "manager/TimeSheetDetailView.h"
#include "manager/TimesheetStatusRow.h"
#include "notifications/AlertNotificationPM.h"

#include <QRegularExpression>
#include <QSignalSpy>

// The manager's list: loading, the bulk request fields, the notifications check, the values handed back,
// the clock line of its rows and the status filter.
class MainManagerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and, for data-driven ones, after each row, so
    // every row starts with a new app, server and answer map.
    void cleanup() { m.reset(); }
    void startLoadsStatusesThenTheFirstStatusList();
    void bulkFields_data();
    void bulkFields();
    void checkWithMessagesWaitsForTheNotificationsView_data();
    void checkWithMessagesWaitsForTheNotificationsView();
    void returnedValues_data();
    void returnedValues();
    void statusChangedText_data();
    void statusChangedText();
    void refusedUpdateKeepsTicksAndButtons();
    void faultOnUpdateRereadsOnceTheAlertIsDismissed_data();
    void faultOnUpdateRereadsOnceTheAlertIsDismissed();
    void failedReloadOffersTryAgain();
    void selectionShowsAndHidesTheButtons();
    void clockLine_data();
    void clockLine();
    void statusFilterHandsBackOnlyATouchedStatus();
    void openingATimesheet();

private:
    std::unique_ptr<ManagerFixture> m;
    ManagerFixture& f()
    {
        if (!m)
            m = std::make_unique<ManagerFixture>();
        return *m;
    }
    // Asks for the list again on each turn, so each check is given the record that is in the list
    // at that moment.
    void tick(const QList<int>& rows)
    {
        for (int r : rows)
            f().list_->processTimesheetCheck(f().list_->timesheetList().value(r), true);
    }
};

// Follows the key along the chain: "key-0" goes out with the statuses request, the "K-statuses" it
// brings back goes out with the list request, and "K-list" is what the app holds at the end. The
// two requests therefore have to run one after the other.
void MainManagerTest::startLoadsStatusesThenTheFirstStatusList()
{
    f().start();
    QCOMPARE(f().scripts(), (QStringList { "getManagerTimesheetStatuses", "getManagerTimesheetList" }));
    const FormFields statuses = f().sent(QStringLiteral("getManagerTimesheetStatuses")).first().fields;
    QCOMPARE(statuses.names(), (QStringList { "authenticationKey", "username", "password", "isMobileApp" }));
    QCOMPARE(statuses.value(QStringLiteral("authenticationKey")), QStringLiteral("key-0"));
    const FormFields list = f().sent(QStringLiteral("getManagerTimesheetList")).first().fields;
    QCOMPARE(list.value(QStringLiteral("status")), QStringLiteral("Submitted"));
    QCOMPARE(list.value(QStringLiteral("authenticationKey")), QStringLiteral("K-statuses"));
    // The summary is built from the status's title and the number of rows, while the request above
    // sends its status text, "Submitted".
    QCOMPARE(f().list_->timesheetSummary(), QStringLiteral("Waiting (3)"));
    QCOMPARE(f().list_->viewState(), QStringLiteral("main"));
    QCOMPARE(f().app->authenticationKey(), QStringLiteral("K-list"));
    QVERIFY(!f().list_->showButtonContainer());
}

// The number in block[n] and timesheetIds[n] is the row's position in the list, not a running
// count: ticking rows 0 and 2 sends block[0] and block[2], with no block[1]. Names are compared as
// ordered lists, so the order of the parts joined here matters too.
void MainManagerTest::bulkFields_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("reason"); // empty: approve
    QTest::addColumn<QStringList>("checkFields");
    QTest::addColumn<QStringList>("updateFields");
    QTest::addColumn<QString>("note");
    const QStringList common { "authenticationKey", "username", "password", "isMobileApp" };
    const QStringList tail { "timezoneOffset", "longitude", "latitude" };
    const QStringList positions02 { "block[0][timesheetId]", "block[0][status]", "block[2][timesheetId]", "block[2][status]" };
    // The null QString marks an approval. Only approvals run the notifications check, so the
    // reject rows leave checkFields empty.
    QTest::newRow("approve 0 and 2") << 3 << QList<int> { 0, 2 } << false << QString()
                                     << (common + QStringList { "timesheetIds[0]", "timesheetIds[2]" }) << (positions02 + common + tail)
                                     << QString();
    QTest::newRow("reject 0 and 2, reason trimmed") << 3 << QList<int> { 0, 2 } << false << QStringLiteral("  Friday is missing.\n")
                                                    << QStringList() << (positions02 + common + QStringList { "note" } + tail)
                                                    << QStringLiteral("Friday is missing.");
    // A reason of blanks is trimmed to nothing, but the note field is still sent, with an empty
    // value.
    QTest::newRow("reject with blanks only") << 3 << QList<int> { 1 } << false << QStringLiteral("   ") << QStringList()
                                             << (QStringList { "block[1][timesheetId]", "block[1][status]" } + common + QStringList { "note" } + tail)
                                             << QString();
    // "All" counts as a selection even with no rows: the buttons show and the update goes out
    // without a single block field.
    QTest::newRow("All on an empty list") << 0 << QList<int> {} << true << QString() << common << (common + tail) << QString();
}

void MainManagerTest::bulkFields()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, ticks);
    QFETCH(bool, all);
    QFETCH(QString, reason);
    QFETCH(QStringList, checkFields);
    QFETCH(QStringList, updateFields);
    QFETCH(QString, note);
    f().start(rows);
    if (all)
        f().list_->setTimesheetSelection(QStringLiteral("All"));
    tick(ticks);
    QVERIFY(f().list_->showButtonContainer());
    // Drops the requests made by start(), so that the first ones found below belong to the action
    // under test.
    f().server.clear();
    QSignalSpy notes(f().app.get(), &VornixMobileApp::snackbarRequested);
    // Tests for null, not empty, because null is how the data rows mark an approval.
    const bool approving = reason.isNull();
    // Approval starts with the check for messages; the fixture's answer has none, so the update
    // follows by itself. A rejection sends the update directly.
    if (approving)
        f().list_->getNotifications();
    else
        f().list_->rejectSelectedTimesheets(reason);
    f().settle();
    const QStringList expected = approving ? QStringList { "showValidManagerNotifications", "managerUpdateStatus" } : QStringList { "managerUpdateStatus" };
    // Only the front of the list is compared, as the statuses and list reload comes after the
    // update.
    QCOMPARE(f().scripts().mid(0, expected.size()), expected);
    if (approving)
        QCOMPARE(f().sent(QStringLiteral("showValidManagerNotifications")).first().fields.names(), checkFields);
    const FormFields update = f().sent(QStringLiteral("managerUpdateStatus")).first().fields;
    QCOMPARE(update.names(), updateFields);
    for (int t : ticks) {
        // Ties position to id as the fixture numbers them: position 2 must carry id 103.
        QCOMPARE(update.value(QStringLiteral("block[%1][timesheetId]").arg(t)), QString::number(101 + t));
        QCOMPARE(update.value(QStringLiteral("block[%1][status]").arg(t)), approving ? QStringLiteral("Approved") : QStringLiteral("Rejected"));
    }
    if (!approving)
        QCOMPARE(update.value(QStringLiteral("note")), note);
    // A note says what went through, counting the timesheets sent.
    const int sentCount = int(update.names().filter(QRegularExpression(QStringLiteral("^block\\[\\d+\\]\\[timesheetId\\]$"))).size());
    // One note for the whole batch, not one per timesheet, and none for the reload that follows.
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes.first().first().toString(), MainManagerApplication::statusChangedText(approving ? "Approved" : "Rejected", sentCount));
    QCOMPARE(update.value(QStringLiteral("timezoneOffset")), QStringLiteral("300"));
    QCOMPARE(update.value(QStringLiteral("latitude")), QStringLiteral("40.5"));
    // The update answer's key is taken, then statuses and list reload, which clears every tick.
    QCOMPARE(f().sent(QStringLiteral("getManagerTimesheetStatuses")).first().fields.value(QStringLiteral("authenticationKey")),
        QStringLiteral("K-update"));
    QVERIFY(!f().list_->showButtonContainer());
}

void MainManagerTest::checkWithMessagesWaitsForTheNotificationsView_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("declined") << false;
}

// With a message in the answer, approval stops halfway: the notifications view opens and the
// update is sent only if that view is accepted. Declining must leave the ticks and buttons as they
// were, so that the user can go on from there.
void MainManagerTest::checkWithMessagesWaitsForTheNotificationsView()
{
    QFETCH(bool, accept);
    f().start();
    // Replaced after start() and before getNotifications(), which is when the script is first
    // asked for here. One alert and no notifications give an alertList of 1.
    f().answers[QStringLiteral("showValidManagerNotifications.php")] = ManagerFixture::ok(
        "K-check", "<alerts><alert><message>Long day</message></alert></alerts><notifications/>");
    tick({ 1 });
    f().server.clear();
    f().list_->getNotifications();
    f().settle();
    QCOMPARE(f().app->viewStack()->currentView(), QStringLiteral("AlertNotificationView"));
    QCOMPARE(f().list_->alertList().size(), 1);
    auto* check = f().app->viewStack()->presenterOf<AlertNotificationPM>(2);
    QCOMPARE(check->title(), QStringLiteral("Alerts"));
    accept ? check->doAccept() : check->doDecline();
    f().settle();
    QCOMPARE(f().sent(QStringLiteral("managerUpdateStatus")).size(), accept ? 1 : 0);
    if (!accept) {
        QVERIFY(f().list_->showButtonContainer());
        QCOMPARE(f().list_->timesheetList().value(1).childText(QStringLiteral("select")), QStringLiteral("true"));
    }
}

// What the view above hands back decides what the home does. A status record reloads, "accept"
// approves the ticked rows and then reloads, and "deny" or no value sends nothing.
void MainManagerTest::returnedValues_data()
{
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("a status record") << "status" << QStringList { "getManagerTimesheetStatuses", "getManagerTimesheetList" };
    QTest::newRow("accept") << "accept" << QStringList { "managerUpdateStatus", "getManagerTimesheetStatuses", "getManagerTimesheetList" };
    QTest::newRow("deny") << "deny" << QStringList {};
    QTest::newRow("nothing") << "" << QStringList {};
}

void MainManagerTest::returnedValues()
{
    QFETCH(QString, returned);
    QFETCH(QStringList, requests);
    f().start();
    // Needed for the "accept" row, which has to have something to approve.
    tick({ 0 });
    // Position 1 is "In Progress", not the status loaded by start(), so a change of selection can
    // be seen.
    const XmlRecord open = f().list_->timesheetStatuses().value(1);
    f().app->viewStack()->push(QStringLiteral("Above"));
    f().server.clear();
    // An empty column becomes an invalid QVariant, which is a view closing without a result,
    // rather than an empty string.
    const QVariant value = returned == QLatin1String("status") ? QVariant::fromValue(open)
        : returned.isEmpty()                                   ? QVariant()
                                                               : QVariant(returned);
    f().app->viewStack()->pop(value);
    f().settle();
    QCOMPARE(f().scripts(), requests);
    // The chosen status must reach all three places: the selection, the request as "In Progress"
    // and the summary under its title, "Open".
    if (returned == QLatin1String("status")) {
        QCOMPARE(f().list_->selectedStatus(), open);
        QCOMPARE(f().sent(QStringLiteral("getManagerTimesheetList")).first().fields.value(QStringLiteral("status")), QStringLiteral("In Progress"));
        QCOMPARE(f().list_->timesheetSummary(), QStringLiteral("Open (3)"));
    }
}

// The count picks singular or plural. In Spanish the noun and the participle both change, as in
// "hoja ... aprobada" for 1 and "hojas ... rechazadas" for 2.
void MainManagerTest::statusChangedText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("two approved") << "en" << "Approved" << 2 << "2 timesheets approved";
    QTest::newRow("one approved") << "en" << "Approved" << 1 << "1 timesheet approved";
    QTest::newRow("one rejected") << "en" << "Rejected" << 1 << "1 timesheet rejected";
    QTest::newRow("three rejected") << "en" << "Rejected" << 3 << "3 timesheets rejected";
    QTest::newRow("Spanish, one") << "es" << "Approved" << 1 << "1 hoja de horas aprobada";
    QTest::newRow("Spanish, two") << "es" << "Rejected" << 2 << "2 hojas de horas rechazadas";
}

void MainManagerTest::statusChangedText()
{
    QFETCH(QString, language);
    QFETCH(QString, status);
    QFETCH(int, count);
    QFETCH(QString, text);
    QVERIFY(UiLanguage::apply(language));
    const QString shown = MainManagerApplication::statusChangedText(status, count);
    // Called before the compare because a failed QCOMPARE returns at once, and the language
    // applied above would then stay on for the tests that follow.
    UiLanguage::apply(QString());
    QCOMPARE(shown, text);
}

// A refusal is a complete answer from the server, so the home has no reason to reload: the alert
// opens and ticks, buttons, summary and key stay as they were. Compare the cut-off update further
// down, where the outcome is unknown and the list is read again.
void MainManagerTest::refusedUpdateKeepsTicksAndButtons()
{
    f().start();
    tick({ 0, 2 });
    f().answers[QStringLiteral("managerUpdateStatus.php")] = ManagerFixture::refusal("warning", "Timesheet 103 is approved already.");
    f().server.clear();
    QSignalSpy notes(f().app.get(), &VornixMobileApp::snackbarRequested);
    f().list_->rejectSelectedTimesheets(QStringLiteral("late"));
    f().settle();
    // The update alone; a reload here would clear the ticks that are checked below.
    QCOMPARE(f().scripts(), QStringList { "managerUpdateStatus" });
    QCOMPARE(notes.size(), 0);
    QVERIFY(f().alert()->isOpen());
    QCOMPARE(f().alert()->msgTitle(), QStringLiteral("Warning!"));
    // The refusal brought no key, so the one from the list answer stays in use.
    QCOMPARE(f().app->authenticationKey(), QStringLiteral("K-list"));
    QVERIFY(f().list_->showButtonContainer());
    QCOMPARE(f().list_->timesheetList().value(2).childText(QStringLiteral("select")), QStringLiteral("true"));
    QCOMPARE(f().list_->timesheetSummary(), QStringLiteral("Waiting (3)"));
    // The reason comes back in the popup, until the server takes it.
    QCOMPARE(f().list_->reasonDraft(), QStringLiteral("late"));
    f().answers[QStringLiteral("managerUpdateStatus.php")] = ManagerFixture::ok("K-upd", "");
    // Closes the alert before the second try, which is now answered with okay and so empties the
    // draft.
    f().alert()->doDecline();
    f().list_->rejectSelectedTimesheets(QStringLiteral("late again"));
    f().settle();
    QVERIFY(f().list_->reasonDraft().isEmpty());
}

void MainManagerTest::faultOnUpdateRereadsOnceTheAlertIsDismissed_data()
{
    QTest::addColumn<bool>("approve");
    QTest::newRow("approve") << true;
    QTest::newRow("reject") << false;
}

// The connection is cut after the request was read, so the app can't know whether the update was
// done. It must show the alert first, wait for it to be dismissed, and then load statuses and list
// again to find out.
void MainManagerTest::faultOnUpdateRereadsOnceTheAlertIsDismissed()
{
    QFETCH(bool, approve);
    f().start();
    tick({ 0, 2 });
    f().faultOnce.insert(QStringLiteral("managerUpdateStatus.php"));
    // The server did it: the two ticked timesheets are gone from "Submitted".
    f().answers[QStringLiteral("getManagerTimesheetList.php")] = ManagerFixture::list(1);
    f().server.clear();
    // Calls the approval itself rather than getNotifications(), so no check comes before it and
    // both data rows expect the same requests.
    if (approve)
        f().list_->approveSelectedTimesheets();
    else
        f().list_->rejectSelectedTimesheets(QStringLiteral("late"));
    QTRY_VERIFY(f().alert()->isOpen());
    QCOMPARE(f().alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    // Nothing is read while the alert is up (a read would open the busy indicator).
    QCoreApplication::processEvents();
    QVERIFY(!f().app->isBusy());
    QCOMPARE(f().scripts(), QStringList { "managerUpdateStatus" });
    // Dismissing the alert is what sets off the reload. The summary then shows 1 row, from the
    // list answer swapped in above.
    f().alert()->doOK();
    QTRY_COMPARE(f().list_->timesheetSummary(), QStringLiteral("Waiting (1)"));
    f().settle();
    QCOMPARE(f().scripts(), (QStringList { "managerUpdateStatus", "getManagerTimesheetStatuses", "getManagerTimesheetList" }));
    QVERIFY(!f().list_->showButtonContainer());
    QCOMPARE(f().list_->viewState(), QStringLiteral("main"));
    // Still only the bottom view and the home: the fault neither closed the home nor left a view
    // above it.
    QCOMPARE(f().app->viewStack()->depth(), 2);
}

// When the list request of a reload fails, the home leaves its "main" state and offers a retry
// instead of showing rows. The fault is used up by that request, so the retry gets the normal
// answer.
void MainManagerTest::failedReloadOffersTryAgain()
{
    f().start();
    // Back from the review: the list reloads, and the reload is cut off.
    f().app->viewStack()->push(QStringLiteral("Above"));
    f().faultOnce.insert(QStringLiteral("getManagerTimesheetList.php"));
    f().server.clear();
    // Handing back the status that is already selected still reloads; no change of status is
    // needed.
    f().app->viewStack()->pop(QVariant::fromValue(f().list_->selectedStatus()));
    QTRY_VERIFY(f().list_->canRetry());
    QVERIFY(!f().app->isBusy());
    QCOMPARE(f().list_->viewState(), QStringLiteral("default"));
    QCOMPARE(f().app->openAlerts().size(), 1);
    QCOMPARE(f().alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    f().alert()->doOK();
    QCOMPARE(f().scripts(), (QStringList { "getManagerTimesheetStatuses", "getManagerTimesheetList" }));
    f().list_->retryLoad();
    // The offer is withdrawn as soon as the retry starts, before its answers arrive.
    QVERIFY(!f().list_->canRetry());
    f().settle();
    QCOMPARE(f().list_->viewState(), QStringLiteral("main"));
    QCOMPARE(f().list_->timesheetSummary(), QStringLiteral("Waiting (3)"));
    // Two requests from the failed reload plus two from the retry, which therefore does more than
    // repeat the list request that was cut off.
    QCOMPARE(f().scripts().size(), 4);
}

// The buttons depend on whether anything is still ticked. Unticking the only ticked row hides
// them, but unticking one of three after "All" leaves two, so they stay.
void MainManagerTest::selectionShowsAndHidesTheButtons()
{
    f().start();
    MainManagerApplication* list = f().list_;
    tick({ 1 });
    QVERIFY(list->showButtonContainer());
    list->processTimesheetCheck(list->timesheetList().value(1), false);
    QVERIFY(!list->showButtonContainer());
    // An unticked row holds the text "false"; the field is set, not removed.
    QCOMPARE(list->timesheetList().value(1).childText(QStringLiteral("select")), QStringLiteral("false"));
    list->setTimesheetSelection(QStringLiteral("All"));
    QVERIFY(list->showButtonContainer());
    list->processTimesheetCheck(list->timesheetList().value(0), false);
    QVERIFY(list->showButtonContainer());
    list->setTimesheetSelection(QStringLiteral("None"));
    QVERIFY(!list->showButtonContainer());
    for (const XmlRecord& r : list->timesheetList())
        QCOMPARE(r.childText(QStringLiteral("select")), QStringLiteral("false"));
}

// The line needs both a status with clock "yes" and a row with a clockedIn value. The fixture
// gives each row the same clock time, so an empty text comes from one of those two conditions and
// not from a missing time.
void MainManagerTest::clockLine_data()
{
    QTest::addColumn<int>("status"); // 0 Submitted (clock "no"), 1 In Progress (clock "yes")
    QTest::addColumn<int>("row"); // clockedIn: 0 "yes", 1 "no", 2 empty
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clockedIn");
    QTest::newRow("clock status, clocked in") << 1 << 0 << "Last Clocked In at: 01/09/2015 9:00am" << true;
    QTest::newRow("clock status, clocked out") << 1 << 1 << "Last Clocked Out at: 01/09/2015 9:00am" << false;
    QTest::newRow("clock status, no clock event") << 1 << 2 << "" << false;
    QTest::newRow("other status, clocked in") << 0 << 0 << "" << false;
    QTest::newRow("other status, clocked out") << 0 << 1 << "" << false;
}

void MainManagerTest::clockLine()
{
    QFETCH(int, status);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, clockedIn);
    f().start();
    // start() ends on "Submitted", so the other status is reached as a user would: handed back by
    // a view above, followed by a reload.
    if (status == 1) {
        f().app->viewStack()->push(QStringLiteral("Above"));
        f().app->viewStack()->pop(QVariant::fromValue(f().list_->timesheetStatuses().value(1)));
        f().settle();
    }
    ManagerTimesheetRow r;
    // The row needs the list as well as its record, because the same record gives a clock line
    // under one status and none under the other.
    r.setList(f().list_);
    r.setRecord(f().list_->timesheetList().value(row));
    QCOMPARE(r.nameLbl(), f().list_->timesheetList().value(row).childText(QStringLiteral("name")));
    QCOMPARE(r.periodLbl(), QStringLiteral("Sun 01/04/15 - Sat 01/10/15"));
    QCOMPARE(r.regHoursLbl(), QStringLiteral("40.00"));
    QCOMPARE(r.otHoursLbl(), QStringLiteral("2.50"));
    QCOMPARE(r.expensesLbl(), QStringLiteral("60.50"));
    QCOMPARE(r.clockText(), text);
    QCOMPARE(r.currentlyClockedIn(), clockedIn);
    // The state follows the text: a row with nothing to say about the clock stays in the default
    // state.
    QCOMPARE(r.state(), text.isEmpty() ? ManagerTimesheetRow::StateDefault : ManagerTimesheetRow::StateClock);
    // A recycled row without a record keeps nothing of the last one.
    r.setRecord(XmlRecord());
    QVERIFY(r.nameLbl().isEmpty() && r.clockText().isEmpty());
    QCOMPARE(r.state(), ManagerTimesheetRow::StateDefault);
}

// Going back from the filter changes nothing, while touching a status hands it over even if it is
// the current one. A touched row first shows its highlight and closes the filter only once a frame
// with that highlight is drawn, so the test plays the frames by hand.
void MainManagerTest::statusFilterHandsBackOnlyATouchedStatus()
{
    f().start();
    ViewStack* stack = f().app->viewStack();
    f().list_->showSetStatus();
    auto* filter = stack->presenterOf<SetTimesheetStatusView>(2);
    QVERIFY(filter);
    QCOMPARE(filter->timesheetStatuses().size(), 2);
    QVERIFY(filter->isCurrent(QVariant::fromValue(f().list_->timesheetStatuses().value(0))));

    // Back: nothing handed back, nothing sent.
    f().server.clear();
    stack->back();
    f().settle();
    QCOMPARE(stack->currentView(), QStringLiteral("MainManagerApplication"));
    QVERIFY(f().server.requests().isEmpty());

    // A refreshed list stays in the filter; touching the status already chosen still hands it back.
    f().list_->showSetStatus();
    filter = stack->presenterOf<SetTimesheetStatusView>(2);
    // One status instead of two, so the size checked below shows that the filter took the
    // refreshed answer.
    f().answers[QStringLiteral("getManagerTimesheetStatuses.php")] = ManagerFixture::ok(
        "K-fresh", "<statuses><status><status>Submitted</status><title>Waiting</title><clock>no</clock></status></statuses>");
    filter->refreshTimesheet();
    f().settle();
    QCOMPARE(filter->timesheetStatuses().size(), 1);
    // Kept for the comparison after the touch. The refreshed record has the same texts but comes
    // from another answer, and the two compare unequal.
    const XmlRecord chosenBefore = f().list_->selectedStatus();
    // The row's ticks stand for its window's frames.
    FrameTicks ticks;
    TimesheetStatusRow row(&ticks);
    row.setView(filter);
    row.setRecordValue(QVariant::fromValue(filter->timesheetStatuses().value(0)));
    QVERIFY(row.current());
    f().server.clear();
    row.doClick();
    QVERIFY(row.highlighted());
    // Lets posted events run, so that a filter still open afterwards is known to be waiting for a
    // frame and not just for the event loop.
    QCoreApplication::processEvents();
    emit ticks.tick(); // a frame taken before the touch: the highlight is not in it
    QCOMPARE(stack->currentView(), QStringLiteral("SetTimesheetStatusView"));
    // The layout pass by itself does not close the filter; it only makes the next tick count. The
    // order is touch, layout, tick.
    emit ticks.layoutUpdated();
    QCOMPARE(stack->currentView(), QStringLiteral("SetTimesheetStatusView"));
    emit ticks.tick(); // the frame that draws the highlight
    QCOMPARE(stack->currentView(), QStringLiteral("MainManagerApplication"));
    f().settle();
    QCOMPARE(f().scripts(), (QStringList { "getManagerTimesheetStatuses", "getManagerTimesheetList" }));
    QVERIFY(f().list_->selectedStatus() != chosenBefore);
    QCOMPARE(f().list_->statusTitle(), QStringLiteral("Waiting"));

    // A window that draws no frame (hidden) still gets the choice.
    f().list_->showSetStatus();
    filter = stack->presenterOf<SetTimesheetStatusView>(2);
    // Never emits anything, so the choice has to get through without a frame. That takes some
    // time, hence the polling compare below.
    FrameTicks silent;
    TimesheetStatusRow unseen(&silent);
    unseen.setView(filter);
    unseen.setRecordValue(QVariant::fromValue(filter->timesheetStatuses().value(0)));
    unseen.doClick();
    QTRY_COMPARE(stack->currentView(), QStringLiteral("MainManagerApplication"));
}

// Opening a row pushes the detail view with three values and starts a time measurement, which ends
// on the first tick after a layout. Row 2 is used so that the id to expect is 103, not that of the
// first row.
void MainManagerTest::openingATimesheet()
{
    f().start();
    const XmlRecord record = f().list_->timesheetList().value(2);
    FrameTicks ticks;
    // The instance is shared by the whole process, so the local ticks are taken out again below,
    // before they go out of scope.
    CreationTimeManager::getInstance()->setFrameTicks(&ticks);
    f().list_->itemDetail(QVariant::fromValue(record));
    // Started before the push: the push itself was seen, the probe now waits for the layout.
    QVERIFY(CreationTimeManager::getInstance()->isMeasuring());
    emit ticks.layoutUpdated();
    emit ticks.tick();
    QVERIFY(!CreationTimeManager::getInstance()->isMeasuring());
    CreationTimeManager::getInstance()->setFrameTicks(nullptr);
    // Covered by another view, the home is no longer in "main".
    QCOMPARE(f().list_->viewState(), QStringLiteral("default"));
    ViewStack* stack = f().app->viewStack();
    QCOMPARE(stack->currentView(), QStringLiteral("TimeSheetDetailView"));
    // The order is fixed: the whole list, the selected status, then the record that was opened.
    // Index 2 is the detail view, above the bottom view and the home.
    const QVariantList data = stack->dataAt(2).toList();
    QCOMPARE(data.value(0).value<XmlRecordList>(), f().list_->timesheetList());
    QCOMPARE(data.value(1).value<XmlRecord>(), f().list_->selectedStatus());
    QCOMPARE(data.value(2).value<XmlRecord>(), record);
    QCOMPARE(stack->presenterOf<TimeSheetDetailView>(2)->currentTimesheetId(), 103);
}

// Runs on a QCoreApplication, without a GUI. The Q_OBJECT class is defined in this .cpp, so its
// moc output has to be included after it.
QTEST_GUILESS_MAIN(MainManagerTest)
#include "tst_mainmanager.moc"
