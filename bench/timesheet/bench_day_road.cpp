#include "DemoServer.h"
#include "DrawnFrame.h"
#include "ReplayClient.h"
#include "RoadTrace.h"
#include "ServerThread.h"
#include "Spread.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "login/LoginViewPM.h"
#include "net/FormFields.h"
#include "startup/AppStartup.h"
#include "timesheet/TimesheetDayDetailPM.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

// Two roads of the day screen in the real window against the demo server on loopback: from the tap
// on a day row to the first frame drawing the day screen's blocks (even mid-slide), and from OK on
// an edited block of a typed day to the first frame drawing the list with the saved block (the
// save, the assignment reload and the day reload). Each is compared with the very requests it
// sent, replayed in order on one keep-alive connection to the same server in this run. A warm-up
// round first, then the measured runs; prints min, median and max, and last the larger app /
// replay of the two medians; goal <= 2.
namespace {
bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000)
{
    QElapsedTimer t;
    t.start();
    // Sleeps between events rather than spinning, so the wait takes no processor from what it measures.
    QTimer wake;
    wake.start(5);
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The replay starts from the key the app holds now; afterwards the app holds the replay's last one.
bool replayRoad(ReplayClient& replay, VornixMobileApp& app, QList<RecordedRequest> road, QList<qint64>& out)
{
    if (road.isEmpty())
        return false;
    FormFields first = FormFields::decode(road.first().body);
    FormFields rewritten;
    for (const auto& [name, value] : first.items())
        rewritten.add(name, name == QLatin1String("authenticationKey") ? app.authenticationKey() : value);
    road.first().body = rewritten.encoded();
    const ReplayResult r = replay.replay(road);
    if (!r.ok) {
        std::printf("replay failed: %s\n", qPrintable(r.error));
        return false;
    }
    static const QRegularExpression key(QStringLiteral("<authenticationKey>([^<]*)</authenticationKey>"));
    for (int k = 0; k < r.answers.size(); ++k) {
        if (r.statuses.at(k) != 200 || r.answers.at(k).contains("<errorStatus>error")) {
            std::printf("replay answer %d was refused: %s\n", k, r.answers.at(k).left(200).constData());
            return false;
        }
        const auto m = key.match(QString::fromUtf8(r.answers.at(k)));
        if (m.hasMatch())
            app.setAuthenticationKey(m.captured(1));
    }
    out.append(r.totalUs);
    if (qEnvironmentVariableIsSet("VORNIX_BENCH_TRACE")) {
        std::printf("  replay:");
        for (const qint64 us : r.requestUs)
            std::printf(" %.1f", us / 1000.0);
        std::printf(" ms\n");
    }
    return true;
}
}

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QTemporaryDir dir;
    // On its own thread, as a real server is another machine (as the sign-in bench does).
    ServerThread server;
    if (!server.start(dir.filePath(QStringLiteral("server"))))
        return 1;
    const QString config = dir.filePath(QStringLiteral("config.xml"));
    {
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write("<config><domainlink>" + server.baseUrl().toString().toUtf8() + "</domainlink><errorphp>logError.php</errorphp></config>");
    }
    RequestRecorder network;
    ReplayClient replay(QHostAddress::LocalHost, server.port());
    VornixMobileApp app(&network);
    QQmlApplicationEngine engine;
    StartupOptions options;
    options.configLocation = QUrl::fromLocalFile(config);
    if (!startApplication(app, engine, options))
        return 1;
    QQuickWindow* window = mainWindow(engine);
    DrawnFrame::Stamp stamp(window);
    RoadTrace trace(window, network);

    // Taylor's Reception: typed In/Out blocks.
    spinUntil([&] { return DrawnFrame::shownView(window) == QLatin1String("Mobile_LoginView") && !app.isBusy(); });
    spinUntil([] { return false; }, 1600);
    auto* login = app.viewStack()->presenterOf<LoginViewPM>(0);
    login->setCompanyText(QStringLiteral("demo"));
    login->setUsernameText(QStringLiteral("taylor"));
    login->setPasswordText(QStringLiteral("demo"));
    login->doLogin();
    if (!spinUntil([&] { return app.viewStack()->currentView() == QLatin1String("SelectAssignmentView") && !app.isBusy(); }))
        return 1;
    app.viewStack()->presenterOf<SelectAssignmentPM>(1)->selectAssignment(0);
    MainEmployeePM* home = nullptr;
    if (!spinUntil([&] {
            home = app.viewStack()->presenterOf<MainEmployeePM>(2);
            return home && !app.isBusy() && !home->tsStatus().isEmpty() && DrawnFrame::shownView(window) == QLatin1String("MainEmployeeApplication");
        }))
        return 1;
    QString dayId;
    for (const XmlRecord& d : home->timesheetDetail()) {
        if (d.childText(QStringLiteral("totalHours")).toDouble() > 0) {
            dayId = d.childText(QStringLiteral("timesheetdetailId"));
            break;
        }
    }
    if (dayId.isEmpty())
        return 1;

    const int runs = argc > 1 ? std::max(15, std::atoi(argv[1])) : 15;
    QList<qint64> openApp, openPeer, saveApp, savePeer;
    qsizetype openCount = 0, saveCount = 0;
    for (int i = -1; i < runs; ++i) { // round -1 warms up
        spinUntil([] { return false; }, 300); // the home's slide settles
        // The popped day view is deleted there, as the app's own event loop does while idle: the
        // nested loop here runs no deferred deletes, which the next road then paid for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        network.clear();
        trace.start();
        TimesheetDayDetailPM* day = nullptr;
        stamp.start([&] {
            day = app.viewStack()->presenterOf<TimesheetDayDetailPM>(3);
            return day && !app.isBusy() && DrawnFrame::shownView(window) == QLatin1String("TimesheetDayDetail")
                && DrawnFrame::rowsDrawn(DrawnFrame::shownViewItem(window), QStringLiteral("blockList")) > 0;
        });
        home->getTimesheetDate(dayId);
        if (!spinUntil([&] { return stamp.done(); }) || !day) {
            std::printf("no frame showed the day's blocks\n");
            return 1;
        }
        if (i >= 0)
            openApp.append(stamp.elapsedUs());
        openCount = network.requests().size();
        trace.print("day", i, stamp.elapsedUs());
        if (!replayRoad(replay, app, network.requests(), openPeer))
            return 1;
        if (i < 0)
            openPeer.removeLast();

        // Edit the first block's time out: alternately 11:45am and 11:50am, so each save changes it.
        spinUntil([] { return false; }, 300);
        day->doEditRow(0);
        day->touchField(QStringLiteral("editTimeOut"));
        const QString wanted = i % 2 == 0 ? QStringLiteral("11:45am") : QStringLiteral("11:50am");
        day->timeChanged(11, i % 2 == 0 ? 45 : 50, QStringLiteral("am"));
        spinUntil([] { return false; }, 100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        network.clear();
        trace.start();
        stamp.start([&] {
            return !app.isBusy() && day->currentState() == QLatin1String("detail") && !day->dp().isEmpty()
                && day->dp().first().childText(QStringLiteral("checkout")) == wanted && network.requests().size() >= 3
                && DrawnFrame::rowsDrawn(DrawnFrame::shownViewItem(window), QStringLiteral("blockList")) > 0;
        });
        day->doOk();
        if (!spinUntil([&] { return stamp.done(); })) {
            std::printf("no frame showed the saved block\n");
            return 1;
        }
        if (i >= 0)
            saveApp.append(stamp.elapsedUs());
        saveCount = network.requests().size();
        trace.print("save", i, stamp.elapsedUs());
        if (!replayRoad(replay, app, network.requests(), savePeer))
            return 1;
        if (i < 0)
            savePeer.removeLast();

        app.viewStack()->back();
        if (!spinUntil([&] { return DrawnFrame::shownView(window) == QLatin1String("MainEmployeeApplication") && !app.isBusy(); }))
            return 1;
    }
    const Spread oa = spreadOf(openApp, 1e-3), op = spreadOf(openPeer, 1e-3);
    const Spread sa = spreadOf(saveApp, 1e-3), sp = spreadOf(savePeer, 1e-3);
    std::printf("%d runs after a warm-up\n", runs);
    std::printf("tap on a day row to the first frame drawing its blocks: %s\n  replay of its %d requests: %s; app / replay %.2f\n",
        qPrintable(oa.text()), int(openCount), qPrintable(op.text()), oa.median / op.median);
    std::printf("OK on an edited block to the first frame drawing the saved block: %s\n  replay of its %d requests: %s; app / replay %.2f\n",
        qPrintable(sa.text()), int(saveCount), qPrintable(sp.text()), sa.median / sp.median);
    std::printf("app / replay (medians), the larger of the two roads, goal <= 2:\n%.2f\n", std::max(oa.median / op.median, sa.median / sp.median));
    return 0;
}
