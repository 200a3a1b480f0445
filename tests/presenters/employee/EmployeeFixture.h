/*
 * Brings up a complete client for one test: it freezes the clock, scripts the loopback server's
 * answers, creates and signs in the app, and pushes the employee home with its first load already
 * answered. Tests then act on the presenter, change answers, statuses or faultOnce between steps,
 * and read back what was sent. The server handler looks these up at each request, so a change
 * counts from the next request on. start() must come before anything that uses app or pm.
 */
#pragma once

#include "Settle.h"
#include "TestHttpServer.h"
#include "core/AppConstants.h"
#include "core/Mobile_LoggingAlert.h"
#include "startup/ViewRegistry.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "periods/Clock.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QNetworkAccessManager>
#include <QTest>
#include <memory>

// A signed-in session against the scripted loopback server, the home pushed on a bottom view.
class EmployeeFixture {
public:
    // Yields an empty array when the file can't be opened, so a wrong name shows up later as an
    // empty answer, not here.
    static QByteArray fixture(const QString& name)
    {
        QFile f(QStringLiteral(DATA_DIR "/employee/") + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Works on its own copy of the body. Each occurrence of from is exchanged; when there is none,
    // the body comes back unchanged and no error is raised.
    static QByteArray replaced(QByteArray body, const QByteArray& from, const QByteArray& to) { return body.replace(from, to); }

    static XmlRecordList assignmentEntries()
    {
        const XmlRecord doc = XmlRecord::fromString(QStringLiteral(
            "<response><assignments><assignment><assignmentId>11</assignmentId><name>Warehouse Operations</name></assignment>"
            "<assignment><assignmentId>13</assignmentId><name>Site Security</name></assignment></assignments></response>"));
        return doc.all(QStringLiteral("assignments/assignment"));
    }

    // entry picks the assignment handed to the home: 0 is id 11, 1 is id 13.
    void start(const QByteArray& assignmentInfo, const QByteArray& timesheet, int entry = 0)
    {
        // Wednesday 7 January 2015: the weekly period from Sunday is 4 to 10 January.
        Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 7), QTime(10, 0)));
        answers[QStringLiteral("getEmployeeAssignmentInfo.php")] = assignmentInfo;
        answers[QStringLiteral("timesheetData.php")] = timesheet;
        answers[QStringLiteral("createTimesheet.php")] = timesheet;
        answers[QStringLiteral("getServerTime.php")] = "<response><time>1420682700000</time></response>";
        server.setHandler([this](const RecordedRequest& r) {
            TestReply reply = TestReply::xml(
                answers.value(r.script(), QByteArrayLiteral("<response><errorStatus>okay</errorStatus><authenticationKey>key-any</authenticationKey></response>")));
            // remove() is true once per inserted name, so the cut-off hits one request and the
            // next is answered normally. It is checked before statuses, which stay in force until
            // cleared.
            if (faultOnce.remove(r.script()))
                return TestReply::fault(TestReply::Mode::CloseAfterRequest);
            // A script given a status here fails as a server in trouble does: an HTML page.
            if (statuses.contains(r.script()))
                reply = TestReply { .status = statuses.value(r.script()), .contentType = "text/html", .body = "<html><body>Unavailable</body></html>" };
            return reply;
        });
        QVERIFY(server.listen());
        app = std::make_unique<VornixMobileApp>(&network);
        app->setPhpPath(server.url(QStringLiteral("php/")).toString());
        app->setAuthenticationKey(QStringLiteral("key-0"));
        app->setLoginName(QStringLiteral("jordan"));
        app->setPassword(QStringLiteral("demo"));
        app->setTimezoneOffset(QStringLiteral("300"));
        app->setPosition(40.5, -73.25);
        registerViews(*app);
        // The bottom view takes index 0 and the home index 1, so a view pushed later has its data
        // at index 2.
        app->viewStack()->push(QStringLiteral("Bottom"));
        entries = assignmentEntries();
        app->viewStack()->push(QStringLiteral("MainEmployeeApplication"),
            QVariantList { AppConstants::SET_ASSIGNMENT_VIEW, QVariant::fromValue(entries), QVariant::fromValue(entries.value(entry)) });
        pm = app->viewStack()->presenterOf<MainEmployeePM>(1);
        QVERIFY(pm);
        settle();
    }

    // Waits until the chain of requests has been answered.
    void settle() { QVERIFY(Settle::app(*app)); }

    // Takes the script without .php, while answers, statuses and faultOnce are keyed with it.
    [[nodiscard]] QList<RecordedRequest> sent(const QString& script) const { return server.requestsFor(script + QStringLiteral(".php")); }
    [[nodiscard]] QStringList actions() const
    {
        QStringList out;
        for (const RecordedRequest& r : server.requests())
            out.append(r.script() + (r.fields.contains(QStringLiteral("action")) ? QLatin1Char(':') + r.fields.value(QStringLiteral("action")) : QString()));
        return out;
    }
    [[nodiscard]] Mobile_LoggingAlert* alert() const { return app->alert(); }

    TestHttpServer server;
    QNetworkAccessManager network;
    // Declared after network, which it uses by pointer, so it is destroyed before it.
    std::unique_ptr<VornixMobileApp> app;
    QMap<QString, QByteArray> answers;
    QMap<QString, int> statuses;
    // Scripts whose next request is cut off once the server has read it.
    QSet<QString> faultOnce;
    XmlRecordList entries;
    // Borrowed from the view stack in start(); null before that.
    MainEmployeePM* pm = nullptr;
};
