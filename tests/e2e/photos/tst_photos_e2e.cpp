// Receipt photos against the demo server: a picture attached to a saved expense, shown and
// deleted; the pending uploads of an expense that has no id yet, attached after its save or
// discarded by Back; and a connection dropped during the upload's body.
#include "Settle.h"
#include "AppTestSession.h"
#include "DemoServer.h"
#include "PhotoSamples.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "expenses/EmployeeExpensePM.h"
#include "expenses/ExpenseForm.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "net/RequestClient.h"
#include "periods/Clock.h"
#include "photos/PhotoRoad.h"
#include "photos/PhotoSource.h"
#include "photos/PhotoUpload.h"
#include "photos/TemporaryPhoto.h"
#include "startup/ViewRegistry.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Passes every connection through to the demo server, except that an upload is cut off halfway
// through its body: both sides are dropped.
class CuttingProxy : public QObject {
public:
    // No port is named when listening, so the system picks a free one and port() reports it. The
    // proxy must therefore exist before start() writes the app's configuration.
    explicit CuttingProxy(quint16 target)
        : m_target(target)
    {
        // Takes waiting sockets until the queue gives null, so connections that arrive together
        // each get their own pipe.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_server.nextPendingConnection())
                pipe(client);
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }
    // Uploads cut so far. The test expects exactly 1, so an upload silently sent again would show
    // here as 2.
    int cuts = 0;

private:
    // Joins one client to its own connection to the demo server. The upstream socket is a child of
    // the client, so deleting the client frees both.
    void pipe(QTcpSocket* client)
    {
        auto* upstream = new QTcpSocket(client);
        // The connection is made in the background. Bytes written before it stands are kept in the
        // socket's buffer, so the request need not wait for it.
        upstream->connectToHost(QHostAddress::LocalHost, m_target);
        // Holds what has been read but not yet passed on. It is shared because the handler runs
        // once for each arriving piece and an upload has to be gathered over several of them.
        auto pending = std::make_shared<QByteArray>();
        connect(client, &QTcpSocket::readyRead, upstream, [this, client, upstream, pending] {
            *pending += client->readAll();
            const qsizetype at = pending->indexOf("uploadExpenseAttachment.php");
            // Ordinary requests go on at once and leave the buffer empty, so only an upload is
            // ever held back.
            if (at < 0) {
                upstream->write(*pending);
                pending->clear();
                return;
            }
            // The blank line ends the request's head. With the head ending at offset 300, the
            // handler waits for 300 + 4 + 2000 = 2304 bytes and then passes on 1304: the whole
            // head and 1000 bytes of body. Returning early keeps the buffer for the next piece.
            const qsizetype headEnd = pending->indexOf("\r\n\r\n", at);
            if (headEnd < 0 || pending->size() < headEnd + 4 + 2000)
                return;
            upstream->write(pending->left(headEnd + 4 + 1000));
            // abort() throws away unsent bytes, so the half body is pushed out first; otherwise
            // the server might see no upload at all.
            upstream->flush();
            ++cuts;
            // Dropping the upstream socket runs the disconnect handler below at once. Both sockets
            // stay valid until the end of this handler, because deleteLater() waits for the event
            // loop.
            upstream->abort();
            client->abort();
        });
        connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        // When the server closes, the client side is closed gently: disconnectFromHost() first
        // sends what is still buffered, so an answer is not cut short.
        connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
    }
    QTcpServer m_server;
    quint16 m_target;
};
}

// Every test function, and every data row, runs between init() and cleanup(). init() makes the
// folder, the picture and the server; start() makes the app, separately because the port may be
// the proxy's; openExpenses() then fills m_pm and m_road, which the other helpers use.
class PhotosEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void attachToASavedExpenseShowAndDelete();
    void pendingUploadAttachedAfterTheSave_data();
    void pendingUploadAttachedAfterTheSave();
    void backDiscardsThreePendingUploads();
    void droppedDuringTheUploadBody();
    void answerWithoutANumericIdAttachesNothing();

private:
    void start(quint16 port);
    void openExpenses();
    void settle();
    void addPicture(bool turn);
    void newExpenseWithoutCategory(bool turnTheWheel = true);
    // Counts the files on disk rather than asking the app, so a picture left behind on the server
    // is noticed even when no list shows it. A folder that does not exist counts as 0.
    [[nodiscard]] int storedPictures() const
    {
        return int(QDir(m_dir->filePath(QStringLiteral("server/attachments"))).entryList(QDir::Files).size());
    }
    // Gives the first expense with this title, or a null record when there is none; callers test
    // it with isNull().
    [[nodiscard]] XmlRecord expense(const QString& title) const
    {
        for (const XmlRecord& r : m_pm->expenseBlocksData()) {
            if (r.childText(QStringLiteral("title")) == title)
                return r;
        }
        return {};
    }
    // Keeps the list's order, so comparing two results also notices records that changed places.
    [[nodiscard]] QStringList ids(const XmlRecordList& list) const
    {
        QStringList out;
        for (const XmlRecord& r : list)
            out << r.childText(QStringLiteral("expenseAttachmentId"));
        return out;
    }

    // Shared by the apps of all tests and declared before m_app, so it outlives them.
    QNetworkAccessManager m_network;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DemoServer> m_server;
    std::unique_ptr<VornixMobileApp> m_app;
    // Not owned: the presenter comes from the app's view stack and the road is its child.
    // cleanup() clears both before the app goes.
    EmployeeExpensePM* m_pm = nullptr;
    PhotoRoad* m_road = nullptr;
    FilePhotoSource* m_gallery = nullptr;
    // The path given to the gallery. A test can change the picked picture by writing another one
    // to the same path.
    QString m_photo;
};

void PhotosEndToEndTest::initTestCase()
{
    // Sends the standard paths to Qt's test directories, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    // The fixed day lies in the demo week that openExpenses() describes, and the names of uploaded
    // pictures are checked against it.
    Clock::instance().setFixedNow(QDateTime(QDate(2025, 3, 12), QTime(10, 0)));
}

void PhotosEndToEndTest::init()
{
    // Done here as well as in cleanup(), because a failed check there returns before its last
    // lines.
    LoginStorage::remove();
    m_dir = std::make_unique<QTemporaryDir>();
    // Temporary pictures go to a folder of their own, so cleanup() can check that none is left.
    QDir().mkpath(m_dir->filePath("tmp"));
    TemporaryPhoto::setBaseDirectory(m_dir->filePath("tmp"));
    m_photo = m_dir->filePath(QStringLiteral("receipt.jpg"));
    QFile f(m_photo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(PhotoSamples::jpeg(PhotoSamples::scene({ 1200, 1600 })));
    f.close();
    m_server = std::make_unique<DemoServer>();
    // No fixed port is asked for; the tests read the real one from port() afterwards.
    QVERIFY2(m_server->start(0, m_dir->filePath(QStringLiteral("server"))), qPrintable(m_server->errorString()));
}

void PhotosEndToEndTest::start(quint16 port)
{
    const QString config = AppTestSession::writeConfig(m_dir->path(), QStringLiteral("http://localhost:%1/php/").arg(port));
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    m_app->setConfigLocation(QUrl::fromLocalFile(config));
    // The views must be registered before the push below, which asks for one by its name.
    registerViews(*m_app);
    m_app->viewStack()->push(QStringLiteral("Mobile_LoginView"), {}, ViewStack::NoTransition);
    // The configuration is read in the background. Signing in before its address has arrived would
    // have no server to go to.
    QTRY_VERIFY(!m_app->phpPathWithoutCompany().isEmpty() && m_app->phpPathWithoutCompany() != QLatin1String("/php/"));
}

void PhotosEndToEndTest::cleanup()
{
    m_pm = nullptr;
    m_road = nullptr;
    // The app goes before the server it talks to, and the temporary folder is checked only after
    // that, so files released with the app count as removed. The test folder goes last because the
    // server keeps its data in it.
    m_app.reset();
    m_server.reset();
    QVERIFY(QDir(m_dir->filePath("tmp")).isEmpty());
    m_dir.reset();
    LoginStorage::remove();
}

// Waits for the app, then for the photo work, then for the app again, because the end of the photo
// work can start further requests such as attaching the upload or reading the lists.
void PhotosEndToEndTest::settle()
{
    QVERIFY(Settle::app(*m_app, 15000));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road->isWorking(), 15000);
    QVERIFY(Settle::app(*m_app, 15000));
}

// Jordan's Warehouse Operations week (Sun 9 to Sat 15 March 2025), with "Parking downtown".
void PhotosEndToEndTest::openExpenses()
{
    // The number given to presenterOf() is the view's place in the stack: 0 login, 1 assignments,
    // 2 home, 3 expenses.
    auto* login = m_app->viewStack()->presenterOf<LoginViewPM>(0);
    login->setCompanyText(QStringLiteral("demo"));
    login->setUsernameText(QStringLiteral("jordan"));
    login->setPasswordText(QStringLiteral("demo"));
    login->doLogin();
    QTRY_COMPARE_WITH_TIMEOUT(m_app->viewStack()->currentView(), QStringLiteral("SelectAssignmentView"), 15000);
    m_app->viewStack()->presenterOf<SelectAssignmentPM>(1)->selectAssignment(0);
    QTRY_COMPARE(m_app->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    auto* home = m_app->viewStack()->presenterOf<MainEmployeePM>(2);
    // The home is on screen before its data is. The expenses are opened only once the timesheet
    // status has been filled in.
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->isBusy() && !home->tsStatus().isEmpty(), 15000);
    home->showExpense();
    QTRY_COMPARE(m_app->viewStack()->currentView(), QStringLiteral("EmployeeExpenseView"));
    m_pm = m_app->viewStack()->presenterOf<EmployeeExpensePM>(3);
    QVERIFY(m_pm);
    m_road = m_pm->findChild<PhotoRoad*>();
    QVERIFY(m_road);
    QVERIFY(m_pm->canAddAttachment());
    // The gallery hands in a file; no camera.
    m_gallery = new FilePhotoSource(m_photo);
    m_road->setGallery(m_gallery);
    m_road->setCamera(new FilePhotoSource({}, false));
    // The screen size plays a part in the preview: with this one the 1200x1600 sample is expected
    // at 480x640.
    m_road->setScreenSize({ 360, 640 });
    m_road->prepareSources();
    QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateShowExpense);
}

// The add control, the preview, an optional turn and accept; returns once the upload has ended.
void PhotosEndToEndTest::addPicture(bool turn)
{
    m_pm->onFormEvent(QStringLiteral("addAttachment"), {});
    QTRY_COMPARE_WITH_TIMEOUT(m_pm->viewState(), EmployeeExpensePM::StateRotateImage, 10000);
    QVERIFY(!m_app->isBusy());
    // The sample scaled by 0.4 on both sides: 1200 becomes 480 and 1600 becomes 640.
    QCOMPARE(m_road->picture().size(), QSize(480, 640));
    if (turn) {
        m_road->rotate();
        // A quarter turn swaps the sides. It ends some time after rotate() returns, hence the
        // wait; accepting earlier could send the unturned picture.
        QTRY_COMPARE(m_road->picture().size(), QSize(640, 480));
    }
    m_road->accept();
    // accept() returns to the attachment page at once, while the upload still runs, so this is
    // checked before settling.
    QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateUploadPhoto);
    settle();
}

void PhotosEndToEndTest::attachToASavedExpenseShowAndDelete()
{
    start(m_server->port());
    openExpenses();
    const XmlRecord parking = expense(QStringLiteral("Parking downtown"));
    QVERIFY(!parking.isNull());
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(parking), m_pm->billableOptions(), m_pm->reimbursableOptions() });
    // This expense already has an id, so its attachment page opens directly, without the save that
    // a new expense needs.
    m_pm->form()->doAttachmentClick();
    QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateUploadPhoto);
    const QStringList before = ids(m_pm->attachmentList());
    QCOMPARE(before.size(), 1);
    // Later counts are compared with this one, so the test does not depend on how many pictures
    // the demo data starts with.
    const int files = storedPictures();

    addPicture(true);
    // Attached at once and shown in the refreshed list.
    QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateUploadPhoto);
    const XmlRecordList shown = m_pm->attachmentList();
    QCOMPARE(shown.size(), 2);
    const XmlRecord added = shown.last();
    QVERIFY(!before.contains(added.childText(QStringLiteral("expenseAttachmentId"))));
    // The name carries the fixed day without leading zeros: 2025, 3 and 12 give IMG_2025312.
    QVERIFY(added.childText(QStringLiteral("originalName")).startsWith(QLatin1String("IMG_2025312")));
    QVERIFY(m_pm->pendingUploads().isEmpty());
    QCOMPARE(storedPictures(), files + 1);
    QVERIFY(!m_app->alert()->isOpen());

    // The picture view fetches it by its link: the turned 640x480 picture.
    m_pm->onFormEvent(QStringLiteral("loadAttachment"), QVariant::fromValue(added));
    QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateShowAttachment);
    QByteArray fetched;
    FormFields f;
    f.addMobile();
    m_app->requests()->postForBytes(QUrl(m_pm->pathForImg() + QLatin1Char('/') + m_pm->viewedLink()), f, this,
        [&fetched](const QByteArray& bytes) { fetched = bytes; });
    QTRY_VERIFY(!fetched.isEmpty());
    // Decoding the served bytes shows that the turn went into the uploaded file and not just into
    // the preview.
    QCOMPARE(QImage::fromData(fetched).size(), QSize(640, 480));
    m_app->closeBusyCursor();

    // Deleted from the picture view: gone from the list and from the server.
    m_pm->deleteWhileViewing();
    // Deleting asks first; doOK() is the user's consent.
    QVERIFY(m_app->alert()->isOpen());
    m_app->alert()->doOK();
    settle();
    QCOMPARE(ids(m_pm->attachmentList()), before);
    QCOMPARE(storedPictures(), files);
}

// Leaves the attachment page open for an expense without an id, the one case in which uploads stay
// pending. It takes two clicks on the attachment row: the first tries to save and is refused, the
// second opens the page.
void PhotosEndToEndTest::newExpenseWithoutCategory(bool turnTheWheel)
{
    m_pm->onListEvent(QStringLiteral("addNewExpense"), QVariantList { QVariant(), false, m_pm->billableOptions(), m_pm->reimbursableOptions() });
    ExpenseForm* form = m_pm->form();
    // Opening the wheel gives today as MM/DD/YYYY; turning it gives YYYY-MM-DD.
    form->openDate();
    // 11 March is the day before the fixed today, so the two cases differ in the date itself as
    // well as in its spelling.
    if (turnTheWheel)
        form->setWheelDate(2025, 3, 11);
    form->setDescription(QStringLiteral("Taxi to the depot"));
    // Whole and decimal part are entered separately; together they make 18.40.
    form->setAmount(QStringLiteral("18"));
    form->setDecimalAmount(QStringLiteral("40"));
    // The attachment row of a new expense saves it first; without a category the server refuses,
    // so the form stays open and the expense has no id yet.
    form->doAttachmentClick();
    // This first alert is the question before the save. The one after settling is the server's
    // refusal.
    QVERIFY(m_app->alert()->isOpen());
    m_app->alert()->doOK();
    settle();
    QVERIFY(m_app->alert()->isOpen());
    QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Error!"));
    m_app->alert()->doOK();
    form->doAttachmentClick();
    QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateUploadPhoto);
    QVERIFY(m_pm->selectedExpense().childText(QStringLiteral("expenseId")).isEmpty());
}

void PhotosEndToEndTest::pendingUploadAttachedAfterTheSave_data()
{
    // Both spellings of the date have to get through the save and the search for the saved expense
    // that follows it.
    QTest::addColumn<bool>("turnTheWheel");
    QTest::newRow("date from the wheel") << true;
    QTest::newRow("today's date from opening the wheel") << false;
}

void PhotosEndToEndTest::pendingUploadAttachedAfterTheSave()
{
    QFETCH(bool, turnTheWheel);
    start(m_server->port());
    openExpenses();
    newExpenseWithoutCategory(turnTheWheel);
    addPicture(false);
    // Pending: shown in the list, not yet attached.
    QCOMPARE(m_pm->pendingUploads().size(), 1);
    QCOMPARE(m_pm->attachmentList().size(), 1);
    // Kept to show at the end that this very upload was linked, not a second one sent after the
    // save.
    const QString uploaded = m_pm->attachmentList().first().childText(QStringLiteral("expenseAttachmentId"));

    // Back to the form, a category, Done: saved, found again, the upload attached, back on the list.
    m_pm->doBack();
    QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateEditExpense);
    // No row is chosen afterwards: opening the list is enough for the save to be accepted.
    m_pm->form()->openList(true);
    m_pm->doSave();
    settle();
    QVERIFY2(!m_app->alert()->isOpen(), qPrintable(m_app->alert()->msg()));
    QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateShowExpense);
    QVERIFY(m_pm->pendingUploads().isEmpty());
    const XmlRecord taxi = expense(QStringLiteral("Taxi to the depot"));
    QVERIFY(!taxi.isNull());
    QCOMPARE(taxi.childText(QStringLiteral("hasAttachments")), QStringLiteral("yes"));
    QCOMPARE(taxi.pathText(QStringLiteral("attachments/expenseAttachmentId")), uploaded);
}

void PhotosEndToEndTest::backDiscardsThreePendingUploads()
{
    start(m_server->port());
    openExpenses();
    const int files = storedPictures();
    newExpenseWithoutCategory();
    for (int i = 0; i < 3; ++i) {
        // Only the middle picture is turned, so turned and unturned uploads are pending together.
        addPicture(i == 1);
        QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateUploadPhoto);
    }
    QCOMPARE(m_pm->pendingUploads().size(), 3);
    QCOMPARE(m_pm->attachmentList().size(), 3);
    // Pending pictures are already stored on the server, which is why leaving the form has to
    // delete them there.
    QCOMPARE(storedPictures(), files + 3);

    // Back from the list, then from the form: three deletions one after another, then the list.
    m_pm->doBack();
    m_pm->doBack();
    settle();
    QVERIFY2(!m_app->alert()->isOpen(), qPrintable(m_app->alert()->msg()));
    QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateShowExpense);
    QVERIFY(m_pm->pendingUploads().isEmpty());
    QCOMPARE(storedPictures(), files);
    QVERIFY(expense(QStringLiteral("Taxi to the depot")).isNull());
}

void PhotosEndToEndTest::droppedDuringTheUploadBody()
{
    // All of the app's traffic, the login included, runs through the proxy, but only the upload is
    // cut.
    CuttingProxy proxy(m_server->port());
    start(proxy.port());
    openExpenses();
    const XmlRecord parking = expense(QStringLiteral("Parking downtown"));
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(parking), m_pm->billableOptions(), m_pm->reimbursableOptions() });
    m_pm->form()->doAttachmentClick();
    const QStringList before = ids(m_pm->attachmentList());
    // The attachments of the whole period, next to those of this expense: a stray link could show
    // in either list.
    const QStringList periodBefore = ids(m_pm->expenseAttachments());
    const int files = storedPictures();
    // A bigger picture, so the body is still on its way when the proxy cuts it.
    QFile f(m_photo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(PhotoSamples::jpeg(PhotoSamples::scene({ 3000, 4000 })));
    f.close();
    m_road->setScreenSize({ 768, 1024 });

    m_pm->onFormEvent(QStringLiteral("addAttachment"), {});
    // These steps stand here instead of addPicture(), whose size check is made for the smaller
    // sample.
    QTRY_COMPARE_WITH_TIMEOUT(m_pm->viewState(), EmployeeExpensePM::StateRotateImage, 10000);
    m_road->accept();
    settle();
    QCOMPARE(proxy.cuts, 1);
    QVERIFY(m_app->alert()->isOpen());
    // A lost connection is titled "Error"; a refusal by the server, as in
    // newExpenseWithoutCategory(), is titled "Error!".
    QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Error"));
    QCOMPARE(m_app->alert()->msg(), PhotoUpload::uploadErrorMessage());
    // Copied before OK, because closing the alert starts the reading. The wait below ends when the
    // list no longer equals this copy.
    const XmlRecordList shownBefore = m_pm->expenseAttachments();
    m_app->alert()->doOK();
    // The expense's lists are read again in place: the same page, the server's records.
    QTRY_VERIFY(m_pm->expenseAttachments() != shownBefore);
    settle();
    QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateUploadPhoto);
    QCOMPARE(ids(m_pm->attachmentList()), before);
    QVERIFY(m_pm->pendingUploads().isEmpty());

    // Nothing stored or linked on the server.
    QCOMPARE(storedPictures(), files);
    // Reads the whole period again, so the comparison is with the server's records and not with
    // lists the app already held.
    m_pm->getTimesheet();
    settle();
    QCOMPARE(ids(m_pm->expenseAttachments()), periodBefore);
}

// Hands answers straight to the presenter without uploading anything. Each reports success but
// carries an unusable id; "12x" is there because a lenient reading would take it as 12.
void PhotosEndToEndTest::answerWithoutANumericIdAttachesNothing()
{
    start(m_server->port());
    openExpenses();
    const XmlRecord parking = expense(QStringLiteral("Parking downtown"));
    m_pm->onListEvent(QStringLiteral("editExpense"), QVariantList { QVariant::fromValue(parking), m_pm->billableOptions(), m_pm->reimbursableOptions() });
    m_pm->form()->doAttachmentClick();
    const QStringList before = ids(m_pm->attachmentList());
    for (const char* id : { "", "abc", "12x" }) {
        const auto answer = ServerAnswer::parse(
            QByteArray("<response><errorStatus>okay</errorStatus><expenseAttachmentId>") + id + "</expenseAttachmentId></response>", {});
        // The answer itself must be readable, so that what follows is due to the id and not to
        // broken XML.
        QVERIFY(answer);
        m_pm->onUploadComplete(*answer);
        // Checked without settling: the presenter has to be idle again as soon as the call
        // returns.
        QVERIFY(!m_app->isBusy());
        QVERIFY(m_pm->pendingUploads().isEmpty());
        QCOMPARE(m_pm->viewState(), EmployeeExpensePM::StateUploadPhoto);
        QCOMPARE(ids(m_pm->attachmentList()), before);
    }
}

// The class is declared in a .cpp file, so its generated moc code is included below. The proxy
// needs none, as it declares no signals or slots of its own.
QTEST_MAIN(PhotosEndToEndTest)
#include "tst_photos_e2e.moc"
