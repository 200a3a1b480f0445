#include "BenchServer.h"
#include "BenchWindow.h"

#include "DrawnFrame.h"
#include "RoadTrace.h"
#include "Spread.h"
#include "manager/SetTimesheetStatusView.h"
#include "net/RequestClient.h"
#include "startup/AppStartup.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>

// From a tap on the "Submitted" row of the status filter (the row's own QML delegate) to the first
// frame that draws the manager list of that status, against the same two requests (statuses, list)
// replayed on one keep-alive connection to the same server, at the demo's own 6 rows, 106 and 1,006.
// The tap is shown for one frame before the choice runs: that frame, as this run measured it (the
// tap to the first frame out after it), is deducted from the app. A warm-up road first, then the
// measured runs; prints min, median and max of each, each arm's ratio, and last the largest of
// the three ratios over its goal (<= 2 at 6 rows, <= 1.5 at 106 and 1,006).
// Usage: bench_manager_road [runs] [added timesheets of each arm, default 0 100 1000]
namespace {
struct Arm {
    int rows = 0;
    Spread app, frame, peer;
    double ratio = 0;
};

// The centre of the drawn text "title" in the status filter's list, in window coordinates.
std::optional<QPoint> statusRowAt(QQuickWindow* window, const QString& title)
{
    QQuickItem* view = DrawnFrame::shownViewItem(window);
    std::optional<QPoint> at;
    DrawnFrame::eachItem(view, [&](QQuickItem* item) {
        if (!at && item->inherits("QQuickText") && item->property("text").toString() == title && DrawnFrame::drawn(item, view))
            at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    });
    return at;
}

std::optional<Arm> runArm(int extraTimesheets, int runs)
{
    QTemporaryDir dir;
    ServerThread server;
    const quint16 port = server.start(dir.filePath(QStringLiteral("server")), extraTimesheets) ? server.port() : 0;
    if (!port)
        return std::nullopt;
    RequestRecorder network;
    VornixMobileApp app(&network);
    QQmlApplicationEngine engine;
    StartupOptions options;
    options.configLocation = QUrl::fromLocalFile(writeBenchConfig(dir, port));
    options.windowSize = QSize(360, 640);
    if (!startApplication(app, engine, options))
        return std::nullopt;
    QQuickWindow* window = mainWindow(engine);
    MainManagerApplication* list = signInManager(app, window);
    if (!list)
        return std::nullopt;
    DrawnFrame::Stamp stamp(window);
    RoadTrace trace(window, network);
    qint64 firstFrameUs = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (firstFrameUs < 0)
            firstFrameUs = stamp.nowUs();
    }, Qt::DirectConnection);

    // With the trace: when the main thread hears that each request has left.
    QList<qint64> leftUs;
    if (qEnvironmentVariableIsSet("VORNIX_BENCH_TRACE"))
        QObject::connect(app.requests(), &RequestClient::sendingChanged, window, [&] {
            if (!app.requests()->sending())
                leftUs.append(network.nowUs());
        });
    ReplayClient replay(QHostAddress::LocalHost, port);
    QList<qint64> ours, frames, peer;
    int rows = 0;
    for (int i = -1; i < runs; ++i) { // run -1 warms up
        if (!showStatus(app, list, 1)) // In Progress first, so the road changes the list
            return std::nullopt;
        list->showSetStatus();
        if (!spinUntil([&] { return DrawnFrame::shownView(window) == QLatin1String("SetTimesheetStatusView"); }))
            return std::nullopt;
        spinUntil([] { return false; }, 400); // the slide in
        const QString wanted = list->timesheetStatuses().value(0).childText(QStringLiteral("title"));
        const std::optional<QPoint> at = statusRowAt(window, wanted);
        if (!at) {
            std::printf("no drawn row \"%s\" in the status filter\n", qPrintable(wanted));
            return std::nullopt;
        }
        network.clear();
        leftUs.clear();
        trace.start();
        stamp.start([&] {
            return DrawnFrame::shownView(window) == QLatin1String("MainManagerApplication") && !app.isBusy()
                && list->statusTitle() == wanted && list->viewState() == MainManagerApplication::StateMain
                && DrawnFrame::rowsDrawn(DrawnFrame::shownViewItem(window), QStringLiteral("timesheetList")) > 0;
        });
        firstFrameUs = -1;
        QTest::mouseClick(window, Qt::LeftButton, {}, *at);
        if (!spinUntil([&] { return stamp.done(); }, 10000)) {
            std::printf("no frame showed the list of \"%s\"\n", qPrintable(wanted));
            return std::nullopt;
        }
        rows = list->timesheetsModel()->rowCount();
        trace.print("list", i, stamp.elapsedUs());

        // The road's own requests (statuses, then the list) after a sign-in of the replay's own session.
        QList<RecordedRequest> road { managerSignIn(port) };
        road += network.requests();
        const ReplayResult r = replay.replay(road);
        if (!r.ok || r.requestUs.size() != 3 || !r.answers.last().contains("<errorStatus>okay</errorStatus>")) {
            std::printf("the replay failed or was refused (%d requests)\n", int(r.requestUs.size()));
            return std::nullopt;
        }
        if (qEnvironmentVariableIsSet("VORNIX_BENCH_TRACE")) {
            for (const qint64 at : std::as_const(leftUs))
                std::printf("  %6.1f ms request left\n", at / 1000.0);
            std::printf("  replay %.1f + %.1f ms\n", r.requestUs.at(1) / 1000.0, r.requestUs.at(2) / 1000.0);
        }
        if (i < 0)
            continue;
        ours.append(stamp.elapsedUs() - firstFrameUs);
        frames.append(firstFrameUs);
        peer.append(r.requestUs.at(1) + r.requestUs.at(2));
    }
    Arm arm { rows, spreadOf(ours, 1e-3), spreadOf(frames, 1e-3), spreadOf(peer, 1e-3) };
    arm.ratio = arm.app.median / arm.peer.median;
    return arm;
}
}

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const int runs = argc > 1 ? std::max(15, std::atoi(argv[1])) : 15;
    // Further arguments choose the arms by the timesheets added to the demo's own (for a profile of one).
    QList<int> arms { 0, 100, 1000 };
    if (argc > 2) {
        arms.clear();
        for (int k = 2; k < argc; ++k)
            arms.append(std::atoi(argv[k]));
    }
    double worst = 0;
    for (const int extra : arms) {
        const std::optional<Arm> arm = runArm(extra, runs);
        if (!arm)
            return 1;
        const double goal = arm->rows <= 6 ? 2.0 : 1.5;
        std::printf("%d rows, %d runs after a warm-up:\n", arm->rows, runs);
        std::printf("  tap to the tap's frame (deducted): %s\n", qPrintable(arm->frame.text()));
        std::printf("  then to the first frame drawing the list: %s\n", qPrintable(arm->app.text()));
        std::printf("  replay of the same 2 requests on one keep-alive connection: %s\n", qPrintable(arm->peer.text()));
        std::printf("  app / replay (medians) %.2f, goal <= %.1f\n", arm->ratio, goal);
        worst = std::max(worst, arm->ratio / goal);
    }
    std::printf("largest ratio over its goal, goal <= 1:\n%.2f\n", worst);
    return 0;
}
