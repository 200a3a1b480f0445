// Building requests (order, common fields, bracketed lists) and sorting answers by their envelope.
#include "Settle.h"
#include "TestHttpServer.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "net/FaultReport.h"
#include "net/FormFields.h"
#include "net/LocalhostNames.h"
#include "net/RequestClient.h"
#include "core/ResponseEnvelope.h"
#include "net/ScriptCatalogue.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>
#include <zlib.h>

namespace {
// size zero bytes as one gzip member, compressed about a thousand to one.
QByteArray gzipOfZeros(qint64 size)
{
    // Zeroed so that zlib uses its own default allocator.
    z_stream z {};
    // 15 is the largest window, 32 KB, and the added 16 asks for a gzip header and trailer instead
    // of zlib's.
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // One block of 1 MiB is fed again and again, so the full size is never held in memory.
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buffer[1 << 16];
    // The test is >= so that a size of 0 still makes one pass and writes a complete, empty member.
    // The loop ends through the break, after the pass that brings left to 0.
    for (qint64 left = size; left >= 0;) {
        const qint64 now = std::min<qint64>(left, zeros.size());
        left -= now;
        // Points back at the start of the block on each pass. The cast serves zlib's non-const
        // pointer; deflate() only reads its input.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        z.avail_in = uInt(now);
        // Z_FINISH on the last pass writes out what zlib still holds and the gzip trailer. 200 MiB
        // takes 200 passes, and only the last one finishes.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer means more output may be waiting, so deflate() is called
        // again until it leaves room.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&z);
    return out;
}
}

// Each test gets a fresh app with a known key, login and password, and talks to a local server
// where it needs one. Outcome sorts the envelope rows: accepted, refused by its status, or lacking
// the key that a success has to bring.
class Requests : public QObject {
    Q_OBJECT
    enum Outcome { Success, Refused, Fault };
private slots:
    void init()
    {
        m_app = new VornixMobileApp(&m_network);
        m_app->setAuthenticationKey("key-0");
        m_app->setLoginName("jordan");
        // Holds characters that have a meaning in a form body, so a password sent unescaped would
        // split into other fields or change.
        m_app->setPassword("p&ss=word [1]");
    }
    // Runs after a failed test too, so the app never outlives its test.
    void cleanup() { delete m_app; }

    void fieldsKeepTheirOrderOnTheWire()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        FormFields fields;
        // addCommon() puts its three fields where it is called, between assignmentId and
        // periodEndDate, and not at the front or the end.
        fields.add("assignmentId", "12").addCommon(*m_app).add("periodEndDate", "Sat Jan 5 2013").addMobile();
        m_app->requests()->post(server.url("php/timesheetData.php"), fields, this, {});
        QTRY_COMPARE(server.requests().size(), 1);
        const FormFields sent = server.requests().first().fields;
        // The names are compared as a list, so a changed order fails as well as a missing field.
        QCOMPARE(sent.names(), (QStringList { "assignmentId", "authenticationKey", "username", "password", "periodEndDate", "isMobileApp" }));
        QCOMPARE(sent.value("password"), QStringLiteral("p&ss=word [1]"));
        QCOMPARE(sent.value("periodEndDate"), QStringLiteral("Sat Jan 5 2013"));
        QCOMPARE(server.requests().first().headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    }

    void bracketedNamesAreSentLiterallyWithTheirGaps()
    {
        // The first and third of three timesheets selected: no block[1] and no timesheetIds[1].
        FormFields fields;
        // The index is the row's place in the list, not a running count, so leaving out the second
        // row skips 1 and does not renumber 2.
        fields.add("block[0][timesheetId]", "10").add("block[0][status]", "approved");
        fields.add("block[2][timesheetId]", "30").add("block[2][status]", "approved");
        fields.add("timesheetIds[0]", "10").add("timesheetIds[2]", "30");
        const QByteArray body = fields.encoded();
        // The brackets must stay as they are: percent-encoded they would not match this text.
        QVERIFY(body.startsWith("block[0][timesheetId]=10&block[0][status]=approved&block[2][timesheetId]=30"));
        QVERIFY(!body.contains("[1]"));
        QCOMPARE(FormFields::decode(body).names(), fields.names());
    }

    void unchosenProjectsAreSentEmpty()
    {
        FormFields fields;
        // These indexes start at 1, unlike the timesheet ones.
        for (int k = 1; k <= 3; ++k)
            fields.add(QStringLiteral("projectIds[%1]").arg(k), QString());
        QCOMPARE(fields.encoded(), QByteArray("projectIds[1]=&projectIds[2]=&projectIds[3]="));
        const FormFields back = FormFields::decode(fields.encoded());
        QCOMPARE(back.names(), (QStringList { "projectIds[1]", "projectIds[2]", "projectIds[3]" }));
        // A null and an empty QString compare equal, so this holds whichever of the two decode()
        // gives back.
        QCOMPARE(back.value("projectIds[2]"), QString());
    }

    void valuesAreEscaped()
    {
        FormFields fields;
        // A bare "&" would end the field, a bare "+" would come back as a space, and the accented
        // letter takes more than one byte in UTF-8. The check is on the round trip, so it does not
        // fix which escapes are used.
        fields.add("note", "a&b=c d+e\u00e9 ';--");
        QCOMPARE(FormFields::decode(fields.encoded()).value("note"), QStringLiteral("a&b=c d+e\u00e9 ';--"));
    }

    void envelope_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("key");
        // Every row built with this tail carries a message and a new key, so only the status can
        // decide whether key-1 replaces key-0.
        const QByteArray tail = "<errorMessage>Not allowed</errorMessage><authenticationKey>key-1</authenticationKey></r>";
        QTest::newRow("error keeps the key") << "<r><errorStatus>error</errorStatus>" + tail << int(Refused) << "key-0";
        QTest::newRow("warning keeps the key") << "<r><errorStatus>warning</errorStatus>" + tail << int(Refused) << "key-0";
        QTest::newRow("okay takes the key") << "<r><errorStatus>okay</errorStatus>" + tail << int(Success) << "key-1";
        QTest::newRow("no status is a success") << "<r>" + tail << int(Success) << "key-1";
        // The status is matched with its case: "Error" is not "error", so it counts as unknown and
        // the key is taken.
        QTest::newRow("unknown status is a success") << "<r><errorStatus>Error</errorStatus>" + tail << int(Success) << "key-1";
        // A success answer must carry the key it hands on; without it the session would be lost unseen.
        QTest::newRow("success without a key is a bad answer") << QByteArray("<r><errorStatus>okay</errorStatus></r>") << int(Fault) << "key-0";
        // This page happens to be well-formed XML, so it passes the parser and is caught only by
        // its missing key.
        QTest::newRow("HTML page without a key is a bad answer")
            << QByteArray("<html><body><h1>Service Unavailable</h1></body></html>") << int(Fault) << "key-0";
    }
    void envelope()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, outcome);
        QFETCH(QString, key);
        const auto parsed = ServerAnswer::parse(answer, QUrl("http://x/php/a.php"));
        QVERIFY(parsed);
        // Set first so that the check below proves accept() ends the busy state for all three
        // outcomes, refusals and faults included.
        m_app->showBusyCursor();
        QCOMPARE(ResponseEnvelope::accept(*m_app, *parsed), outcome == Success);
        QVERIFY(!m_app->isBusy());
        QCOMPARE(m_app->authenticationKey(), key);
        // The alert opens exactly when the answer was not accepted.
        QCOMPARE(m_app->alert()->isOpen(), outcome != Success);
        if (outcome == Refused) {
            // The title follows the status and the text comes from the answer's errorMessage.
            QCOMPARE(m_app->alert()->msgTitle(), answer.contains("warning") ? QStringLiteral("Warning!") : QStringLiteral("Error!"));
            QCOMPARE(m_app->alert()->msg(), QStringLiteral("Not allowed"));
        } else if (outcome == Fault) {
            // No exclamation mark here: that and the fixed text tell a bad answer from a refusal
            // by the server.
            QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Error"));
            QCOMPARE(m_app->alert()->msg(), QStringLiteral("Service is Currently Unavailable"));
        }
    }

    void handlerThatKeepsTheKey()
    {
        const auto parsed = ServerAnswer::parse("<r><authenticationKey>key-9</authenticationKey></r>", {});
        // The answer does offer key-9, so the unchanged key below shows that Keep ignores it.
        QVERIFY(ResponseEnvelope::accept(*m_app, *parsed, ResponseEnvelope::Key::Keep));
        QCOMPARE(m_app->authenticationKey(), QStringLiteral("key-0"));
        // A handler that keeps its key does not need one in the answer.
        QVERIFY(ResponseEnvelope::accept(*m_app, *ServerAnswer::parse("<r/>", {}), ResponseEnvelope::Key::Keep));
        QVERIFY(!m_app->alert()->isOpen());
        QCOMPARE(m_app->authenticationKey(), QStringLiteral("key-0"));
    }

    void compressedAnswerPastTheCapFailsAtTheCap_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("with its length") << false;
        QTest::newRow("chunked") << true;
    }
    void compressedAnswerPastTheCapFailsAtTheCap()
    {
        QFETCH(bool, chunked);
        // About 200 KB on the wire that inflate to 200 MB, sent whatever the request asked for.
        const QByteArray bomb = gzipOfZeros(qint64(200) << 20);
        // Guards the setup: if the helper stopped compressing, the answer would be large on the
        // wire already and the test would no longer be about inflating.
        QVERIFY(bomb.size() < 1024 * 1024);
        TestHttpServer server;
        QVERIFY(server.listen());
        server.setHandler([&](const RecordedRequest&) {
            TestReply reply = TestReply::xml({});
            reply.body = bomb;
            reply.extraHeaders.append({ QByteArray("Content-Encoding"), QByteArray("gzip") });
            if (chunked)
                reply.framing = TestReply::Framing::Chunked;
            return reply;
        });
        // A deadline no test waits for: only the cap can end the request in time.
        m_app->requests()->setTimeoutSeconds(600);
        // Counted apart from the stored fault, because a second ending would overwrite the first
        // unnoticed.
        int faults = 0;
        std::optional<RequestFault> fault;
        bool answered = false;
        m_app->requests()->post(
            server.url("php/timesheetData.php"), FormFields(), this, [&](const ServerAnswer&) { answered = true; }, RequestClient::Faults::Ignore,
            [&](const RequestFault& f) {
                ++faults;
                fault = f;
            });
        // 30 seconds lies far below the 600-second deadline, so a request that ends only by timing
        // out fails here.
        QTRY_VERIFY_WITH_TIMEOUT(fault.has_value(), 30000);
        QVERIFY(fault->code != RequestFault::TimedOutCode);
        // The request may end as too large or as a bad document. Both come from the answer itself,
        // not from the clock.
        QVERIFY2(fault->code == RequestFault::TooLargeCode || fault->code == RequestFault::BadDocumentCode, qPrintable(fault->description()));
        // The fault carries the returned data, which must not be the inflated 200 MB.
        QVERIFY(fault->returnedData.size() <= 1024 * 1024);
        // Settled: no second ending of the same request.
        FormFields later;
        m_app->requests()->post(server.url("php/later.php"), later, this, {}, RequestClient::Faults::Ignore, {});
        // By the time a later request has reached the server, a second ending of the first has had
        // its chance to show up in the two checks below.
        QTRY_COMPARE(server.requestsFor("later.php").size(), 1);
        QCOMPARE(faults, 1);
        QVERIFY(!answered);
    }

    void documentShape_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one root") << QByteArray("<r><a>1</a></r>") << true;
        // Blanks and comments are allowed outside the root, so refusing all that surrounds it
        // would be too strict.
        QTest::newRow("declaration, comments and blanks around") << QByteArray("<?xml version=\"1.0\"?>\n<!-- c --><r/>\n  <!-- d -->\n") << true;
        QTest::newRow("text before the root") << QByteArray("Warning: notice<r/>") << false;
        QTest::newRow("text after the root") << QByteArray("<r><authenticationKey>k</authenticationKey></r>trailing") << false;
        // An entity outside the root is character data even though no plain letter stands there.
        // The CDATA row covers the other hidden form.
        QTest::newRow("entity after the root") << QByteArray("<r/>&amp;") << false;
        QTest::newRow("CDATA after the root") << QByteArray("<r/><![CDATA[x]]>") << false;
        QTest::newRow("two roots") << QByteArray("<a/><b/>") << false;
        QTest::newRow("text only") << QByteArray("Service Unavailable") << false;
        QTest::newRow("unclosed root") << QByteArray("<r><a>1</a>") << false;
    }
    void documentShape()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QString reason;
        QCOMPARE(ServerAnswer::parse(body, {}, &reason).has_value(), accepted);
        // The reason is filled in exactly when the document is refused: an accepted one must leave
        // it empty.
        QCOMPARE(reason.isEmpty(), accepted);
    }

    void reportRemovesSecrets_data()
    {
        QTest::addColumn<QByteArray>("returned");
        QTest::addColumn<QString>("reported");
        QTest::newRow("key element") << QByteArray("<r><authenticationKey>abc123</authenticationKey></r><x/>")
                                     << "<r><authenticationKey>[removed]</authenticationKey></r><x/>";
        // The opening tag stays as it came, with its attribute and its capital letter. Only the
        // value is replaced.
        QTest::newRow("element with attributes, any case") << QByteArray("<AuthenticationKey id=\"1\">abc</AuthenticationKey>")
                                                            << "<AuthenticationKey id=\"1\">[removed]</AuthenticationKey>";
        // The value contains "<", so a match that stopped at the first one would leave part of the
        // password in the report.
        QTest::newRow("password in CDATA") << QByteArray("<password><![CDATA[p<w>]]></password>") << "<password>[removed]</password>";
        // With no closing tag, everything up to the end counts as the value.
        QTest::newRow("cut short") << QByteArray("<r><authenticationKey>abc") << "<r><authenticationKey>[removed]";
        // In a form the value ends at the next "&", so the username between the two secrets
        // survives.
        QTest::newRow("form echo") << QByteArray("authenticationKey=abc&username=jo&password=p%26w")
                                   << "authenticationKey=[removed]&username=jo&password=[removed]";
        // The space after the colon is kept, and the one inside the value does not end it.
        QTest::newRow("JSON") << QByteArray(R"({"authenticationKey":"abc","password": "x y"})")
                              << R"({"authenticationKey":"[removed]","password": "[removed]"})";
        QTest::newRow("attribute") << QByteArray("<input name=\"p\" password='pw'>") << "<input name=\"p\" password='[removed]'>";
        // The whole name has to match: "passwordHint" begins with "password" but is a different
        // element.
        QTest::newRow("names that only start alike stay") << QByteArray("<passwordHint>pet</passwordHint><authenticationKeyAge>3</authenticationKeyAge>")
                                                           << "<passwordHint>pet</passwordHint><authenticationKeyAge>3</authenticationKeyAge>";
        // There is no value to remove, and the element must not be taken as an opening tag that
        // swallows the text after it.
        QTest::newRow("empty key element") << QByteArray("<r><authenticationKey/></r>") << "<r><authenticationKey/></r>";
        QTest::newRow("nothing secret") << QByteArray("<html><body>Down</body></html>") << "<html><body>Down</body></html>";
    }
    void reportRemovesSecrets()
    {
        QFETCH(QByteArray, returned);
        QFETCH(QString, reported);
        const RequestFault fault { QUrl("http://x/php/a.php"), 1004, "Bad", "two roots", returned };
        const FormFields report = FaultReport::fields(fault);
        // The report consists of exactly these three fields, in this order.
        QCOMPARE(report.names(), (QStringList { "url", "error", "returneddata" }));
        QCOMPARE(report.value("returneddata"), reported);
    }

    void companyHostsUnderLocalhostReachLoopback()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        // The port is the test server's own, so the request arrives only if the name leads to this
        // machine.
        const QUrl url(QStringLiteral("http://demo.localhost:%1/php/login.php").arg(server.port()));
        m_app->requests()->post(url, FormFields().addMobile(), this, {});
        QTRY_COMPARE(server.requests().size(), 1);
        // Only the connection goes to loopback. The Host header keeps the full name and the port,
        // so the server can still tell which company is meant.
        QCOMPARE(server.requests().first().host, "demo.localhost:" + QByteArray::number(server.port()));
        QCOMPARE(server.requests().first().path, QByteArray("/php/login.php"));
        // Host names ignore case, and "localhost" counts only as the last part of the name, as the
        // next line shows.
        QVERIFY(LocalhostNames::isLoopbackName("DEMO.localhost"));
        QVERIFY(!LocalhostNames::isLoopbackName("localhost.example.com"));
    }

    void answerIsDroppedWhenItsScreenIsGone()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        bool handled = false;
        // Stands for the screen that owns the handler. Deleting it right after the post means it
        // is gone before the answer can be handled.
        auto* screen = new QObject;
        m_app->requests()->post(server.url("php/a.php"), FormFields(), screen, [&](const ServerAnswer&) { handled = true; });
        delete screen;
        // The request still goes out: losing the screen drops the answer, not the sending.
        QTRY_COMPARE(server.requests().size(), 1);
        // The request has arrived, but its answer may still be on the way, so the test waits once
        // more before it concludes that the handler was not called.
        QVERIFY(Settle::laterRequest(*m_app->requests(), server));
        QVERIFY(!handled);
    }

    // "sending" holds from the post until the request is on the wire, or until it ends without
    // getting there (nobody listening): the shell waits on it before building a view.
    void sendingUntilTheRequestLeaves_data()
    {
        QTest::addColumn<bool>("serverListens");
        QTest::newRow("answered") << true;
        QTest::newRow("connection refused") << false;
    }
    void sendingUntilTheRequestLeaves()
    {
        QFETCH(bool, serverListens);
        TestHttpServer server;
        QVERIFY(server.listen());
        QUrl url = server.url("php/a.php");
        if (!serverListens) {
            // Listening makes the system assign a free port, and closing it again leaves that port
            // without a listener, so the connection is refused.
            QTcpServer probe; // a port nobody listens on
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            url.setPort(probe.serverPort());
            probe.close();
        }
        RequestClient* requests = m_app->requests();
        QSignalSpy changed(requests, &RequestClient::sendingChanged);
        QVERIFY(!requests->sending());
        requests->post(url, FormFields(), this, {}, RequestClient::Faults::Ignore);
        // The second post overlaps the first, so the flag has to cover both and must not drop when
        // only one has left.
        requests->post(url, FormFields(), this, {}, RequestClient::Faults::Ignore);
        QVERIFY(requests->sending());
        QTRY_VERIFY(!requests->sending());
        // A flag that followed each request on its own could give 4 changes instead of 2.
        QCOMPARE(changed.size(), 2); // on, then off once both have left
        if (serverListens)
            QTRY_COMPARE(server.requests().size(), 2);
    }

    // Qt can end a reply as soon as it starts it (here: a scheme it has no backend for); the sender
    // still hears the fault, from the event loop, never from inside post().
    void requestEndedAtItsStartStillReachesItsSender()
    {
        // True while post() is running. A handler called from inside it would leave faulted false,
        // and the wait below would fail.
        bool insidePost = true;
        bool faulted = false;
        m_app->requests()->post(
            QUrl("nosuchscheme://demo/php/a.php"), FormFields(), this, [](const ServerAnswer&) {}, RequestClient::Faults::Ignore,
            [&](const RequestFault&) { faulted = !insidePost; });
        insidePost = false;
        QTRY_VERIFY(faulted);
        // The request never got onto the wire, so its fault has to end the sending state instead.
        QTRY_VERIFY(!m_app->requests()->sending());
    }

    void scriptNames()
    {
        // Some request names stand for a script of another name, as here and in the next line,
        // while employeeClockIn just gains ".php".
        QCOMPARE(ScriptCatalogue::scriptFor("login_user"), QStringLiteral("login.php"));
        QCOMPARE(ScriptCatalogue::scriptFor("sendidData"), QStringLiteral("forgotPassword.php"));
        QCOMPARE(ScriptCatalogue::scriptFor("employeeClockIn"), QStringLiteral("employeeClockIn.php"));
        QCOMPARE(ScriptCatalogue::AttachmentUpload, QStringLiteral("uploadExpenseAttachment.php"));
    }

private:
    // Shared by all the tests and longer-lived than each app, which is handed its address.
    QNetworkAccessManager m_network;
    // Owned here: created in init() and deleted in cleanup(), so it is valid only while a test
    // runs.
    VornixMobileApp* m_app = nullptr;
};

// Network requests and the QTRY waits need an event loop but no window, so a core application is
// enough.
QTEST_GUILESS_MAIN(Requests)
#include "tst_requests.moc"
