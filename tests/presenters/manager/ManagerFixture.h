/*
 * Sets up a signed-in manager app against a loopback server that answers from a map of canned XML.
 * start() fills the map, opens the server, signs the app in, pushes two views and waits until the
 * app is idle; app and list_ are null before it. The handler reads the map when a request arrives,
 * so a test may swap an answer after start() and the next request gets the new one. A name in
 * faultOnce goes ahead of the map, for a single request.
 */
#pragma once

#include "Settle.h"
#include "TestHttpServer.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "manager/MainManagerApplication.h"
#include "startup/ViewRegistry.h"

#include <QMap>
#include <QSet>
#include <QNetworkAccessManager>
#include <QTest>
#include <memory>

// A signed-in manager against the scripted loopback server, the manager's home pushed on a bottom view.
class ManagerFixture {
public:
    // Each canned answer has its own key, so a test can tell from the key in use which answer the
    // app took last.
    static QByteArray ok(const QByteArray& key, const QByteArray& body = {})
    {
        return "<response><errorStatus>okay</errorStatus><authenticationKey>" + key + "</authenticationKey>" + body + "</response>";
    }
    // Carries no authenticationKey, so a test can check that the app goes on with the key it had.
    static QByteArray refusal(const QByteArray& status, const QByteArray& message)
    {
        return "<response><errorStatus>" + status + "</errorStatus><errorMessage>" + message + "</errorMessage></response>";
    }
    // Tests address these by position: 0 has clock "no", 1 has clock "yes".
    static QByteArray statuses()
    {
        return ok("K-statuses",
            "<statuses><status><status>Submitted</status><title>Waiting</title><clock>no</clock></status>"
            "<status><status>In Progress</status><title>Open</title><clock>yes</clock></status></statuses>");
    }
    static QByteArray timesheet(int id, const QByteArray& name, const QByteArray& clockedIn = {})
    {
        return "<timesheet><timesheetId>" + QByteArray::number(id) + "</timesheetId><name>" + name
            + "</name><assignmentTitle>Loading Crew</assignmentTitle><startDate>2015-01-04</startDate><endDate>2015-01-10</endDate>"
              "<regularHours>40.00</regularHours><overtimeHours>2.50</overtimeHours><billableExpenses>60.50</billableExpenses>"
              "<clockedIn>"
            + clockedIn + "</clockedIn><clockedTimeFormatted>01/09/2015 9:00am</clockedTimeFormatted></timesheet>";
    }
    // Row i has id 101 + i, while names and clock values repeat every four rows: row 4 would be id
    // 105 and "Alex Chen" again. With 0 rows the element is present but empty.
    static QByteArray list(int rows)
    {
        QByteArray body = "<timesheets>";
        const QByteArray names[] = { "Alex Chen", "Riley Brooks", "Taylor Nguyen", "Sam Patel" };
        const QByteArray clocks[] = { "yes", "no", "", "yes" };
        for (int i = 0; i < rows; ++i)
            body += timesheet(101 + i, names[i % 4], clocks[i % 4]);
        return ok("K-list", body + "</timesheets>");
    }

    void start(int rows = 3)
    {
        answers[QStringLiteral("getManagerTimesheetStatuses.php")] = statuses();
        answers[QStringLiteral("getManagerTimesheetList.php")] = list(rows);
        answers[QStringLiteral("showValidManagerNotifications.php")] = ok("K-check", "<alerts/><notifications/>");
        answers[QStringLiteral("managerUpdateStatus.php")] = ok("K-update");
        server.setHandler([this](const RecordedRequest& r) {
            // remove() is true only when the name was in the set, so asking also uses the fault
            // up; a repeat of the same request gets its normal answer.
            if (faultOnce.remove(r.script()))
                return TestReply::fault(TestReply::Mode::CloseAfterRequest);
            return TestReply::xml(answers.value(r.script(), QByteArrayLiteral("<response><errorStatus>okay</errorStatus></response>")));
        });
        QVERIFY(server.listen());
        app = std::make_unique<VornixMobileApp>(&network);
        app->setPhpPath(server.url(QStringLiteral("php/")).toString());
        app->setPathForImg(server.url().toString().chopped(1));
        app->setAuthenticationKey(QStringLiteral("key-0"));
        app->setLoginName(QStringLiteral("morgan"));
        app->setPassword(QStringLiteral("demo"));
        app->setTimezoneOffset(QStringLiteral("300"));
        app->setPosition(40.5, -73.25);
        registerViews(*app);
        // Takes index 0, which puts the manager's home at 1 and whatever a test opens above it at
        // 2.
        app->viewStack()->push(QStringLiteral("Bottom"));
        const XmlRecord info = XmlRecord::fromString(QStringLiteral("<response><manager><userFullName>Morgan Lee</userFullName></manager></response>"));
        app->viewStack()->push(QStringLiteral("MainManagerApplication"), QVariant::fromValue(info));
        list_ = app->viewStack()->presenterOf<MainManagerApplication>(1);
        QVERIFY(list_);
        settle();
    }

    void settle() { QVERIFY(Settle::app(*app)); }

    // Takes the script name without ".php", unlike the keys of answers and faultOnce, which
    // include it.
    [[nodiscard]] QList<RecordedRequest> sent(const QString& script) const { return server.requestsFor(script + QStringLiteral(".php")); }
    [[nodiscard]] QStringList scripts() const
    {
        QStringList out;
        for (const RecordedRequest& r : server.requests())
            out.append(r.script().chopped(4));
        return out;
    }
    [[nodiscard]] Mobile_LoggingAlert* alert() const { return app->alert(); }

    TestHttpServer server;
    // Declared before app and so destroyed after it, since app is built with a pointer to it.
    QNetworkAccessManager network;
    std::unique_ptr<VornixMobileApp> app;
    QMap<QString, QByteArray> answers;
    // Scripts whose next request is cut off after it was read (the server may have done it).
    QSet<QString> faultOnce;
    MainManagerApplication* list_ = nullptr;
};
