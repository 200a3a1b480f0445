/*
 * Covers the home presenter from its requests to what the screen is told to show. Tests load the
 * home through f().start(), then call the presenter as a view would or pop a view above it with a
 * value, wait with settle(), and compare recorded requests with presenter state. The dates rest on
 * Wednesday 7 January 2015: the weekly period from Sunday is 4 to 10 January and the next one ends
 * on the 17th. Where a request fails by refusal, error status or cut-off connection, what was last
 * loaded has to stay.
 */
#include "Settle.h"
#include "EmployeeFixture.h"
#include "notifications/AlertNotificationPM.h"

#include <QSignalSpy>
#include <QTimer>

// The employee home presenter: the fields of its requests, status rules, the period across reloads,
// submitting and the values handed back by the views above it.
class MainEmployeePMTest : public QObject {
    Q_OBJECT

private slots:
    // Ends the session after each data row, so answers, statuses and faults set in one row don't
    // reach the next.
    void cleanup() { m.reset(); }
    void requestFieldsInOrder_data();
    void requestFieldsInOrder();
    void statusRules_data();
    void statusRules();
    void periodAfterReload_data();
    void periodAfterReload();
    void periodArrowsAndCalendar();
    void submitChecksNotificationsFirst_data();
    void submitChecksNotificationsFirst();
    void returnedValueDispatch_data();
    void returnedValueDispatch();
    void refusedTimesheetKeepsFigures();
    void unknownPeriodTypeSendsNoTimesheetRequest();
    void backLeadsToAssignmentListOrOutOfNotes();
    void expenseScreenGetsThirteenValues();
    void faultOnAChangeRereadsTheTimesheet_data();
    void faultOnAChangeRereadsTheTimesheet();
    void failedRereadOffersTryAgain_data();
    void failedRereadOffersTryAgain();
    void changesThatWentThroughAreAnnounced_data();
    void changesThatWentThroughAreAnnounced();
    void screenAfterReturn_data();
    void screenAfterReturn();
    void failedPeriodMoveKeepsPeriod_data();
    void failedPeriodMoveKeepsPeriod();
    void firstLoadFailureLeavesAWayOn_data();
    void firstLoadFailureLeavesAWayOn();
    void failedAssignmentChangeKeepsAssignment();
    void noteRows_data();
    void noteRows();
    void emptyListTexts_data();
    void emptyListTexts();

private:
    std::unique_ptr<EmployeeFixture> m;
    // The fixture exists from the first call, before start(). firstLoadFailureLeavesAWayOn()
    // relies on this to set a status that the very first load already meets.
    EmployeeFixture& f()
    {
        if (!m)
            m = std::make_unique<EmployeeFixture>();
        return *m;
    }
};

namespace {
// These three stand together in this order in each request below; the rows put the remaining
// fields before or after them.
const QStringList common { "authenticationKey", "username", "password" };
// Joins the parts in the order given, which is the order the fields must have in the request.
QStringList names(std::initializer_list<QStringList> parts)
{
    QStringList out;
    for (const QStringList& p : parts)
        out += p;
    return out;
}
}

void MainEmployeePMTest::requestFieldsInOrder_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QVariantMap>("values");
    const QString end = QStringLiteral("Sat Jan 10 2015");
    // The keys show how the session is handed on: the first request carries key-0 from the
    // fixture, the timesheet load carries key-info from the assignment answer, and a creation
    // carries key-ts from the timesheet answer.
    QTest::newRow("assignment info") << "start" << "getEmployeeAssignmentInfo" << names({ { "assignmentId" }, common, { "isMobileApp" } })
                                     << QVariantMap { { "assignmentId", "11" }, { "authenticationKey", "key-0" }, { "isMobileApp", "yes" } };
    QTest::newRow("load") << "start" << "timesheetData" << names({ common, { "assignmentId", "periodEndDate", "action", "isMobileApp" } })
                          << QVariantMap { { "periodEndDate", end }, { "action", "GetTimeSheet" }, { "authenticationKey", "key-info" } };
    // Submit and unsubmit carry the time offset and the position, 40.5 and -73.25 from the
    // fixture. Delete, further down, has none of the three.
    const QStringList change = names({ common, { "timesheetId", "action", "timezoneOffset", "longitude", "latitude", "isMobileApp" } });
    QTest::newRow("submit") << "submit" << "timesheetData" << change
                            << QVariantMap { { "timesheetId", "555" }, { "action", "SubmitTimesheet" }, { "timezoneOffset", "300" },
                                   { "longitude", "-73.25" }, { "latitude", "40.5" } };
    QTest::newRow("unsubmit") << "unsubmit" << "timesheetData" << change << QVariantMap { { "action", "UnsubmitTimesheet" } };
    QTest::newRow("delete") << "delete" << "timesheetData" << names({ common, { "timesheetId", "action", "isMobileApp" } })
                            << QVariantMap { { "timesheetId", "555" }, { "action", "DeleteTimesheet" } };
    QTest::newRow("create") << "create" << "createTimesheet"
                            << names({ { "assignmentId" }, common, { "periodEndDate", "subaction", "timezoneOffset", "isMobileApp" } })
                            << QVariantMap { { "periodEndDate", end }, { "subaction", "CopyPrevious" }, { "authenticationKey", "key-ts" } };
    // The check is asked for by assignment and period end, not by timesheet id.
    QTest::newRow("notifications") << "notifications" << "getNotifications"
                                   << names({ common, { "assignmentId", "periodEndDate", "action", "isMobileApp" } })
                                   << QVariantMap { { "assignmentId", "11" }, { "action", "showValidNotifications" } };
    QTest::newRow("day") << "day" << "getTimesheetDay" << names({ common, { "timesheetdetailId", "isMobileApp" } })
                         << QVariantMap { { "timesheetdetailId", "9002" } };
}

void MainEmployeePMTest::requestFieldsInOrder()
{
    QFETCH(QString, trigger);
    QFETCH(QString, script);
    QFETCH(QStringList, fields);
    QFETCH(QVariantMap, values);
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    // The start trigger matches no branch, because its requests have already been sent by start().
    if (trigger == "submit")
        pm->submitTheTimesheet();
    else if (trigger == "unsubmit")
        pm->unsubmitTimesheet();
    else if (trigger == "delete")
        pm->deleteTimesheet();
    else if (trigger == "create")
        pm->doCreateTimesheet(QStringLiteral("CopyPrevious"));
    else if (trigger == "notifications")
        pm->getTheNotifications();
    else if (trigger == "day")
        pm->getTimesheetDate(QStringLiteral("9002"));
    f().settle();
    const QList<RecordedRequest> requests = f().sent(script);
    QVERIFY(!requests.isEmpty());
    // timesheetData serves loading as well as changing, so the request of an action is the last
    // one, while the start rows look at the first. The list is held in a local, which keeps this
    // reference valid.
    const RecordedRequest& r = trigger == "start" ? requests.first() : requests.last();
    QCOMPARE(r.fields.names(), fields);
    // values names a part of the fields; the others are checked by name alone.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QCOMPARE(r.fields.value(it.key()), it.value().toString());
}

void MainEmployeePMTest::statusRules_data()
{
    QTest::addColumn<QByteArray>("timesheet");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("canEdit");
    QTest::addColumn<bool>("canUnsubmit");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("canClock");
    QTest::addColumn<QString>("panel"); // what the status panel offers: "submit", "unsubmit", "nothing" or "create"
    const QByteArray ts = EmployeeFixture::fixture("timesheet.xml");
    // canUnsubmit() is true for a timesheet in progress as well, yet the panel offers submit, so
    // what is allowed and what is offered are separate rules.
    QTest::newRow("in progress") << ts << "in progress" << true << true << false << true << "submit";
    // Approval closes everything in this table: no editing, no unsubmitting, no clocking and no
    // action in the panel.
    QTest::newRow("approved") << EmployeeFixture::replaced(ts, "In Progress", "Approved") << "approved" << false << false << false << false
                              << "nothing";
    // Capitals from the server come out as submitted, and the rules still apply, so the letters'
    // case makes no difference. Editing and clocking are closed while unsubmitting stays open.
    QTest::newRow("submitted") << EmployeeFixture::replaced(ts, "In Progress", "SUBMITTED") << "submitted" << false << true << false << false
                               << "unsubmit";
    // Without a timesheet the status text doubles as the prompt to create one. This is the one row
    // with the plus icon.
    QTest::newRow("none") << EmployeeFixture::fixture("timesheet-none.xml") << "Touch to Create a Timesheet" << false << false << true << false
                          << "create";
}

void MainEmployeePMTest::statusRules()
{
    QFETCH(QByteArray, timesheet);
    QFETCH(QString, status);
    QFETCH(bool, canEdit);
    QFETCH(bool, canUnsubmit);
    QFETCH(bool, plus);
    QFETCH(bool, canClock);
    QFETCH(QString, panel);
    // A clock assignment is needed here: with an hours assignment canClock() is false even for a
    // timesheet in progress.
    f().start(EmployeeFixture::fixture("assignment-clock.xml"), timesheet, 1);
    MainEmployeePM* pm = f().pm;
    QCOMPARE(pm->tsStatus(), status);
    QCOMPARE(pm->canEdit(), canEdit);
    QCOMPARE(pm->canUnsubmit(), canUnsubmit);
    QCOMPARE(pm->showPlusIcon(), plus);
    QCOMPARE(pm->canClock(), canClock);
    QCOMPARE(pm->hasTimesheet(), panel != QLatin1String("create"));
    // Read by name through the property system. A name that isn't a property would give an invalid
    // variant, which toBool() turns into false, so the submit row is the one that proves it
    // exists.
    QCOMPARE(pm->property("offersSubmit").toBool(), panel == QLatin1String("submit"));
    QCOMPARE(pm->offersUnsubmit(), panel == QLatin1String("unsubmit"));
    QCOMPARE(pm->offersTimesheetAction(), panel == QLatin1String("submit") || panel == QLatin1String("unsubmit"));
    QCOMPARE(pm->viewState(), MainEmployeePM::StateDetail);
    // plus marks the row without a timesheet, so it also tells that there are no day rows and no
    // total to show.
    QCOMPARE(pm->timesheetDetail().size(), plus ? 0 : 2);
    QCOMPARE(pm->totalHours(), plus ? QString() : QStringLiteral("8.00"));
    // This assignment's period runs from 1 to 15 January, unlike the weekly one of the hours
    // fixture. It is shown without a timesheet too, since it comes from the assignment.
    QCOMPARE(pm->headerTimePeriod(), QStringLiteral("Thu 01/01/15 to Thu 01/15/15"));
    QCOMPARE(pm->headerTimePeriodOnTwoLines(), QStringLiteral("Thu 01/01/15 to\nThu 01/15/15"));
    // Without a timesheet the clock control does nothing.
    const int before = int(f().server.requests().size());
    pm->doClockInOutProcess();
    if (!canClock)
        QCOMPARE(int(f().server.requests().size()), before);
}

void MainEmployeePMTest::periodAfterReload_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("newAssignment");
    QTest::addColumn<QString>("periodEnd");
    // Each row has moved on by one week before the reload, so 17 January means that the period was
    // kept, and another date that it was worked out afresh.
    QTest::newRow("nothing changed") << QByteArray() << QByteArray() << false << "Sat Jan 17 2015";
    // On a reload the type is compared without regard to case, so the period stays. On a first
    // load the same spelling gives no period at all, as emptyListTexts_data() shows.
    QTest::newRow("type differs in case only") << QByteArray("weekly<") << QByteArray("Weekly<") << false << "Sat Jan 17 2015";
    // Weeks now begin on Monday, and the one with 7 January runs from the 5th to the 11th.
    QTest::newRow("week start changed") << QByteArray("<assignmentWeekOffset>0") << QByteArray("<assignmentWeekOffset>1") << false
                                        << "Sun Jan 11 2015";
    // The month that holds 7 January ends on the 31st.
    QTest::newRow("type changed") << QByteArray(">weekly<") << QByteArray(">monthly<") << false << "Sat Jan 31 2015";
    // Handing over an assignment leads back to the current week, even when it is the one already
    // shown, id 11.
    QTest::newRow("assignment handed over") << QByteArray() << QByteArray() << true << "Sat Jan 10 2015";
}

void MainEmployeePMTest::periodAfterReload()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, newAssignment);
    QFETCH(QString, periodEnd);
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    pm->changePeriod(1);
    f().settle();
    QCOMPARE(f().sent("timesheetData").last().fields.value("periodEndDate"), QStringLiteral("Sat Jan 17 2015"));
    QCOMPARE(pm->headerFromTimePeriod(), QStringLiteral("Sun 01/11/15"));
    // Rows with an empty from keep the assignment answer set by start().
    if (!from.isEmpty())
        f().answers["getEmployeeAssignmentInfo.php"] = EmployeeFixture::replaced(EmployeeFixture::fixture("assignment-hours.xml"), from, to);
    // A list that begins with SET_ASSIGNMENT_VIEW carries the entries and the one picked; an empty
    // value is a plain return to the home.
    if (newAssignment)
        pm->onActivated(QVariant(QVariantList { AppConstants::SET_ASSIGNMENT_VIEW, QVariant::fromValue(f().entries),
            QVariant::fromValue(f().entries.at(0)) }));
    else
        pm->onActivated(QVariant()); // back from the expense screen
    f().settle();
    QCOMPARE(f().sent("timesheetData").last().fields.value("periodEndDate"), periodEnd);
}

void MainEmployeePMTest::periodArrowsAndCalendar()
{
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    // The week before 4 January crosses the turn of the year: 28 December to 3 January.
    pm->changePeriod(-1);
    f().settle();
    QCOMPARE(pm->headerTimePeriod(), QStringLiteral("Sun 12/28/14 to Sat 01/03/15"));
    pm->swipePeriod(-80, 5); // to the left: the period after
    f().settle();
    QCOMPARE(pm->headerTimePeriod(), QStringLiteral("Sun 01/04/15 to Sat 01/10/15"));

    pm->doSetTime();
    QTRY_COMPARE(pm->viewState(), MainEmployeePM::StateSetTime);
    // The calendar selects each day of the week shown, hence seven dates.
    QTRY_COMPARE(pm->calendar()->selectedDates().size(), 7);
    QCOMPARE(pm->markedTab(), QStringLiteral("calendar"));
    // Counted before the taps, so that a tap which loads nothing can be told from one that does.
    const int loads = int(f().sent("timesheetData").size());
    // A day inside the period shown loads nothing; one outside loads its period and keeps the calendar open.
    pm->calendar()->setSelectedDate(QDateTime(QDate(2015, 1, 8), QTime(12, 0)));
    QCOMPARE(int(f().sent("timesheetData").size()), loads);
    // 21 January lies in the week from the 18th to the 24th, two weeks after the one shown.
    pm->calendar()->setSelectedDate(QDateTime(QDate(2015, 1, 21), QTime(12, 0)));
    f().settle();
    QCOMPARE(f().sent("timesheetData").last().fields.value("periodEndDate"), QStringLiteral("Sat Jan 24 2015"));
    QCOMPARE(pm->viewState(), MainEmployeePM::StateSetTime);
    QCOMPARE(pm->markedTab(), QStringLiteral("calendar"));
    // With the calendar made, the arrows go through it.
    pm->changePeriod(1);
    f().settle();
    QCOMPARE(f().sent("timesheetData").last().fields.value("periodEndDate"), QStringLiteral("Sat Jan 31 2015"));
    // The call that opened the calendar also closes it, and the tab mark goes with it.
    pm->doSetTime();
    QCOMPARE(pm->viewState(), MainEmployeePM::StateDetail);
    QVERIFY(!pm->showCalendar());
    QCOMPARE(pm->markedTab(), QString());
}

void MainEmployeePMTest::submitChecksNotificationsFirst_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("opensView");
    // Submitting asks for notifications first. An answer with neither notifications nor alerts
    // lets the submit go out at once; one entry in either list is enough to stop and show it.
    QTest::newRow("none") << QByteArray("<response><authenticationKey>key-n</authenticationKey><notifications/><alert/></response>") << false;
    QTest::newRow("one notification")
        << QByteArray("<response><authenticationKey>key-n</authenticationKey><notifications><notification><message>No hours on Monday.</message></notification></notifications>"
                      "<alert/></response>")
        << true;
    QTest::newRow("one alert")
        << QByteArray("<response><authenticationKey>key-n</authenticationKey><notifications/><alert><notification><message>Over 12 hours.</message></notification></alert></response>")
        << true;
}

void MainEmployeePMTest::submitChecksNotificationsFirst()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, opensView);
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    f().answers["getNotifications.php"] = answer;
    MainEmployeePM* pm = f().pm;
    // A delete question asked and declined beforehand must leave nothing behind: the accept
    // further down has to submit the timesheet, not delete it.
    pm->deleteTimesheetConfirm();
    f().app->viewStack()->pop(QVariant(AppConstants::ANSWER_DENY));
    f().settle();
    f().server.clear();
    pm->getTheNotifications();
    f().settle();
    QCOMPARE(pm->submitTimesheet(), 1);
    if (!opensView) {
        QCOMPARE(f().actions(), (QStringList { "getNotifications.php:showValidNotifications", "timesheetData.php:SubmitTimesheet" }));
        return;
    }
    QCOMPARE(f().actions(), QStringList { "getNotifications.php:showValidNotifications" });
    QCOMPARE(f().app->viewStack()->currentView(), QStringLiteral("AlertNotificationView"));
    // Index 2 is the view above the home. The first two elements of its data each begin with a
    // list of records, notifications first and alerts second.
    const QVariantList data = f().app->viewStack()->dataAt(2).toList();
    QCOMPARE(data.value(0).toList().value(1).toString(), QStringLiteral("Notifications"));
    // The sizes are added because a row may put its one entry in either list.
    const int shown = int(data.value(0).toList().value(0).value<XmlRecordList>().size() + data.value(1).toList().value(0).value<XmlRecordList>().size());
    QCOMPARE(shown, 1);
    // Until the notifications are accepted no submit has gone out; this answer releases it.
    f().app->viewStack()->pop(QVariant(AppConstants::ANSWER_ACCEPT));
    f().settle();
    QCOMPARE(f().actions().last(), QStringLiteral("timesheetData.php:SubmitTimesheet"));
}

void MainEmployeePMTest::returnedValueDispatch_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QStringList>("expected");
    // A full reload reads the assignment first and then its timesheet, since the period asked for
    // depends on the assignment.
    const QStringList reload { "getEmployeeAssignmentInfo.php", "timesheetData.php:GetTimeSheet" };
    // The same accept leads to different requests in this row and the next, so the presenter has
    // to remember which question it asked.
    QTest::newRow("accept after delete question") << "delete" << "accept" << QStringList { "timesheetData.php:DeleteTimesheet" };
    QTest::newRow("accept after unsubmit question") << "unsubmit" << "accept" << QStringList { "timesheetData.php:UnsubmitTimesheet" };
    QTest::newRow("deny") << "delete" << "deny" << reload;
    QTest::newRow("no value") << "" << "" << reload;
    // The day editor brings the assignment document along, so that isn't read again and the
    // timesheet is the one request.
    QTest::newRow("day editor") << "" << "edit" << QStringList { "timesheetData.php:GetTimeSheet" };
    QTest::newRow("assignment list") << "" << "assignment" << reload;
}

void MainEmployeePMTest::returnedValueDispatch()
{
    QFETCH(QString, question);
    QFETCH(QString, returned);
    QFETCH(QStringList, expected);
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    ViewStack* stack = f().app->viewStack();
    if (question == "delete")
        pm->deleteTimesheetConfirm();
    else if (question == "unsubmit")
        pm->unsubmitTimesheetConfirm();
    if (!question.isEmpty()) {
        QCOMPARE(stack->currentView(), QStringLiteral("AlertNotificationView"));
        // The question travels as a record inside the view's data: first element, its first value,
        // first record.
        const XmlRecordList q = stack->dataAt(2).toList().value(0).toList().value(0).value<XmlRecordList>();
        QVERIFY(q.value(0).childText("message").startsWith(question == "delete" ? "Do you want to delete" : "Do you want to unsubmit"));
    } else {
        // Gives the pop below a view to take off the home when no question has been asked.
        stack->push(QStringLiteral("SomeViewAbove"));
    }
    f().server.clear();
    // The day editor hands back a changed assignment document: now clocked in.
    XmlRecord edited = XmlRecord::fromString(QString::fromUtf8(EmployeeFixture::fixture("assignment-clock.xml")));
    // assignment-clock.xml says no here and the home was loaded from another file, so being
    // clocked in afterwards shows that this document was adopted.
    edited.path("clockIn").setChildText("clockedIn", "yes");
    QVariant value;
    if (returned == "accept" || returned == "deny")
        value = returned;
    else if (returned == "edit")
        value = QVariantList { AppConstants::EDIT_TIME_VIEW, QVariant(), QVariant::fromValue(edited) };
    else if (returned == "assignment")
        value = QVariantList { AppConstants::SET_ASSIGNMENT_VIEW, QVariant::fromValue(f().entries), QVariant::fromValue(f().entries.at(1)) };
    stack->pop(value);
    f().settle();
    QCOMPARE(f().actions(), expected);
    if (returned == "edit")
        QVERIFY(pm->currentlyClockedIn());
    if (returned == "assignment") {
        QCOMPARE(f().sent("getEmployeeAssignmentInfo").first().fields.value("assignmentId"), QStringLiteral("13"));
        QCOMPARE(pm->currentAssignmentId(), 13);
    }
}

void MainEmployeePMTest::refusedTimesheetKeepsFigures()
{
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    const QString key = f().app->authenticationKey();
    // A warning counts as a refusal. The step to the next week isn't kept, and key, total and view
    // remain those of the week from 4 January.
    f().answers["timesheetData.php"] = "<response><errorStatus>warning</errorStatus><errorMessage>Try later.</errorMessage></response>";
    pm->changePeriod(1);
    f().settle();
    QVERIFY(f().alert()->isOpen());
    QCOMPARE(f().alert()->msgTitle(), QStringLiteral("Warning!"));
    QCOMPARE(f().alert()->msg(), QStringLiteral("Try later."));
    QCOMPARE(f().app->authenticationKey(), key);
    QCOMPARE(pm->totalHours(), QStringLiteral("8.00"));
    QCOMPARE(pm->headerFromTimePeriod(), QStringLiteral("Sun 01/04/15"));
    QCOMPARE(pm->currentViewState(), MainEmployeePM::StateDetail);
}

void MainEmployeePMTest::unknownPeriodTypeSendsNoTimesheetRequest()
{
    // No dates can be worked out from this type, so loading stops after the assignment.
    f().start(EmployeeFixture::replaced(EmployeeFixture::fixture("assignment-hours.xml"), ">weekly<", ">fortnightly<"),
        EmployeeFixture::fixture("timesheet.xml"));
    QCOMPARE(f().sent("getEmployeeAssignmentInfo").size(), 1);
    QVERIFY(f().sent("timesheetData").isEmpty());
    QVERIFY(f().pm->seltimeperiod().isEmpty());
    // Creating and checking notifications send a period end too. Without a period they send
    // nothing, and the assignment read stays the sole request.
    f().pm->doCreateTimesheet(QStringLiteral("Blank"));
    f().pm->getTheNotifications();
    QVERIFY(Settle::laterRequest(*f().app->requests(), f().server));
    QCOMPARE(f().server.requests().size(), 1);
    // Stopping short of the timesheet request must not leave the busy indicator up.
    QVERIFY(!f().app->isBusy());
}

void MainEmployeePMTest::backLeadsToAssignmentListOrOutOfNotes()
{
    f().start(EmployeeFixture::fixture("assignment-clock.xml"), EmployeeFixture::fixture("timesheet.xml"), 1);
    MainEmployeePM* pm = f().pm;
    // Both timers have to exist first, or their absence at the end would prove nothing.
    QVERIFY(pm->timeUpdateTimer() && pm->timeSynchTimer());
    pm->doNotesTab();
    QTRY_COMPARE(pm->viewState(), MainEmployeePM::StateShowNotes);
    QCOMPARE(pm->markedTab(), QStringLiteral("notes"));
    // Going back works in two stages. The first leaves the notes and stays on the home, with the
    // depth still 2; the second opens the assignment list above it.
    f().app->viewStack()->back();
    QCOMPARE(pm->viewState(), MainEmployeePM::StateDetail);
    QCOMPARE(pm->markedTab(), QString());
    QCOMPARE(f().app->viewStack()->depth(), 2);
    f().app->viewStack()->back();
    QCOMPARE(f().app->viewStack()->currentView(), QStringLiteral("SelectAssignmentView"));
    // The assignment list receives the entries, the word left and the current entry, which is
    // index 1 because start() was given 1.
    const QVariantList data = f().app->viewStack()->dataAt(2).toList();
    QCOMPARE(data.value(0).value<XmlRecordList>(), f().entries);
    QCOMPARE(data.value(1).toString(), QStringLiteral("left"));
    QCOMPARE(data.value(2).value<XmlRecord>(), f().entries.at(1));
    // Once another view covers the home, the timers have to be gone and not merely stopped, as the
    // search for child timers confirms.
    QVERIFY(!pm->timeUpdateTimer() && !pm->timeSynchTimer());
    QCOMPARE(pm->findChildren<QTimer*>().size(), 0);
}

void MainEmployeePMTest::expenseScreenGetsThirteenValues()
{
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    pm->doExpensesTab();
    QTRY_COMPARE(f().app->viewStack()->currentView(), QStringLiteral("EmployeeExpenseView"));
    // The values are passed by position, so their order and number are the agreement with the
    // expense screen. Inserting one in the middle would shift those after it.
    const QVariantList d = f().app->viewStack()->dataAt(2).toList();
    QCOMPARE(d.size(), 13);
    QCOMPARE(d.at(0).toString(), QStringLiteral("Sun 01/04/15 to Sat 01/10/15"));
    QCOMPARE(d.at(1).value<XmlRecordList>().size(), 1);
    QCOMPARE(d.at(2).value<XmlRecordList>().size(), 1);
    QCOMPARE(d.at(3).value<XmlRecordList>().size(), 3);
    QCOMPARE(d.at(4).toLongLong(), 11);
    // The last day of the period, the Saturday that ends the text at index 0.
    QCOMPARE(d.at(5).toDateTime().date(), QDate(2015, 1, 10));
    QCOMPARE(d.at(6).value<XmlRecordList>().size(), 1);
    QCOMPARE(d.at(7).toBool(), true);
    QCOMPARE(d.at(8).toBool(), true);
    // QCOMPARE on doubles allows for rounding, so an amount that has no exact binary form can
    // still be compared.
    QCOMPARE(d.at(9).toDouble(), 1000.58);
    QCOMPARE(d.at(10).toString(), QStringLiteral("Mileage"));
    QCOMPARE(d.at(11).toString(), QStringLiteral("yes"));
    QCOMPARE(d.at(12).toString(), QStringLiteral("Both"));
    QVERIFY(!pm->showCalendar());
}

void MainEmployeePMTest::faultOnAChangeRereadsTheTimesheet_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("script");
    // Each row names the script its change goes to, because the cut-off is set by script.
    QTest::newRow("submit") << "submit" << "timesheetData";
    QTest::newRow("unsubmit") << "unsubmit" << "timesheetData";
    QTest::newRow("delete") << "delete" << "timesheetData";
    QTest::newRow("create") << "create" << "createTimesheet";
    QTest::newRow("note") << "note" << "addTimesheetNote";
}

void MainEmployeePMTest::faultOnAChangeRereadsTheTimesheet()
{
    QFETCH(QString, change);
    QFETCH(QString, script);
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    f().server.clear();
    // The cut-off applies to one request, so the read that follows can succeed even where it uses
    // the same script as the change.
    f().faultOnce.insert(script + QStringLiteral(".php"));
    if (change == "submit")
        pm->submitTheTimesheet();
    else if (change == "unsubmit")
        pm->unsubmitTimesheet();
    else if (change == "delete")
        pm->deleteTimesheet();
    else if (change == "create")
        pm->doCreateTimesheet(QStringLiteral("Blank"));
    else {
        // A note is sent after its confirmation. doOK() answers that question here, and the alert
        // waited for below is the one about the fault.
        pm->doAddNote(QStringLiteral("Left early"));
        f().alert()->doOK();
    }
    QTRY_VERIFY(f().alert()->isOpen());
    QCOMPARE(f().alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    // Nothing is read while the alert is up (a read would open the busy indicator).
    QCoreApplication::processEvents();
    QVERIFY(!f().app->isBusy());
    QCOMPARE(f().server.requests().size(), 1);
    // Closing the alert is what starts the read, bringing the count from one request to two.
    f().alert()->doOK();
    QTRY_COMPARE(f().server.requests().size(), 2);
    f().settle();
    // A read of the period shown, never the change again.
    const RecordedRequest reread = f().server.requests().last();
    QCOMPARE(reread.script(), QStringLiteral("timesheetData.php"));
    // For submit, unsubmit and delete the script is the same as that of the read, so the action is
    // what tells that the change wasn't repeated.
    QCOMPARE(reread.fields.value(QStringLiteral("action")), QStringLiteral("GetTimeSheet"));
    QCOMPARE(reread.fields.value(QStringLiteral("periodEndDate")), QStringLiteral("Sat Jan 10 2015"));
    QCOMPARE(f().app->viewStack()->depth(), 2);
}

void MainEmployeePMTest::failedRereadOffersTryAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("script");
    QTest::newRow("submit") << "submit" << "timesheetData";
    QTest::newRow("note") << "note" << "addTimesheetNote";
}

void MainEmployeePMTest::failedRereadOffersTryAgain()
{
    QFETCH(QString, change);
    QFETCH(QString, script);
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    f().server.clear();
    f().faultOnce.insert(script + QStringLiteral(".php"));
    if (change == "submit") {
        pm->submitTheTimesheet();
    } else {
        pm->doAddNote(QStringLiteral("Left early"));
        f().alert()->doOK();
    }
    QTRY_VERIFY(f().alert()->isOpen());
    // The read after the alert fails as well.
    f().faultOnce.insert(QStringLiteral("timesheetData.php"));
    // The first fault has been used up by now, so the one just inserted hits the read that this
    // call starts. Inserted before the change, it would have been lost for submit, as the set
    // holds a name once.
    f().alert()->doOK();
    QTRY_VERIFY(pm->rereadRetry()->offered());
    QTRY_VERIFY(f().alert()->isOpen());
    f().alert()->doOK();
    f().settle();
    // A request that was cut off is still recorded, so the change and the failed read make two.
    QCOMPARE(f().server.requests().size(), 2);
    QVERIFY(!pm->canRetry()); // the home keeps its period; only the re-read is offered

    // The retry repeats the read and not the change: the third request is a GetTimeSheet for the
    // week ending on 10 January.
    pm->rereadRetry()->retry();
    QTRY_VERIFY(!pm->rereadRetry()->offered());
    f().settle();
    QCOMPARE(f().server.requests().size(), 3);
    const RecordedRequest reread = f().server.requests().last();
    QCOMPARE(reread.script(), QStringLiteral("timesheetData.php"));
    QCOMPARE(reread.fields.value(QStringLiteral("action")), QStringLiteral("GetTimeSheet"));
    QCOMPARE(reread.fields.value(QStringLiteral("periodEndDate")), QStringLiteral("Sat Jan 10 2015"));
    QVERIFY(!f().alert()->isOpen());
}

void MainEmployeePMTest::changesThatWentThroughAreAnnounced_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("word");
    const QByteArray refused = "<response><errorStatus>error</errorStatus><errorMessage>Locked.</errorMessage></response>";
    // An empty answer leaves timesheet.xml from start() in place, and the change is taken as
    // having gone through.
    QTest::newRow("submitted") << "submit" << QByteArray() << "Timesheet submitted";
    QTest::newRow("unsubmitted") << "unsubmit" << QByteArray() << "Timesheet unsubmitted";
    QTest::newRow("deleted") << "delete" << QByteArray() << "Timesheet deleted";
    // A refused change must not be announced, so no word is expected.
    QTest::newRow("submit refused") << "submit" << refused << "";
    QTest::newRow("delete refused") << "delete" << refused << "";
}

void MainEmployeePMTest::changesThatWentThroughAreAnnounced()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, answer);
    QFETCH(QString, word);
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    QSignalSpy announced(pm, &MainEmployeePM::timesheetOutcome);
    // A plain reload says nothing.
    pm->getTimesheet();
    f().settle();
    QCOMPARE(announced.size(), 0);
    // Set after the first load and the plain reload, so the change is the request that gets
    // refused.
    if (!answer.isEmpty())
        f().answers["timesheetData.php"] = answer;
    if (action == "submit") {
        // Leads on to the submit by itself, since the default reply for getNotifications.php holds
        // no notification.
        pm->getTheNotifications();
    } else {
        action == "delete" ? pm->deleteTimesheetConfirm() : pm->unsubmitTimesheetConfirm();
        f().app->viewStack()->pop(QVariant(AppConstants::ANSWER_ACCEPT));
    }
    f().settle();
    QCOMPARE(announced.size(), word.isEmpty() ? 0 : 1);
    if (!word.isEmpty())
        QCOMPARE(announced.first().first().toString(), word);
}

void MainEmployeePMTest::screenAfterReturn_data()
{
    QTest::addColumn<bool>("calendarOpen");
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("serverDown");
    // Calendar open or closed, server up or down and three ways back to the home give twelve rows.
    for (const bool calendar : { true, false }) {
        for (const bool down : { false, true }) {
            for (const char* road : { "declined question", "day screen", "accepted unsubmit" }) {
                const QString name = QStringLiteral("%1, %2%3").arg(calendar ? "calendar open" : "calendar closed", road, down ? ", server down" : "");
                QTest::newRow(qPrintable(name)) << calendar << QString::fromLatin1(road) << down;
            }
        }
    }
}

void MainEmployeePMTest::screenAfterReturn()
{
    QFETCH(bool, calendarOpen);
    QFETCH(QString, road);
    QFETCH(bool, serverDown);
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    ViewStack* stack = f().app->viewStack();
    if (calendarOpen) {
        pm->doSetTime();
        QTRY_COMPARE(pm->viewState(), MainEmployeePM::StateSetTime);
    }
    QVariant value;
    if (road == "declined question") {
        pm->deleteTimesheetConfirm();
        value = AppConstants::ANSWER_DENY;
    } else if (road == "accepted unsubmit") {
        pm->unsubmitTimesheetConfirm();
        value = AppConstants::ANSWER_ACCEPT;
    } else {
        stack->push(QStringLiteral("SomeViewAbove")); // stands for the day screen
        // Hands back the presenter's own document, so the day screen's return changes nothing and
        // any difference must come from the reload.
        value = QVariantList { AppConstants::EDIT_TIME_VIEW, QVariant(), QVariant::fromValue(pm->userDataObj()) };
    }
    // The bottom view, the home and the view about to be popped.
    QCOMPARE(stack->depth(), 3);
    // Set after the first load, so the failure hits what follows the return. Both scripts fail
    // because the ways back differ in what they ask for: a declined question reads assignment and
    // timesheet, the day screen reads the timesheet.
    if (serverDown) {
        for (const char* script : { "getEmployeeAssignmentInfo.php", "timesheetData.php" })
            f().statuses[script] = 503;
    }
    stack->pop(value);
    f().settle();
    QCOMPARE(f().alert()->isOpen(), serverDown);
    // The home the user left, whatever the reload brought: calendar, its mark and every control.
    QCOMPARE(pm->viewState(), calendarOpen ? MainEmployeePM::StateSetTime : MainEmployeePM::StateDetail);
    QCOMPARE(pm->showCalendar(), calendarOpen);
    QCOMPARE(pm->markedTab(), calendarOpen ? QStringLiteral("calendar") : QString());
    // The week from 4 January has to survive a failed reload as well as a good one.
    QCOMPARE(pm->headerFromTimePeriod(), QStringLiteral("Sun 01/04/15"));
}

void MainEmployeePMTest::failedPeriodMoveKeepsPeriod_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("refused");
    // Four ways to move, each failing by refusal or by error status, give eight rows.
    for (const bool refused : { false, true }) {
        for (const char* move : { "arrow", "swipe", "arrow with the calendar open", "calendar day" })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(move, refused ? "refused" : "server down"))) << QString::fromLatin1(move) << refused;
    }
}

void MainEmployeePMTest::failedPeriodMoveKeepsPeriod()
{
    QFETCH(QString, move);
    QFETCH(bool, refused);
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    // True for the two moves made with the calendar open, an arrow and a tap on a day.
    const bool calendar = move.contains("calendar");
    if (calendar) {
        pm->doSetTime();
        QTRY_COMPARE(pm->viewState(), MainEmployeePM::StateSetTime);
        QTRY_COMPARE(pm->calendar()->selectedDates().size(), 7);
    }
    // Kept so that the good answer can be put back for the last step.
    const QByteArray timesheet = f().answers["timesheetData.php"];
    if (refused)
        f().answers["timesheetData.php"] = "<response><errorStatus>warning</errorStatus><errorMessage>Try later.</errorMessage></response>";
    else
        f().statuses["timesheetData.php"] = 503;
    if (move == "swipe")
        pm->swipePeriod(-80, 5);
    else if (move == "calendar day")
        pm->calendar()->setSelectedDate(QDateTime(QDate(2015, 1, 21), QTime(12, 0)));
    else
        pm->changePeriod(1);
    f().settle();
    QVERIFY(f().alert()->isOpen());
    // A refusal is shown under the title for its own status, here warning; an error page from the
    // server gets the title Error.
    QCOMPARE(f().alert()->msgTitle(), refused ? QStringLiteral("Warning!") : QStringLiteral("Error"));
    QCOMPARE(pm->seltimeperiod().first().date(), QDate(2015, 1, 4));
    QCOMPARE(pm->seltimeperiod().last().date(), QDate(2015, 1, 10));
    QCOMPARE(pm->headerTimePeriod(), QStringLiteral("Sun 01/04/15 to Sat 01/10/15"));
    QCOMPARE(pm->viewState(), calendar ? MainEmployeePM::StateSetTime : MainEmployeePM::StateDetail);
    // The calendar has to go back with the period. Its selected date is the first day of the kept
    // week again, even after the tap on the 21st.
    if (calendar) {
        QCOMPARE(pm->calendar()->selectedDates().first().date(), QDate(2015, 1, 4));
        QCOMPARE(pm->calendar()->selectedDate().date(), QDate(2015, 1, 4));
    }

    // Once the server is back, the next tap goes to the period after the one shown.
    f().alert()->doOK();
    f().statuses.clear();
    f().answers["timesheetData.php"] = timesheet;
    // One step from 4 to 10 January leads to the week ending on the 17th. Had a failed arrow been
    // counted, this request would ask for the 24th.
    pm->changePeriod(1);
    f().settle();
    QCOMPARE(f().sent("timesheetData").last().fields.value("periodEndDate"), QStringLiteral("Sat Jan 17 2015"));
    QCOMPARE(pm->headerTimePeriod(), QStringLiteral("Sun 01/11/15 to Sat 01/17/15"));
}

void MainEmployeePMTest::firstLoadFailureLeavesAWayOn_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("refused");
    // Either read of the first load fails, by error status or by refusal, which gives four rows.
    for (const char* script : { "getEmployeeAssignmentInfo.php", "timesheetData.php" }) {
        for (const bool refused : { false, true })
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(script, refused ? "refused" : "server down"))) << QString::fromLatin1(script) << refused;
    }
}

void MainEmployeePMTest::firstLoadFailureLeavesAWayOn()
{
    QFETCH(QString, script);
    QFETCH(bool, refused);
    QByteArray info = EmployeeFixture::fixture("assignment-hours.xml");
    QByteArray timesheet = EmployeeFixture::fixture("timesheet.xml");
    const QByteArray refusal = "<response><errorStatus>error</errorStatus><errorMessage>Not now.</errorMessage></response>";
    // start() leaves statuses alone, so one set here is in force for the first load.
    if (!refused)
        f().statuses[script] = 503;
    // The script named by the row gets the refusal while the other keeps its good answer. In the
    // server-down rows both answers are good and the status takes their place.
    f().start(script.startsWith("getEmployee") && refused ? refusal : info, script.startsWith("timesheet") && refused ? refusal : timesheet);
    MainEmployeePM* pm = f().pm;
    QVERIFY(f().alert()->isOpen());
    // Without a completed first load there is no earlier state to stay on, so the home offers to
    // load again. A failed read later on is offered through rereadRetry() instead.
    QVERIFY(pm->canRetry());
    QVERIFY(!f().app->isBusy());

    f().alert()->doOK();
    f().statuses.clear();
    f().answers["getEmployeeAssignmentInfo.php"] = info;
    f().answers["timesheetData.php"] = timesheet;
    pm->retryLoad();
    f().settle();
    // A complete load withdraws the offer and fills period, status and assignment name as an
    // undisturbed start would.
    QVERIFY(!pm->canRetry());
    QCOMPARE(pm->headerTimePeriod(), QStringLiteral("Sun 01/04/15 to Sat 01/10/15"));
    QCOMPARE(pm->tsStatus(), QStringLiteral("in progress"));
    QCOMPARE(pm->viewState(), MainEmployeePM::StateDetail);
    QCOMPARE(pm->employeeAssignment(), QStringLiteral("Warehouse Operations"));
}

void MainEmployeePMTest::failedAssignmentChangeKeepsAssignment()
{
    f().start(EmployeeFixture::fixture("assignment-hours.xml"), EmployeeFixture::fixture("timesheet.xml"));
    MainEmployeePM* pm = f().pm;
    ViewStack* stack = f().app->viewStack();
    stack->push(QStringLiteral("SomeViewAbove")); // stands for the assignment list
    // Set after the first load, so it hits the read for the newly picked assignment, id 13. Since
    // that read fails, the home has to stay on id 11.
    f().statuses["getEmployeeAssignmentInfo.php"] = 503;
    stack->pop(QVariantList { AppConstants::SET_ASSIGNMENT_VIEW, QVariant::fromValue(f().entries), QVariant::fromValue(f().entries.at(1)) });
    f().settle();
    QVERIFY(f().alert()->isOpen());
    QCOMPARE(pm->currentAssignmentId(), 11);
    QCOMPARE(pm->selectedAssignment(), f().entries.at(0));
    QCOMPARE(pm->viewState(), MainEmployeePM::StateDetail);
    f().statuses.clear();
    pm->changePeriod(1);
    f().settle();
    // Keeping the old assignment must reach the requests too: the id sent is 11, not the 13 that
    // was picked.
    QCOMPARE(f().sent("timesheetData").last().fields.value("assignmentId"), QStringLiteral("11"));
}

void MainEmployeePMTest::noteRows_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    // Date and time are split and rewritten: the weekday is added, the year cut to two digits, and
    // 1:45pm becomes 1:45 PM. 5 January 2015 is a Monday.
    QTest::newRow("server format") << "01/05/2015 1:45pm" << "Mon 01/05/15" << "1:45 PM";
    QTest::newRow("morning") << "01/05/2015 9:05am" << "Mon 01/05/15" << "9:05 AM";
    QTest::newRow("noon") << "01/05/2015 12:00pm" << "Mon 01/05/15" << "12:00 PM";
    // A date alone is complete enough to be formatted; the time is then left empty.
    QTest::newRow("date only") << "01/05/2015" << "Mon 01/05/15" << "";
    // Anything else is shown as it came, without a time made up for it.
    QTest::newRow("another format") << "2015-01-05 13:45:00" << "2015-01-05 13:45:00" << "";
    // Without am or pm the text isn't accepted, so even its readable date stays as it came. The
    // next row has an hour that could be either half of the day.
    QTest::newRow("24-hour time") << "01/05/2015 13:45" << "01/05/2015 13:45" << "";
    QTest::newRow("time without a marker") << "01/05/2015 1:45" << "01/05/2015 1:45" << "";
    QTest::newRow("words") << "yesterday" << "yesterday" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void MainEmployeePMTest::noteRows()
{
    QFETCH(QString, sent);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QCOMPARE(MainEmployeePM::noteDate(sent), date);
    QCOMPARE(MainEmployeePM::noteTime(sent), time);
}

void MainEmployeePMTest::emptyListTexts_data()
{
    QTest::addColumn<QByteArray>("assignment");
    QTest::addColumn<QByteArray>("timesheet");
    QTest::addColumn<QString>("daysTitle");
    QTest::addColumn<bool>("daysHint");
    QTest::addColumn<bool>("canAddNote");
    const QByteArray info = EmployeeFixture::fixture("assignment-hours.xml");
    const QByteArray ts = EmployeeFixture::fixture("timesheet.xml");
    // The columns follow the timesheet: with one, a note can be added and the list of days needs
    // no hint; without one, it is the other way round.
    QTest::newRow("timesheet") << info << ts << "No days in this timesheet" << false << true;
    QTest::newRow("no timesheet") << info << EmployeeFixture::fixture("timesheet-none.xml") << "No timesheet for this period yet" << true << false;
    // A schedule the client does not know gives no period: the list says why instead of staying blank.
    QTest::newRow("unknown schedule") << EmployeeFixture::replaced(info, ">weekly<", ">Weekly<") << ts << "No pay period to show" << true << false;
}

void MainEmployeePMTest::emptyListTexts()
{
    QFETCH(QByteArray, assignment);
    QFETCH(QByteArray, timesheet);
    QFETCH(QString, daysTitle);
    QFETCH(bool, daysHint);
    QFETCH(bool, canAddNote);
    f().start(assignment, timesheet);
    MainEmployeePM* pm = f().pm;
    QTRY_COMPARE(pm->daysEmptyTitle(), daysTitle);
    QCOMPARE(!pm->daysEmptyHint().isEmpty(), daysHint);
    QVERIFY(!pm->notesEmptyTitle().isEmpty());
    // The hint speaks of Add Note where a note can be added and must not mention it otherwise.
    QCOMPARE(pm->notesEmptyHint().contains(QStringLiteral("Add Note")), canAddNote);
}

// Creates a QCoreApplication and no GUI, so the calendar and the view stack are used here as
// objects without a window.
QTEST_GUILESS_MAIN(MainEmployeePMTest)
#include "tst_mainemployeepm.moc"
