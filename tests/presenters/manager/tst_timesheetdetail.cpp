/*
 * Runs the manager's timesheet review against a scripted server and compares what the presenter
 * and its row objects expose with the requests that went out. Most tests call open(), which starts
 * the fixture, opens the first listed timesheet and leaves review pointing at its presenter; they
 * then change the canned answers, clear the request log, act, let the work settle and compare. The
 * order matters: an answer has to be in place before the action that asks for it, and the log is
 * cleared after open() so that only the step under test is counted. The expense and block row
 * tables call static functions and need no fixture.
 */
#include "ManagerFixture.h"
#include "core/AppConstants.h"
#include "manager/ExpenseTotal.h"
#include "manager/ReviewBlockRow.h"
#include "manager/ReviewRows.h"
#include "manager/TimeSheetDetailView.h"
#include "notifications/AlertNotificationPM.h"

#include <QFile>
#include <QSignalSpy>

// The review of one timesheet: its load, block rows and project lines, the expense total, going back
// through the panels, approval and rejection, the manager's note, attachments and the photo.
class TimeSheetDetailTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, so canned answers, keys and
    // the view stack start afresh. review is not reset here: a test has to assign it, by open() or
    // by hand, before reading it.
    void cleanup() { m.reset(); }
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // added there.
    void expenseTotal_data();
    void expenseTotal();
    void blockRows_data();
    void blockRows();
    void loadFillsTheOverviewAndKeepsTheKey();
    void openingADay();
    void backThroughThePanels_data();
    void backThroughThePanels();
    void failedFirstLoad();
    void decisionFields_data();
    void decisionFields();
    void acceptedCheckApprovesAndReloads();
    void lateReloadAfterADecisionIsDropped();
    void managersNote();
    void faultOnAChangeRereadsInPlace_data();
    void faultOnAChangeRereadsInPlace();
    void failedRereadOffersTryAgain_data();
    void failedRereadOffersTryAgain();
    void attachmentsAndPhoto();

private:
    std::unique_ptr<ManagerFixture> m;
    // Borrowed from the view stack and not deleted here; it can go away when the review is left,
    // see backThroughThePanels().
    TimeSheetDetailView* review = nullptr;
    // Builds the fixture at first use, so a test can set answers before start() and the table
    // tests do without one.
    ManagerFixture& f()
    {
        if (!m)
            m = std::make_unique<ManagerFixture>();
        return *m;
    }
    // An unreadable file gives an empty array; nothing is reported at this point.
    static QByteArray reviewDocument()
    {
        QFile file(QStringLiteral(DATA_DIR "/manager/review.xml"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void open()
    {
        // Has to come before itemDetail(), which sets off the load that this answers.
        f().answers[QStringLiteral("getTimesheetData.php")] = reviewDocument();
        f().start();
        // Drops the requests of the list's own start, so the log begins with the review's load.
        f().server.clear();
        f().list_->itemDetail(QVariant::fromValue(f().list_->timesheetList().value(0)));
        // Positions count from 0: the review is the third entry, which agrees with the depth() of
        // 3 checked by the re-read tests.
        review = f().app->viewStack()->presenterOf<TimeSheetDetailView>(2);
        QVERIFY(review);
        f().settle();
        QCOMPARE(review->viewState(), TimeSheetDetailView::StateTimesheet);
    }
};

void TimeSheetDetailTest::expenseTotal_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("shown");
    QTest::newRow("$10.50 and 2.00") << QStringList { "$10.50", "2.00" } << qint64(1250) << "12.5";
    QTest::newRow("1.25 and 2.75") << QStringList { "1.25", "2.75" } << qint64(400) << "4.00";
    QTest::newRow("12.34") << QStringList { "12.34" } << qint64(1234) << "12.34";
    QTest::newRow("a whole amount is whole units") << QStringList { "12" } << qint64(1200) << "12.00";
    QTest::newRow("$ with thousands") << QStringList { "$1,234.56" } << qint64(123456) << "1234.56";
    QTest::newRow("thousands without $") << QStringList { "1,234.50" } << qint64(123450) << "1234.5";
    QTest::newRow("millions") << QStringList { "$1,234,567.01" } << qint64(123456701) << "1234567.01";
    QTest::newRow("one decimal") << QStringList { "0.5", ".25" } << qint64(75) << "0.75";
    // Commas count only as separators of three digits: 1,23.00 and 1,2,3 are dropped whole instead
    // of being read as 123, which leaves the 3.00.
    QTest::newRow("not amounts add nothing") << QStringList { "abc", "", "$", "1,23.00", "1,2,3", "3.00" } << qint64(300) << "3.00";
    // Words and exponents that a general number parser would take are not amounts here, so only
    // 2.00 counts.
    QTest::newRow("nan and inf add nothing") << QStringList { "nan", "NaN", "inf", "-inf", "1e20", "2.00" } << qint64(200) << "2.00";
    // The limit holds in both directions and is inclusive: the next row has exactly 1,000,000,000
    // and it counts.
    QTest::newRow("beyond a billion adds nothing") << QStringList { "1000000001", "-1,000,000,001", "1.00" } << qint64(100) << "1.00";
    QTest::newRow("a billion is an amount") << QStringList { "1,000,000,000" } << qint64(100000000000) << "1000000000.00";
    QTest::newRow("three decimals round half up") << QStringList { "12.345" } << qint64(1235) << "12.35";
    // Shows that each amount is rounded before it is added: 12.344 gives 1234 cents and 0.0049
    // gives 0. Added first, 12.3489 would round to 1235.
    QTest::newRow("three decimals round down") << QStringList { "12.344", "0.0049" } << qint64(1234) << "12.34";
    // Half a cent goes by magnitude: 100.5 cents below zero become -101, not -100.
    QTest::newRow("a refund rounds away from zero") << QStringList { "-1.005" } << qint64(-101) << "-1.01";
    // Each is off in binary: summed as doubles and cut to cents they lose a cent.
    QTest::newRow("0.29") << QStringList { "0.29" } << qint64(29) << "0.29";
    QTest::newRow("1,234.57") << QStringList { "1,234.57" } << qint64(123457) << "1234.57";
    QTest::newRow("tenths that add to a whole") << QStringList { "0.1", "0.2", "0.7", "4.35" } << qint64(535) << "5.35";
    QTest::newRow("a refund") << QStringList { "-2.50", "10.00" } << qint64(750) << "7.5";
    QTest::newRow("nothing") << QStringList {} << qint64(0) << "0.00";
}

void TimeSheetDetailTest::expenseTotal()
{
    QFETCH(QStringList, amounts);
    QFETCH(qint64, cents);
    QFETCH(QString, shown);
    QCOMPARE(ExpenseTotal::sum(amounts), cents);
    // Takes the cents of the row, not the result of sum(), so the two functions are checked apart.
    QCOMPARE(ExpenseTotal::display(cents), shown);
}

// One row for each combination of entry type and form that changes the texts. The simple form
// never has project lines in these rows, even where the block carries projectData.
void TimeSheetDetailTest::blockRows_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("entryType");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QStringList>("projects");
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("note");
    const QString clock = QStringLiteral(
        R"(<block note="Gate" type="Normal" checkin="9:00am" checkout="5:00pm" time="7.50" lunchTime="30 min" totalHoursWithLunch="8.00" projectData="Department===9"/>)");
    const QString open = QStringLiteral(R"(<block note="" type="Normal" checkin="9:00am" checkout="" time="0.00" lunchTime="" totalHoursWithLunch=""/>)");
    // projectData joins its entries with %%% and splits each into category name and project id at
    // ===. This block has five entries, more than the three lines a row can show, and a note of
    // one space, which counts as no note.
    const QString hours = QStringLiteral(
        R"(<block note=" " type="Regular" time="8.00" lunchTime="45 min" totalHoursWithLunch="8.00" projectData="Department===9%%%Client===11%%%Client===12%%%Department===9%%%Client===11"/>)");
    const QString noTime = QStringLiteral(R"(<block note="" type="Regular" time="" projectData="Department===9"/>)");
    const QString unknown = QStringLiteral(R"(<block type="Regular" time="1.00" projectData="Nowhere===1%%%noSeparator"/>)");
    QTest::newRow("clock, simple: times and lunch in the service line") << clock << "Clock" << true << "9:00am to 5:00pm" << QStringList {}
                                                                        << " with 30 min lunch" << true;
    // With neither a check-out nor a total the row stays empty; the check-in alone is not shown.
    QTest::newRow("in/out, simple, no total yet") << open << "In/Out" << true << "" << QStringList {} << "" << false;
    // The full form moves the times into a labelled line and names the type in the service line,
    // where the simple form has the lunch.
    QTest::newRow("clock, full form") << clock << "Clock" << false << "Normal Hours: 9:00am - 5:00pm\n" << QStringList { "Department: Receiving\n" }
                                      << "Service Type: Normal" << true;
    QTest::newRow("in/out, full form, no check-in") << QStringLiteral(R"(<block type="Normal" checkin="" checkout=""/>)") << "In/Out" << false
                                                    << "" << QStringList {} << "" << false;
    QTest::newRow("hours, simple: lunch appended") << hours << "Hours" << true << "8.00 with 45 min lunch" << QStringList {} << "" << false;
    // Client 11 is found in both Client categories of the document in blockRows(), and the later
    // one gives Northwind West. Client 12 is in neither, so its line stays, with an empty name.
    // The fourth and fifth entries get no line.
    QTest::newRow("hours, full form: three lines of five, last match wins")
        << hours << "Hours" << false << "Regular Hours : 8.00\n"
        << QStringList { "Department: Receiving\n", "Client: Northwind West\n", "Client: \n" } << "Service Type: Regular" << false;
    // Without a time the project and service lines are left out too, although the block has a
    // department.
    QTest::newRow("hours, full form, no time") << noTime << "Hours" << false << "" << QStringList {} << "" << false;
    // Nowhere===1 keeps its category and has no project name; noSeparator yields neither, so only
    // the colon is left. Both still take up a line.
    QTest::newRow("unknown category and an entry without ===")
        << unknown << "Hours" << false << "Regular Hours : 1.00\n" << QStringList { "Nowhere: \n", ": \n" } << "Service Type: Regular" << false;
    // An entry type outside the three handled ones gives no texts, but the note is still offered:
    // it does not depend on the type.
    QTest::newRow("another entry type") << clock << "Basic" << false << "" << QStringList {} << "" << true;
}

void TimeSheetDetailTest::blockRows()
{
    QFETCH(QString, block);
    QFETCH(QString, entryType);
    QFETCH(bool, simple);
    QFETCH(QString, hours);
    QFETCH(QStringList, projects);
    QFETCH(QString, service);
    QFETCH(bool, note);
    // Two categories share the name Client and the project id 11, with different project names;
    // the row with five entries needs this to tell the last match from the first.
    const XmlRecord doc = XmlRecord::fromString(QStringLiteral(
        "<a><category><name>Department</name><projects><project><projectId>9</projectId><projectName>Receiving</projectName></project></projects></category>"
        "<category><name>Client</name><projects><project><projectId>11</projectId><projectName>Northwind</projectName></project></projects></category>"
        "<category><name>Client</name><projects><project><projectId>11</projectId><projectName>Northwind West</projectName></project></projects></category></a>"));
    QList<ReviewProjectCategory> categories;
    for (const XmlRecord& c : doc.all(QStringLiteral("category")))
        categories.append({ c.childText(QStringLiteral("name")), c.all(QStringLiteral("projects/project")) });
    const XmlRecord b = XmlRecord::fromString(block);
    const ReviewBlockRow::Texts t = ReviewBlockRow::textsFor(b, entryType, simple, categories);
    QCOMPARE(t.hoursLbl, hours);
    QCOMPARE(t.serviceLbl, service);
    QCOMPARE(t.showNote, note);
    // All three slots are checked, not just the filled ones: value(i) past the end of the list is
    // an empty string, so an unused slot has to be both empty and hidden.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(t.projectLbl[i], projects.value(i));
        QCOMPARE(t.showProj[i], i < projects.size());
    }
}

void TimeSheetDetailTest::loadFillsTheOverviewAndKeepsTheKey()
{
    open();
    const FormFields load = f().sent(QStringLiteral("getTimesheetData")).first().fields;
    // names() is compared as a list, so the order of the fields counts as well as their presence.
    QCOMPARE(load.names(), (QStringList { "authenticationKey", "username", "password", "timesheetId", "isMobileApp" }));
    QCOMPARE(load.value(QStringLiteral("timesheetId")), QStringLiteral("101"));
    // Loading the review leaves the list's key in place, unlike the check, the note and the
    // update, after which other tests find K-check, K-note and K-update.
    QCOMPARE(f().app->authenticationKey(), QStringLiteral("K-list"));
    QCOMPARE(review->timesheetDetailTitle(), QStringLiteral("Alex Chen Timesheet Details"));
    QCOMPARE(review->timesheetAssignmentName(), QStringLiteral("Loading Crew"));
    QCOMPARE(review->headerTimePeriod(), QStringLiteral("Sun 01/04/15 to Sat 01/10/15"));
    QCOMPARE(review->timesheetStatus(), QStringLiteral("Submitted"));
    QVERIFY(!review->timesheetProcessed());
    QVERIFY(review->canDecide());
    QCOMPARE(review->totalExpense(), QStringLiteral("1259.00"));
    // The digest puts every note on a line of its own, each closed by a line break, with the date
    // as the server wrote it.
    QCOMPARE(review->timesheetNoteText(),
        QStringLiteral("Alex Chen (01/09/2015 4:05pm): Thursday's overtime was approved.\nMorgan Lee (01/10/2015 9:00am): Thanks.\n"));
    QCOMPARE(review->entryType(), QStringLiteral("Hours"));
    QVERIFY(!review->showClockColumns() && !review->simplified() && !review->lunchEnabled());
    QCOMPARE(review->projectCategories().size(), 3);
    QCOMPARE(review->timesheetDetailsData().size(), 3);
    QCOMPARE(review->expenseData().size(), 5);
    // The row objects are used here without a list around them: a row gets its view first and then
    // its record, and its texts follow from the two.
    ReviewDayRow day;
    day.setView(review);
    day.setRecordValue(QVariant::fromValue(review->timesheetDetailsData().value(1)));
    QCOMPARE(day.dateLbl(), QStringLiteral("Mon 01/05/15"));
    QCOMPARE(day.timeLbl(), QStringLiteral("8.00"));
    ReviewNoteRow note;
    note.setRecordValue(QVariant::fromValue(review->timesheetNotesXML().value(0)));
    QCOMPARE(note.userName(), QStringLiteral("Alex Chen"));
    // The same moment stands in the digest as 01/09/2015 4:05pm; the row splits it into a date
    // with its weekday and a time.
    QCOMPARE(note.userDate(), QStringLiteral("Fri 01/09/15"));
    QCOMPARE(note.userTime(), QStringLiteral("4:05 PM"));
}

void TimeSheetDetailTest::openingADay()
{
    open();
    const XmlRecordList days = review->timesheetDetailsData();
    review->getTimesheetDate(days.value(0));
    QCOMPARE(review->viewState(), TimeSheetDetailView::StateDetail);
    QCOMPARE(review->listDetail(), XmlRecordList { days.value(0) }); // a day without blocks is its own block
    QCOMPARE(review->day(), QStringLiteral("Sun 01/04/15"));
    // This day has two blocks, so the panel lists those instead of the day itself.
    review->getTimesheetDate(days.value(2));
    QCOMPARE(review->listDetail().size(), 2);
    QCOMPARE(review->hoursWorked(), QStringLiteral("10.50"));
    ReviewBlockRow row;
    row.setView(review);
    row.setRecordValue(QVariant::fromValue(review->listDetail().value(1)));
    QCOMPARE(row.hoursLbl(), QStringLiteral("Overtime Hours : 2.50\n"));
    QVERIFY(row.showProj3() && !row.showNote());
    QCOMPARE(row.project2Lbl(), QStringLiteral("Client: Northwind West\n"));
    // The same row object is given another record, and its texts and note flag have to follow. The
    // record is a day, which can stand in for a block as shown above.
    row.setRecordValue(QVariant::fromValue(days.value(1)));
    QVERIFY(row.showNote());
    row.doShowNote();
    QVERIFY(f().alert()->isOpen());
    QCOMPARE(f().alert()->msgTitle(), QStringLiteral("Note Detail"));
    QCOMPARE(f().alert()->msg(), QStringLiteral("Forklift training"));
}

// opens names the panels to go into, in order; backs is what each Back should lead to. The entries
// of backs are compared with viewState() as they are, except "left", which stands for leaving the
// review altogether.
void TimeSheetDetailTest::backThroughThePanels_data()
{
    QTest::addColumn<QStringList>("opens");
    QTest::addColumn<QStringList>("backs");
    // Back closes one panel at a time: from the photo to the attachments, then the expenses, then
    // the overview, and only the fourth press leaves.
    QTest::newRow("photo, attachments, expenses, overview, out")
        << QStringList { "expenses", "attachments", "photo" }
        << QStringList { "showAttachmentList", "showExpense", "showTimesheet", "left" };
    QTest::newRow("a day") << QStringList { "day" } << QStringList { "showTimesheet", "left" };
    QTest::newRow("notes") << QStringList { "notes" } << QStringList { "showTimesheet", "left" };
}

void TimeSheetDetailTest::backThroughThePanels()
{
    QFETCH(QStringList, opens);
    QFETCH(QStringList, backs);
    open();
    // The order of opens matters: the photo is taken from attachmentList(), which editExpense()
    // fills, so "attachments" has to come before "photo".
    for (const QString& o : opens) {
        if (o == QLatin1String("expenses"))
            review->showExpenses();
        else if (o == QLatin1String("attachments"))
            review->editExpense(QVariant::fromValue(review->expenseData().value(0)));
        else if (o == QLatin1String("photo")) {
            review->loadAttachment(QVariant::fromValue(review->attachmentList().value(0)));
            f().app->closeBusyCursor(); // the picture view's part, absent here
        }
        else if (o == QLatin1String("day"))
            review->getTimesheetDate(review->timesheetDetailsData().value(1));
        else
            review->viewNotes();
    }
    f().settle();
    ViewStack* stack = f().app->viewStack();
    // Turns null if the presenter is destroyed, so a review that was left too early fails the
    // check below instead of being read through a dangling pointer.
    QPointer<TimeSheetDetailView> guard = review;
    for (const QString& expected : backs) {
        // Cleared before every Back, so the log after the last one holds only what leaving sent.
        f().server.clear();
        stack->back();
        if (expected == QLatin1String("left")) {
            QCOMPARE(stack->currentView(), QStringLiteral("MainManagerApplication"));
            f().settle();
            // The list got its status back and reloads.
            QCOMPARE(f().scripts(), (QStringList { "getManagerTimesheetStatuses", "getManagerTimesheetList" }));
        } else {
            QVERIFY(guard);
            QCOMPARE(review->viewState(), expected);
        }
    }
}

// Does by hand what open() does, because open() insists on a loaded overview and this load is
// refused. The review stays on the stack in its default state, with the general title in place of
// the employee's.
void TimeSheetDetailTest::failedFirstLoad()
{
    f().answers[QStringLiteral("getTimesheetData.php")] = ManagerFixture::refusal("error", "No such timesheet.");
    f().start();
    f().list_->itemDetail(QVariant::fromValue(f().list_->timesheetList().value(0)));
    review = f().app->viewStack()->presenterOf<TimeSheetDetailView>(2);
    f().settle();
    QCOMPARE(review->viewState(), TimeSheetDetailView::StateDefault);
    QCOMPARE(review->timesheetDetailTitle(), QStringLiteral("Timesheet Details"));
    QCOMPARE(f().alert()->msgTitle(), QStringLiteral("Error!"));
    // The first Back only moves from the default state to the overview; it takes a second one to
    // leave.
    f().app->viewStack()->back();
    QCOMPARE(review->viewState(), TimeSheetDetailView::StateTimesheet);
    f().app->viewStack()->back();
    QCOMPARE(f().app->viewStack()->currentView(), QStringLiteral("MainManagerApplication"));
}

void TimeSheetDetailTest::decisionFields_data()
{
    QTest::addColumn<QString>("reason"); // null: approve
    QTest::addColumn<QStringList>("fields");
    // The fields both decisions begin with. A rejection puts its note between these and the time
    // zone, and sends it even when the reason is empty.
    const QStringList head { "block[0][timesheetId]", "block[0][status]", "authenticationKey", "username", "password" };
    QTest::newRow("approve") << QString() << (head + QStringList { "timezoneOffset", "isMobileApp" });
    QTest::newRow("reject") << QStringLiteral("  Monday needs a client. ") << (head + QStringList { "note", "timezoneOffset", "isMobileApp" });
    // Empty but not null, which is what keeps this row a rejection.
    QTest::newRow("reject without a reason") << QStringLiteral("") << (head + QStringList { "note", "timezoneOffset", "isMobileApp" });
}

void TimeSheetDetailTest::decisionFields()
{
    QFETCH(QString, reason);
    QFETCH(QStringList, fields);
    open();
    f().server.clear();
    // isNull() and not isEmpty(): an empty reason would otherwise be run as an approval.
    const bool approving = reason.isNull();
    if (approving)
        review->getNotifications();
    else
        review->rejectSelectedTimesheets(reason);
    f().settle();
    if (approving) {
        // Approval starts with a check for notifications that carries the timesheet's id; as this
        // answer has none to show, the update follows without a question.
        const FormFields check = f().sent(QStringLiteral("showValidManagerNotifications")).first().fields;
        QCOMPARE(check.names(), (QStringList { "authenticationKey", "username", "password", "isMobileApp", "timesheetIds[0]" }));
        QCOMPARE(check.value(QStringLiteral("timesheetIds[0]")), QStringLiteral("101"));
    }
    const FormFields update = f().sent(QStringLiteral("managerUpdateStatus")).first().fields;
    QCOMPARE(update.names(), fields);
    QCOMPARE(update.value(QStringLiteral("block[0][status]")), approving ? QStringLiteral("Approved") : QStringLiteral("Rejected"));
    // The reason goes out without its outer spaces: "Monday needs a client." in the first
    // rejection row.
    if (!approving)
        QCOMPARE(update.value(QStringLiteral("note")), reason.trimmed());
    // Success leaves the review from the overview; the list reloads with the key of the update.
    QCOMPARE(f().app->viewStack()->currentView(), QStringLiteral("MainManagerApplication"));
    QCOMPARE(f().sent(QStringLiteral("getManagerTimesheetStatuses")).first().fields.value(QStringLiteral("authenticationKey")),
        QStringLiteral("K-update"));
}

// When the check does return a notification, the approval waits for the manager to accept it in a
// view of its own.
void TimeSheetDetailTest::acceptedCheckApprovesAndReloads()
{
    open();
    f().answers[QStringLiteral("showValidManagerNotifications.php")] = ManagerFixture::ok(
        "K-check", "<alerts/><notifications><notification><message>No hours on Friday</message></notification></notifications>");
    // Refused on purpose: a successful approval from the overview would leave the review, and
    // there would be no reloaded presenter to look at.
    f().answers[QStringLiteral("managerUpdateStatus.php")] = ManagerFixture::refusal("error", "Not yours.");
    f().server.clear();
    review->getNotifications();
    f().settle();
    // Position 3 is the entry right above the review.
    auto* check = f().app->viewStack()->presenterOf<AlertNotificationPM>(3);
    QVERIFY(check);
    QCOMPARE(check->title(), QStringLiteral("Notifications"));
    f().server.clear();
    check->doAccept();
    f().settle();
    // Both go out one after the other; the refused approval leaves the review where it was.
    QCOMPARE(f().scripts().mid(0, 2), (QStringList { "managerUpdateStatus", "getTimesheetData" }));
    QCOMPARE(f().app->viewStack()->currentView(), QStringLiteral("TimeSheetDetailView"));
    QCOMPARE(review->viewState(), TimeSheetDetailView::StateTimesheet);
    QCOMPARE(f().app->authenticationKey(), QStringLiteral("K-check"));
}

// Two loads overlap. The first is held back, the approval goes through, and the second brings
// Approved. When the first is at last answered with Submitted, it must not overwrite the newer
// status.
void TimeSheetDetailTest::lateReloadAfterADecisionIsDropped()
{
    open();
    QByteArray fresh = reviewDocument();
    fresh.replace("<timesheetStatusStatus>Submitted", "<timesheetStatusStatus>Approved");
    const QByteArray stale = ManagerFixture::ok("K-stale",
        "<timesheetId>101</timesheetId><timesheet><timesheetStatusStatus>Submitted</timesheetStatusStatus></timesheet>");
    int loads = 0;
    // Takes over from the canned answers: only the loads are treated specially, and other scripts
    // still get their entry in answers or a plain success.
    f().server.setHandler([&](const RecordedRequest& r) {
        if (r.script() == QLatin1String("getTimesheetData.php")) {
            // The reload that raced the approval is answered last, with the status before it.
            if (++loads == 1)
                return TestReply::fault(TestReply::Mode::Hold);
            return TestReply::xml(fresh);
        }
        return TestReply::xml(f().answers.value(r.script(), ManagerFixture::ok("K-x")));
    });
    // In a day's panel a successful approval only steps back, so the review stays to be reloaded.
    review->getTimesheetDate(review->timesheetDetailsData().value(1));
    // Stands in for the notification view: a placeholder goes on top of the review and is popped
    // with the accepting answer, which sets off the approval and the reload.
    f().app->viewStack()->push(QStringLiteral("Above"));
    f().app->viewStack()->pop(AppConstants::ANSWER_ACCEPT);
    // The second load has to be out before the first is released, or there would be no newer
    // answer for the stale one to collide with.
    QTRY_COMPARE_WITH_TIMEOUT(loads, 2, 5000);
    QTRY_COMPARE(review->timesheetStatus(), QStringLiteral("Approved"));
    // Set up before the release so that the end of the held request cannot be missed; wait() then
    // returns on that signal.
    QSignalSpy finished(&f().network, &QNetworkAccessManager::finished);
    QVERIFY(f().server.releaseHeld(TestReply::xml(stale)));
    QVERIFY(finished.wait(5000)); // the stale answer is in and handled
    f().settle();
    QCOMPARE(review->timesheetStatus(), QStringLiteral("Approved"));
    QCOMPARE(review->viewState(), TimeSheetDetailView::StateTimesheet);
    // The dropped answer still has to end its share of the busy state.
    QVERIFY(!f().app->isBusy());
}

void TimeSheetDetailTest::managersNote()
{
    open();
    // A note of nothing but spaces does not even bring up the question.
    review->doAddNote(QStringLiteral("   "));
    QVERIFY(!f().alert()->isOpen());
    // A refused note comes back in the popup.
    f().answers[QStringLiteral("addTimesheetNote.php")] = ManagerFixture::refusal("error", "Notes are closed.");
    review->doAddNote(QStringLiteral("First try"));
    // doAddNote() only asks; the note is sent by the OK in the popup.
    f().alert()->doOK();
    f().settle();
    QCOMPARE(f().alert()->msg(), QStringLiteral("Notes are closed."));
    // The refused text is kept as the draft, so it need not be typed again.
    QCOMPARE(review->noteDraft(), QStringLiteral("First try"));
    f().alert()->doDecline();
    f().answers[QStringLiteral("addTimesheetNote.php")] = ManagerFixture::ok(
        "K-note", "<notes><note><user>Morgan Lee</user><date>01/10/2015 10:00am</date><text>  Looks good  </text></note></notes>");
    f().server.clear();
    review->doCreateNewNote();
    review->doAddNote(QStringLiteral("  Looks good  "));
    QVERIFY(f().alert()->isOpen());
    QCOMPARE(f().alert()->msgTitle(), QStringLiteral("Confirmation"));
    QCOMPARE(f().alert()->msg(), TimeSheetDetailView::NoteQuestion);
    // Nothing may go out while the question is still open.
    QVERIFY(f().server.requests().isEmpty());
    f().alert()->doOK();
    f().settle();
    const FormFields note = f().sent(QStringLiteral("addTimesheetNote")).first().fields;
    QCOMPARE(note.names(), (QStringList { "authenticationKey", "username", "password", "timesheetId", "timezoneOffset", "note" }));
    // Sent as typed, outer spaces included, whereas the reason of a rejection is trimmed.
    QCOMPARE(note.value(QStringLiteral("note")), QStringLiteral("  Looks good  "));
    QCOMPARE(f().app->authenticationKey(), QStringLiteral("K-note"));
    // The answer's notes replace the loaded ones and are not added to them: the digest showed two,
    // and now there is one.
    QCOMPARE(review->timesheetNotesXML().size(), 1);
    QVERIFY(review->noteDraft().isEmpty());
    // The digest of the overview is not rebuilt by a note.
    QVERIFY(review->timesheetNoteText().startsWith(QStringLiteral("Alex Chen (")));
}

void TimeSheetDetailTest::faultOnAChangeRereadsInPlace_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("approve") << "approve";
    QTest::newRow("reject") << "reject";
    QTest::newRow("note") << "note";
}

// The connection fails during a change, so the client cannot know whether it took effect. The
// review answers with an alert and, once that is closed, reads the timesheet again where it stands
// instead of sending the change a second time.
void TimeSheetDetailTest::faultOnAChangeRereadsInPlace()
{
    QFETCH(QString, change);
    open();
    const QString script = change == QLatin1String("note") ? QStringLiteral("addTimesheetNote") : QStringLiteral("managerUpdateStatus");
    // Only the next request to this script fails.
    f().faultOnce.insert(script + QStringLiteral(".php"));
    // The server did it before the connection dropped.
    QByteArray done = reviewDocument();
    if (change == QLatin1String("note"))
        done.replace("<notes>", "<notes><note><user>Morgan Lee</user><date>01/10/2015 10:00am</date><text>Seen</text></note>");
    else
        done.replace("<timesheetStatusStatus>Submitted", change == QLatin1String("approve") ? "<timesheetStatusStatus>Approved" : "<timesheetStatusStatus>Rejected");
    // Set after open(), so the first load saw the old state and only the re-read sees the change.
    f().answers[QStringLiteral("getTimesheetData.php")] = done;
    f().server.clear();
    const int notesBefore = int(review->timesheetNotesXML().size());
    if (change == QLatin1String("note")) {
        // Goes into the notes panel first, so the state compared at the end is not the overview in
        // this row.
        review->viewNotes();
        review->doAddNote(QStringLiteral("Seen"));
        f().alert()->doOK();
    } else if (change == QLatin1String("approve")) {
        // Goes straight to the update, without the check for notifications that getNotifications()
        // makes first.
        review->approveTimesheet();
    } else {
        review->rejectSelectedTimesheets(QStringLiteral("late"));
    }
    const QString state = review->viewState();
    QTRY_VERIFY(f().alert()->isOpen());
    QCOMPARE(f().alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    // Gives queued work a chance to run, so a re-read started too early would show up in the log
    // below.
    QCoreApplication::processEvents();
    QVERIFY(!f().app->isBusy());
    // While the alert is open only the change has been sent; the re-read waits for its OK.
    QCOMPARE(f().scripts(), QStringList { script });
    f().alert()->doOK();
    QTRY_COMPARE(f().sent(QStringLiteral("getTimesheetData")).size(), 1);
    f().settle();
    QCOMPARE(f().scripts(), (QStringList { script, "getTimesheetData" }));
    // In place: no Back, the same panel, the server's truth.
    QCOMPARE(f().app->viewStack()->depth(), 3);
    QCOMPARE(review->viewState(), state);
    if (change == QLatin1String("note")) {
        QCOMPARE(int(review->timesheetNotesXML().size()), notesBefore + 1);
        // The model behind the notes list has to follow the records, not just the records
        // themselves.
        QCOMPARE(int(review->notesModel()->rowCount()), notesBefore + 1);
    } else {
        // The re-read brought a status that is already decided, so no further decision is offered.
        QVERIFY(!review->canDecide());
    }
}

void TimeSheetDetailTest::failedRereadOffersTryAgain_data()
{
    QTest::addColumn<QString>("change");
    // True: the re-read gets an answer, but a web page instead of a timesheet. False: the
    // connection is cut. Both have to end in the same offer to try again.
    QTest::addColumn<bool>("wrongKind");
    QTest::newRow("approve, re-read cut off") << "approve" << false;
    QTest::newRow("note, re-read cut off") << "note" << false;
    QTest::newRow("approve, re-read answered by a web page") << "approve" << true;
}

void TimeSheetDetailTest::failedRereadOffersTryAgain()
{
    QFETCH(QString, change);
    QFETCH(bool, wrongKind);
    open();
    const QString script = change == QLatin1String("note") ? QStringLiteral("addTimesheetNote") : QStringLiteral("managerUpdateStatus");
    f().faultOnce.insert(script + QStringLiteral(".php"));
    // Kept because the web page may take its place below; the retry needs the real document back.
    const QByteArray before = f().answers.value(QStringLiteral("getTimesheetData.php"));
    if (wrongKind)
        f().answers[QStringLiteral("getTimesheetData.php")] = "<html><body></body></html>";
    else
        f().faultOnce.insert(QStringLiteral("getTimesheetData.php"));
    f().server.clear();
    if (change == QLatin1String("note")) {
        review->viewNotes();
        review->doAddNote(QStringLiteral("Seen"));
        f().alert()->doOK();
    } else {
        review->approveTimesheet();
    }
    const QString state = review->viewState();
    QTRY_VERIFY(f().alert()->isOpen());
    // Closes the alert of the failed change, which starts the re-read that fails in turn.
    f().alert()->doOK();
    QTRY_VERIFY(review->rereadRetry()->offered());
    // The failed re-read has its one alert, and nothing is read again by itself.
    QTRY_VERIFY(f().alert()->isOpen());
    QCOMPARE(f().alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    f().alert()->doOK();
    f().settle();
    QVERIFY(!f().alert()->isOpen());
    QCOMPARE(f().scripts(), (QStringList { script, "getTimesheetData" }));
    // A failed re-read leaves the old data alone, so the timesheet still counts as undecided.
    QVERIFY(review->canDecide() || change == QLatin1String("note"));

    QByteArray done = before;
    // The status is changed in the note row as well, so canDecide() turning false proves in every
    // row that the new document was taken in.
    done.replace("<timesheetStatusStatus>Submitted", "<timesheetStatusStatus>Approved");
    f().answers[QStringLiteral("getTimesheetData.php")] = done;
    // Repeats the read alone; the log below has the change once and the load twice.
    review->rereadRetry()->retry();
    QTRY_VERIFY(!review->rereadRetry()->offered());
    f().settle();
    // A read again, never the change; the same panel, the server's truth.
    QCOMPARE(f().scripts(), (QStringList { script, "getTimesheetData", "getTimesheetData" }));
    QCOMPARE(review->viewState(), state);
    QCOMPARE(f().app->viewStack()->depth(), 3);
    QVERIFY(!review->canDecide());
    QVERIFY(!f().alert()->isOpen());
}

void TimeSheetDetailTest::attachmentsAndPhoto()
{
    open();
    review->showExpenses();
    // This expense has no attachments, the first one has; the two show both ways out of
    // editExpense().
    review->editExpense(QVariant::fromValue(review->expenseData().value(1)));
    QCOMPARE(review->viewState(), TimeSheetDetailView::StateExpense); // no attachments: nothing opens
    review->editExpense(QVariant::fromValue(review->expenseData().value(0)));
    QCOMPARE(review->viewState(), TimeSheetDetailView::StateAttachments);
    QStringList ids;
    for (const XmlRecord& a : review->attachmentList())
        ids.append(a.childText(QStringLiteral("expenseAttachmentId")));
    QCOMPARE(ids, (QStringList { "7", "6" })); // in the expense's order, the unknown id skipped

    review->loadAttachment(QVariant::fromValue(review->attachmentList().value(0)));
    QCOMPARE(review->viewState(), TimeSheetDetailView::StatePhoto);
    QCOMPARE(review->photoLink(), QStringLiteral("attachments/b.jpg"));
    // The name is the last part of the link's path.
    QCOMPARE(review->photoName(), QStringLiteral("b.jpg"));
    QVERIFY(f().app->isBusy()); // the picture view closes it when the picture is in
}

// Runs on a QCoreApplication, without a GUI. The include below brings in the moc output that a
// Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TimeSheetDetailTest)
#include "tst_timesheetdetail.moc"
