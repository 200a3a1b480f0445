// The message popup: confirm mode, the callback order, kept titles, fresh instances, fault reports.
#include "TestHttpServer.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "net/RequestFault.h"

#include <QNetworkAccessManager>
#include <QtTest>

class Alerts : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so titles, open popups and callbacks never
    // carry over from one to the next.
    void init() { m_app = new VornixMobileApp(&m_network); }
    void cleanup() { delete m_app; }

    void buttons_data()
    {
        // A callback is what turns the popup into a confirmation, so this column also gives the
        // expected confirm mode.
        QTest::addColumn<bool>("withCallback");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("runs");
        QTest::newRow("confirm, OK runs it") << true << "ok" << true;
        QTest::newRow("confirm, decline runs nothing") << true << "decline" << false;
        QTest::newRow("confirm, close control runs nothing") << true << "close" << false;
        QTest::newRow("plain, OK runs nothing") << false << "ok" << false;
    }
    void buttons()
    {
        QFETCH(bool, withCallback);
        QFETCH(QString, press);
        QFETCH(bool, runs);
        Mobile_LoggingAlert* alert = m_app->alert();
        bool ran = false;
        // Starts as true so that only a callback that really saw the popup closed can turn it
        // false.
        bool openWhenRun = true;
        Mobile_LoggingAlert::Callback callback;
        // Left empty otherwise, which makes the popup a plain message.
        if (withCallback)
            callback = [&] { ran = true; openWhenRun = alert->isOpen(); };
        alert->error("Delete?", "Confirmation", callback);
        QVERIFY(alert->isOpen());
        QCOMPARE(alert->confirmPopup(), withCallback);
        if (press == "ok")
            alert->doOK();
        else if (press == "decline")
            alert->doDecline();
        else
            alert->doClose();
        QVERIFY(!alert->isOpen());
        QCOMPARE(ran, runs);
        if (runs)
            QVERIFY2(!openWhenRun, "the popup must close before the callback runs");
    }

    void emptyTitleKeepsTheLastOne()
    {
        Mobile_LoggingAlert* fresh = m_app->createAlert();
        fresh->error("one");
        // The title of a new instance that was never given one.
        QCOMPARE(fresh->msgTitle(), QStringLiteral("My Message"));
        m_app->alert()->error("first", "Warning!");
        m_app->alert()->doOK();
        // No title is passed, and closing the popup in between does not bring back the default
        // one.
        m_app->alert()->error("second");
        QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Warning!"));
        QCOMPARE(m_app->alert()->msg(), QStringLiteral("second"));
    }

    void freshInstancesAreIndependent()
    {
        Mobile_LoggingAlert* a = m_app->createAlert();
        Mobile_LoggingAlert* b = m_app->createAlert();
        a->error("a", "Error");
        b->error("b", "Error");
        m_app->alert()->error("shared", "Info");
        // The two fresh popups and the shared one; closing the first must leave the other two open
        // with their own texts.
        QCOMPARE(m_app->openAlerts().size(), 3);
        a->doOK();
        QVERIFY(b->isOpen());
        QCOMPARE(m_app->alert()->msg(), QStringLiteral("shared"));
        QCOMPARE(m_app->openAlerts().size(), 2);
    }

    void aMessageDropsAPendingConfirmation()
    {
        bool ran = false;
        m_app->alert()->error("Delete?", "Confirmation", [&] { ran = true; });
        // Replaces the open confirmation without anyone answering it. The old callback must go
        // too, or OK on "Saved" would carry out the deletion.
        m_app->alert()->error("Saved", "Info");
        QVERIFY(!m_app->alert()->confirmPopup());
        m_app->alert()->doOK();
        QVERIFY(!ran);
    }

    void twoFaultsLeaveOnePopupAndSendTwoReports()
    {
        TestHttpServer errorLog;
        // Must come before url(), which builds the address from the port being listened on.
        QVERIFY(errorLog.listen());
        m_app->setErrorPHPPath(errorLog.url("php/logError.php").toString());
        bool ran = false;
        // An unanswered confirmation, to show that a fault's popup takes its place and drops its
        // callback.
        m_app->alert()->error("Delete?", "Confirmation", [&] { ran = true; });
        m_app->showBusyCursor();
        const RequestFault fault { QUrl("http://demo.localhost/php/a.php"), 99, "Connection refused", {}, {} };
        m_app->handleRequestFault(fault);
        m_app->handleRequestFault(fault);
        QVERIFY(!m_app->isBusy());
        // Both faults use the shared popup, so the second one does not stack another on top.
        QCOMPARE(m_app->openAlerts().size(), 1);
        QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Error"));
        QVERIFY(!m_app->alert()->confirmPopup());
        // The reports travel through the event loop, which this check keeps running until both
        // have arrived or its time is up.
        QTRY_COMPARE(errorLog.requests().size(), 2);
        QCOMPARE(errorLog.requests().first().fields.value("returneddata"), QString(""));
        // The fault's number and text, joined by a space.
        QCOMPARE(errorLog.requests().first().fields.value("error"), QStringLiteral("99 Connection refused"));
        m_app->alert()->doOK();
        QVERIFY(!ran);
    }

private:
    // Outlives each app built on it, since cleanup deletes the app first.
    QNetworkAccessManager m_network;
    VornixMobileApp* m_app = nullptr;
};

QTEST_GUILESS_MAIN(Alerts)
#include "tst_alerts.moc"
