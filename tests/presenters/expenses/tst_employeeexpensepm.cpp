/*
 * Drives the expense presenter and its form against a loopback HTTP server whose answers the tests
 * script, then checks the requests sent, the view state and the records kept. Each test opens the
 * view on a small timesheet built from XML, sends list or form events, and lets the app come to
 * rest before it looks. Answers are looked up by script name when a request arrives, so a test may
 * change them between two steps. The app is built anew for each test row, while the server lives
 * on and has its record of requests cleared.
 */
#include "Settle.h"
#include "TestHttpServer.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "expenses/EmployeeExpensePM.h"
#include "periods/Clock.h"
#include "startup/ViewRegistry.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <limits>

namespace {
// Filled in two steps: the id takes %1, then one call with eight strings takes %2 to %9 in a
// single pass, so a title holding a percent sign and a digit is not filled in again. The project
// name is left empty on purpose: entryData checks that the presenter finds it by project id 21.
const char* const expenseXml = R"(<expenseItem><expenseId>%1</expenseId><title>%2</title><amount>%3</amount><mileage>%4</mileage>
<isMileage>%5</isMileage><date>2015-01-05</date><dateFormat>2015-01-05</dateFormat><note>kept</note><isBillable>yes</isBillable>
<isReimbursable>no</isReimbursable><hasAttachments>%6</hasAttachments><attachments>%7</attachments><serviceId>%8</serviceId>
<serviceName>%9</serviceName><projectId>21</projectId><projectName></projectName></expenseItem>)";

// The mileage flag sets four values together: miles 42.30 or 0.00, the yes/no mark, service 35 or
// 31, and the service's name. The title has no say in this, so an expense titled "Lunch" is still
// in category 31, Parking.
QByteArray expense(int id, const QString& title, const QString& amount, bool mileage = false, const QStringList& attachments = {})
{
    // With no attachments this stays empty and hasAttachments becomes "no". The attachment records
    // themselves travel in a separate list, so a test that names ids here also has to pass
    // matching attachment() records to open() or timesheet().
    QString ids;
    for (const QString& a : attachments)
        ids += QStringLiteral("<expenseAttachmentId>%1</expenseAttachmentId>").arg(a);
    return QString::fromLatin1(expenseXml)
        .arg(id)
        .arg(title, amount, mileage ? QStringLiteral("42.30") : QStringLiteral("0.00"), mileage ? QStringLiteral("yes") : QStringLiteral("no"),
            attachments.isEmpty() ? QStringLiteral("no") : QStringLiteral("yes"), ids, mileage ? QStringLiteral("35") : QStringLiteral("31"),
            mileage ? QStringLiteral("Mileage") : QStringLiteral("Parking"))
        .toUtf8();
}

// The first arg call replaces every %1, so one id shapes the record's id, its link and its file
// name: id 7 gives attachments/7.jpg and receipt-7.jpg. The expense id ties the record to its
// expense.
QByteArray attachment(int id, int expenseId)
{
    return QStringLiteral("<expenseAttachment><expenseAttachmentId>%1</expenseAttachmentId><expenseId>%2</expenseId>"
                          "<link>attachments/%1.jpg</link><originalName>receipt-%1.jpg</originalName>"
                          "<dateUploadedFormatted>01/05/2015 9:00am</dateUploadedFormatted></expenseAttachment>")
        .arg(id)
        .arg(expenseId)
        .toUtf8();
}

// A timesheet answer with these expenses and attachments.
QByteArray timesheet(const QByteArray& expenses, const QByteArray& attachments, const QByteArray& status = "In Progress")
{
    // The answer carries the key key-new, unlike key-0 set in init() and key-2 in the plain
    // answer. A test can therefore tell from the app's key whether it was taken from this answer.
    return "<response><errorStatus>okay</errorStatus><authenticationKey>key-new</authenticationKey><timesheetresults>yes</timesheetresults>"
           "<timesheetstatus>" + status + "</timesheetstatus><expenses><expenseDetails totalPayable=\"0\">" + expenses
        + "</expenseDetails><expenseAttachments>" + attachments + "</expenseAttachments></expenses></response>";
}

// The answer for any script without an entry in m_replies. It reports success but holds no
// timesheet, so a test that needs lists after a save or a deletion has to script them itself.
const QByteArray okay = "<response><errorStatus>okay</errorStatus><authenticationKey>key-2</authenticationKey></response>";
}

// The expense screen against a scripted loopback server: its requests, its states and its mends.
class EmployeeExpensePMTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not once per test function, and
    // pairs a slot ending in _data with the test of the same name. A renamed test needs its data
    // slot renamed with it.
    void init();
    void cleanup();
    void entryData();
    void saveFields_data();
    void saveFields();
    void preselection_data();
    void preselection();
    void refusedSaveKeepsTyping();
    void failedDeletionShowsTheRecordAgain_data();
    void failedDeletionShowsTheRecordAgain();
    void choicesSurviveAnAttachmentChange();
    void failedAttachmentDeletionKeepsTheRow_data();
    void failedAttachmentDeletionKeepsTheRow();
    void attachmentDeletionReplacesTheLists();
    void newExpenseFoundAfterSave();
    void faultOnTheReadAfterASaveShowsTheList();
    void faultOnASaveRereadsAndAdoptsTheSavedId_data();
    void faultOnASaveRereadsAndAdoptsTheSavedId();
    void failedRereadOffersTryAgain();
    void backInEachState();
    void formRules();
    void fieldsEditable_data();
    void fieldsEditable();
    void dateWheelDays_data();
    void dateWheelDays();
    void saveFirstRoadKeepsTheFormOnARefusal();
    void dotGoesToTheFraction_data();
    void dotGoesToTheFraction();

private:
    // The defaults differ in case, "both" and "Both", because the form reads the reimbursable
    // setting with regard to case. The preselection rows show what a lower-case "both" does there.
    void open(const QByteArray& expenses, const QByteArray& attachments, double rate = 0.58, bool canEdit = true,
        const QString& billable = QStringLiteral("both"), const QString& reimbursable = QStringLiteral("Both"));
    void settle();
    void typeNewHotel();
    // With no save recorded this returns empty fields, so a test that expected a save fails on a
    // comparison and does not read past the end of an empty list.
    [[nodiscard]] FormFields lastSave() const
    {
        const auto saves = m_server.requestsFor(QStringLiteral("updateExpenses.php"));
        return saves.isEmpty() ? FormFields() : saves.last().fields;
    }
    // Looks a record up by its title in the presenter's current list, and the first match wins. An
    // unknown title gives an empty record, so titles in one test's timesheet should differ when a
    // test picks rows by them.
    [[nodiscard]] XmlRecord row(const QString& title) const
    {
        for (const XmlRecord& r : m_pm->expenseBlocksData())
            if (r.childText(QStringLiteral("title")) == title)
                return r;
        return {};
    }
    // Takes the alert opened last, which matters when a second one follows the first. The result
    // is null when none is listed or the last one is of another type, so tests check it before
    // they read its text.
    [[nodiscard]] Mobile_LoggingAlert* openAlert() const
    {
        return m_app->openAlerts().isEmpty() ? nullptr : qobject_cast<Mobile_LoggingAlert*>(m_app->openAlerts().constLast());
    }

    // The app is given a pointer to this manager and talks to the server below. Both are declared
    // before m_app, and members are destroyed in reverse order, so they outlive it.
    QNetworkAccessManager m_network;
    TestHttpServer m_server;
    // Answers by script name, such as updateExpenses.php. Removing an entry brings back the plain
    // okay answer, which is how some tests let a second save succeed after a first one was
    // refused.
    QMap<QString, TestReply> m_replies;
    std::unique_ptr<VornixMobileApp> m_app;
    // Not owned here: it comes from the app's view stack. It is set by open() and has to be
    // fetched again after the app is rebuilt.
    EmployeeExpensePM* m_pm = nullptr;
    XmlRecordList m_categories;
    XmlRecordList m_projects;
};

void EmployeeExpensePMTest::init()
{
    // The clock stands still on 8 January 2015, inside the period of 4 to 10 January that open()
    // uses. A date wheel opened and left alone then gives 01/08/2015 on whatever day the tests
    // run.
    Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 8), QTime(10, 0)));
    m_replies.clear();
    m_server.clear();
    // The lookup runs at request time, so later changes to m_replies take effect. Setting the
    // handler here also replaces those of tests that install their own, which refer to local
    // variables that are gone once such a test returns.
    m_server.setHandler([this](const RecordedRequest& r) { return m_replies.value(r.script(), TestReply::xml(okay)); });
    // The server keeps its port from the first test on, so listening is needed once. Later calls
    // see a port other than 0 and skip it.
    if (!m_server.port())
        QVERIFY(m_server.listen());
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    m_app->setPhpPath(m_server.url(QStringLiteral("php/")).toString());
    // A key that no scripted answer contains. It stays key-0 after saves and re-reads and turns
    // into key-new after an attachment deletion, and both cases are checked.
    m_app->setAuthenticationKey(QStringLiteral("key-0"));
    m_app->setLoginName(QStringLiteral("jordan"));
    m_app->setPassword(QStringLiteral("demo"));
    m_app->setTimezoneOffset(QStringLiteral("300"));
    registerViews(*m_app);
    // A view underneath gives Back somewhere to go and puts the expense view at index 1, where
    // open() looks for its presenter.
    m_app->viewStack()->push(QStringLiteral("Bottom"));
    // The order of these entries matters, since tests choose by position: category 0 is Meals (30)
    // and 1 is Parking (31), while project 0 is Receiving (21) and 1 is Shipping (22).
    const XmlRecord info = XmlRecord::fromString(QStringLiteral(
        "<r><services><service><serviceId>30</serviceId><serviceName>Meals</serviceName></service>"
        "<service><serviceId>31</serviceId><serviceName>Parking</serviceName></service>"
        "<service><serviceId>35</serviceId><serviceName>Mileage</serviceName></service></services>"
        "<projects><project><projectId>21</projectId><projectName>Receiving</projectName></project>"
        "<project><projectId>22</projectId><projectName>Shipping</projectName></project></projects></r>"));
    m_categories = info.all(QStringLiteral("services/service"));
    m_projects = info.all(QStringLiteral("projects/project"));
}

void EmployeeExpensePMTest::cleanup()
{
    // The presenter pointer is dropped before the app goes, so no stale pointer is left between
    // tests.
    m_pm = nullptr;
    m_app.reset();
}

// Builds the expenses and attachments by parsing a full timesheet answer, so the view starts from
// records of the same shape as those a later read brings.
void EmployeeExpensePMTest::open(
    const QByteArray& expenses, const QByteArray& attachments, double rate, bool canEdit, const QString& billable, const QString& reimbursable)
{
    const XmlRecord doc = XmlRecord::fromString(QString::fromUtf8(timesheet(expenses, attachments)));
    // The view takes its data by position, so the order and the types are part of the contract:
    // period text, expenses, categories, projects, assignment 11, period end, attachments, the
    // edit flag, one further flag, the rate, the mileage category's name and the two settings.
    const QVariantList data { QStringLiteral("Sun 01/04/15 to Sat 01/10/15"),
        QVariant::fromValue(doc.all(QStringLiteral("expenses/expenseDetails/expenseItem"))), QVariant::fromValue(m_categories),
        QVariant::fromValue(m_projects), qint64(11), QDateTime(QDate(2015, 1, 10), QTime(12, 0)),
        QVariant::fromValue(doc.all(QStringLiteral("expenses/expenseAttachments/expenseAttachment"))), canEdit, true, rate,
        QStringLiteral("Mileage"), billable, reimbursable };
    m_app->viewStack()->push(QStringLiteral("EmployeeExpenseView"), data);
    m_pm = m_app->viewStack()->presenterOf<EmployeeExpensePM>(1);
    // A failed check in a helper leaves the helper, not the test that called it. The test then
    // goes on, so the first failure reported is the one to look at.
    QVERIFY(m_pm);
    QCOMPARE(m_pm->viewState(), QStringLiteral("showExpense"));
}

void EmployeeExpensePMTest::settle()
{
    QVERIFY(Settle::app(*m_app));
}

void EmployeeExpensePMTest::entryData()
{
    open(expense(1, QStringLiteral("Parking"), QStringLiteral("12.50")), {}, std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(m_pm->currentAssignmentId(), QStringLiteral("11"));
    QCOMPARE(m_pm->headerTimePeriod(), QStringLiteral("Sun 01/04/15 to Sat 01/10/15"));
    // An unreadable rate counts as 0, never NaN on screen or on the wire.
    QCOMPARE(m_pm->mileageAmount(), 0.0);
    // The expected value is the server's root address without its last character. The app was
    // given the php/ folder below that root, so the presenter has to step out of it.
    QCOMPARE(m_pm->pathForImg(), m_server.url().toString().chopped(1));
    QCOMPARE(m_pm->expenseBlocksData().size(), 1);
    // Project names are filled in from the assignment's projects.
    QCOMPARE(m_pm->expenseBlocksData().first().childText(QStringLiteral("projectName")), QStringLiteral("Receiving"));
    // The event data for an addition is a list by position: the record, unused for a new expense,
    // then the mileage flag and the billable and reimbursable settings.
    m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), true, QStringLiteral("both"), QStringLiteral("Both") });
    // Twelve miles at a rate of 0 make 0.00, shown as "0" and "00". If the NaN from open() were
    // kept, it would spread into this product.
    m_pm->form()->setMileage(QStringLiteral("12"));
    QCOMPARE(m_pm->form()->amount(), QStringLiteral("0"));
    QCOMPARE(m_pm->form()->decimalAmount(), QStringLiteral("00"));
}

void EmployeeExpensePMTest::saveFields_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("lastBlock");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("deleting");
    // expenseId, project, date, title, amount, mileage, note, billable, reimbursable, isMileage, service
    QTest::newRow("new expense") << "new" << QStringList { "", "22", "01/08/2015", "Taxi", "1234.05", "0.00", "", "yes", "yes", "false", "31" }
                                 << 3 << false;
    QTest::newRow("edited expense") << "edit" << QStringList { "2", "21", "2015-01-05", "Hotel", "1250.00", "0.00", "kept", "yes", "no", "false", "31" }
                                    << 2 << false;
    // With a rate of 0.58, 12 miles make 6.96 and 12.5 miles make 7.25. An empty fraction is sent
    // as 12.00, while a typed 5 is sent as 12.5 without padding. The wheel and the project list
    // stay unopened, so date and project are blank, and the service field carries the category's
    // name, not 35.
    QTest::newRow("mileage whole") << "miles12" << QStringList { "", "", "", "Miles: 12", "6.96", "12.00", "", "yes", "yes", "true", "Mileage" }
                                   << 3 << false;
    QTest::newRow("mileage half") << "miles12.5" << QStringList { "", "", "", "Miles: 12.5", "7.25", "12.5", "", "yes", "yes", "true", "Mileage" }
                                  << 3 << false;
    // The expense to be deleted is left out of the request, so one block remains. It is Hotel,
    // moved up to index 0, with its amount sent as 1234.50.
    QTest::newRow("deletion") << "delete" << QStringList { "2", "21", "2015-01-05", "Hotel", "1234.50", "0.00", "kept", "yes", "no", "false", "31" }
                              << 1 << true;
}

void EmployeeExpensePMTest::saveFields()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, lastBlock);
    QFETCH(int, blocks);
    QFETCH(bool, deleting);
    // The Hotel amount has a thousands separator, as the server writes it, so each kind of save
    // has to strip it, even for an expense nobody touched.
    open(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")) + expense(2, QStringLiteral("Hotel"), QStringLiteral("1,234.50")), {});
    ExpenseForm* form = m_pm->form();
    if (kind == QLatin1String("new")) {
        m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), false, QStringLiteral("both"), QStringLiteral("Both") });
        form->openDate(); // untouched wheel: today, in MM/DD/YYYY
        // The argument picks the list: true for categories, false for projects. Entry 1 gives
        // service 31 and project 22, the values expected in the data row.
        form->openList(true);
        form->choose(1);
        form->openList(false);
        form->choose(1);
        form->setDescription(QStringLiteral("Taxi"));
        form->setAmount(QStringLiteral("1,234"));
        form->setDecimalAmount(QStringLiteral("05"));
    } else if (kind == QLatin1String("edit")) {
        m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Hotel"))), QStringLiteral("both"), QStringLiteral("Both") });
        // The server's 1,234.50 is split at the dot for the two fields, and the whole part keeps
        // its comma on screen.
        QCOMPARE(form->amount(), QStringLiteral("1,234"));
        form->setAmount(QStringLiteral("1,250"));
        form->setDecimalAmount(QStringLiteral("00"));
    } else if (kind.startsWith(QLatin1String("miles"))) {
        m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), true, QStringLiteral("both"), QStringLiteral("Both") });
        form->setMileage(QStringLiteral("12"));
        form->setDecimalMileage(kind.endsWith(QLatin1String(".5")) ? QStringLiteral("5") : QString());
    } else {
        // A deletion sends its own request at once, so doSave() is not called for it below. Lunch
        // goes, and the expected block describes the Hotel expense that stays.
        m_pm->onListEvent(QStringLiteral("deleteExpense"), QVariant::fromValue(row(QStringLiteral("Lunch"))));
    }
    if (kind != QLatin1String("delete"))
        m_pm->doSave();
    settle();
    const FormFields f = lastSave();
    // Names are compared as a full list, so an extra field, a lost one or a change of order fails
    // the test. Credentials and period come first, then eleven fields per block, then
    // deleteAttachments for a deletion, and isMobileApp last.
    QStringList expectedNames { "authenticationKey", "username", "password", "assignmentId", "periodEndDate", "timezoneOffset" };
    static const QStringList blockFields { "expenseId", "expenseProjectId", "expenseDate", "expenseTitle", "expenseAmount", "expenseMileage",
        "expenseNote", "expenseBillable", "expenseReimbursable", "isMileage", "expenseServiceId" };
    for (int n = 0; n < blocks; ++n)
        for (const QString& b : blockFields)
            expectedNames << QStringLiteral("block[%1][%2]").arg(n).arg(b);
    if (deleting)
        expectedNames << "deleteAttachments";
    expectedNames << "isMobileApp";
    QCOMPARE(f.names(), expectedNames);
    QCOMPARE(f.value(QStringLiteral("assignmentId")), QStringLiteral("11"));
    QCOMPARE(f.value(QStringLiteral("periodEndDate")).isEmpty(), false);
    QCOMPARE(f.value(QStringLiteral("timezoneOffset")), QStringLiteral("300"));
    QStringList sent;
    // The last block is the one under test: with three blocks its index is 2. The field order here
    // has to match the order of the values in the data rows.
    for (const QString& b : blockFields)
        sent << f.value(QStringLiteral("block[%1][%2]").arg(blocks - 1).arg(b));
    QCOMPARE(sent, lastBlock);
    // The server's thousands separator never goes back on the wire.
    for (const auto& [name, value] : f.items())
        if (name.endsWith(QLatin1String("[expenseAmount]")))
            QVERIFY2(!value.contains(QLatin1Char(',')), qPrintable(value));
    QCOMPARE(f.value(QStringLiteral("deleteAttachments")), deleting ? QStringLiteral("yes") : QString());
}

void EmployeeExpensePMTest::preselection_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("billable");
    QTest::addColumn<QString>("reimbursable");
    QTest::addColumn<bool>("isBillable");
    QTest::addColumn<bool>("billableOptions");
    QTest::addColumn<bool>("isReimbursable");
    QTest::addColumn<bool>("reimbursableOptions");
    QTest::addColumn<QString>("recordBillable");
    QTest::addColumn<QString>("recordReimbursable");
    // For a new expense "both" offers the choice and starts switched on, while "yes" and "no" fix
    // the value and offer nothing. The record columns check that the outcome is also written to
    // the expense, not just shown.
    QTest::newRow("new both") << false << "both" << "Both" << true << true << true << true << "yes" << "yes";
    QTest::newRow("new yes") << false << "yes" << "Yes" << true << false << true << false << "yes" << "yes";
    QTest::newRow("new no") << false << "no" << "No" << false << false << false << false << "no" << "no";
    // Case counts for the reimbursable setting of a new expense: "both" in lower case is not taken
    // as a choice, so the toggle is off, no options show and the record says "no". The billable
    // setting does accept lower case.
    QTest::newRow("new lower-case both") << false << "both" << "both" << true << true << false << false << "yes" << "no";
    // An empty setting keeps the toggles where they were (off on a fresh form) and the record untouched.
    QTest::newRow("new empty") << false << "" << "" << false << false << false << false << "" << "";
    // An existing expense keeps its own values, yes and no from the XML template. The settings
    // decide just whether options show, and here a lower-case "both" is enough for reimbursable as
    // well.
    QTest::newRow("existing lower-case both") << true << "both" << "both" << true << true << false << true << "yes" << "no";
    QTest::newRow("existing no choice") << true << "yes" << "Yes" << true << false << false << false << "yes" << "no";
}

void EmployeeExpensePMTest::preselection()
{
    QFETCH(bool, existing);
    QFETCH(QString, billable);
    QFETCH(QString, reimbursable);
    open(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")), {}, 0.58, true, billable, reimbursable);
    if (existing)
        m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Lunch"))), billable, reimbursable });
    else
        m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), false, billable, reimbursable });
    const ExpenseForm* form = m_pm->form();
    // QTEST compares the value with the column of that name in the current data row, so these
    // names have to match those in preselection_data().
    QTEST(form->isBillable(), "isBillable");
    QTEST(form->billableOptions(), "billableOptions");
    QTEST(form->isReimbursable(), "isReimbursable");
    QTEST(form->reimbursableOptions(), "reimbursableOptions");
    QTEST(form->selectedExpense().childText(QStringLiteral("isBillable")), "recordBillable");
    QTEST(form->selectedExpense().childText(QStringLiteral("isReimbursable")), "recordReimbursable");
}

void EmployeeExpensePMTest::refusedSaveKeepsTyping()
{
    open(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")), {});
    // The server was reached and said no. That is handled differently from a broken connection:
    // its message is shown, the form stays open as typed and nothing is read again until Back.
    m_replies[QStringLiteral("updateExpenses.php")] = TestReply::xml(
        "<response><errorStatus>warning</errorStatus><errorMessage>The amount is too high.</errorMessage></response>");
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Lunch"))), QString(), QString() });
    m_pm->form()->setDescription(QStringLiteral("Lunch with client"));
    m_pm->form()->setAmount(QStringLiteral("9999"));
    m_pm->doSave();
    settle();
    QVERIFY(openAlert());
    QCOMPARE(openAlert()->msg(), QStringLiteral("The amount is too high."));
    QCOMPARE(openAlert()->msgTitle(), QStringLiteral("Warning!"));
    QCOMPARE(m_pm->viewState(), QStringLiteral("editExpense"));
    QCOMPARE(m_pm->form()->description(), QStringLiteral("Lunch with client"));
    QCOMPARE(m_pm->form()->amount(), QStringLiteral("9999"));
    // The presenter remembers the refusal. The flag matters for the next Back, because the record
    // in the list may hold edits the server did not accept.
    QVERIFY(m_pm->updateTimesheetDetailFailed());
    openAlert()->doOK();
    // Back re-reads first, so the in-place edits give way to the server's data, then shows the list.
    m_replies[QStringLiteral("timesheetData.php")] = TestReply::xml(timesheet(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")), {}));
    // Leaving the form after a refusal costs one read of the timesheet. The amount goes from the
    // typed 9999 back to 23.75, and the form is emptied.
    QVERIFY(m_pm->doBack());
    settle();
    QCOMPARE(m_server.requestsFor(QStringLiteral("timesheetData.php")).size(), 1);
    QCOMPARE(m_server.requestsFor(QStringLiteral("timesheetData.php")).first().fields.value(QStringLiteral("action")), QStringLiteral("GetTimeSheet"));
    QCOMPARE(m_pm->viewState(), QStringLiteral("showExpense"));
    QCOMPARE(m_pm->expenseBlocksData().first().childText(QStringLiteral("amount")), QStringLiteral("23.75"));
    QVERIFY(m_pm->form()->description().isEmpty());
    // The key of a save or re-read answer is not taken.
    QCOMPARE(m_app->authenticationKey(), QStringLiteral("key-0"));
}

void EmployeeExpensePMTest::failedDeletionShowsTheRecordAgain_data()
{
    QTest::addColumn<bool>("transportFault");
    QTest::newRow("refusal") << false;
    QTest::newRow("transport fault") << true;
}

// The row leaves the list as soon as the deletion is asked for, before the server answers. When
// the deletion fails, for either reason, it has to come back and the deleting mark has to be
// cleared, or a later save would leave the expense out.
void EmployeeExpensePMTest::failedDeletionShowsTheRecordAgain()
{
    QFETCH(bool, transportFault);
    open(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")) + expense(2, QStringLiteral("Hotel"), QStringLiteral("80.00")), {});
    m_replies[QStringLiteral("updateExpenses.php")] = transportFault
        ? TestReply::fault(TestReply::Mode::CloseAfterRequest)
        : TestReply::xml("<response><errorStatus>error</errorStatus><errorMessage>Locked.</errorMessage></response>");
    m_pm->onListEvent(QStringLiteral("deleteExpense"), QVariant::fromValue(row(QStringLiteral("Lunch"))));
    QCOMPARE(m_pm->expenseBlocksData().size(), 1);
    settle();
    // The alert and the restored row may arrive a little after the app looks idle, so both are
    // waited for.
    QTRY_VERIFY(openAlert());
    QTRY_COMPARE(m_pm->expenseBlocksData().size(), 2);
    QVERIFY(!m_pm->deletingExpense());
    openAlert()->doOK();
    // The next save still carries the expense whose deletion failed.
    m_replies.remove(QStringLiteral("updateExpenses.php"));
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Hotel"))), QString(), QString() });
    m_pm->doSave();
    settle();
    // The restored expense is back in its old place: Lunch is block 0 and Hotel block 1. The
    // absence of deleteAttachments shows that this save is not taken for another deletion.
    QCOMPARE(lastSave().value(QStringLiteral("block[0][expenseId]")), QStringLiteral("1"));
    QCOMPARE(lastSave().value(QStringLiteral("block[1][expenseId]")), QStringLiteral("2"));
    QVERIFY(!lastSave().contains(QStringLiteral("deleteAttachments")));
}

void EmployeeExpensePMTest::choicesSurviveAnAttachmentChange()
{
    const QByteArray hotel = expense(2, QStringLiteral("Hotel"), QStringLiteral("80.00"), false, { QStringLiteral("7"), QStringLiteral("8") });
    open(hotel, attachment(7, 2) + attachment(8, 2));
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Hotel"))), QString(), QString() });
    ExpenseForm* form = m_pm->form();
    // Date, project and category are changed before the attachments open, to 7 January, 22 and 30.
    // The answer below still has 5 January, 21 and 31, so the two sources can be told apart in the
    // final save.
    form->openDate();
    form->setWheelDate(2015, 1, 7);
    form->openList(false);
    form->choose(1); // Shipping
    form->openList(true);
    form->choose(0); // Meals
    form->doAttachmentClick();
    QCOMPARE(m_pm->viewState(), QStringLiteral("uploadPhoto"));
    QCOMPARE(m_pm->attachmentList().size(), 2);
    // The server answers the deletion with its own fresh record, which lacks the form's choices.
    m_replies[QStringLiteral("deleteAttachment.php")] = TestReply::xml(
        timesheet(expense(2, QStringLiteral("Hotel"), QStringLiteral("80.00"), false, { QStringLiteral("8") }), attachment(8, 2)));
    // The first attachment in the list is number 7. It disappears at once, and the answer then
    // replaces the records with ones that hold just number 8.
    m_pm->onFormEvent(QStringLiteral("deleteAttachment"), QVariant::fromValue(m_pm->attachmentList().first()));
    QCOMPARE(m_pm->attachmentList().size(), 1); // at once, before the answer
    settle();
    // The key of an attachment deletion's answer is taken, unlike that of a save or a re-read,
    // which refusedSaveKeepsTyping checks to be left alone.
    QCOMPARE(m_app->authenticationKey(), QStringLiteral("key-new"));
    QCOMPARE(m_pm->viewState(), QStringLiteral("uploadPhoto"));
    QVERIFY(m_pm->doBack());
    QCOMPARE(m_pm->viewState(), QStringLiteral("editExpense"));
    m_pm->doSave();
    settle();
    const FormFields f = lastSave();
    // The new day goes out in the form the existing record came with, 2015-01-07, where a new
    // expense sends 01/08/2015.
    QCOMPARE(f.value(QStringLiteral("block[0][expenseDate]")), QStringLiteral("2015-01-07"));
    QCOMPARE(f.value(QStringLiteral("block[0][expenseProjectId]")), QStringLiteral("22"));
    QCOMPARE(f.value(QStringLiteral("block[0][expenseServiceId]")), QStringLiteral("30"));
}

void EmployeeExpensePMTest::failedAttachmentDeletionKeepsTheRow_data()
{
    QTest::addColumn<bool>("transportFault");
    QTest::newRow("refusal") << false;
    QTest::newRow("transport fault") << true;
}

void EmployeeExpensePMTest::failedAttachmentDeletionKeepsTheRow()
{
    QFETCH(bool, transportFault);
    open(expense(2, QStringLiteral("Hotel"), QStringLiteral("80.00"), false, { QStringLiteral("7"), QStringLiteral("8") }),
        attachment(7, 2) + attachment(8, 2));
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Hotel"))), QString(), QString() });
    m_pm->form()->doAttachmentClick();
    // A refusal tells what happened on the server. A connection reset during the answer does not,
    // since the attachment may be gone already, and that is why this case goes on to a second read
    // below.
    m_replies[QStringLiteral("deleteAttachment.php")] = transportFault
        ? TestReply::fault(TestReply::Mode::ResetDuringBody)
        : TestReply::xml("<response><errorStatus>error</errorStatus><errorMessage>Not yours.</errorMessage></response>");
    m_pm->onFormEvent(QStringLiteral("deleteAttachment"), QVariant::fromValue(m_pm->attachmentList().first()));
    QCOMPARE(m_pm->attachmentList().size(), 1);
    settle();
    QTRY_COMPARE(m_pm->attachmentList().size(), 2);
    // The row returns to its former first place, not to the end of the list.
    QCOMPARE(m_pm->attachmentList().first().childText(QStringLiteral("expenseAttachmentId")), QStringLiteral("7"));
    QTRY_VERIFY(openAlert());
    QCOMPARE(m_server.requestsFor(QStringLiteral("deleteAttachment.php")).first().fields.value(QStringLiteral("expenseAttachmentId")), QStringLiteral("7"));
    // After a plain refusal the restored list is right as it stands, so no read is expected and
    // the test ends here.
    if (!transportFault)
        return;
    // The server did delete it: once the alert is dismissed the lists are read again, in place.
    m_replies[QStringLiteral("timesheetData.php")] = TestReply::xml(timesheet(
        expense(2, QStringLiteral("Hotel"), QStringLiteral("80.00"), false, { QStringLiteral("8") }), attachment(8, 2)));
    const QString state = m_pm->viewState();
    openAlert()->doOK();
    // The read starts once the alert is dismissed. The server's list then wins over the restored
    // row: number 7 is gone, 8 remains, the screen stays where it was and the deletion is not sent
    // twice.
    QTRY_COMPARE(m_server.requestsFor(QStringLiteral("timesheetData.php")).size(), 1);
    settle();
    QCOMPARE(m_pm->viewState(), state);
    QCOMPARE(m_pm->attachmentList().size(), 1);
    QCOMPARE(m_pm->attachmentList().first().childText(QStringLiteral("expenseAttachmentId")), QStringLiteral("8"));
    QCOMPARE(m_server.requestsFor(QStringLiteral("deleteAttachment.php")).size(), 1);
}

void EmployeeExpensePMTest::attachmentDeletionReplacesTheLists()
{
    // One attachment alone, so deleting it also has to clear the form's attachment mark and the
    // timesheet's own attachment list, not just the rows on screen.
    open(expense(2, QStringLiteral("Hotel"), QStringLiteral("80.00"), false, { QStringLiteral("7") }), attachment(7, 2));
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Hotel"))), QString(), QString() });
    m_pm->form()->doAttachmentClick();
    m_pm->onFormEvent(QStringLiteral("loadAttachment"), QVariant::fromValue(m_pm->attachmentList().first()));
    QCOMPARE(m_pm->viewState(), QStringLiteral("showAttachment"));
    QCOMPARE(m_pm->viewedLink(), QStringLiteral("attachments/7.jpg"));
    QVERIFY(m_app->isBusy()); // the picture area closes it
    m_app->closeBusyCursor();
    m_replies[QStringLiteral("deleteAttachment.php")] = TestReply::xml(timesheet(expense(2, QStringLiteral("Hotel"), QStringLiteral("80.00")), {}));
    // Deleting from the picture asks for confirmation first, and the OK below goes ahead. The view
    // then falls back to the attachment list, because the picture it showed is gone.
    m_pm->deleteWhileViewing();
    QVERIFY(openAlert());
    QCOMPARE(openAlert()->msgTitle(), QStringLiteral("Confirmation"));
    openAlert()->doOK();
    settle();
    QCOMPARE(m_pm->viewState(), QStringLiteral("uploadPhoto"));
    QVERIFY(m_pm->attachmentList().isEmpty());
    QVERIFY(!m_pm->form()->hasAttachment());
    QCOMPARE(m_pm->expenseAttachments().size(), 0);
}

// A new expense typed in full: category 31, project 21, 01/05/2015, "Hotel", 1234.50.
void EmployeeExpensePMTest::typeNewHotel()
{
    m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), false, QString(), QString() });
    // The record is changed through a local variable and not handed back, so the tests count on it
    // sharing its data with the form's record.
    XmlRecord fresh = m_pm->form()->selectedExpense();
    fresh.setChildText(QStringLiteral("serviceId"), QStringLiteral("31"));
    fresh.setChildText(QStringLiteral("projectId"), QStringLiteral("21"));
    // Set by opening the wheel only: the server answers the same day as 2015-01-05.
    fresh.setChildText(QStringLiteral("dateFormat"), QStringLiteral("01/05/2015"));
    m_pm->form()->setDescription(QStringLiteral("Hotel"));
    m_pm->form()->setAmount(QStringLiteral("1234"));
    m_pm->form()->setDecimalAmount(QStringLiteral("50"));
}

void EmployeeExpensePMTest::newExpenseFoundAfterSave()
{
    open(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")), {});
    int attached = 0;
    // The callback stands in for attaching the uploads, and the counter tells how often the
    // presenter called it: once for the save that finds its expense, not again for the one that
    // does not.
    m_pm->setPendingUploadAttacher([&attached] { ++attached; });
    typeNewHotel();
    // An upload made before the expense has an id waits in this list. The flag set next asks the
    // presenter to attach it once the save and the read after it have shown which id the server
    // gave.
    m_pm->pendingUploads().append(99);
    m_pm->setNeedToUpdateAttachmentAfterSave(true);
    // Two records match; the later one in the list is the new expense. The server writes 1,234.50.
    m_replies[QStringLiteral("timesheetData.php")] = TestReply::xml(timesheet(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75"))
        + expense(5, QStringLiteral("Hotel"), QStringLiteral("1,234.50")) + expense(6, QStringLiteral("Hotel"), QStringLiteral("1,234.50")), {}));
    m_pm->doSave();
    settle();
    QCOMPARE(attached, 1);
    QCOMPARE(m_pm->selectedExpense().childText(QStringLiteral("expenseId")), QStringLiteral("6"));
    // Nothing matches: the pending uploads are let go and the list shows.
    m_pm->pendingUploads() = { 100 };
    m_pm->setNeedToUpdateAttachmentAfterSave(true);
    // Clearing the id makes the expense new again, so the second save has to search for it. The
    // title "Different" is in no record of the answer, so the search finds nothing.
    XmlRecord s = m_pm->selectedExpense();
    s.setChildText(QStringLiteral("expenseId"), QString());
    m_pm->form()->setDescription(QStringLiteral("Different"));
    m_pm->doSave();
    settle();
    QCOMPARE(attached, 1);
    QVERIFY(m_pm->pendingUploads().isEmpty());
    QCOMPARE(m_pm->viewState(), QStringLiteral("showExpense"));
}

void EmployeeExpensePMTest::faultOnTheReadAfterASaveShowsTheList()
{
    open(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")), {});
    // The save is taken; the read after it is cut off once, then answered with the saved expense.
    int reads = 0;
    const QByteArray saved = timesheet(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")) + expense(5, QStringLiteral("Hotel"), QStringLiteral("80.00")), {});
    // Replaces the handler from init(), because one script has to answer differently on its first
    // and second call. The lambda refers to local variables, so it must not be called after this
    // test ends.
    m_server.setHandler([&](const RecordedRequest& r) {
        if (r.script() == QLatin1String("timesheetData.php"))
            return ++reads == 1 ? TestReply::fault(TestReply::Mode::CloseAfterRequest) : TestReply::xml(saved);
        return TestReply::xml(okay);
    });
    m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), false, QString(), QString() });
    m_pm->form()->setDescription(QStringLiteral("Hotel"));
    m_pm->form()->setAmount(QStringLiteral("80"));
    m_pm->doSave();
    QTRY_VERIFY(m_app->alert()->isOpen());
    QCOMPARE(m_app->alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    settle();
    // No form is left holding the saved expense as new: the list shows the server's, id and all.
    QCOMPARE(m_pm->viewState(), QStringLiteral("showExpense"));
    QVERIFY(m_pm->selectedExpense().isNull());
    // The first read was cut off and the presenter made the second by itself, without waiting for
    // the alert to be dismissed: it is still open in the last check. The save is not repeated.
    QCOMPARE(reads, 2);
    QCOMPARE(m_pm->expenseBlocksData().size(), 2);
    QCOMPARE(m_pm->expenseBlocksData().value(1).childText(QStringLiteral("expenseId")), QStringLiteral("5"));
    QCOMPARE(m_server.requestsFor(QStringLiteral("updateExpenses.php")).size(), 1);
    QCOMPARE(m_app->openAlerts().size(), 1);
}

void EmployeeExpensePMTest::faultOnASaveRereadsAndAdoptsTheSavedId_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("the server saved it") << true;
    QTest::newRow("the server did not") << false;
}

void EmployeeExpensePMTest::faultOnASaveRereadsAndAdoptsTheSavedId()
{
    QFETCH(bool, saved);
    open(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")), {});
    // What the server holds after the broken save, with or without the new expense. The connection
    // closes in the same way in both cases, so the presenter can learn the difference only by
    // reading.
    const QByteArray after = timesheet(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75"))
        + (saved ? expense(6, QStringLiteral("Hotel"), QStringLiteral("1,234.50")) : QByteArray()), {});
    int saves = 0;
    m_server.setHandler([&](const RecordedRequest& r) {
        // The first save is cut off after it was received, and later ones succeed. The counter
        // proves at the end that the second save came from the test and not from a hidden retry.
        if (r.script() == QLatin1String("updateExpenses.php"))
            return ++saves == 1 ? TestReply::fault(TestReply::Mode::CloseAfterRequest) : TestReply::xml(okay);
        return TestReply::xml(r.script() == QLatin1String("timesheetData.php") ? after : QByteArray(okay));
    });
    typeNewHotel();
    QSignalSpy snackbar(m_app.get(), &VornixMobileApp::snackbarRequested);
    m_pm->doSave();
    QTRY_VERIFY(m_app->alert()->isOpen());
    QCoreApplication::processEvents();
    QVERIFY(!m_app->isBusy()); // nothing is read while the alert is up
    m_app->alert()->doOK();
    QTRY_COMPARE(m_server.requestsFor(QStringLiteral("timesheetData.php")).size(), 1);
    settle();
    // The form is left open with what was typed.
    QCOMPARE(m_pm->viewState(), QStringLiteral("editExpense"));
    QCOMPARE(m_pm->form()->description(), QStringLiteral("Hotel"));
    // When the re-read shows the expense, the open form takes over its id 6, and a snackbar tells
    // the user so. Otherwise the id stays empty and no snackbar appears.
    QCOMPARE(m_pm->selectedExpense().childText(QStringLiteral("expenseId")), saved ? QStringLiteral("6") : QString());
    QCOMPARE(snackbar.size(), saved ? 1 : 0);
    // OK again updates the saved expense, or sends the typed one as new once more.
    m_pm->doSave();
    settle();
    const FormFields second = m_server.requestsFor(QStringLiteral("updateExpenses.php")).last().fields;
    QCOMPARE(second.value(QStringLiteral("block[1][expenseId]")), saved ? QStringLiteral("6") : QString());
    // A third block would mean that the expense was sent twice, once from the re-read list and
    // once from the form.
    QCOMPARE(second.contains(QStringLiteral("block[2][expenseId]")), false);
    QCOMPARE(saves, 2);
}

void EmployeeExpensePMTest::failedRereadOffersTryAgain()
{
    open(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")), {});
    const QByteArray after = timesheet(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")) + expense(6, QStringLiteral("Hotel"), QStringLiteral("1,234.50")), {});
    int reads = 0;
    m_server.setHandler([&](const RecordedRequest& r) {
        // Here both the save and the first re-read break off, so the presenter does not know
        // whether the expense was stored. It keeps the form and offers a retry of the read, not of
        // the save.
        if (r.script() == QLatin1String("updateExpenses.php"))
            return TestReply::fault(TestReply::Mode::CloseAfterRequest);
        if (r.script() == QLatin1String("timesheetData.php") && ++reads == 1)
            return TestReply::fault(TestReply::Mode::CloseAfterRequest);
        return TestReply::xml(r.script() == QLatin1String("timesheetData.php") ? after : QByteArray(okay));
    });
    typeNewHotel();
    m_pm->doSave();
    QTRY_VERIFY(m_app->alert()->isOpen());
    m_app->alert()->doOK();
    QTRY_VERIFY(m_pm->rereadRetry()->offered());
    // Each broken request raises its own alert. The first belongs to the save, and this one to the
    // read that its dismissal started.
    QTRY_VERIFY(m_app->alert()->isOpen());
    m_app->alert()->doOK();
    settle();
    // One read, no loop; the form untouched.
    QCOMPARE(reads, 1);
    QCOMPARE(m_pm->viewState(), QStringLiteral("editExpense"));
    QCOMPARE(m_pm->form()->description(), QStringLiteral("Hotel"));
    QVERIFY(m_pm->selectedExpense().childText(QStringLiteral("expenseId")).isEmpty());

    // The retry repeats the read alone. It finds the expense and the form adopts id 6, while the
    // number of saves stays at one.
    m_pm->rereadRetry()->retry();
    QTRY_VERIFY(!m_pm->rereadRetry()->offered());
    settle();
    QCOMPARE(reads, 2);
    QCOMPARE(m_server.requestsFor(QStringLiteral("updateExpenses.php")).size(), 1);
    QCOMPARE(m_pm->viewState(), QStringLiteral("editExpense"));
    QCOMPARE(m_pm->form()->description(), QStringLiteral("Hotel"));
    QCOMPARE(m_pm->selectedExpense().childText(QStringLiteral("expenseId")), QStringLiteral("6"));
}

// Back steps through the states one at a time: picture, attachment list, form, expense list. The
// presenter handles these itself, so the stack keeps its depth of 2, and one more Back pops the
// view.
void EmployeeExpensePMTest::backInEachState()
{
    open(expense(2, QStringLiteral("Hotel"), QStringLiteral("80.00"), false, { QStringLiteral("7") }), attachment(7, 2));
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Hotel"))), QString(), QString() });
    QCOMPARE(m_pm->title(), QStringLiteral("Expense"));
    m_pm->form()->doAttachmentClick();
    QVERIFY(m_pm->form()->attachmentHighlighted());
    m_pm->onFormEvent(QStringLiteral("loadAttachment"), QVariant::fromValue(m_pm->attachmentList().first()));
    m_app->closeBusyCursor();
    m_app->viewStack()->back();
    QCOMPARE(m_pm->viewState(), QStringLiteral("uploadPhoto"));
    m_app->viewStack()->back();
    QCOMPARE(m_pm->viewState(), QStringLiteral("editExpense"));
    QCOMPARE(m_pm->form()->formState(), QStringLiteral("default"));
    QVERIFY(!m_pm->form()->attachmentHighlighted());
    m_app->viewStack()->back();
    QCOMPARE(m_pm->viewState(), QStringLiteral("showExpense"));
    QVERIFY(m_pm->attachmentList().isEmpty());
    QCOMPARE(m_app->viewStack()->depth(), 2);
    m_app->viewStack()->back();
    QTRY_COMPARE(m_app->viewStack()->depth(), 1);
    // Nothing was changed or refused on the way, so no step had a reason to contact the server.
    QVERIFY(m_server.requests().isEmpty());
}

void EmployeeExpensePMTest::formRules()
{
    open(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75")), {}, 0.5, false);
    ExpenseForm* form = m_pm->form();
    // A timesheet that cannot be edited: no wheel, no list, no slide; the attachments still open.
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Lunch"))), QString(), QString() });
    form->openDate();
    form->openList(false);
    form->textFocused();
    // The slide may start a little after the focus, as the later wait for slidUp() shows. Without
    // this pause the check could pass before an unwanted slide had begun.
    QTest::qWait(10);
    QCOMPARE(form->formState(), QStringLiteral("default"));
    QVERIFY(!form->slidUp());
    form->doAttachmentClick();
    QCOMPARE(m_pm->viewState(), QStringLiteral("uploadPhoto"));
    // Two steps back: from the attachments to the form, and from the form to the list.
    m_pm->doBack();
    m_pm->doBack();

    // Starts over with a fresh app and no recorded requests, so the count of saves at the end
    // covers the second half alone. The old form goes with its app, so the pointer is fetched
    // again below.
    cleanup();
    init();
    open({}, {}, 0.5, true);
    form = m_pm->form();
    m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), true, QString(), QString() });
    QCOMPARE(m_pm->title(), QStringLiteral("Mileage"));
    QCOMPARE(form->categoryName(), QStringLiteral("Mileage"));
    form->openList(true);
    QCOMPARE(form->formState(), QStringLiteral("default")); // the category of a mileage entry is fixed
    form->openList(false); // no project yet: the first is taken at once
    QCOMPARE(form->projectName(), QStringLiteral("Receiving"));
    QCOMPARE(form->selectedExpense().childText(QStringLiteral("projectId")), QStringLiteral("21"));
    // Twenty miles at a rate of 0.5 make 10.00, split into "10" and "00". The amount follows from
    // the miles and is not typed.
    form->setMileage(QStringLiteral("20"));
    QCOMPARE(form->amount(), QStringLiteral("10"));
    QCOMPARE(form->decimalAmount(), QStringLiteral("00"));
    form->textFocused();
    QTRY_VERIFY(form->slidUp());
    form->toggleFocused();
    QVERIFY(!form->slidUp());
    // The attachment row of an unsaved expense asks first; OK saves and returns to the list.
    m_replies[QStringLiteral("timesheetData.php")] = TestReply::xml(timesheet(expense(9, QStringLiteral("Miles: 20"), QStringLiteral("10.00"), true), {}));
    // An attachment needs an expense id to belong to, and this expense has none yet. The answer
    // scripted above gives it id 9 after the save.
    form->doAttachmentClick();
    QVERIFY(openAlert());
    QCOMPARE(openAlert()->msg(), QStringLiteral("This expense must be saved before you can come back to add an attachment. "
                                                "Would you like to save and continue?"));
    openAlert()->doOK();
    settle();
    QCOMPARE(m_server.requestsFor(QStringLiteral("updateExpenses.php")).size(), 1);
    QCOMPARE(m_pm->viewState(), QStringLiteral("showExpense"));
    QCOMPARE(m_pm->expenseBlocksData().size(), 1);
}

// A mileage entry keeps its category and takes its amount from the miles; a closed timesheet changes nothing.
void EmployeeExpensePMTest::fieldsEditable_data()
{
    // The expected result is true in one case alone: the timesheet is open and the entry is not
    // mileage.
    QTest::addColumn<bool>("canEdit");
    QTest::addColumn<bool>("mileage");
    QTest::addColumn<bool>("editable");
    QTest::newRow("open timesheet") << true << false << true;
    QTest::newRow("open timesheet, mileage") << true << true << false;
    QTest::newRow("closed timesheet") << false << false << false;
    QTest::newRow("closed timesheet, mileage") << false << true << false;
}

void EmployeeExpensePMTest::fieldsEditable()
{
    QFETCH(bool, canEdit);
    QFETCH(bool, mileage);
    QFETCH(bool, editable);
    open(expense(1, QStringLiteral("Lunch"), QStringLiteral("23.75"), mileage), {}, 0.5, canEdit);
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Lunch"))), QString(), QString() });
    // Whether the entry counts as mileage comes from its record and holds on a closed timesheet
    // too, while the two checks below also depend on the edit flag.
    QCOMPARE(m_pm->form()->canAddMileage(), mileage);
    QCOMPARE(m_pm->form()->categoryEditable(), editable);
    QCOMPARE(m_pm->form()->amountEditable(), editable);
}

void EmployeeExpensePMTest::dateWheelDays_data()
{
    // "days" is the length of the month and "kept" is the day left after the wheel turns to it: 31
    // in April becomes 30, and 0 becomes 1. The year 2100 divides by 100 but not by 400, so its
    // February has 28 days.
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("kept");
    QTest::newRow("31 January") << 2015 << 1 << 31 << 31 << 31;
    QTest::newRow("31st turned to April") << 2015 << 4 << 31 << 30 << 30;
    QTest::newRow("31st turned to February") << 2015 << 2 << 31 << 28 << 28;
    QTest::newRow("29th in a leap February") << 2016 << 2 << 29 << 29 << 29;
    QTest::newRow("30th in a leap February") << 2016 << 2 << 30 << 29 << 29;
    QTest::newRow("century not a leap year") << 2100 << 2 << 29 << 28 << 28;
    QTest::newRow("day 0 is the first") << 2015 << 3 << 0 << 31 << 1;
}

void EmployeeExpensePMTest::dateWheelDays()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, days);
    QFETCH(int, kept);
    // Both functions are called on the class itself, so this test opens no view and sends nothing.
    QCOMPARE(ExpenseForm::daysInMonth(year, month), days);
    QCOMPARE(ExpenseForm::clampedDay(year, month, day), kept);
}

// Follows an unsaved expense from the save-first question through a refusal to a second save that
// succeeds. What was typed has to survive each step, including a visit to the attachments in
// between.
void EmployeeExpensePMTest::saveFirstRoadKeepsTheFormOnARefusal()
{
    open({}, {}, 0.5, false);
    ExpenseForm* form = m_pm->form();
    m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), false, QString(), QString() });
    form->setDescription(QStringLiteral("Taxi"));
    form->setAmount(QStringLiteral("7"));
    form->setDecimalAmount(QStringLiteral("25"));
    m_replies[QStringLiteral("updateExpenses.php")]
        = TestReply::xml("<response><errorStatus>error</errorStatus><errorMessage>\"7.25.50\" is not a valid amount.</errorMessage></response>");
    form->doAttachmentClick();
    QVERIFY(openAlert());
    QVERIFY(openAlert()->msg().startsWith(QStringLiteral("This expense must be saved")));
    openAlert()->doOK();
    // Until the answer, the form stays on its fields.
    QCOMPARE(form->formState(), QStringLiteral("default"));
    QCOMPARE(m_pm->viewState(), QStringLiteral("editExpense"));
    settle();
    QCOMPARE(openAlert()->msg(), QStringLiteral("\"7.25.50\" is not a valid amount."));
    openAlert()->doOK();
    // Refused: the form open on its fields, as typed.
    QCOMPARE(m_pm->viewState(), QStringLiteral("editExpense"));
    QCOMPARE(form->formState(), QStringLiteral("default"));
    QCOMPARE(form->description(), QStringLiteral("Taxi"));
    QCOMPARE(form->amount(), QStringLiteral("7"));
    QCOMPARE(form->decimalAmount(), QStringLiteral("25"));
    // The attachments now open at once (their uploads wait for the save); Back returns to the fields.
    form->doAttachmentClick();
    // After the refusal the question is not asked again. A dismissed alert may still be listed for
    // a moment, so either no alert or a closed one will do.
    QVERIFY(!openAlert() || !openAlert()->isOpen());
    QCOMPARE(m_pm->viewState(), QStringLiteral("uploadPhoto"));
    m_pm->doBack();
    QCOMPARE(m_pm->viewState(), QStringLiteral("editExpense"));
    QCOMPARE(form->description(), QStringLiteral("Taxi"));
    // Without its entry the save script gives the plain okay answer again, so the same form now
    // saves. With no other expense on the timesheet it is block 0.
    m_replies.remove(QStringLiteral("updateExpenses.php"));
    m_replies[QStringLiteral("timesheetData.php")] = TestReply::xml(timesheet(expense(9, QStringLiteral("Taxi"), QStringLiteral("7.25")), {}));
    m_pm->doSave();
    settle();
    const auto saves = m_server.requestsFor(QStringLiteral("updateExpenses.php"));
    QCOMPARE(saves.size(), 2);
    QCOMPARE(saves.last().fields.value(QStringLiteral("block[0][expenseTitle]")), QStringLiteral("Taxi"));
    // Saved: back to the list, as after Done.
    QCOMPARE(m_pm->viewState(), QStringLiteral("showExpense"));
}

void EmployeeExpensePMTest::dotGoesToTheFraction_data()
{
    QTest::addColumn<bool>("miles");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<bool>("moves");
    // The fraction holds 34 beforehand. A bare dot moves the focus and leaves it alone, while
    // pasted digits after the dot replace it: "12.50" gives 12 and 50. A comma is no dot, so
    // "1,250" stays whole and the focus does not move.
    QTest::newRow("amount, a dot typed") << false << "12." << "12" << "34" << true;
    QTest::newRow("amount, pasted") << false << "12.50" << "12" << "50" << true;
    QTest::newRow("amount, no dot") << false << "1,250" << "1,250" << "34" << false;
    QTest::newRow("miles, a dot typed") << true << "10." << "10" << "34" << true;
    QTest::newRow("miles, pasted") << true << "10.5" << "10" << "5" << true;
}

void EmployeeExpensePMTest::dotGoesToTheFraction()
{
    QFETCH(bool, miles);
    QFETCH(QString, typed);
    QFETCH(QString, whole);
    QFETCH(QString, fraction);
    QFETCH(bool, moves);
    open({}, {}, 0.5, true);
    ExpenseForm* form = m_pm->form();
    m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), miles, QString(), QString() });
    // Watching starts before the typing, so a request made from inside the setter is caught.
    QSignalSpy focus(form, &ExpenseForm::fractionFocusRequested);
    if (miles) {
        // The fraction is set first. Set after the whole part, it would overwrite the digits that
        // the paste brings.
        form->setDecimalMileage(QStringLiteral("34"));
        form->setMileage(typed);
        QCOMPARE(form->mileage(), whole);
        QCOMPARE(form->decimalMileage(), fraction);
    } else {
        form->setDecimalAmount(QStringLiteral("34"));
        form->setAmount(typed);
        QCOMPARE(form->amount(), whole);
        QCOMPARE(form->decimalAmount(), fraction);
    }
    QCOMPARE(focus.size(), moves ? 1 : 0);
    // The signal names the field pair, so that the view can focus the fraction of the miles or of
    // the amount.
    if (moves)
        QCOMPARE(focus.first().first().toString(), miles ? QStringLiteral("mileage") : QStringLiteral("amount"));
}

// Supplies main() with an application object and runs the slots above. The class uses Q_OBJECT
// inside a source file, so the moc output has to be included after it for the build to link.
QTEST_MAIN(EmployeeExpensePMTest)
#include "tst_employeeexpensepm.moc"
