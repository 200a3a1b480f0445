/*
 * Drives the employee's expense screen through its presenters against the demo server, and checks
 * both what the screen holds afterwards and which picture files the server still has on disk.
 * init() starts a new session before each test and each data row, and signInAndOpenExpenses() then
 * fills m_home and m_pm for the tests that need the screen. The tests send the presenter the
 * events that its list and form would send, then read the list again by title. Saves and deletions
 * go through the server, so settle() has to stand between such an action and the checks on its
 * result. The tests count on start() bringing the seeded expenses back: addEditDeleteRoad()
 * deletes the lunch that attachmentDeletionRemovesTheFile() opens later.
 */
#include "DemoSession.h"
#include "DemoServer.h"
#include "TestHttpServer.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "expenses/AttachmentPicture.h"
#include "expenses/EmployeeExpensePM.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "net/RequestClient.h"
#include "periods/Clock.h"
#include "startup/ViewRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Expenses against the demo server: saving the period's list, refusals, attachments and pictures.
class ExpensesEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addEditDeleteRoad();
    void refusedSavesChangeNothing_data();
    void refusedSavesChangeNothing();
    void attachmentDeletionRemovesTheFile();
    void pictureFetch_data();
    void pictureFetch();

private:
    void signInAndOpenExpenses();
    void settle() { m_demo.settle(); }
    // Searches the list as it stands at the moment of the call and returns the first expense with
    // this title, or a null record when there is none. Look the expense up again after a save
    // instead of keeping an earlier record.
    [[nodiscard]] XmlRecord row(const QString& title) const
    {
        for (const XmlRecord& r : m_pm->expenseBlocksData())
            if (r.childText(QStringLiteral("title")) == title)
                return r;
        return {};
    }
    // The last of the open alerts. It is null when no alert is open, and also when the last one is
    // not a Mobile_LoggingAlert.
    [[nodiscard]] Mobile_LoggingAlert* openAlert() const
    {
        return m_demo.app()->openAlerts().isEmpty() ? nullptr : qobject_cast<Mobile_LoggingAlert*>(m_demo.app()->openAlerts().constLast());
    }
    // Counts the files in the server's own attachments folder, so a deletion is proved on disk and
    // not only in the list the app shows.
    [[nodiscard]] int storedPictures() const { return QDir(m_demo.dir()->filePath(QStringLiteral("server/attachments"))).entryList(QDir::Files).size(); }

    DemoSession m_demo;
    // Neither presenter is owned here: both are set by signInAndOpenExpenses() and are good only
    // while the session runs.
    MainEmployeePM* m_home = nullptr;
    EmployeeExpensePM* m_pm = nullptr;
};

void ExpensesEndToEndTest::initTestCase()
{
    // Points the standard locations at Qt's test directories, so a run leaves the user's own files
    // there alone.
    QStandardPaths::setTestModeEnabled(true);
    // A fixed Thursday, so that the current period, and with it the list of expenses, does not
    // move with the real date.
    Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 8), QTime(10, 0)));
}

void ExpensesEndToEndTest::init()
{
    m_demo.start();
}

void ExpensesEndToEndTest::cleanup()
{
    // Cleared before stop(), which ends the app that these presenters belong to.
    m_pm = nullptr;
    m_home = nullptr;
    m_demo.stop();
}

void ExpensesEndToEndTest::signInAndOpenExpenses()
{
    m_home = m_demo.signInAsEmployee(QStringLiteral("jordan"), 0);
    QVERIFY(m_home);
    settle();
    m_home->showExpense();
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("EmployeeExpenseView"));
    // Jordan has several assignments, so the stack holds the login, the assignment choice, the
    // home and then the expenses at position 3. For a user with a single assignment there is no
    // choice view and the position would be 2.
    m_pm = m_demo.app()->viewStack()->presenterOf<EmployeeExpensePM>(3);
    QVERIFY(m_pm);
    QVERIFY(m_pm->canEdit());
    QCOMPARE(m_pm->mileageService(), QStringLiteral("Mileage"));
}

void ExpensesEndToEndTest::addEditDeleteRoad()
{
    signInAndOpenExpenses();
    const QString totalBefore = m_home->totalExpenses();
    const int before = m_pm->expenseBlocksData().size();
    QCOMPARE(row(QStringLiteral("Hotel, client visit")).childText(QStringLiteral("amount")), QStringLiteral("1,234.50"));
    const int picturesBefore = storedPictures();

    // A new expense.
    m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), false, m_pm->billableOptions(), m_pm->reimbursableOptions() });
    // One form serves the whole road: this pointer is used again for the mileage entry and for the
    // edit below.
    ExpenseForm* form = m_pm->form();
    form->openDate();
    // The first entry of the opened list becomes the category, which the check on serviceName
    // below expects to be Meals.
    form->openList(true);
    form->choose(0);
    form->setDescription(QStringLiteral("Client dinner"));
    // The whole part and the decimals are separate fields. "1,100" and "25" are joined into the
    // stored "1,100.25", and the comma is accepted as typed.
    form->setAmount(QStringLiteral("1,100"));
    form->setDecimalAmount(QStringLiteral("25"));
    m_pm->doSave();
    settle();
    QCOMPARE(m_pm->viewState(), QStringLiteral("showExpense"));
    QCOMPARE(row(QStringLiteral("Client dinner")).childText(QStringLiteral("amount")), QStringLiteral("1,100.25"));
    QCOMPARE(row(QStringLiteral("Client dinner")).childText(QStringLiteral("serviceName")), QStringLiteral("Meals"));

    // A mileage entry: its category is the assignment's mileage service.
    m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), true, m_pm->billableOptions(), m_pm->reimbursableOptions() });
    form->openDate();
    // No description is set for mileage: the title is made from the distance, so "12" and "5" give
    // "Miles: 12.5", while the stored mileage has two decimals, "12.50".
    form->setMileage(QStringLiteral("12"));
    form->setDecimalMileage(QStringLiteral("5"));
    m_pm->doSave();
    settle();
    const XmlRecord miles = row(QStringLiteral("Miles: 12.5"));
    QVERIFY(!miles.isNull());
    QCOMPARE(miles.childText(QStringLiteral("serviceName")), QStringLiteral("Mileage"));
    QCOMPARE(miles.childText(QStringLiteral("mileage")), QStringLiteral("12.50"));
    QCOMPARE(miles.childText(QStringLiteral("amount")), QStringLiteral("7.25")); // 12.5 x 0.58
    QCOMPARE(m_pm->expenseBlocksData().size(), before + 2);

    // Editing the seeded hotel, whose amount the server writes with a comma.
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Hotel, client visit"))),
        m_pm->billableOptions(), m_pm->reimbursableOptions() });
    // "1,234.50" is split at the point and the whole part keeps its comma. The save below leaves
    // the amount untouched, so getting "1,234.50" back shows that the comma survives the way to
    // the form and back.
    QCOMPARE(form->amount(), QStringLiteral("1,234"));
    form->setDescription(QStringLiteral("Hotel, two nights"));
    form->setIsReimbursable(true);
    m_pm->doSave();
    settle();
    QCOMPARE(row(QStringLiteral("Hotel, two nights")).childText(QStringLiteral("amount")), QStringLiteral("1,234.50"));
    QCOMPARE(row(QStringLiteral("Hotel, two nights")).childText(QStringLiteral("isReimbursable")), QStringLiteral("yes"));

    // Deleting the lunch, which has two pictures: they go with it.
    m_pm->onListEvent(QStringLiteral("deleteExpense"), QVariant::fromValue(row(QStringLiteral("Team lunch"))));
    settle();
    QVERIFY(row(QStringLiteral("Team lunch")).isNull());
    // Two expenses were added and one deleted, hence one more than at the start.
    QCOMPARE(m_pm->expenseBlocksData().size(), before + 1);
    QCOMPARE(storedPictures(), picturesBefore - 2);
    QCOMPARE(m_pm->viewState(), QStringLiteral("showExpense"));
    QCOMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("EmployeeExpenseView"));

    // Leaving the screen: the home reloads and shows the new total.
    m_demo.app()->viewStack()->back();
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    QVERIFY(m_home->totalExpenses() != totalBefore);
    QVERIFY(!openAlert());
}

void ExpensesEndToEndTest::refusedSavesChangeNothing_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("message");
    const QString renamed = QStringLiteral("Parking, renamed");
    // The form's two parts are joined with a point before they are judged: "12" and "345" are
    // reported as "12.345".
    QTest::newRow("three decimals") << renamed << "12" << "345" << "\"12.345\" is not a valid amount: use digits with at most two decimals.";
    QTest::newRow("negative") << renamed << "-5" << "00" << "The amount of an expense cannot be negative.";
    QTest::newRow("letters") << renamed << "ten" << "00" << "\"ten.00\" is not a valid amount: use digits with at most two decimals.";
    // With both parts empty the message asks for an amount, instead of calling a lone point
    // invalid.
    QTest::newRow("empty") << renamed << "" << "" << "Please enter the amount of every expense.";
    // Longer than the server keeps: refused with the limit, never cut and stored.
    QTest::newRow("title of 501 characters") << QString(501, QLatin1Char('t')) << "12" << "50" << "The title of an expense is too long (at most 500 characters).";
    // The "note:" prefix is a mark for the test body, which puts the rest into the expense's note
    // and not into its title. The 2,001 characters are one more than the limit.
    QTest::newRow("note of 2,001 characters") << "note:" + QString(2001, QLatin1Char('n')) << "12" << "50" << "The note of an expense is too long (at most 2000 characters).";
}

void ExpensesEndToEndTest::refusedSavesChangeNothing()
{
    QFETCH(QString, title);
    QFETCH(QString, whole);
    QFETCH(QString, fraction);
    QFETCH(QString, message);
    signInAndOpenExpenses();
    const int before = m_pm->expenseBlocksData().size();
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Parking downtown"))),
        m_pm->billableOptions(), m_pm->reimbursableOptions() });
    if (title.startsWith(QLatin1String("note:"))) {
        // The form has no note field; the record's note travels with it as it came.
        XmlRecord edited = m_pm->form()->selectedExpense();
        // mid(5) drops the "note:" mark. Nothing hands the edited record back to the form, so this
        // row relies on the copy sharing its content with the form's record.
        edited.setChildText(QStringLiteral("note"), title.mid(5));
        // A valid title takes the place of the marked text, which leaves the note as the only
        // thing to refuse and lets the later check on the description hold.
        title = QStringLiteral("Parking, renamed");
    }
    m_pm->form()->setDescription(title);
    m_pm->form()->setAmount(whole);
    m_pm->form()->setDecimalAmount(fraction);
    m_pm->doSave();
    settle();
    QVERIFY(openAlert());
    QCOMPARE(openAlert()->msgTitle(), QStringLiteral("Error!"));
    QCOMPARE(openAlert()->msg(), message);
    // A refusal keeps the form open with what was typed, so the user can correct it and save
    // again.
    QCOMPARE(m_pm->viewState(), QStringLiteral("editExpense"));
    QCOMPARE(m_pm->form()->description(), title);
    QCOMPARE(m_pm->form()->amount(), whole);
    openAlert()->doOK();
    // Back re-reads: the server kept every expense as it was.
    m_pm->doBack();
    settle();
    QCOMPARE(m_pm->viewState(), QStringLiteral("showExpense"));
    QCOMPARE(m_pm->expenseBlocksData().size(), before);
    QCOMPARE(row(QStringLiteral("Parking downtown")).childText(QStringLiteral("amount")), QStringLiteral("12.50"));
}

void ExpensesEndToEndTest::attachmentDeletionRemovesTheFile()
{
    signInAndOpenExpenses();
    const int picturesBefore = storedPictures();
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Team lunch"))),
        m_pm->billableOptions(), m_pm->reimbursableOptions() });
    m_pm->form()->doAttachmentClick();
    QCOMPARE(m_pm->attachmentList().size(), 2);
    // Kept for the second deletion below, when this attachment is no longer in the list.
    const XmlRecord first = m_pm->attachmentList().first();
    m_pm->onFormEvent(QStringLiteral("deleteAttachment"), QVariant::fromValue(first));
    settle();
    QVERIFY(!openAlert());
    QCOMPARE(m_pm->attachmentList().size(), 1);
    QCOMPARE(m_pm->viewState(), QStringLiteral("uploadPhoto"));
    QCOMPARE(storedPictures(), picturesBefore - 1);
    // One of the two pictures is left, so the expense still counts as having attachments.
    QCOMPARE(row(QStringLiteral("Team lunch")).childText(QStringLiteral("hasAttachments")), QStringLiteral("yes"));

    // The same attachment again: refused, and the list is rebuilt from the server's lists.
    m_pm->onFormEvent(QStringLiteral("deleteAttachment"), QVariant::fromValue(first));
    settle();
    QVERIFY(openAlert());
    QCOMPARE(openAlert()->msg(), QStringLiteral("This attachment no longer exists."));
    QCOMPARE(m_pm->attachmentList().size(), 1);
}

void ExpensesEndToEndTest::pictureFetch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loaded");
    // The second column is what finished() must report. Only the seeded picture loads; every other
    // row has to end in the same error state, whatever the cause.
    QTest::newRow("seeded picture") << "seeded" << true;
    QTest::newRow("unknown picture") << "unknown" << false;
    QTest::newRow("redirect") << "redirect" << false;
    QTest::newRow("not a picture") << "garbage" << false;
    QTest::newRow("over the size cap") << "huge" << false;
    QTest::newRow("no answer before the deadline") << "silent" << false;
    QTest::newRow("empty link") << "empty" << false;
}

void ExpensesEndToEndTest::pictureFetch()
{
    QFETCH(QString, kind);
    QFETCH(bool, loaded);
    AttachmentPicture picture;
    // Connected before any branch calls setUrl(), so that a finish that comes at once is counted
    // too.
    QSignalSpy finished(&picture, &AttachmentPicture::finished);
    // Listens only in the last branch. In the others it records no request, and the checks on the
    // request at the end are skipped.
    TestHttpServer scripted;
    if (kind == QLatin1String("empty")) {
        // The test opens the busy cursor itself and the picture has to close it. Without this call
        // the isBusy() check at the end would prove nothing.
        m_demo.app()->showBusyCursor();
        picture.setUrl(QString());
    } else if (kind == QLatin1String("seeded") || kind == QLatin1String("unknown")) {
        signInAndOpenExpenses();
        m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(row(QStringLiteral("Parking downtown"))), QString(), QString() });
        m_pm->form()->doAttachmentClick();
        const XmlRecord a = m_pm->attachmentList().first();
        // The unknown link has the form of a picture's name, but the server is expected to have no
        // such file.
        const QString link = kind == QLatin1String("seeded") ? a.childText(QStringLiteral("link")) : QStringLiteral("attachments/0123456789abcdef0123456789abcdef.jpg");
        m_demo.app()->showBusyCursor();
        picture.setUrl(m_pm->pathForImg() + QLatin1Char('/') + link);
    } else {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // A real picture, so the redirect and the size cap rows cannot fail merely because the
        // body does not decode.
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, "JPEG");
        // The handler runs later, while the test waits for finished(), when this block's jpeg is
        // already gone. It therefore has to capture its values by copy.
        scripted.setHandler([kind, jpeg](const RecordedRequest&) {
            if (kind == QLatin1String("redirect"))
                return TestReply { .status = 302, .body = jpeg, .extraHeaders = { { "Location", "/elsewhere.jpg" } } };
            // The content type claims a JPEG, so this row shows that the body itself must decode.
            if (kind == QLatin1String("garbage"))
                return TestReply { .contentType = "image/jpeg", .body = "not a picture" };
            if (kind == QLatin1String("silent"))
                return TestReply::fault(TestReply::Mode::NoResponse);
            return TestReply { .contentType = "image/jpeg", .body = jpeg };
        });
        QVERIFY(scripted.listen());
        // Both limits are set before setUrl() sends the request. The "huge" row gets the valid
        // picture under a cap of 16 bytes, less than any JPEG of this size needs.
        m_demo.app()->requests()->setMaxAnswerBytes(kind == QLatin1String("huge") ? 16 : RequestClient::DefaultMaxAnswerBytes);
        // One second for the silent server lets the deadline pass well inside the ten seconds that
        // the test waits below.
        m_demo.app()->requests()->setTimeoutSeconds(kind == QLatin1String("silent") ? 1 : 60);
        m_demo.app()->showBusyCursor();
        picture.setUrl(scripted.url(QStringLiteral("attachments/x.jpg")).toString());
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(finished.first().first().toBool(), loaded);
    QCOMPARE(picture.status(), loaded ? AttachmentPicture::Ready : AttachmentPicture::Error);
    QCOMPARE(picture.image().isNull(), !loaded);
    QVERIFY(!m_demo.app()->isBusy()); // closed on every outcome
    // A picture that cannot be loaded says so in its area, and nothing more.
    QVERIFY(!openAlert());
    QCOMPARE(picture.message(), loaded ? QString() : QStringLiteral("The picture could not be loaded."));
    if (!scripted.requests().isEmpty()) {
        const RecordedRequest r = scripted.requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(r.fields.value(QStringLiteral("isMobileApp")), QStringLiteral("yes"));
        QCOMPARE(scripted.requests().size(), 1); // no redirect followed
    }
}

QTEST_MAIN(ExpensesEndToEndTest)
#include "tst_expenses_e2e.moc"
