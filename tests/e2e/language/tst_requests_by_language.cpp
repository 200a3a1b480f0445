/*
 * Checks that the requests the app sends do not depend on the language of its interface.
 * sameRequests() runs one road twice, in English and then in Spanish, each time on a newly started
 * session with a RecordingNetwork under it, and compares the two recordings entry by entry.
 * requestsOf() keeps the order of each run: language, network, start, road, stop. A failed check
 * inside a road returns only from that road, so the callers ask QTest::currentTestFailed() before
 * they go on. The language outlives a run, which is why it is set back to English at the end.
 */
#include "DemoSession.h"
#include "core/AppConstants.h"
#include "core/Mobile_LoggingAlert.h"
#include "expenses/EmployeeExpensePM.h"
#include "expenses/ExpenseForm.h"
#include "language/UiLanguage.h"
#include "manager/MainManagerApplication.h"
#include "notifications/AlertNotificationPM.h"
#include "periods/Clock.h"
#include "timesheet/TimesheetDayDetailPM.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QUrlQuery>

namespace {
// The app's network, keeping every request it sends as "script?field=value&..." with the session
// key, which the server makes anew each time, replaced by a mark.
class RecordingNetwork : public QNetworkAccessManager {
public:
    // In the order of sending, which is part of the comparison: the same requests in another order
    // count as a difference.
    QStringList sent;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* body) override
    {
        // A request without a body has no form fields to compare; it passes through and is not
        // recorded.
        if (!body)
            return QNetworkAccessManager::createRequest(op, request, body);
        // Reading the body uses it up, so the request is sent with a copy of the same bytes.
        auto* copy = new QBuffer;
        copy->setData(body->readAll());
        copy->open(QIODevice::ReadOnly);
        // A form body writes a space as "+", and a "+" as "%2B".
        QUrlQuery fields(QString::fromUtf8(copy->data()).replace(QLatin1Char('+'), QLatin1String("%20")));
        // With the pluses already replaced, full decoding gives the text as it was typed:
        // "a+b%2Bc" became "a%20b%2Bc" and reads "a b+c".
        QList<QPair<QString, QString>> items = fields.queryItems(QUrl::FullyDecoded);
        for (auto& [name, value] : items) {
            if (name == QLatin1String("authenticationKey"))
                value = QStringLiteral("[key]");
        }
        // The mark goes only into the recorded text. The copy that is sent still holds the real
        // key.
        fields.setQueryItems(items);
        // Only the script's name is taken from the URL, so host, port and folder play no part in
        // the comparison.
        sent.append(request.url().fileName() + QLatin1Char('?') + fields.toString(QUrl::FullyDecoded));
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, copy);
        // The buffer has to live as long as the upload reads from it, so the reply owns it and
        // deletes it with itself.
        copy->setParent(reply);
        return reply;
    }
};
}

// The roads send the same fields and values whatever language the user reads.
class RequestsByLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameRequests_data();
    void sameRequests();

private:
    using Road = void (RequestsByLanguageTest::*)();
    QStringList requestsOf(Road road, const QString& language);
    void settle() { m_demo.settle(); }
    void answerTop(const QString& answer);

    void periodsAndCreation();
    void expenseSaves();
    void daySave();
    void managerStatusUpdates();

    DemoSession m_demo;
};

void RequestsByLanguageTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Dates travel in the requests, so both runs have to see the same day.
    Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 10), QTime(10, 0)));
}

// Also covers a Spanish run that failed, where sameRequests() returns before it sets English
// again.
void RequestsByLanguageTest::cleanupTestCase() { QVERIFY(UiLanguage::apply(UiLanguage::English)); }

void RequestsByLanguageTest::answerTop(const QString& answer)
{
    // Waits for the confirmation to be on top, since popping earlier would take away the screen
    // that asked.
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("AlertNotificationView"));
    m_demo.app()->viewStack()->pop(answer);
    settle();
}

// Sign-in, a period back and forth (periodEndDate), unsubmit, delete and a blank timesheet's creation.
void RequestsByLanguageTest::periodsAndCreation()
{
    MainEmployeePM* home = m_demo.signInAsEmployee(QStringLiteral("jordan"), 0);
    QVERIFY(home);
    settle();
    // The fixed Saturday ends the week of 4 to 10 January, so one period back ends on 3 January
    // and is sent as "Sat Jan 3 2015".
    home->changePeriod(-1);
    settle();
    home->changePeriod(1);
    settle();
    home->unsubmitTimesheetConfirm();
    answerTop(AppConstants::ANSWER_ACCEPT);
    home->deleteTimesheetConfirm();
    answerTop(AppConstants::ANSWER_ACCEPT);
    home->doCreateNewTimesheet();
    home->doCreateTimesheet(QStringLiteral("Blank"));
    settle();
    QCOMPARE(home->tsStatus(), QStringLiteral("in progress"));
}

// An expense and a mileage expense, whose stored title is found again after the save.
void RequestsByLanguageTest::expenseSaves()
{
    MainEmployeePM* home = m_demo.signInAsEmployee(QStringLiteral("jordan"), 0);
    QVERIFY(home);
    settle();
    home->showExpense();
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("EmployeeExpenseView"));
    auto* pm = m_demo.app()->viewStack()->presenterOf<EmployeeExpensePM>(3);
    QVERIFY(pm);
    pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), false, pm->billableOptions(), pm->reimbursableOptions() });
    ExpenseForm* form = pm->form();
    form->openDate();
    form->openList(true);
    form->choose(0);
    form->setDescription(QStringLiteral("Client dinner"));
    form->setAmount(QStringLiteral("1,100"));
    form->setDecimalAmount(QStringLiteral("25"));
    pm->doSave();
    settle();
    pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), true, pm->billableOptions(), pm->reimbursableOptions() });
    form->openDate();
    // No title is typed here. The one made from the distance, "Miles: 12.5", is stored on the
    // server and so must read the same in the Spanish run.
    form->setMileage(QStringLiteral("12"));
    form->setDecimalMileage(QStringLiteral("5"));
    pm->doSave();
    settle();
    // A refused save would have left the form open, so this state shows that the saves went
    // through.
    QCOMPARE(pm->viewState(), QStringLiteral("showExpense"));
}

// A typed In/Out day: the first block's time out moves to 11:45am.
void RequestsByLanguageTest::daySave()
{
    MainEmployeePM* home = m_demo.signInAsEmployee(QStringLiteral("taylor"), 0);
    QVERIFY(home);
    settle();
    // Opens the Monday: Qt numbers the days from 1 for Monday to 7 for Sunday, and the ISO date
    // reads the same in each language. If the week held no Monday, the wait below would run out.
    for (const XmlRecord& d : home->timesheetDetail()) {
        if (QDate::fromString(d.childText(QStringLiteral("timesheetdetailDate")), Qt::ISODate).dayOfWeek() == 1)
            home->getTimesheetDate(d.childText(QStringLiteral("timesheetdetailId")));
    }
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("TimesheetDayDetail"));
    auto* day = m_demo.app()->viewStack()->presenterOf<TimesheetDayDetailPM>(3);
    QVERIFY(day);
    settle();
    day->doEditRow(0);
    // timeChanged() names no field, so the field it applies to has to be touched first.
    day->touchField(QStringLiteral("editTimeOut"));
    day->timeChanged(11, 45, QStringLiteral("am"));
    day->doOk();
    settle();
    QCOMPARE(day->currentState(), QStringLiteral("detail"));
}

// Approval after the notifications check, and a rejection with its reason.
void RequestsByLanguageTest::managerStatusUpdates()
{
    m_demo.typeLogin(QStringLiteral("morgan"));
    QTRY_VERIFY_WITH_TIMEOUT(m_demo.app()->viewStack()->depth() > 1, 15000);
    settle();
    ViewStack* stack = m_demo.app()->viewStack();
    auto* list = stack->presenterOf<MainManagerApplication>(1);
    QVERIFY(list);
    list->processTimesheetCheck(list->timesheetList().value(0), true);
    list->getNotifications();
    settle();
    // Accepts page after page, however many the server's notices fill, until the list is on top
    // again.
    while (stack->currentView() == QLatin1String("AlertNotificationView")) {
        stack->presenterOf<AlertNotificationPM>(2)->doAccept();
        settle();
    }
    QCOMPARE(stack->currentView(), QStringLiteral("MainManagerApplication"));
    // The approved timesheet has left the list by now, so the first row is another one.
    list->processTimesheetCheck(list->timesheetList().value(0), true);
    list->rejectSelectedTimesheets(QStringLiteral("Please add Wednesday's shift."));
    settle();
}

QStringList RequestsByLanguageTest::requestsOf(Road road, const QString& language)
{
    if (!UiLanguage::apply(language))
        return {};
    // Outlives the app that sends through it: it is made before start() and taken out of the
    // session after stop(), before this function returns.
    RecordingNetwork network;
    m_demo.useNetwork(&network);
    m_demo.start();
    // The road is skipped when start() has already failed, but the session is still stopped and
    // the network taken out.
    if (!QTest::currentTestFailed())
        (this->*road)();
    m_demo.stop();
    m_demo.useNetwork(nullptr);
    return network.sent;
}

void RequestsByLanguageTest::sameRequests_data()
{
    // The roads by their number in roads(); a member pointer is no meta type.
    QTest::addColumn<int>("road");
    // What the road must have sent, so a road that stopped early cannot pass.
    QTest::addColumn<QStringList>("carried");
    QTest::newRow("sign-in, period change, creation")
        << 0 << QStringList { "login.php?", "timesheetData.php?", "periodEndDate=Sat Jan 3 2015", "createTimesheet.php?", "subaction=Blank" };
    QTest::newRow("expense and mileage saves") << 1 << QStringList { "updateExpenses.php?", "[expenseTitle]=Client dinner", "[expenseTitle]=Miles: 12.5" };
    QTest::newRow("day save") << 2 << QStringList { "updateTimesheetDetail.php?", "[employeecheckinOutDatetime]=11:45am" };
    QTest::newRow("manager status updates") << 3 << QStringList { "managerUpdateStatus.php?", "[status]=Approved", "[status]=Rejected" };
}

void RequestsByLanguageTest::sameRequests()
{
    QFETCH(int, road);
    QFETCH(QStringList, carried);
    // The order must match the numbers in sameRequests_data(): a new road needs both an entry here
    // and a row there.
    const Road roads[] = { &RequestsByLanguageTest::periodsAndCreation, &RequestsByLanguageTest::expenseSaves, &RequestsByLanguageTest::daySave,
        &RequestsByLanguageTest::managerStatusUpdates };
    const QStringList english = requestsOf(roads[road], UiLanguage::English);
    QVERIFY(!QTest::currentTestFailed());
    const QStringList spanish = requestsOf(roads[road], QStringLiteral("es"));
    QVERIFY(!QTest::currentTestFailed());
    // The Spanish run did read Spanish.
    QCOMPARE(QCoreApplication::translate("MainEmployeePM", "Clock In"), QStringLiteral("Marcar entrada"));
    // Comes after the check above, which needs Spanish still in place.
    QVERIFY(UiLanguage::apply(UiLanguage::English));
    // Looking through the English run is enough, because the comparison below makes the Spanish
    // one equal to it. The texts are parts of a request: "[expenseTitle]=Client dinner" matches
    // whatever stands before the bracket.
    for (const QString& text : carried)
        QVERIFY2(english.join(QLatin1Char('\n')).contains(text), qPrintable(text + QStringLiteral(" not in:\n") + english.join(QLatin1Char('\n'))));
    QCOMPARE(spanish, english);
}

QTEST_MAIN(RequestsByLanguageTest)
#include "tst_requests_by_language.moc"
