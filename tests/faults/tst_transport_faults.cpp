// Every way a request can fail below the envelope ends the same way: busy indicator closed,
// "Service is Currently Unavailable", one fault report, nothing else changed, and the
// server having seen the request at most once.
#include "Settle.h"
#include "TestHttpServer.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "net/RequestClient.h"
#include "core/ResponseEnvelope.h"
#include "core/ViewStack.h"
#include "manager/MainManagerApplication.h"
#include "manager/TimeSheetDetailView.h"
#include "startup/ViewRegistry.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QtTest>

namespace {
// Carries key-1 while init() sets key-0, so the application's key afterwards tells whether this
// answer was accepted.
const QByteArray GoodAnswer = "<response><errorStatus>okay</errorStatus><authenticationKey>key-1</authenticationKey></response>";

// Stands for any screen: it changes its state only when a success answer arrives.
class Screen : public QObject {
public:
    // Holds a reference to the application, so a Screen must not outlive it. The tests keep it as
    // a local, gone before cleanup() deletes the application.
    explicit Screen(VornixMobileApp& app)
        : m_app(app)
    {
    }
    // Follows the road of a real request: build the form, show the busy indicator, post, and let
    // ResponseEnvelope::accept decide in the callback whether the state may change. An empty
    // bigField leaves the attachment field out altogether.
    void load(const QUrl& url, const QByteArray& bigField = {})
    {
        FormFields fields;
        fields.add(QStringLiteral("assignmentId"), QStringLiteral("7")).addCommon(m_app);
        if (!bigField.isEmpty())
            fields.add(QStringLiteral("attachment"), QString::fromLatin1(bigField));
        fields.addMobile();
        // Comes before the post, so isBusy() is already true when load() returns.
        // faultEndsTheSameWay() checks that before it waits for the alert.
        m_app.showBusyCursor();
        m_app.requests()->post(url, fields, this, [this](const ServerAnswer& answer) {
            if (ResponseEnvelope::accept(m_app, answer))
                state = QStringLiteral("loaded");
        });
    }
    // Stays "before" unless accept() returns true, which makes it the witness that a fault left
    // the screen alone.
    QString state = QStringLiteral("before");

private:
    VornixMobileApp& m_app;
};

// Says how the server side of the connection behaves. The value travels through the data table as
// an int and is cast back in the switch that starts the server.
enum class Peer { Plain, Tls, TlsSelfSigned, TlsOtherHost, NotTls };
}

// The tests start their own server for the request under test and share one separate server for
// the fault reports. That keeps the count of reports apart from the count of requests.
class TransportFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void faultEndsTheSameWay_data();
    void faultEndsTheSameWay();
    void successControl_data();
    void successControl();
    void managerRoadsEndTheSameWay_data();
    void managerRoadsEndTheSameWay();
    void reportCarriesExactlyThreeFields();
    void reportDroppedWithoutConfiguration();
    void reportCarriesNoSecrets();

private:
    void waitForReports(int expected);
    // Counts requests to logError.php alone, so other traffic to the same server, such as the
    // later request used for settling, does not add to it.
    [[nodiscard]] int reports() const { return int(m_errorLog->requestsFor(QStringLiteral("logError.php")).size()); }

    QNetworkAccessManager* m_network = nullptr;
    VornixMobileApp* m_app = nullptr;
    TestHttpServer* m_errorLog = nullptr;
};

// Runs once, before init() creates a network manager. The test authority is added to the default
// certificates rather than replacing them, and requests that bring no configuration of their own
// take it from there.
void TransportFaults::initTestCase()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(QStringLiteral(DATA_DIR "/tls/ca.pem"));
    QSslConfiguration::setDefaultConfiguration(config);
}

// Qt Test calls this before each test and each data row, so the key, the open alerts and the
// report count start afresh for every row.
void TransportFaults::init()
{
    m_network = new QNetworkAccessManager;
    m_app = new VornixMobileApp(m_network);
    // One second lets the rows with a silent or slow server finish well inside the 10 second wait
    // for the alert.
    m_app->requests()->setTimeoutSeconds(1);
    // The cap is 1,048,576 bytes. The row that exceeds it must be changed along with this number.
    m_app->requests()->setMaxAnswerBytes(1024 * 1024);
    m_errorLog = new TestHttpServer;
    QVERIFY(m_errorLog->listen());
    // Reports go to the address set here, so the server has to be listening first: its port is
    // part of the URL.
    m_app->setErrorPHPPath(m_errorLog->url(QStringLiteral("php/logError.php")).toString());
    m_app->setAuthenticationKey(QStringLiteral("key-0"));
}

// The application was built on the network manager, so it goes first and the manager is still
// there while it is being destroyed.
void TransportFaults::cleanup()
{
    delete m_app;
    delete m_network;
    delete m_errorLog;
}

// Waits in two steps. The first compare returns as soon as the count is reached, which would miss
// a surplus report sent a moment later. So another request is then run through the same client,
// and the count has to be unchanged after it.
void TransportFaults::waitForReports(int expected)
{
    QTRY_COMPARE_WITH_TIMEOUT(reports(), expected, 5000);
    QVERIFY(Settle::laterRequest(*m_app->requests(), *m_errorLog));
    QCOMPARE(reports(), expected);
}

// The enum columns are plain ints here and are cast back in the test. The column names must match
// the QFETCH names there.
void TransportFaults::faultEndsTheSameWay_data()
{
    QTest::addColumn<int>("peer");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("framing");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<int>("dripIntervalMs");

    using M = TestReply::Mode;
    using F = TestReply::Framing;
    const int plain = int(Peer::Plain);
    const QByteArray xmlBody = GoodAnswer;
    // Streams the values in the order of the addColumn calls above, which Qt Test checks by type.
    // Most rows leave out the last two: no redirect target, and 100 ms between dripped pieces.
    auto row = [](const char* name, int peer, const QString& setup, M mode, F framing, int status, const QByteArray& body,
                   const QByteArray& location = {}, int dripIntervalMs = 100) {
        QTest::newRow(name) << peer << setup << int(mode) << int(framing) << status << body << location << dripIntervalMs;
    };
    // The two faults named in the setup column are switches on the server itself, so mode stays
    // Answer and the good body is there in case the request gets through after all.
    row("disconnect at start", plain, "closeAtStart", M::Answer, F::ContentLength, 200, xmlBody);
    row("disconnect after reading the request", plain, "", M::CloseAfterRequest, F::ContentLength, 200, xmlBody);
    row("half-close after the request", plain, "", M::HalfCloseAfterRequest, F::ContentLength, 200, xmlBody);
    row("disconnect during the request body", plain, "closeDuringRequestBody", M::Answer, F::ContentLength, 200, xmlBody);
    // The next three rows differ in how the client can notice the cut. A content length or a
    // missing last chunk shows that bytes are lacking. With a close-delimited body the closed
    // connection is also the normal end, so HTTP alone gives no sign.
    row("close during body, content-length", plain, "", M::CloseDuringBody, F::ContentLength, 200, xmlBody);
    row("close during body, chunked", plain, "", M::CloseDuringBody, F::Chunked, 200, xmlBody);
    row("close during body, close-delimited", plain, "", M::CloseDuringBody, F::CloseDelimited, 200, xmlBody);
    row("reset during body", plain, "", M::ResetDuringBody, F::ContentLength, 200, xmlBody);
    row("no response", plain, "", M::NoResponse, F::ContentLength, 200, xmlBody);
    row("stall before the headers", plain, "", M::StallBeforeHeaders, F::ContentLength, 200, xmlBody);
    row("body dripped slowly", plain, "", M::Drip, F::ContentLength, 200, xmlBody);
    // Bytes every 50 ms keep the transfer timeout (1 s) from ever firing: only the whole-request deadline ends it.
    row("body dripped after a prompt head", plain, "", M::DripBody, F::ContentLength, 200, xmlBody, {}, 50);
    row("never-ending body", plain, "", M::EndlessBody, F::CloseDelimited, 200, {});
    // 1100 * 1024 is 1,126,400 bytes of text, 1,126,407 with the tags, against a cap of 1,048,576.
    // The body is well-formed XML, but it has no errorStatus or key either.
    row("answer over the size cap", plain, "", M::Answer, F::ContentLength, 200, "<r>" + QByteArray(1100 * 1024, 'x') + "</r>");
    // This page would parse as XML, so the status is what marks it as a failure at once.
    row("HTTP 500 with an HTML page", plain, "", M::Answer, F::ContentLength, 500, "<html><body><h1>Internal error</h1></body></html>");
    // The unclosed br makes this page malformed as XML, unlike the page in the row "200 success
    // without a key".
    row("200 with an HTML page", plain, "", M::Answer, F::ContentLength, 200, "<!DOCTYPE html><html><body><p>Maintenance<br></p></body></html>");
    row("200 with JSON", plain, "", M::Answer, F::ContentLength, 200, "{\"errorStatus\":\"okay\"}");
    row("200 empty", plain, "", M::Answer, F::ContentLength, 200, "");
    row("200 with whitespace", plain, "", M::Answer, F::ContentLength, 200, "  \r\n\t ");
    // Entity b stands for five times a, which is ten letters, so an expanding parser would read a
    // key of 50 letters and a status of okay. The test demands that the key is still key-0.
    row("200 with a DTD", plain, "", M::Answer, F::ContentLength, 200,
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]><r><errorStatus>okay</errorStatus><authenticationKey>&b;</authenticationKey></r>");
    row("200 with two roots", plain, "", M::Answer, F::ContentLength, 200, "<a/><b/>");
    // Here and in the next row a complete good envelope is inside the answer. Cutting it out of
    // the surrounding text would wrongly turn the fault into a success.
    row("200 with text before the root", plain, "", M::Answer, F::ContentLength, 200, "Notice: cache warm\n" + xmlBody);
    row("200 with text after the root", plain, "", M::Answer, F::ContentLength, 200, xmlBody + "\nDebug: 3 queries");
    // Well-formed and sent with status 200, so neither HTTP nor the XML parser objects. It fails
    // because the envelope's own elements are absent.
    row("200 success without a key", plain, "", M::Answer, F::ContentLength, 200, "<html><body><h1>Service Unavailable</h1></body></html>");
    // The word "elsewhere" is a mere flag: any non-empty location makes the handler send the URL
    // of the second server.
    row("redirect 302 to another host", plain, "", M::Answer, F::ContentLength, 302, "", "elsewhere");
    // By the HTTP standard 307 and 308 repeat the method and the body, so following one would hand
    // the whole form, key included, to the other host.
    row("redirect 307 to another host", plain, "", M::Answer, F::ContentLength, 307, "", "elsewhere");
    row("redirect 308 to another host", plain, "", M::Answer, F::ContentLength, 308, "", "elsewhere");
    // The second server listens without TLS, so its URL is the plain http target this row needs.
    row("redirect from https to http", int(Peer::Tls), "", M::Answer, F::ContentLength, 302, "", "elsewhere");
    row("TLS handshake failure", int(Peer::NotTls), "", M::Answer, F::ContentLength, 200, xmlBody);
    row("self-signed certificate", int(Peer::TlsSelfSigned), "", M::Answer, F::ContentLength, 200, xmlBody);
    row("certificate for another host", int(Peer::TlsOtherHost), "", M::Answer, F::ContentLength, 200, xmlBody);
}

// Starts the server the row asks for, sends one request through a Screen, and then checks every
// outcome in turn: alert, report, key, screen state and the number of requests on both servers.
void TransportFaults::faultEndsTheSameWay()
{
    QFETCH(int, peer);
    QFETCH(QString, setup);
    QFETCH(int, mode);
    QFETCH(int, framing);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, location);
    QFETCH(int, dripIntervalMs);

    TestHttpServer server;
    TestHttpServer elsewhere;
    // Listens in every row, not just the redirect ones, so a client that followed a redirect would
    // find a live server and be counted.
    QVERIFY(elsewhere.listen());
    const QString tls = QStringLiteral(DATA_DIR "/tls/");
    switch (Peer(peer)) {
    case Peer::Plain:
        QVERIFY(server.listen());
        break;
    case Peer::Tls:
        QVERIFY(server.listenTls(tls + "localhost.pem", tls + "localhost.key"));
        break;
    case Peer::TlsSelfSigned:
        QVERIFY(server.listenTls(tls + "selfsigned.pem", tls + "selfsigned.key"));
        break;
    case Peer::TlsOtherHost:
        QVERIFY(server.listenTls(tls + "other.example.pem", tls + "other.example.key"));
        break;
    case Peer::NotTls:
        QVERIFY(server.listen());
        // Plain text arrives where the client expects the TLS handshake.
        server.setGreeting("HTTP/1.1 400 Bad Request\r\n\r\nnot tls");
        break;
    }
    server.setCloseAtStart(setup == "closeAtStart");
    server.setCloseDuringRequestBody(setup == "closeDuringRequestBody");
    const QUrl target = elsewhere.url(QStringLiteral("php/steal.php"));
    // Captures by value: the row's data and the target URL are copied into the handler, which runs
    // later from the event loop.
    server.setHandler([=](const RecordedRequest&) {
        TestReply reply;
        reply.mode = TestReply::Mode(mode);
        reply.framing = TestReply::Framing(framing);
        reply.status = status;
        reply.body = body;
        reply.dripIntervalMs = dripIntervalMs;
        if (!location.isEmpty())
            reply.extraHeaders.append({ "Location", target.toString().toLatin1() });
        return reply;
    });

    // NotTls counts as secure too: the client must speak https to the plain listener, or there
    // would be no handshake to fail.
    const bool secure = Peer(peer) != Peer::Plain;
    // The host is the name localhost, which the certificate is checked against. That is why the
    // row with a certificate for another host fails.
    const QUrl url(QStringLiteral("%1://localhost:%2/php/timesheetData.php").arg(secure ? "https" : "http").arg(server.port()));
    Screen screen(*m_app);
    // A request body larger than the socket buffers, so the server can drop it half-way.
    screen.load(url, setup == "closeDuringRequestBody" ? QByteArray(4 * 1024 * 1024, 'p') : QByteArray());
    QVERIFY(m_app->isBusy());

    // The limit is far above the one second timeout, so a slow machine does not fail the test
    // while a request that hangs for good still does.
    QTRY_VERIFY_WITH_TIMEOUT(m_app->alert()->isOpen(), 10000);
    QVERIFY(!m_app->isBusy());
    QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Error"));
    QCOMPARE(m_app->alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    // Has to come before the report is read below, since requests().first() needs at least one
    // entry.
    waitForReports(1);
    QCOMPARE(m_errorLog->requests().first().fields.value(QStringLiteral("url")), url.toString());
    // Many rows send an answer containing key-1, in whole or in part, so key-0 here shows that
    // nothing of it was taken over.
    QCOMPARE(m_app->authenticationKey(), QStringLiteral("key-0"));
    QCOMPARE(screen.state, QStringLiteral("before"));
    // At most one, not exactly one: when the connection or the handshake fails, the request may
    // not arrive at all. Starts are checked beside finished requests so that a second attempt
    // broken off half-way is noticed too.
    QVERIFY2(server.requestStarts() <= 1, "the request reached the server more than once");
    QVERIFY(server.requests().size() <= 1);
    // Counts connections rather than requests, so even opening one to the redirect target fails
    // the row.
    QCOMPARE(elsewhere.connectionCount(), 0);
}

void TransportFaults::successControl_data()
{
    QTest::addColumn<bool>("secure");
    QTest::newRow("http") << false;
    QTest::newRow("https with a trusted certificate") << true;
}

// The counterpart to the fault table: the same Screen and URL form with a healthy server must
// load. Without it the fault rows could pass because of a broken setup, such as a test certificate
// that is not accepted.
void TransportFaults::successControl()
{
    QFETCH(bool, secure);
    TestHttpServer server;
    const QString tls = QStringLiteral(DATA_DIR "/tls/");
    QVERIFY(secure ? server.listenTls(tls + "localhost.pem", tls + "localhost.key") : server.listen());
    server.setHandler([](const RecordedRequest&) { return TestReply::xml(GoodAnswer); });
    Screen screen(*m_app);
    screen.load(QUrl(QStringLiteral("%1://localhost:%2/php/timesheetData.php").arg(secure ? "https" : "http").arg(server.port())));
    QTRY_COMPARE(screen.state, QStringLiteral("loaded"));
    QVERIFY(!m_app->isBusy());
    QCOMPARE(m_app->authenticationKey(), QStringLiteral("key-1"));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().host, QByteArray("localhost:") + QByteArray::number(server.port()));
    QVERIFY(!m_app->alert()->isOpen());
    // A count of zero holds from the start, so the later request gives a stray report time to
    // arrive before it is checked.
    QVERIFY(Settle::laterRequest(*m_app->requests(), *m_errorLog));
    QCOMPARE(reports(), 0);
}

// Crosses four roads with four faults for 16 rows, then adds two for the review alone, 18 in all.
void TransportFaults::managerRoadsEndTheSameWay_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    using M = TestReply::Mode;
    const QList<std::tuple<const char*, M, int, QByteArray>> faults {
        { "connection dropped", M::CloseAfterRequest, 200, {} },
        { "HTTP 500", M::Answer, 500, "<html><body>Internal error</body></html>" },
        { "200 with an HTML page", M::Answer, 200, "<!DOCTYPE html><html><body><p>Maintenance<br></p></body></html>" },
        { "no response", M::NoResponse, 200, {} },
    };
    // Pairs each road with the script, without its .php ending, whose first request is made to
    // fail.
    const QList<std::pair<const char*, const char*>> roads {
        { "list", "getManagerTimesheetList" },
        { "status update", "managerUpdateStatus" },
        { "review", "getTimesheetData" },
        { "note", "addTimesheetNote" },
    };
    for (const auto& [road, script] : roads) {
        for (const auto& [fault, mode, status, body] : faults)
            QTest::newRow(QByteArray(road) + ", " + fault) << road << script << int(mode) << status << body;
    }
    // Well-formed, but not a review document: nothing the review reads is in it.
    QTest::newRow("review, 200 with a well-formed page") << "review" << "getTimesheetData" << int(M::Answer) << 200 << QByteArray("<html><body></body></html>");
    // The status is okay and the XML is in order, but there is no timesheet in it, so the review
    // must judge by the content it needs.
    QTest::newRow("review, 200 with an envelope of another kind")
        << "review" << "getTimesheetData" << int(M::Answer) << 200 << QByteArray("<response><errorStatus>okay</errorStatus><loginresults>yes</loginresults></response>");
}

// Drives the real manager screens up to the request named in script, lets that one fail, and then
// checks what the screen does once the alert is dismissed.
void TransportFaults::managerRoadsEndTheSameWay()
{
    QFETCH(QString, road);
    QFETCH(QString, script);
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    const QByteArray key = "<errorStatus>okay</errorStatus><authenticationKey>key-1</authenticationKey>";
    // Keyed by script name without .php. A script that is not listed gets an envelope with just
    // the status and the key.
    const QMap<QString, QByteArray> answers {
        { "getManagerTimesheetStatuses", "<response>" + key + "<statuses><status><status>Submitted</status><title>Waiting</title></status></statuses></response>" },
        { "getManagerTimesheetList", "<response>" + key + "<timesheets><timesheet><timesheetId>101</timesheetId><name>Alex Chen</name></timesheet></timesheets></response>" },
        { "getTimesheetData", "<response><errorStatus>okay</errorStatus><timesheetId>101</timesheetId><timesheet><timesheetStatusStatus>Submitted</timesheetStatusStatus></timesheet><notes/></response>" },
        { "showValidManagerNotifications", "<response>" + key + "<alerts/><notifications/></response>" },
    };
    // The road's own request fails once; everything else, and any later read, is answered.
    bool failed = false;
    TestHttpServer server;
    QVERIFY(server.listen());
    // Captures by reference, so the flag, the key and the answers are declared before the server
    // and outlive it.
    server.setHandler([&](const RecordedRequest& r) {
        // Drops the four characters of ".php", so "getTimesheetData.php" becomes
        // "getTimesheetData" and can be matched with the table.
        const QString name = r.script().chopped(4);
        // The flag limits the fault to the first call. This is what lets a retry or a second read
        // succeed later in the test.
        if (name == script && !failed) {
            failed = true;
            TestReply reply;
            reply.mode = TestReply::Mode(mode);
            reply.status = status;
            reply.body = body;
            return reply;
        }
        return TestReply::xml(answers.value(name, "<response>" + key + "</response>"));
    });
    // Set before the views are pushed, because the manager screen asks for its list without
    // further prompting.
    m_app->setPhpPath(server.url(QStringLiteral("php/")).toString());
    registerViews(*m_app);
    ViewStack* stack = m_app->viewStack();
    // Fills index 0, so the manager screen is at 1 and the review at 2, as presenterOf() expects
    // below.
    stack->push(QStringLiteral("Bottom"));
    stack->push(QStringLiteral("MainManagerApplication"), QVariant::fromValue(XmlRecord::fromString(QStringLiteral("<response/>"))));
    auto* list = stack->presenterOf<MainManagerApplication>(1);
    TimeSheetDetailView* review = nullptr;
    // On the list road the first load is itself the one that fails. The other roads need a loaded
    // list before they can go on.
    if (road != QLatin1String("list")) {
        QTRY_COMPARE(list->viewState(), QStringLiteral("main"));
        if (road == QLatin1String("status update")) {
            list->processTimesheetCheck(list->timesheetList().value(0), true);
            list->approveSelectedTimesheets();
        } else {
            list->itemDetail(QVariant::fromValue(list->timesheetList().value(0)));
            review = stack->presenterOf<TimeSheetDetailView>(2);
            if (road == QLatin1String("note")) {
                // The note is added to a loaded review, so its read must have succeeded first. The
                // alert that is then confirmed is not the fault's alert, which the wait below
                // looks for.
                QTRY_COMPARE(review->viewState(), TimeSheetDetailView::StateTimesheet);
                review->doAddNote(QStringLiteral("Seen"));
                m_app->alert()->doOK();
            }
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_app->alert()->isOpen(), 10000);
    QVERIFY(!m_app->isBusy());
    QCOMPARE(m_app->alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
    QCOMPARE(m_app->openAlerts().size(), 1);
    waitForReports(1);
    QCOMPARE(server.requestsFor(script + QStringLiteral(".php")).size(), 1);
    // Answers before the fault may already have replaced key-0 with key-1. So the key is compared
    // with the one the failed request carried, not with a fixed value.
    QCOMPARE(m_app->authenticationKey(), server.requestsFor(script + QStringLiteral(".php")).first().fields.value(QStringLiteral("authenticationKey")));
    // Taken before the alert is dismissed, so that a request set off by the dismissal shows in the
    // count.
    const int before = int(server.requests().size());
    m_app->alert()->doOK();
    if (road == QLatin1String("list")) {
        // A read that failed is not read again on its own: the screen offers to.
        QVERIFY(list->canRetry());
        QCOMPARE(list->viewState(), QStringLiteral("default"));
        // This is the second call to the failing script, which the handler now answers normally.
        list->retryLoad();
        QTRY_COMPARE(list->viewState(), QStringLiteral("main"));
    } else if (road == QLatin1String("review")) {
        // The three entries are Bottom, the manager screen and the review: dismissing the alert
        // neither closes the review nor sends a request.
        QCOMPARE(stack->depth(), 3);
        QCOMPARE(int(server.requests().size()), before);
    } else {
        // A change the server may have done: what the screen shows is read again, the change is not sent again.
        const QString reread = road == QLatin1String("note") ? QStringLiteral("getTimesheetData.php") : QStringLiteral("getManagerTimesheetStatuses.php");
        // Two reads: one from opening the screen and one after the alert was dismissed.
        QTRY_COMPARE(int(server.requestsFor(reread).size()), 2);
        QTRY_VERIFY(!m_app->isBusy());
        QCOMPARE(server.requestsFor(script + QStringLiteral(".php")).size(), 1);
    }
    QVERIFY(!m_app->alert()->isOpen());
    QCOMPARE(m_errorLog->requests().size(), 1);
}

// Two screens fail at the same address: both faults are reported, yet one alert is open.
void TransportFaults::reportCarriesExactlyThreeFields()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    const QByteArray page = "<html><body>Down for maintenance</body></html>";
    server.setHandler([&](const RecordedRequest&) { return TestReply { .status = 500, .contentType = "text/html", .body = page }; });
    Screen first(*m_app);
    Screen second(*m_app);
    const QUrl url = server.url(QStringLiteral("php/getServerTime.php"));
    first.load(url);
    second.load(url);
    waitForReports(2);
    QCOMPARE(m_app->openAlerts().size(), 1);
    const FormFields report = m_errorLog->requests().first().fields;
    // Compares the whole list of names in order, so an added field fails here even if the three
    // are right.
    QCOMPARE(report.names(), (QStringList { "url", "error", "returneddata" }));
    QCOMPARE(report.value("url"), url.toString());
    QCOMPARE(report.value("returneddata"), QString::fromLatin1(page));
    QVERIFY(report.value("error").contains("500"));
    // Searches the raw body as well, which would catch the key wherever it stood in the report.
    QVERIFY(!m_errorLog->requests().first().body.contains("key-0"));
}

// Overrides the address from init() with an empty one. The user must still get the alert, while no
// report goes out.
void TransportFaults::reportDroppedWithoutConfiguration()
{
    m_app->setErrorPHPPath(QString());
    TestHttpServer server;
    QVERIFY(server.listen());
    server.setCloseAtStart(true);
    Screen screen(*m_app);
    screen.load(server.url(QStringLiteral("php/timesheetData.php")));
    QTRY_VERIFY(m_app->alert()->isOpen());
    QVERIFY(Settle::laterRequest(*m_app->requests(), *m_errorLog));
    QCOMPARE(m_errorLog->connectionCount(), 1); // the later request's alone
}

// The answer has two roots, so it fails like that row in the table, but it contains a key and a
// password. The report must keep the tags and replace the values, even though the text is not one
// well-formed document.
void TransportFaults::reportCarriesNoSecrets()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    server.setHandler([](const RecordedRequest&) {
        return TestReply::xml("<r><authenticationKey>key-9</authenticationKey></r><r><password>pw-9</password></r>");
    });
    Screen screen(*m_app);
    screen.load(server.url(QStringLiteral("php/timesheetData.php")));
    waitForReports(1);
    const RecordedRequest report = m_errorLog->requests().first();
    QCOMPARE(report.fields.value("returneddata"),
        QStringLiteral("<r><authenticationKey>[removed]</authenticationKey></r><r><password>[removed]</password></r>"));
    QVERIFY(!report.body.contains("key-9") && !report.body.contains("pw-9"));
    QCOMPARE(m_app->authenticationKey(), QStringLiteral("key-0"));
}

QTEST_GUILESS_MAIN(TransportFaults)
#include "tst_transport_faults.moc"
