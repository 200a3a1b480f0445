/*
 * Sends real HTTP requests to a test server and compares status codes, answer fields and raw
 * bytes. One fixture is started before the first test and shared by all of them, so state that a
 * test leaves on the server is there for the next. Each function ending in _data fills a table,
 * and Qt Test runs the function of the same name once for each row. Framing tests write their
 * bytes by hand through rawExchange, since a normal client would not send them.
 */
#include "ServerFixture.h"

#include <QtTest>

// The HTTP layer: company hosts, limits, malformed input, bracketed names and attachment pictures.
class TestServerHttp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The clock has to be pinned for keepAlive, which expects the exact pinned time in the
        // answers. If start() fails here, Qt Test runs none of the test functions.
        ServerFixture::pinClock();
        QVERIFY(m_f.start());
    }

    void baseUrl();
    void companyHosts_data();
    void companyHosts();
    void oversizedBodyRefused();
    void malformedRequests_data();
    void malformedRequests();
    void brokenFraming_data();
    void brokenFraming();
    void bracketedNames_data();
    void bracketedNames();
    void keepAlive();
    void attachments_data();
    void attachments();

private:
    ServerFixture m_f;
};

void TestServerHttp::baseUrl()
{
    QCOMPARE(m_f.server()->baseUrl(), QUrl(QStringLiteral("http://localhost:%1/php/").arg(m_f.server()->port())));
}

void TestServerHttp::companyHosts_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("username");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("loginresults");
    QTest::newRow("demo user at demo") << "demo"
                                       << "jordan" << 200 << "yes";
    QTest::newRow("acme user at acme") << "acme"
                                       << "casey" << 200 << "yes";
    // A wrong company is a normal answer, not an HTTP error: jordan exists at demo, so acme
    // replies 200 with no.
    QTest::newRow("demo user at acme") << "acme"
                                       << "jordan" << 200 << "no";
    QTest::newRow("unknown company") << "globex"
                                     << "jordan" << 404 << "";
    QTest::newRow("bare host") << ""
                               << "jordan" << 200 << "";
}

void TestServerHttp::companyHosts()
{
    QFETCH(QString, company);
    QFETCH(QString, username);
    QFETCH(int, httpStatus);
    QFETCH(QString, loginresults);
    const Answer a = m_f.post(company, "login", { { "username", username }, { "password", "demo" }, { "company", company } });
    QCOMPARE(a.status, httpStatus);
    QCOMPARE(a.text("loginresults"), loginresults);
    if (company.isEmpty()) // only the error log serves the bare host
        QCOMPARE(a.errorStatus(), QStringLiteral("error"));
}

void TestServerHttp::oversizedBodyRefused()
{
    // The declared length is 20 * 1024 * 1024 + 1 = 20971521, one byte above 20 MiB, yet only the
    // five bytes url=x are sent. The refusal therefore has to come from the header alone.
    const QByteArray reply = m_f.rawExchange("POST /php/logError.php HTTP/1.1\r\nHost: demo.localhost\r\n"
                                             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 20971521\r\n\r\nurl=x");
    QVERIFY2(reply.startsWith("HTTP/1.1 413 "), reply.constData());
    // The announced body is never sent in full, so the connection cannot be reused: the server
    // could not tell where a next request begins.
    QVERIFY(reply.contains("Connection: close"));
}

void TestServerHttp::malformedRequests_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown script") << "demo" << QByteArray("/php/launchRockets.php") << QByteArray("application/x-www-form-urlencoded")
                                    << QByteArray("a=1") << "Unknown request: launchRockets.php";
    QTest::newRow("multipart without boundary") << "demo" << QByteArray("/php/login.php") << QByteArray("multipart/form-data")
                                                << QByteArray("--x\r\n") << "The request could not be read.";
    // The part opens with --zz, but the closing --zz-- never comes, so the value has no end.
    QTest::newRow("truncated multipart") << "demo" << QByteArray("/php/login.php") << QByteArray("multipart/form-data; boundary=zz")
                                         << QByteArray("--zz\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nvalue")
                                         << "The request could not be read.";
    QTest::newRow("script on the bare host") << "" << QByteArray("/php/getServerTime.php")
                                             << QByteArray("application/x-www-form-urlencoded") << QByteArray()
                                             << "Please sign in through your company's address.";
    // The body is empty, so both the key and the day's id are absent; the expected message shows
    // that the key is checked first.
    QTest::newRow("keyed script without a key")
        << "demo" << QByteArray("/php/getTimesheetDay.php") << QByteArray("application/x-www-form-urlencoded") << QByteArray()
        << "Your session has expired. Please sign in again.";
}

void TestServerHttp::malformedRequests()
{
    QFETCH(QString, company);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    const Answer a = m_f.postRaw(company, path, contentType, body);
    // Every row expects 200 with a readable error document, because these faults are reported in
    // the answer's fields and not by HTTP status.
    QCOMPARE(a.status, 200);
    QVERIFY(a.wellFormed);
    QCOMPARE(a.errorStatus(), QStringLiteral("error"));
    QCOMPARE(a.text("errorMessage"), message);
}

void TestServerHttp::brokenFraming_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::newRow("garbage") << QByteArray("HELLO\r\n\r\n") << QByteArray("HTTP/1.1 400 ");
    QTest::newRow("negative length") << QByteArray("POST /php/x.php HTTP/1.1\r\nHost: demo.localhost\r\nContent-Length: -4\r\n\r\n") << QByteArray("HTTP/1.1 400 ");
    // This request is valid HTTP/1.1, so it gets 501 for a transfer coding the server does not
    // take, not the 400 of broken input.
    QTest::newRow("chunked body") << QByteArray("POST /php/x.php HTTP/1.1\r\nHost: demo.localhost\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
                                  << QByteArray("HTTP/1.1 501 ");
    // The 40960 filler bytes are followed by no line end, so the server must give up on size
    // before the header is complete. The + binds tighter than <<, so both parts land in one
    // column.
    QTest::newRow("endless header") << QByteArray("GET / HTTP/1.1\r\nX: ") + QByteArray(40 * 1024, 'a') << QByteArray("HTTP/1.1 431 ");
}

void TestServerHttp::brokenFraming()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);
    QVERIFY(m_f.rawExchange(request).startsWith(statusLine));
    // The server is still there for the next client.
    QCOMPARE(m_f.post("demo", "getServerTime", { { "timezoneOffset", "0" } }).status, 200);
}

void TestServerHttp::bracketedNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("literal") << QByteArray("projectIds[1]");
    QTest::newRow("percent-encoded") << QByteArray("projectIds%5B1%5D");
}

void TestServerHttp::bracketedNames()
{
    QFETCH(QByteArray, name);
    Session s(m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    // A project of another assignment is refused, which shows the field was read under its decoded name.
    QByteArray body = "authenticationKey=" + s.key().toUtf8() + "&username=jordan&password=demo&assignmentId=3&type=0&" + name + "=1";
    // Had the field been missed, the clock-in would go through without a project and errorMessage
    // would be empty. The refusal also leaves no open clock-in behind, so the second row meets the
    // same conditions as the first.
    const Answer a = m_f.postRaw("demo", "/php/employeeClockIn.php", "application/x-www-form-urlencoded", body);
    QCOMPARE(a.text("errorMessage"), QStringLiteral("The chosen project is not part of this assignment."));
}

void TestServerHttp::keepAlive()
{
    // All three requests are sent in one go. HTTP/1.1 keeps the connection open unless told
    // otherwise, so only the last asks to close, and Content-Length: 0 marks where each one ends.
    const QByteArray one = "POST /php/getServerTime.php HTTP/1.1\r\nHost: demo.localhost\r\nContent-Length: 0\r\n\r\n";
    const QByteArray last
        = "POST /php/getServerTime.php HTTP/1.1\r\nHost: demo.localhost\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    const QByteArray reply = m_f.rawExchange(one + one + last);
    QCOMPARE(reply.count("HTTP/1.1 200 OK"), 3);
    // Three equal times can be expected only because the clock stands still.
    QCOMPARE(reply.count("<time>" + QByteArray::number(ServerFixture::pinnedNow().toMSecsSinceEpoch()) + "</time>"), 3);
}

void TestServerHttp::attachments_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("file"); // "SEEDED" stands for the first seeded picture
    QTest::addColumn<int>("status");
    QTest::newRow("seeded picture") << "demo"
                                    << "SEEDED" << 200;
    QTest::newRow("picture of another company") << "acme"
                                                << "SEEDED" << 404;
    QTest::newRow("path traversal") << "demo"
                                    << "..%2Fvornix-demo.sqlite" << 404;
    QTest::newRow("raw traversal") << "demo"
                                   << "../vornix-demo.sqlite" << 404;
    QTest::newRow("unknown name") << "demo"
                                  << "0123456789abcdef0123456789abcdef.jpg" << 404;
}

void TestServerHttp::attachments()
{
    QFETCH(QString, company);
    QFETCH(QString, file);
    QFETCH(int, status);
    Session s(m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    const Answer sheet
        = s.call("timesheetData", { { "assignmentId", "1" }, { "periodEndDate", "Sat Mar 15 2025" }, { "action", "GetTimeSheet" } });
    const QStringList links = sheet.all("/response/expenses/expenseAttachments/expenseAttachment/link");
    QCOMPARE(links.size(), 3);
    // Links in the sheet have no leading slash, so one is added for the request path. The sign-in
    // is at demo in every row, so the acme row asks another host for demo's picture.
    const QString link = file == QLatin1String("SEEDED") ? links.first() : QStringLiteral("attachments/") + file;
    const Answer a = m_f.postRaw(company, "/" + link.toUtf8(), "application/x-www-form-urlencoded", "isMobileApp=yes");
    QCOMPARE(a.status, status);
    if (status == 200)
        QVERIFY(a.body.startsWith("\xFF\xD8\xFF")); // a JPEG
}

QTEST_GUILESS_MAIN(TestServerHttp)
#include "tst_server_http.moc"
