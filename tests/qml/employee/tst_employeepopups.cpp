/*
 * Runs the app against a local HTTP server with canned answers and checks what the popups show,
 * what the presenter keeps and which form fields reach the server. One app, window and presenter
 * serve all cases: initTestCase builds them, init closes leftovers, and load puts an assignment in
 * place and empties the request log. The clock-in cases then tap through the popup, wait for its
 * spinner to rest and read the recorded request with clockInSent, which dismisses the alert and
 * empties the log again. Request counts therefore start at the last load or clockInSent.
 */
#include "Settle.h"
#include "DesignChecks.h"
#include "RenderShot.h"
#include "AppTestSession.h"
#include "QuickItems.h"
#include "TestHttpServer.h"
#include "core/AppConstants.h"
#include "startup/AppStartup.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "login/LoginStorage.h"
#include "periods/Clock.h"

#include <QAccessible>
#include <QFile>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be referenced from the executable, or the linker may drop
// it and the module's types are not found at run time.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

namespace {
QByteArray fixture(const QString& name)
{
    // DATA_DIR is joined to the path as a string literal at compile time. A file that cannot be
    // opened gives an empty array and no failure here, so a wrong name shows up later, in the
    // checks that need the content.
    QFile f(QStringLiteral(DATA_DIR "/employee/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The body is taken by value, so the caller's bytes stay as they are. Text that does not occur
// leaves the body unchanged without any notice.
QByteArray replaced(QByteArray body, const QByteArray& from, const QByteArray& to) { return body.replace(from, to); }

// Site Security with only the plain hour type, its one category kept.
QByteArray oneNormalOneCategory()
{
    // The match is byte for byte: a space or line break added to this element in the fixture would
    // leave both hour types in place, and the popup would then open on the hour types.
    return replaced(fixture(QStringLiteral("assignment-clock.xml")), "<hourType><id>7</id><type>Overtime</type></hourType>", "");
}

// Site Security with its two hour types and no category.
QByteArray twoTypesNoCategory()
{
    QByteArray body = fixture(QStringLiteral("assignment-clock.xml"));
    const qsizetype from = body.indexOf("<categories>");
    // The end index lies past the closing tag, so the cut takes both tags along. For
    // "<categories>X</categories>" from is 0, the closing tag starts at 13 and is 13 long, so to
    // is 26 and all 26 bytes go. The fixture must contain both tags, since indexOf gives -1 for a
    // missing one.
    const qsizetype to = body.indexOf("</categories>") + qsizetype(strlen("</categories>"));
    return body.replace(from, to - from, "<categories/>");
}

using QuickItems::findItem;
using QuickItems::shown;

// Scene coordinates make items with different parents comparable, and they are also what the mouse
// clicks in tap are aimed with. The item must not be null.
QRectF box(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// The list counts from 0 but the fields from 1, so the entry at index 0 belongs to category 1. A
// category without a choice is expected as an empty string, as in { "302", "", "" }.
QStringList projectIds(const RecordedRequest& r)
{
    return { r.fields.value(QStringLiteral("projectIds[1]")), r.fields.value(QStringLiteral("projectIds[2]")),
        r.fields.value(QStringLiteral("projectIds[3]")) };
}
}

// The clock-in and note popups of the employee home, driven by taps in the real window.
class EmployeePopupsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    // Undoes the look that popupsFitTheWindow sets through DesignChecks::use, even when a check
    // there returned early, so that the next case does not inherit dark colours or a larger text
    // scale.
    void cleanup() { DesignChecks::reset(); }
    void opensOnTheRightStep_data();
    void opensOnTheRightStep();
    void noCategoryClocksInWithTheChosenHourType_data();
    void noCategoryClocksInWithTheChosenHourType();
    void projectChoiceOutlivesCancelUntilTheNextLoad();
    void inputsStoreOnlyWhatTheSpinnerChose();
    void addNote_data();
    void addNote();
    void popupsFitTheWindow_data();
    void popupsFitTheWindow();

private:
    void load(const QByteArray& assignmentInfo);
    void settle();
    void quiet();
    // Looks the popup up by object name beneath the window. The result is null until the popup has
    // been built, which init relies on before the first opening.
    [[nodiscard]] QObject* popup(const char* name) const { return m_window->findChild<QObject*>(QString::fromLatin1(name)); }
    // A popup is not itself an item in the visual tree, so the search starts at its content item.
    // The popup must not be null.
    [[nodiscard]] static QQuickItem* in(QObject* popup, const QString& name)
    {
        return findItem(popup->property("contentItem").value<QQuickItem*>(), name);
    }
    [[nodiscard]] bool tap(QQuickItem* item);
    [[nodiscard]] bool tapIn(QObject* popup, const QString& name) { return tap(in(popup, name)); }
    [[nodiscard]] bool openClockIn();
    [[nodiscard]] bool spinnerSettled(QQuickItem* spinner) const;
    [[nodiscard]] QString shownName(int category) const;
    [[nodiscard]] RecordedRequest clockInSent();
    void closeAlert();

    QTemporaryDir m_dir;
    // The request log behind requestsFor. The load and clockInSent helpers clear it, and the
    // counts in the cases rely on that.
    TestHttpServer m_server;
    // Maps a script name to the body sent back for it. An entry stays in force until it is
    // overwritten, so the assignment given to load also answers later reloads, such as the one
    // after a clock-in.
    QMap<QString, QByteArray> m_answers;
    // Declared before m_app, which is given its address, so that it is destroyed after the app.
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    MainEmployeePM* m_pm = nullptr;
    // The popup found at the first opening, null before that. Later openings are compared with it,
    // and the cases reach the popup's items through it.
    QObject* m_clockIn = nullptr;
    QObject* m_note = nullptr;
};

void EmployeePopupsTest::initTestCase()
{
    // Test mode comes first, so that paths asked from QStandardPaths afterwards lead to test
    // locations and not to the user's own. The stored login is removed before the app exists, so
    // an earlier run cannot influence the start.
    QStandardPaths::setTestModeEnabled(true);
    LoginStorage::remove();
    Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 7), QTime(10, 0)));
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded; later
    // calls have no effect.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Switched on before the window is built, because popupsFitTheWindow later asks for the
    // accessible interfaces of the popups and spinners.
    QAccessible::setActive(true);
    m_answers[QStringLiteral("getEmployeeAssignmentInfo.php")] = fixture(QStringLiteral("assignment-clock.xml"));
    m_answers[QStringLiteral("timesheetData.php")] = fixture(QStringLiteral("timesheet.xml"));
    m_answers[QStringLiteral("getServerTime.php")] = "<response><time>1420682700000</time></response>";
    m_answers[QStringLiteral("employeeClockIn.php")]
        = "<response><authenticationKey>key-clock</authenticationKey><assignment>Site Security</assignment></response>";
    m_answers[QStringLiteral("addTimesheetNote.php")] = fixture(QStringLiteral("notes.xml"));
    // The answer is looked up when a request arrives, not when the handler is set, which is why
    // load can swap an assignment by changing the map. Scripts without an entry get a plain okay
    // reply with the key key-any.
    m_server.setHandler([this](const RecordedRequest& r) {
        return TestReply::xml(m_answers.value(r.script(), QByteArrayLiteral("<response><errorStatus>okay</errorStatus><authenticationKey>key-any</authenticationKey></response>")));
    });
    // Listening has to come before the configuration is written, because the server's URL goes
    // into it.
    QVERIFY(m_server.listen());

    const QString config = AppTestSession::writeConfig(m_dir.path(), m_server.url().toString());
    QVERIFY(!config.isEmpty());
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = AppTestSession::startWindow(*m_app, *m_engine, config);
    QVERIFY(m_window);
    // A path other than the bare "/php/" shows that the configuration has been taken in. Waiting
    // for it keeps the session values set below from being mixed up with the start.
    QTRY_VERIFY(m_app->phpPathWithoutCompany() != QLatin1String("/php/"));

    // A signed-in session, the home pushed over the sign-in as the sign-in does.
    m_app->setPhpPath(m_server.url(QStringLiteral("php/")).toString());
    // The login name, password, offset and position set here come back in the clock-in request,
    // where noCategoryClocksInWithTheChosenHourType compares them. The key changes with the
    // replies, so that case reads it afresh.
    m_app->setAuthenticationKey(QStringLiteral("key-0"));
    m_app->setLoginName(QStringLiteral("jordan"));
    m_app->setPassword(QStringLiteral("demo"));
    m_app->setTimezoneOffset(QStringLiteral("300"));
    m_app->setPosition(40.5, -73.25);
    // The id 13 given here is the assignmentId expected in the clock-in request.
    const XmlRecordList entries = XmlRecord::fromString(QStringLiteral("<response><assignments><assignment><assignmentId>13</assignmentId>"
                                                                       "<name>Site Security</name></assignment></assignments></response>"))
                                      .all(QStringLiteral("assignments/assignment"));
    m_app->viewStack()->push(QStringLiteral("MainEmployeeApplication"),
        QVariantList { AppConstants::SET_ASSIGNMENT_VIEW, QVariant::fromValue(entries), QVariant::fromValue(entries.first()) });
    // Index 1 is the home, since the sign-in lies beneath it at index 0.
    m_pm = m_app->viewStack()->presenterOf<MainEmployeePM>(1);
    QVERIFY(m_pm);
    settle();
    // Taps must reach the screen, not the splash above it.
    const auto splashes = m_window->findChildren<QQuickItem*>();
    QQuickItem* splash = nullptr;
    for (QQuickItem* item : splashes) {
        // The engine appends a generated suffix to the class name of a QML type, so only the
        // beginning can be compared.
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("SplashOverlay")))
            splash = item;
    }
    QVERIFY(splash);
    QTRY_VERIFY_WITH_TIMEOUT(!splash->isVisible(), 10000);
}

void EmployeePopupsTest::init()
{
    // Qt Test forgets this setting when a test function ends, so it is made anew before each case.
    // A matching warning then fails the case even if its checks pass.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Polish loop|attached property|PopupBeforeClockIn|AddNoteView")));
    // Brings back the standard size after popupsFitTheWindow, which resizes the window for each
    // look.
    m_window->resize(QSize(360, 640));
    // What a failed case left open does not spoil the next.
    for (const char* name : { "clockInPopup", "addNotePopup" }) {
        // Before the first opening the popups do not exist and are skipped. The call only starts
        // the closing; load waits in quiet until nothing is left over the screen.
        if (QObject* open = popup(name))
            QMetaObject::invokeMethod(open, "close");
    }
    if (m_app->alert()->isOpen())
        m_app->alert()->doDecline();
}

void EmployeePopupsTest::cleanupTestCase()
{
    // The engine goes before the app, so that the QML objects are gone while the app they were
    // started with still exists.
    m_engine.reset();
    m_app.reset();
    LoginStorage::remove();
}

void EmployeePopupsTest::settle()
{
    // A failed QVERIFY returns from this helper only. The case is marked as failed, but the caller
    // runs on with its next statement; the same holds for quiet, load and closeAlert.
    QVERIFY(Settle::app(*m_app, 10000));
}

// No popup, dimmer or busy indicator left over the screen, not even one still fading out.
void EmployeePopupsTest::quiet()
{
    // Open popups and their dimmers are children of the window's overlay, which is found by class
    // among the children of the content item.
    QQuickItem* overlay = nullptr;
    for (QQuickItem* child : m_window->contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            overlay = child;
    }
    QVERIFY(overlay);
    // A popup that is closing stays visible until its exit transition ends, and it could still
    // catch a tap meant for the screen. An overlay without children passes at once.
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(overlay->childItems().cbegin(), overlay->childItems().cend(), [](QQuickItem* i) { return i->isVisible(); }),
        10000);
}

// The home reloads the assignment and its timesheet, as on a return from a view above.
void EmployeePopupsTest::load(const QByteArray& assignmentInfo)
{
    // The answer must be in place before onActivated, which triggers the requests.
    m_answers[QStringLiteral("getEmployeeAssignmentInfo.php")] = assignmentInfo;
    m_pm->onActivated(QVariant());
    settle();
    // The cases expect an assignment that allows clocking and an employee who is not clocked in;
    // otherwise doClockInOutProcess in openClockIn would not lead to the clock-in popup.
    QVERIFY(m_pm->canClock());
    QVERIFY(!m_pm->currentlyClockedIn());
    quiet();
    // Drops the requests of the reload itself, so that the case counts just what its own taps
    // cause.
    m_server.clear();
}

// Reports false instead of failing, so that callers can retry it inside QTRY_VERIFY. True means
// that the click was sent to the item's centre, not that the item reacted; the cases check the
// effect themselves.
bool EmployeePopupsTest::tap(QQuickItem* item)
{
    // Where the item is once the layouts have caught up with the last change.
    if (!QQuickTest::qWaitForPolish(m_window) || !item || !shown(item))
        return false;
    // The centre has to lie inside the window, as a real finger could not reach it otherwise. In a
    // window of 360 by 640 an item centred at (180, 700) is refused, while one that is partly cut
    // off but centred at (180, 630) is still clicked.
    const QRectF b = box(item);
    if (!QRectF(QPointF(0, 0), QSizeF(m_window->size())).contains(b.center()))
        return false;
    QTest::mouseClick(m_window, Qt::LeftButton, {}, b.center().toPoint());
    return true;
}

bool EmployeePopupsTest::openClockIn()
{
    // Calls the presenter directly instead of tapping a button of the home, so the cases depend on
    // the popup alone.
    m_pm->doClockInOutProcess();
    // Built on its first opening, then the same popup every time.
    QObject* shown = popup("clockInPopup");
    // A second object under the same name would mean that the popup was built again, and the items
    // held from the first one would no longer be those on screen.
    if (!shown || (m_clockIn && shown != m_clockIn))
        return false;
    m_clockIn = shown;
    // The opened property turns true only after the enter transition. Taps before that would aim
    // at items still in motion.
    return QTest::qWaitFor([this] { return m_clockIn->property("opened").toBool(); });
}

bool EmployeePopupsTest::spinnerSettled(QQuickItem* spinner) const
{
    // Compares the vertical centres of the current row and the spinner. With the spinner at 100 to
    // 250 and the row at 150 to 200 both centres are 175 and it is at rest; a row centred at 190
    // is 15 off and still moving. A tap during the movement could land on a neighbouring row.
    // Without a current row the answer is false.
    const auto* current = spinner->property("currentItem").value<QQuickItem*>();
    return current && qAbs(box(current).center().y() - box(spinner).center().y()) < 1.0;
}

QString EmployeePopupsTest::shownName(int category) const
{
    // Categories count from 1. A missing label gives an empty string, which differs from the
    // "None" shown for a category without a choice.
    const QQuickItem* label = in(m_clockIn, QStringLiteral("projectName%1").arg(category));
    return label ? label->property("text").toString() : QString();
}

RecordedRequest EmployeePopupsTest::clockInSent()
{
    // The QTRY macros leave the function with a plain return, which does not compile in one that
    // returns a value, so the wait sits in a lambda without a result. When the wait fails,
    // value(0) below yields an empty record and the comparisons in the caller fail as well.
    [&] { QTRY_COMPARE(m_server.requestsFor(QStringLiteral("employeeClockIn.php")).size(), 1); }();
    const RecordedRequest r = m_server.requestsFor(QStringLiteral("employeeClockIn.php")).value(0);
    // The order counts: the reload after the clock-in has to finish and the alert has to go before
    // the log is cleared. Otherwise late requests would be counted for the next step, and the
    // alert would cover its taps.
    settle();
    closeAlert();
    m_server.clear();
    return r;
}

void EmployeePopupsTest::closeAlert()
{
    if (m_app->alert()->isOpen())
        m_app->alert()->doOK();
    // Waits for the list of open alerts to empty, not just for the current one to close, and then
    // for the overlay to clear.
    QTRY_VERIFY(m_app->openAlerts().isEmpty());
    quiet();
}

void EmployeePopupsTest::opensOnTheRightStep_data()
{
    // The step column is the page the popup must open on, and inputs holds the category names in
    // display order. With a single hour type there is nothing to choose, so the popup goes
    // straight to the projects; with two it starts on the hour types even if there is no category.
    QTest::addColumn<QByteArray>("assignment");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("only Normal, one category") << oneNormalOneCategory() << "project" << QStringList { "Site" };
    QTest::newRow("two hour types, no category") << twoTypesNoCategory() << "hourType" << QStringList {};
    QTest::newRow("three categories") << fixture(QStringLiteral("assignment-clock-three.xml")) << "hourType"
                                      << QStringList { "Site", "Client", "Cost Centre for Overnight Work" };
}

void EmployeePopupsTest::opensOnTheRightStep()
{
    QFETCH(QByteArray, assignment);
    QFETCH(QString, step);
    QFETCH(QStringList, inputs);
    load(assignment);
    QVERIFY(openClockIn());
    QCOMPARE(m_clockIn->property("step").toString(), step);
    QCOMPARE(shown(in(m_clockIn, QStringLiteral("hourTypeSpinner"))), step == QLatin1String("hourType"));
    // The way back is hidden at the opening in each row: on the hour types there is no earlier
    // step, and with a single hour type there is none to return to.
    QCOMPARE(shown(in(m_clockIn, QStringLiteral("clockInBackToHourTypes"))), false);
    if (step == QLatin1String("hourType")) {
        QCOMPARE(in(m_clockIn, QStringLiteral("hourTypeSpinner"))->property("currentIndex").toInt(), 0);
        QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInNext")));
        QTRY_COMPARE(m_clockIn->property("step").toString(), QStringLiteral("project"));
        QVERIFY(shown(in(m_clockIn, QStringLiteral("clockInBackToHourTypes"))));
    }
    for (int k = 1; k <= 3; ++k) {
        QQuickItem* input = in(m_clockIn, QStringLiteral("projectInput%1").arg(k));
        // With the one name "Site", k = 1 is shown and k = 2 and 3 must be hidden; with no names
        // all three must be hidden.
        QCOMPARE(shown(input), k <= inputs.size());
        if (k <= inputs.size()) {
            QCOMPARE(input->property("categoryName").toString(), inputs.at(k - 1));
            QCOMPARE(shownName(k), QStringLiteral("None"));
        }
    }
    QCOMPARE(shown(in(m_clockIn, QStringLiteral("noProjects"))), inputs.isEmpty());
    // The project spinner stays hidden until an input is tapped, so reaching the project step
    // alone does not show it.
    QVERIFY(!shown(in(m_clockIn, QStringLiteral("projectSpinner"))));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInCancel")));
    QTRY_VERIFY(!m_clockIn->property("visible").toBool());
    // Gives a request sent by mistake time to arrive; without the pause the check below could pass
    // too early.
    QTest::qWait(50);
    QVERIFY(m_server.requestsFor(QStringLiteral("employeeClockIn.php")).isEmpty());
}

void EmployeePopupsTest::noCategoryClocksInWithTheChosenHourType_data()
{
    QTest::addColumn<bool>("fromProjectStep");
    // OK is offered on both steps, and the request must be the same from either.
    QTest::newRow("OK on the hour types") << false;
    QTest::newRow("OK on the projects") << true;
}

void EmployeePopupsTest::noCategoryClocksInWithTheChosenHourType()
{
    QFETCH(bool, fromProjectStep);
    load(twoTypesNoCategory());
    QVERIFY(openClockIn());
    QQuickItem* spinner = in(m_clockIn, QStringLiteral("hourTypeSpinner"));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("hourTypeRow1")));
    QCOMPARE(spinner->property("currentIndex").toInt(), 1);
    // Lets the spinner come to rest on the second row before the next tap.
    QTRY_VERIFY(spinnerSettled(spinner));
    if (fromProjectStep) {
        QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInNext")));
        QTRY_COMPARE(m_clockIn->property("step").toString(), QStringLiteral("project"));
        QVERIFY(shown(in(m_clockIn, QStringLiteral("noProjects"))));
    }
    // Read before the tap, because the reply to the clock-in carries a key of its own, key-clock,
    // and the request has to hold the one valid before.
    const QString key = m_app->authenticationKey();
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInOk")));
    QTRY_VERIFY(!m_clockIn->property("visible").toBool());
    const RecordedRequest r = clockInSent();
    // Comparing the lists also fixes the order of the fields, and it shows that the three project
    // fields are sent even when they are empty.
    QCOMPARE(r.fields.names(), (QStringList { "timezoneOffset", "assignmentId", "authenticationKey", "username", "password", "projectIds[1]",
                                   "projectIds[2]", "projectIds[3]", "type", "longitude", "latitude", "isMobileApp" }));
    const QStringList values { r.fields.value("timezoneOffset"), r.fields.value("assignmentId"), r.fields.value("authenticationKey"),
        r.fields.value("username"), r.fields.value("password"), r.fields.value("type"), r.fields.value("longitude"), r.fields.value("latitude"),
        r.fields.value("isMobileApp") };
    // Type 7 is the id of Overtime, the row tapped above.
    QCOMPARE(values, (QStringList { "300", "13", key, "jordan", "demo", "7", "-73.25", "40.5", "yes" }));
    QCOMPARE(projectIds(r), (QStringList { "", "", "" }));
}

void EmployeePopupsTest::projectChoiceOutlivesCancelUntilTheNextLoad()
{
    load(fixture(QStringLiteral("assignment-clock.xml")));
    QVERIFY(openClockIn());
    QQuickItem* hours = in(m_clockIn, QStringLiteral("hourTypeSpinner"));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("hourTypeRow1")));
    QTRY_VERIFY(spinnerSettled(hours));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInNext")));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("projectInput1")));
    QQuickItem* projects = in(m_clockIn, QStringLiteral("projectSpinner"));
    QTRY_VERIFY(shown(projects));
    QCOMPARE(in(m_clockIn, QStringLiteral("editLbl"))->property("text").toString(), QStringLiteral("Set Project"));
    QTRY_VERIFY(spinnerSettled(projects));
    QCOMPARE(shownName(1), QStringLiteral("None"));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("projectRow1")));
    QCOMPARE(shownName(1), QStringLiteral("Lobby"));
    // The choice reaches the presenter as soon as the row is tapped, without OK. That is why it
    // can outlive the closing of the popup further down.
    QCOMPARE(m_pm->selectedProject(1).childText("projectId"), QStringLiteral("302"));
    QTRY_VERIFY(spinnerSettled(projects));

    // Back and Next again: no choice moves.
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInBackToHourTypes")));
    QTRY_COMPARE(m_clockIn->property("step").toString(), QStringLiteral("hourType"));
    QCOMPARE(hours->property("currentIndex").toInt(), 1);
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInNext")));
    QTRY_COMPARE(m_clockIn->property("step").toString(), QStringLiteral("project"));
    QCOMPARE(shownName(1), QStringLiteral("Lobby"));
    QCOMPARE(projects->property("currentIndex").toInt(), 1);

    // The title bar's close: nothing is sent, but the presenter keeps the project.
    QVERIFY(tapIn(m_clockIn, QStringLiteral("titleWindowClose")));
    QTRY_VERIFY(!m_clockIn->property("visible").toBool());
    QVERIFY(openClockIn());
    QCOMPARE(m_clockIn->property("step").toString(), QStringLiteral("hourType"));
    // The popup starts afresh, with the spinner on its first row and the label at "None", while
    // the presenter still holds project 302. The request below therefore carries type 0 from the
    // first row together with project 302.
    QCOMPARE(hours->property("currentIndex").toInt(), 0);
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInNext")));
    QCOMPARE(shownName(1), QStringLiteral("None"));
    QVERIFY(!shown(projects));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInOk")));
    const RecordedRequest first = clockInSent();
    QCOMPARE(first.fields.value("type"), QStringLiteral("0"));
    QCOMPARE(projectIds(first), (QStringList { "302", "", "" }));

    // The clock-in reloaded the timesheet, which forgets the choice.
    QVERIFY(m_pm->selectedProject(1).isNull());
    QVERIFY(openClockIn());
    // OK is tapped on the hour types this time, without a visit to the projects, so the request
    // shows what the presenter alone holds after the reload.
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInOk")));
    QCOMPARE(projectIds(clockInSent()), (QStringList { "", "", "" }));
}

void EmployeePopupsTest::inputsStoreOnlyWhatTheSpinnerChose()
{
    // Opened and left alone, OK at once: nothing for the category.
    load(oneNormalOneCategory());
    QVERIFY(openClockIn());
    QVERIFY(tapIn(m_clockIn, QStringLiteral("projectInput1")));
    QTRY_VERIFY(spinnerSettled(in(m_clockIn, QStringLiteral("projectSpinner"))));
    QCOMPARE(shownName(1), QStringLiteral("None"));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInOk")));
    QCOMPARE(projectIds(clockInSent()), (QStringList { "", "", "" }));

    // Three categories: a second project for the first; the second opened and left for the first, which
    // takes the spinner's project for the second; the third opened and left alone before OK.
    load(fixture(QStringLiteral("assignment-clock-three.xml")));
    QVERIFY(openClockIn());
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInNext")));
    QQuickItem* projects = in(m_clockIn, QStringLiteral("projectSpinner"));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("projectInput1")));
    QTRY_VERIFY(spinnerSettled(projects));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("projectRow1")));
    QTRY_VERIFY(spinnerSettled(projects));
    QCOMPARE(shownName(1), QStringLiteral("Lobby"));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("projectInput2")));
    QCOMPARE(in(m_clockIn, QStringLiteral("editLbl"))->property("text").toString(), QStringLiteral("Set Project 2"));
    QTRY_VERIFY(spinnerSettled(projects));
    // A category without a choice puts the spinner on its first row, but that row does not count
    // as chosen yet: the label still reads "None".
    QCOMPARE(projects->property("currentIndex").toInt(), 0);
    QCOMPARE(shownName(2), QStringLiteral("None"));
    // Back on the first, the spinner stands on its choice.
    QVERIFY(tapIn(m_clockIn, QStringLiteral("projectInput1")));
    // Moving from one input to another takes over the row on which the spinner stands. Row 0 of
    // the second category is Northwind, and its id 401 appears in the request below.
    QCOMPARE(shownName(2), QStringLiteral("Northwind"));
    QTRY_VERIFY(spinnerSettled(projects));
    QCOMPARE(projects->property("currentIndex").toInt(), 1);
    QVERIFY(tapIn(m_clockIn, QStringLiteral("projectInput3")));
    QCOMPARE(in(m_clockIn, QStringLiteral("editLbl"))->property("text").toString(), QStringLiteral("Set Project 3"));
    QTRY_VERIFY(spinnerSettled(projects));
    QCOMPARE(shownName(1), QStringLiteral("Lobby"));
    QCOMPARE(shownName(3), QStringLiteral("None"));
    QVERIFY(tapIn(m_clockIn, QStringLiteral("clockInOk")));
    const RecordedRequest r = clockInSent();
    // Category 1 has the tapped 302, category 2 the 401 taken over on leaving its input, and
    // category 3 nothing, since OK does not take over the spinner's row as a change of input does.
    QCOMPARE(projectIds(r), (QStringList { "302", "401", "" }));
    QCOMPARE(r.fields.value("type"), QStringLiteral("0"));
}

void EmployeePopupsTest::addNote_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("sent");
    // A note of blanks and line breaks alone is refused and the popup stays open. Blanks around
    // real text are kept: the request must hold the text exactly as typed.
    QTest::newRow("blanks only") << " \n  " << false << false;
    QTest::newRow("blanks at its ends") << "  Gate checked  " << false << true;
    QTest::newRow("cancelled") << "Gate checked" << true << false;
}

void EmployeePopupsTest::addNote()
{
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(bool, sent);
    load(fixture(QStringLiteral("assignment-clock.xml")));
    QVERIFY(tap(findItem(m_window->contentItem(), QStringLiteral("notesTab"))));
    QTRY_COMPARE(m_pm->viewState(), MainEmployeePM::StateShowNotes);
    // The button may not be on screen right after the change of tab; tap returns false until it
    // is, and the wait tries again.
    QTRY_VERIFY(tap(findItem(m_window->contentItem(), QStringLiteral("addNoteButton"))));
    QObject* note = popup("addNotePopup");
    QVERIFY(note);
    // One popup, re-used for every note.
    QVERIFY(!m_note || note == m_note);
    m_note = note;
    QTRY_VERIFY(note->property("opened").toBool());
    QQuickItem* field = in(note, QStringLiteral("noteField"));
    QCOMPARE(field->property("text").toString(), QString());
    // The field has to take the focus by itself, because the key presses below go to the window
    // and from there to whichever item has the focus.
    QTRY_VERIFY(field->hasActiveFocus());
    for (const QChar c : typed) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(m_window, Qt::Key_Return);
        else
            QTest::keyClick(m_window, c.toLatin1());
    }
    QCOMPARE(field->property("text").toString(), typed);
    QVERIFY(tapIn(note, cancel ? QStringLiteral("noteCancel") : QStringLiteral("noteAdd")));
    // Both a cancelled and an accepted note close the popup. The remaining row, blanks only, has
    // to leave it open, and the pause gives a wrong closing time to show.
    if (cancel || sent) {
        QTRY_VERIFY(!note->property("visible").toBool());
    } else {
        QTest::qWait(50);
        QVERIFY(note->property("opened").toBool());
    }
    // The alert is up exactly when the note was accepted, so blanks and a cancel must pass without
    // one.
    QCOMPARE(m_app->alert()->isOpen(), sent);
    if (sent) {
        QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Confirmation"));
        m_app->alert()->doOK();
        // The request and the notes model are read only after the alert is confirmed and the app
        // has settled.
        settle();
        quiet();
        const QList<RecordedRequest> notes = m_server.requestsFor(QStringLiteral("addTimesheetNote.php"));
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().fields.value("note"), typed);
        QCOMPARE(notes.first().fields.value("timesheetId"), QStringLiteral("555"));
        QCOMPARE(m_pm->notesModel()->rowCount(), 2);
    } else {
        QVERIFY(m_server.requestsFor(QStringLiteral("addTimesheetNote.php")).isEmpty());
    }
    // The next note starts empty.
    if (note->property("visible").toBool())
        QVERIFY(tapIn(note, QStringLiteral("titleWindowClose")));
    QTRY_VERIFY(!note->property("visible").toBool());
    QVERIFY(tap(findItem(m_window->contentItem(), QStringLiteral("addNoteButton"))));
    QTRY_VERIFY(note->property("opened").toBool());
    QCOMPARE(field->property("text").toString(), QString());
    QVERIFY(tapIn(note, QStringLiteral("noteCancel")));
    QTRY_VERIFY(!note->property("visible").toBool());
    // Leaves the notes for the detail view, so that the next row can start with the tab again.
    m_app->viewStack()->back();
    QTRY_COMPARE(m_pm->viewState(), MainEmployeePM::StateDetail);
}

void EmployeePopupsTest::popupsFitTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("textScale");
    // The controls shared by both steps of the clock-in popup; each row adds those of its own
    // step.
    const QStringList buttons { "clockInCancel", "clockInOk", "titleWindowClose" };
    for (const DesignChecks::Look& look : DesignChecks::looks()) {
        const QSize size = look.size;
        const QByteArray tag = look.tag;
        QTest::newRow(tag + " hour types") << size << "hourType" << buttons + QStringList { "clockInNext", "hourTypeSpinner", "hourTypeRow0" }
                                           << look.dark << look.textScale;
        // The order of the names matters: editLbl stands before projectSpinner, because the check
        // below remembers the title's box and compares it when the spinner's turn comes.
        QTest::newRow(tag + " projects") << size << "project"
                                         << buttons
                + QStringList { "clockInBackToHourTypes", "projectInput1", "projectInput2", "projectInput3", "editLbl", "projectSpinner" }
                                         << look.dark << look.textScale;
        QTest::newRow(tag + " note") << size << "note" << QStringList { "noteField", "noteCancel", "noteAdd", "titleWindowClose" } << look.dark
                                     << look.textScale;
    }
}

void EmployeePopupsTest::popupsFitTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(QString, shot);
    QFETCH(QStringList, controls);
    QFETCH(bool, dark);
    QFETCH(qreal, textScale);
    DesignChecks::use(dark, textScale);
    // All rows use the assignment with three categories, so it is loaded just once unless another
    // case has left a different one.
    if (m_pm->projectCategoryCount() != 3)
        load(fixture(QStringLiteral("assignment-clock-three.xml")));
    m_window->resize(size);
    // The content item follows the window's new size with a delay; boxes measured earlier would
    // belong to the old layout.
    QTRY_COMPARE(m_window->contentItem()->size(), QSizeF(size));
    QObject* p = nullptr;
    if (shot == QLatin1String("note")) {
        // Calls the view's own function, so the popup opens without a change to the notes tab.
        QVERIFY(QMetaObject::invokeMethod(findItem(m_window->contentItem(), QStringLiteral("mainEmployeeView")), "doCreateNewNote"));
        p = popup("addNotePopup");
        QVERIFY(p);
        QTRY_VERIFY(p->property("opened").toBool());
    } else {
        QVERIFY(openClockIn());
        p = m_clockIn;
        if (shot == QLatin1String("project")) {
            QVERIFY(tapIn(p, QStringLiteral("clockInNext")));
            // The longest title and a long project name.
            QVERIFY(tapIn(p, QStringLiteral("projectInput3")));
            QVERIFY(tapIn(p, QStringLiteral("projectInput1")));
            QQuickItem* projects = in(p, QStringLiteral("projectSpinner"));
            // The rows are tapped one after the other, with the spinner at rest in between, so
            // that each tap meets its row where the spinner has brought it.
            for (const QString& row : { QStringLiteral("projectRow1"), QStringLiteral("projectRow2") }) {
                QTRY_VERIFY(spinnerSettled(projects));
                QVERIFY(tapIn(p, row));
            }
            QTRY_VERIFY(spinnerSettled(projects));
        }
    }
    QVERIFY(RenderShot::atRest(m_window));
    // The picture is named after the row, with dashes for blanks: a tag ending in " hour types"
    // gives a name ending in "-hour-types".
    QVERIFY(RenderShot::save(m_window->grabWindow(), m_window,
        QStringLiteral("popup-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))));
    const QStringList cut = DesignChecks::cutTexts(m_window->contentItem());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));

    const QRectF window(QPointF(0, 0), QSizeF(size));
    // The background marks the popup's visible edge. It has to lie inside the window and each
    // control inside it, so together the two checks keep the controls on screen.
    const QRectF frame = box(p->property("background").value<QQuickItem*>());
    QVERIFY2(window.contains(frame), qPrintable(QStringLiteral("popup outside the window")));
    QRectF above;
    for (const QString& name : controls) {
        QQuickItem* control = in(p, name);
        QVERIFY2(control && shown(control), qPrintable(name));
        const QRectF b = box(control);
        QVERIFY2(frame.contains(b), qPrintable(name + QStringLiteral(" outside the popup")));
        // Controls meant for tapping must be at least 44 by 44. Spinners, rows, the note field and
        // the spinner's title are left out here; the height of a spinner's current row is checked
        // further down.
        if (!name.contains(QLatin1String("Spinner")) && !name.contains(QLatin1String("Row")) && name != QLatin1String("noteField")
            && name != QLatin1String("editLbl"))
            QVERIFY2(b.height() >= 44 && b.width() >= 44, qPrintable(name));
        // The spinner's title sits above the spinner, not over it.
        if (name == QLatin1String("editLbl"))
            above = b;
        if (name == QLatin1String("projectSpinner"))
            QVERIFY(above.bottom() <= b.top());
    }
    // The rows the spinner shows stay inside it, and its buttons below it.
    for (const char* spinnerName : { "hourTypeSpinner", "projectSpinner" }) {
        QQuickItem* spinner = in(p, QString::fromLatin1(spinnerName));
        // The note popup has no spinner, and the clock-in popup shows at most the one of its
        // current step, so the others are skipped.
        if (!spinner || !shown(spinner))
            continue;
        QVERIFY(spinnerSettled(spinner));
        const auto* current = spinner->property("currentItem").value<QQuickItem*>();
        QVERIFY(box(spinner).contains(box(current)));
        QVERIFY(box(current).height() >= 44);
        QVERIFY(box(spinner).bottom() <= box(in(p, QStringLiteral("clockInOk"))).top());
    }
    // The second row tapped above has this long name. It must arrive in the label in full, while
    // cutTexts has checked that no text is cut on screen.
    if (shot == QLatin1String("project"))
        QCOMPARE(shownName(1), QStringLiteral("Loading Dock and Container Yard East"));
    // A screen reader finds the popup by its title and hears each spinner's current choice.
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(p->property("contentItem").value<QQuickItem*>());
    QVERIFY(dialog);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    const QString title = shot == QLatin1String("note") ? QStringLiteral("Add Note") : shot == QLatin1String("project") ? QStringLiteral("Projects") : QStringLiteral("Hour Type");
    QCOMPARE(dialog->text(QAccessible::Name), title);
    // The popup's own item, which the accessibility bus shows around the content, carries the title too.
    QAccessibleInterface* outer = QAccessible::queryAccessibleInterface(p->property("contentItem").value<QQuickItem*>()->parentItem());
    QVERIFY(outer);
    QVERIFY(outer->role() != QAccessible::NoRole);
    QCOMPARE(outer->text(QAccessible::Name), title);
    for (const char* spinnerName : { "hourTypeSpinner", "projectSpinner" }) {
        QQuickItem* spinner = in(p, QString::fromLatin1(spinnerName));
        if (!spinner || !shown(spinner))
            continue;
        const QString current = spinner->property("currentItem").value<QQuickItem*>()->property("text").toString();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(spinner);
        QVERIFY(a && a->role() != QAccessible::NoRole);
        // The name may begin with other words but has to end with the text of the current row: for
        // "Lobby" it must end in "Lobby". An empty row text is refused first, since every string
        // ends with an empty one.
        QVERIFY2(!current.isEmpty() && a->text(QAccessible::Name).endsWith(current), qPrintable(a->text(QAccessible::Name)));
    }
    QMetaObject::invokeMethod(p, "close");
    QTRY_VERIFY(!p->property("visible").toBool());
    // Looking at the popup and closing it must not clock anyone in.
    QVERIFY(m_server.requestsFor(QStringLiteral("employeeClockIn.php")).isEmpty());
}

// The test class with Q_OBJECT is declared in this source file, so the generated moc code has to
// be included below it; the test slots could not be found or linked otherwise.
QTEST_MAIN(EmployeePopupsTest)
#include "tst_employeepopups.moc"
