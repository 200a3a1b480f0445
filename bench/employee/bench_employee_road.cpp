#include "BenchSession.h"

#include "DrawnFrame.h"
#include "ReplayClient.h"
#include "RoadTrace.h"
#include "ServerThread.h"
#include "Spread.h"
#include "startup/AppStartup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

// From the sign-in press to the first frame that draws the employee home's content (its period,
// its status and its day rows), even mid-slide, against a replay of the very requests the app sent,
// in order, on one keep-alive connection to the same loopback server. A warm-up sign-in first (the
// server's first answer is slow whatever the client), then the measured runs; prints min, median
// and max of each and last app / replay of the medians; the goal is at most 2.
namespace {
bool homeDrawn(QQuickWindow* window, VornixMobileApp& vm)
{
    if (DrawnFrame::shownView(window) != QLatin1String("MainEmployeeApplication"))
        return false;
    auto* pm = vm.viewStack()->presenterOf<MainEmployeePM>(vm.viewStack()->depth() - 1);
    QQuickItem* view = DrawnFrame::shownViewItem(window);
    return pm && !pm->tsStatus().isEmpty() && DrawnFrame::textDrawn(view, pm->headerFromTimePeriod())
        && DrawnFrame::textDrawn(view, pm->tsStatus().trimmed()) && DrawnFrame::rowsDrawn(view, QStringLiteral("dayList")) > 0;
}
}

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    ServerThread server;
    if (!server.start(dir.filePath(QStringLiteral("server"))))
        return 1;
    const QString config = writeConfig(dir, server.baseUrl());
    RequestRecorder network;
    ReplayClient replay(QHostAddress::LocalHost, server.port());
    const int runs = argc > 1 ? std::max(15, std::atoi(argv[1])) : 15;
    QList<qint64> app, peer;
    qsizetype requestCount = 0;
    QQuickStyle::setStyle(QStringLiteral("Material"));
    for (int i = -1; i < runs; ++i) { // run -1 warms up
        VornixMobileApp vm(&network);
        QQmlApplicationEngine engine;
        StartupOptions options;
        options.configLocation = QUrl::fromLocalFile(config);
        options.windowSize = QSize(360, 640);
        if (!startApplication(vm, engine, options))
            return 1;
        QQuickWindow* window = mainWindow(engine);
        // Past the splash, with the login view drawn and its configuration loaded.
        spinUntil([&] { return DrawnFrame::shownView(window) == QLatin1String("Mobile_LoginView"); });
        spinUntil([] { return false; }, 1600);
        RoadTrace trace(window, network);
        DrawnFrame::Stamp stamp(window);
        // The road starts at the press: the form is filled in before it, as a user types before.
        const auto press = [&] {
            network.clear();
            trace.start();
            stamp.start([&] { return homeDrawn(window, vm); });
        };
        if (!signInToHome(vm, QStringLiteral("sam"), press) || !spinUntil([&] { return stamp.done(); }, 5000)) {
            std::printf("no frame showed the home's period, status and days\n");
            return 1;
        }
        const QList<RecordedRequest> road = network.requests();
        requestCount = road.size();
        trace.print("home", i, stamp.elapsedUs());
        const ReplayResult r = replay.replay(road);
        if (!r.ok) {
            std::printf("replay failed: %s\n", qPrintable(r.error));
            return 1;
        }
        for (qsizetype k = 0; k < road.size(); ++k) {
            // A refused request is cheaper than the real one: the replay must be served as the app was.
            if (r.statuses.at(k) != 200 || r.answers.at(k).contains("<errorStatus>error")) {
                std::printf("replay of %s refused: HTTP %d %s\n", road.at(k).path.constData(), r.statuses.at(k), r.answers.at(k).left(300).constData());
                return 1;
            }
            if (qEnvironmentVariableIsSet("VORNIX_BENCH_VERBOSE"))
                std::printf("  %s %.2f ms, %lld bytes\n", road.at(k).path.constData(), r.requestUs.at(k) / 1000.0, qlonglong(r.answers.at(k).size()));
        }
        if (i < 0)
            continue;
        app.append(stamp.elapsedUs());
        peer.append(r.totalUs);
    }
    const Spread a = spreadOf(app, 1e-3);
    const Spread p = spreadOf(peer, 1e-3);
    std::printf("sign-in to the first frame drawing the home's period, status and days, %d runs after a warm-up: %s\n", runs, qPrintable(a.text()));
    std::printf("replay of the same %d requests on one keep-alive connection: %s\n", int(requestCount), qPrintable(p.text()));
    std::printf("app / replay (medians), goal <= 2:\n%.2f\n", a.median / p.median);
    return 0;
}
