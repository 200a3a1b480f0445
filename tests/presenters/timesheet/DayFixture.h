/*
 * Runs an application object against a scripted loopback server and opens the day screen above a
 * small recording view, so that tests can drive the presenter and read back what it sent. A test
 * calls start() with a Setup, acts on pm, waits with settle(), then looks at the recorded requests
 * or at handedBack. Replies come from answers, keyed by script name with its .php ending, and an
 * entry in faultOnce goes before them for one request. The static helpers build the XML for the
 * server's replies as well as for the records handed to the screen.
 */
#pragma once

#include "Settle.h"
#include "TestHttpServer.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "periods/Clock.h"
#include "startup/ViewRegistry.h"
#include "timesheet/TimesheetDayDetailPM.h"

#include <QMap>
#include <QNetworkAccessManager>
#include <QTest>
#include <memory>

// The view under the day screen: keeps what the screen hands back.
class ReturnRecorder : public ViewPresenter {
public:
    explicit ReturnRecorder(std::optional<QVariant>* out)
        : m_out(out)
    {
    }
    void onActivated(const std::optional<QVariant>& returned) override
    {
        // An activation without a value leaves the stored one alone, so has_value() tells a test
        // that the screen above has closed with a result.
        if (returned)
            *m_out = returned;
    }

private:
    // Borrowed: start() passes the address of the fixture's handedBack.
    std::optional<QVariant>* m_out;
};

// One day handed to the day screen, as the home does, against the scripted loopback server.
class DayFixture {
public:
    // Tests fill this by position, so a new member belongs after blocks; one put in the middle
    // would shift the values in the rows.
    struct Setup {
        QString entry = QStringLiteral("In/Out");
        // Goes into the assignment information, while simpleTimesheet goes into the timesheet
        // record as simpleEntry. Rows set the two apart to show which one decides the save script.
        bool simpleAssignment = false;
        bool simpleTimesheet = false;
        QString status = QStringLiteral("In Progress");
        bool blockEditable = true;
        // The day's blocks element (or data element) as XML.
        QString blocks;
    };

    static QString block(const QString& in, const QString& out, const QString& hours = QStringLiteral("0"), const QString& minutes = QStringLiteral("0"),
        const QString& type = QStringLiteral("0"), const QString& id = QStringLiteral("701"), const QStringList& projects = { "0", "0", "0" },
        const QString& lunchHours = QString(), const QString& lunchMinutes = QString(), const QString& element = QStringLiteral("block"))
    {
        QString p;
        // The position counts as well as the id: { "0", "40" } means no first project and 40 as
        // the second.
        for (const QString& id3 : projects)
            p += QStringLiteral("<projectId>%1</projectId>").arg(id3);
        // All twelve values go into one arg() call, which replaces the markers in a single pass,
        // so a percent sign inside a value is not taken for a marker. Id 701 also gives the note
        // n701. Lunch of 1 hour and 5 minutes gives a lunchTime of 1:05; without lunch hours
        // lunchTime stays empty even if minutes are given.
        return QStringLiteral("<%1><checkin>%2</checkin><checkout>%3</checkout><hours>%4</hours><minutes>%5</minutes>"
                              "<lunchHours>%6</lunchHours><lunchMinutes>%7</lunchMinutes><lunchTime>%8</lunchTime><type>%9</type>"
                              "<projectIds>%10</projectIds><note>n%11</note><employeecheckinId>%11</employeecheckinId>"
                              "<date>2015-01-05</date><totalHoursWithLunch>%12</totalHoursWithLunch></%1>")
            .arg(element, in, out, hours, minutes, lunchHours, lunchMinutes,
                lunchHours.isEmpty() ? QString() : lunchHours + QLatin1Char(':') + lunchMinutes.rightJustified(2, QLatin1Char('0')), type, p,
                id, QStringLiteral("8.50"));
    }
    static QString blocks(const QStringList& items) { return QStringLiteral("<blocks>") + items.join(QString()) + QStringLiteral("</blocks>"); }

    // The key argument marks where a record came from: key-home is handed over at opening and
    // key-info comes from the server, so a test can tell which of them the presenter kept.
    static QByteArray assignmentInfo(bool simple, bool editable, const QByteArray& key = "key-info")
    {
        return "<response><authenticationKey>" + key + "</authenticationKey><assignment><assignmentId>21</assignmentId>"
            "<assignmentSimpleEntry>" + QByteArray(simple ? "yes" : "no") + "</assignmentSimpleEntry><assignmentBlockEditable>"
            + QByteArray(editable ? "yes" : "no") + "</assignmentBlockEditable><assignmentStepIncrement>15</assignmentStepIncrement>"
            "</assignment><hourTypes><hourType><id>0</id><type>Normal</type></hourType><hourType><id>3</id><type>Overtime</type></hourType>"
            "</hourTypes><categories><category><name>Site</name><projects><project><projectId>12</projectId><projectName>Gate</projectName>"
            "</project></projects></category><category><name>Client</name><projects><project><projectId>40</projectId>"
            "<projectName>Acme</projectName></project></projects></category></categories></response>";
    }

    static QByteArray dayAnswer(const QString& blocksXml, const QByteArray& key = "key-day")
    {
        return ("<response><authenticationKey>" + key + "</authenticationKey><timesheetdateFormatted>Mon 01/05</timesheetdateFormatted>"
                "<timesheetdetailsid>9001</timesheetdetailsid><timesheetdates>2015-01-05</timesheetdates>")
            + blocksXml.toUtf8() + "</response>";
    }

    static constexpr const char* okay = "<response><errorStatus>okay</errorStatus><authenticationKey>key-saved</authenticationKey></response>";
    static constexpr const char* refused = "<response><errorStatus>error</errorStatus><errorMessage>The time out is before the time in.</errorMessage></response>";

    // The order matters: the clock and the replies are set before the server listens, and the
    // views are registered before the first push, since the day screen sends its opening request
    // as soon as it is shown. A failing QVERIFY returns from this function only, which is why it
    // has to be void.
    void start(const Setup& s)
    {
        // Wednesday 7 January 2015, 10:00.
        Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 7), QTime(10, 0)));
        setup = s;
        answers[QStringLiteral("getEmployeeAssignmentInfo.php")] = assignmentInfo(s.simpleAssignment, s.blockEditable);
        answers[QStringLiteral("getTimesheetDay.php")] = dayAnswer(s.blocks);
        answers[QStringLiteral("updateTimesheetDetail.php")] = okay;
        answers[QStringLiteral("updateAdminEmployeeCheckin.php")] = okay;
        // The 5th appears twice and follows another day, so taking the wrong entry shows up as 1.1
        // or 2.2 instead of 7.45.
        answers[QStringLiteral("basicTimesheetData.php")] = "<response><authenticationKey>key-basic</authenticationKey><blocks>"
                                                            "<day><date>2015-01-04</date><regular>1.1</regular><overtime>1.1</overtime><doubletime>1.1</doubletime></day>"
                                                            "<day><date>2015-01-05</date><regular>7.45</regular><overtime>0.0</overtime><doubletime>1.5</doubletime></day>"
                                                            "<day><date>2015-01-05</date><regular>2.2</regular><overtime>2.2</overtime><doubletime>2.2</doubletime></day>"
                                                            "</blocks></response>";
        // The reply is looked up when the request arrives, so changing answers after start()
        // changes the next reply. A fault is removed as it is used, so the same script answers
        // normally the next time.
        server.setHandler([this](const RecordedRequest& r) {
            if (faultOnce.contains(r.script())) {
                faultOnce.remove(r.script());
                return TestReply::fault(TestReply::Mode::CloseAfterRequest);
            }
            return TestReply::xml(answers.value(r.script(), QByteArrayLiteral("<response><errorStatus>okay</errorStatus></response>")));
        });
        QVERIFY(server.listen());
        app = std::make_unique<VornixMobileApp>(&network);
        app->setPhpPath(server.url(QStringLiteral("php/")).toString());
        app->setAuthenticationKey(QStringLiteral("key-0"));
        app->setLoginName(QStringLiteral("jordan"));
        app->setPassword(QStringLiteral("demo"));
        app->setTimezoneOffset(QStringLiteral("300"));
        registerViews(*app);
        app->viewStack()->registerView(QStringLiteral("Bottom"), [this] { return new ReturnRecorder(&handedBack); });
        app->viewStack()->push(QStringLiteral("Bottom"));
        const XmlRecord info = XmlRecord::fromString(QString::fromUtf8(assignmentInfo(s.simpleAssignment, s.blockEditable, "key-home")));
        const XmlRecord entry = XmlRecord::fromString(QStringLiteral("<assignment><assignmentId>21</assignmentId><name>Front</name></assignment>"));
        const XmlRecord timesheet = XmlRecord::fromString(QStringLiteral("<response><timesheetid>555</timesheetid><timesheetstatus>%1</timesheetstatus>"
                                                                         "<hourEntry>%2</hourEntry><simpleEntry>%3</simpleEntry><lunchEnabled>Yes</lunchEnabled></response>")
                                                              .arg(s.status, s.entry, s.simpleTimesheet ? QStringLiteral("yes") : QStringLiteral("no")));
        const XmlRecord day = XmlRecord::fromString(QString::fromUtf8(dayAnswer(s.blocks)));
        app->viewStack()->push(QStringLiteral("TimesheetDayDetail"),
            QVariantList { QVariant::fromValue(info), QVariant::fromValue(entry), s.entry, QVariant::fromValue(timesheet), QVariant::fromValue(day) });
        // Index 0 is the recording view pushed first, index 1 the day screen.
        pm = app->viewStack()->presenterOf<TimesheetDayDetailPM>(1);
        QVERIFY(pm);
        settle();
    }

    void settle() { QVERIFY(Settle::app(*app)); }

    [[nodiscard]] QList<RecordedRequest> sent(const QString& script) const { return server.requestsFor(script + QStringLiteral(".php")); }
    // A save is followed by reload requests, so the search runs from the end for a script starting
    // with "update". With no save at all it returns an empty record, and the caller's comparison
    // fails.
    [[nodiscard]] RecordedRequest lastSave() const
    {
        for (qsizetype i = server.requests().size() - 1; i >= 0; --i) {
            const RecordedRequest& r = server.requests().at(i);
            if (r.script().startsWith(QLatin1String("update")))
                return r;
        }
        return {};
    }
    [[nodiscard]] QStringList scripts() const
    {
        QStringList out;
        for (const RecordedRequest& r : server.requests())
            out.append(r.script());
        return out;
    }
    void closeAlert() const
    {
        // Does nothing without an open alert, so rows with and without one can share the call.
        if (app->alert()->isOpen())
            app->alert()->doDecline();
    }

    Setup setup;
    TestHttpServer server;
    // The application gets a pointer to this, so it is declared before app and destroyed after it.
    QNetworkAccessManager network;
    std::unique_ptr<VornixMobileApp> app;
    QMap<QString, QByteArray> answers;
    QSet<QString> faultOnce;
    TimesheetDayDetailPM* pm = nullptr;
    // Stays empty until the day screen closes and passes a value down.
    std::optional<QVariant> handedBack;
};
