// Building requests (order, common fields, bracketed lists) and sorting answers by their envelope.
#include "TestHttpServer.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "net/FormFields.h"
#include "net/LocalhostNames.h"
#include "net/RequestClient.h"
#include "core/ResponseEnvelope.h"
#include "net/ScriptCatalogue.h"

#include <QNetworkAccessManager>
#include <QtTest>

class Requests : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_app = new VornixMobileApp(&m_network);
        m_app->setAuthenticationKey("key-0");
        m_app->setLoginName("jordan");
        m_app->setPassword("p&ss=word [1]");
    }
    void cleanup() { delete m_app; }

    void fieldsKeepTheirOrderOnTheWire()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        FormFields fields;
        fields.add("assignmentId", "12").addCommon(*m_app).add("periodEndDate", "Sat Jan 5 2013").addMobile();
        m_app->requests()->post(server.url("php/timesheetData.php"), fields, this, {});
        QTRY_COMPARE(server.requests().size(), 1);
        const FormFields sent = server.requests().first().fields;
        QCOMPARE(sent.names(), (QStringList { "assignmentId", "authenticationKey", "username", "password", "periodEndDate", "isMobileApp" }));
        QCOMPARE(sent.value("password"), QStringLiteral("p&ss=word [1]"));
        QCOMPARE(sent.value("periodEndDate"), QStringLiteral("Sat Jan 5 2013"));
        QCOMPARE(server.requests().first().headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    }

    void bracketedNamesAreSentLiterallyWithTheirGaps()
    {
        // The first and third of three timesheets selected: no block[1] and no timesheetIds[1].
        FormFields fields;
        fields.add("block[0][timesheetId]", "10").add("block[0][status]", "approved");
        fields.add("block[2][timesheetId]", "30").add("block[2][status]", "approved");
        fields.add("timesheetIds[0]", "10").add("timesheetIds[2]", "30");
        const QByteArray body = fields.encoded();
        QVERIFY(body.startsWith("block[0][timesheetId]=10&block[0][status]=approved&block[2][timesheetId]=30"));
        QVERIFY(!body.contains("[1]"));
        QCOMPARE(FormFields::decode(body).names(), fields.names());
    }

    void unchosenProjectsAreSentEmpty()
    {
        FormFields fields;
        for (int k = 1; k <= 3; ++k)
            fields.add(QStringLiteral("projectIds[%1]").arg(k), QString());
        QCOMPARE(fields.encoded(), QByteArray("projectIds[1]=&projectIds[2]=&projectIds[3]="));
        const FormFields back = FormFields::decode(fields.encoded());
        QCOMPARE(back.names(), (QStringList { "projectIds[1]", "projectIds[2]", "projectIds[3]" }));
        QCOMPARE(back.value("projectIds[2]"), QString());
    }

    void valuesAreEscaped()
    {
        FormFields fields;
        fields.add("note", "a&b=c d+e\u00e9 ';--");
        QCOMPARE(FormFields::decode(fields.encoded()).value("note"), QStringLiteral("a&b=c d+e\u00e9 ';--"));
    }

    void envelope_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        const QByteArray tail = "<errorMessage>Not allowed</errorMessage><authenticationKey>key-1</authenticationKey></r>";
        QTest::newRow("error keeps the key") << "<r><errorStatus>error</errorStatus>" + tail << false << "Error!" << "key-0";
        QTest::newRow("warning keeps the key") << "<r><errorStatus>warning</errorStatus>" + tail << false << "Warning!" << "key-0";
        QTest::newRow("okay takes the key") << "<r><errorStatus>okay</errorStatus>" + tail << true << "" << "key-1";
        QTest::newRow("no status is a success") << "<r>" + tail << true << "" << "key-1";
        QTest::newRow("unknown status is a success") << "<r><errorStatus>Error</errorStatus>" + tail << true << "" << "key-1";
        QTest::newRow("success without a key empties it") << QByteArray("<r><errorStatus>okay</errorStatus></r>") << true << "" << "";
    }
    void envelope()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, success);
        QFETCH(QString, title);
        QFETCH(QString, key);
        const auto parsed = ServerAnswer::parse(answer, QUrl("http://x/php/a.php"));
        QVERIFY(parsed);
        m_app->showBusyCursor();
        QCOMPARE(ResponseEnvelope::accept(*m_app, *parsed), success);
        QVERIFY(!m_app->isBusy());
        QCOMPARE(m_app->authenticationKey(), key);
        QCOMPARE(m_app->alert()->isOpen(), !success);
        if (!success) {
            QCOMPARE(m_app->alert()->msgTitle(), title);
            QCOMPARE(m_app->alert()->msg(), QStringLiteral("Not allowed"));
        }
    }

    void handlerThatKeepsTheKey()
    {
        const auto parsed = ServerAnswer::parse("<r><authenticationKey>key-9</authenticationKey></r>", {});
        QVERIFY(ResponseEnvelope::accept(*m_app, *parsed, ResponseEnvelope::Key::Keep));
        QCOMPARE(m_app->authenticationKey(), QStringLiteral("key-0"));
    }

    void companyHostsUnderLocalhostReachLoopback()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        const QUrl url(QStringLiteral("http://demo.localhost:%1/php/login.php").arg(server.port()));
        m_app->requests()->post(url, FormFields().addMobile(), this, {});
        QTRY_COMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().host, "demo.localhost:" + QByteArray::number(server.port()));
        QCOMPARE(server.requests().first().path, QByteArray("/php/login.php"));
        QVERIFY(LocalhostNames::isLoopbackName("DEMO.localhost"));
        QVERIFY(!LocalhostNames::isLoopbackName("localhost.example.com"));
    }

    void answerIsDroppedWhenItsScreenIsGone()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        bool handled = false;
        auto* screen = new QObject;
        m_app->requests()->post(server.url("php/a.php"), FormFields(), screen, [&](const ServerAnswer&) { handled = true; });
        delete screen;
        QTRY_COMPARE(server.requests().size(), 1);
        QTest::qWait(100);
        QVERIFY(!handled);
    }

    void scriptNames()
    {
        QCOMPARE(ScriptCatalogue::scriptFor("login_user"), QStringLiteral("login.php"));
        QCOMPARE(ScriptCatalogue::scriptFor("sendidData"), QStringLiteral("forgotPassword.php"));
        QCOMPARE(ScriptCatalogue::scriptFor("employeeClockIn"), QStringLiteral("employeeClockIn.php"));
        QCOMPARE(ScriptCatalogue::AttachmentUpload, QStringLiteral("uploadExpenseAttachment.php"));
    }

private:
    QNetworkAccessManager m_network;
    VornixMobileApp* m_app = nullptr;
};

QTEST_GUILESS_MAIN(Requests)
#include "tst_requests.moc"
