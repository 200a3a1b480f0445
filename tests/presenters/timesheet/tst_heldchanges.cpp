/*
 * Checks that changes reported inside a HeldChanges scope come out as one notice, and that this
 * notice waits while the request client still has a request on its way out. The test posts through
 * the same client the held changes are built on, looks at the counter straight after the scopes
 * close, then lets the event loop run.
 */
#include "TestHttpServer.h"
#include "core/VornixMobileApp.h"
#include "net/FormFields.h"
#include "net/RequestClient.h"
#include "timesheet/HeldChanges.h"

#include <QNetworkAccessManager>
#include <QtTest>

// A presenter's change notices while it handles an answer: one notice at the end, and none while
// the request it sent is still leaving.
class HeldChangesTest : public QObject {
    Q_OBJECT
private slots:
    void oneNoticeOnceTheRequestHasLeft_data()
    {
        QTest::addColumn<bool>("sends");
        QTest::addColumn<bool>("nested");
        QTest::newRow("nothing sent") << false << false;
        QTest::newRow("a request sent") << true << false;
        QTest::newRow("nested, a request sent inside") << true << true;
    }
    void oneNoticeOnceTheRequestHasLeft()
    {
        QFETCH(bool, sends);
        QFETCH(bool, nested);
        TestHttpServer server;
        QVERIFY(server.listen());
        QNetworkAccessManager network;
        VornixMobileApp app(&network);
        int notices = 0;
        HeldChanges changes(app.requests(), [&notices] { ++notices; });
        {
            HeldChanges::Scope outer(changes);
            changes.changed();
            {
                // Ends with this block, before the outer scope, so the check that follows shows
                // that closing an inner scope releases nothing.
                std::optional<HeldChanges::Scope> inner;
                if (nested)
                    inner.emplace(changes);
                changes.changed();
                if (sends)
                    app.requests()->post(server.url("php/a.php"), FormFields(), this, {}, RequestClient::Faults::Ignore);
                changes.changed();
            }
            QCOMPARE(notices, 0);
        }
        // The event loop has not run since the post, so a sent request still counts as leaving and
        // holds the notice back.
        QCOMPARE(notices, sends ? 0 : 1);
        QCOMPARE(app.requests()->sending(), sends);
        QTRY_VERIFY(!app.requests()->sending());
        QTRY_COMPARE(notices, 1);
        if (sends)
            QTRY_COMPARE(server.requests().size(), 1);
        // Outside any hold a notice goes at once.
        changes.changed();
        QCOMPARE(notices, 2);
    }
};

QTEST_GUILESS_MAIN(HeldChangesTest)
#include "tst_heldchanges.moc"
