#include "BenchSession.h"

#include "ReplayClient.h"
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

// From the sign-in press to the employee home shown in the window with its timesheet (the first
// frame drawn after it), against a replay of the very requests the app sent, in order, on one
// keep-alive connection to the same loopback server. Prints the medians and (app - one frame) /
// replay last; the goal is at most 2.
namespace {
// The view the window's StackView shows now.
QString shownView(QQuickWindow* window)
{
    QObject* stack = window->findChild<QObject*>(QStringLiteral("viewStack"));
    auto* item = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    return item ? item->property("viewName").toString() : QString();
}
}

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    DemoServer server;
    if (!server.start(0, dir.filePath(QStringLiteral("server"))))
        return 1;
    const QString config = writeConfig(dir, server);
    RequestRecorder network;
    ReplayClient replay(QHostAddress::LocalHost, server.port());
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    QList<qint64> app, peer;
    qsizetype requestCount = 0;
    QQuickStyle::setStyle(QStringLiteral("Material"));
    for (int i = 0; i < runs; ++i) {
        VornixMobileApp vm(&network);
        QQmlApplicationEngine engine;
        StartupOptions options;
        options.configLocation = QUrl::fromLocalFile(config);
        if (!startApplication(vm, engine, options))
            return 1;
        QQuickWindow* window = mainWindow(engine);
        // Past the splash, with the login view drawn and its configuration loaded.
        spinUntil([&] { return shownView(window) == QLatin1String("Mobile_LoginView"); });
        spinUntil([] { return false; }, 1600);
        int frames = 0;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
        network.clear();
        QElapsedTimer t;
        t.start();
        MainEmployeePM* pm = signInToHome(vm, QStringLiteral("sam"));
        if (!pm || !spinUntil([&] { return shownView(window) == QLatin1String("MainEmployeeApplication"); }))
            return 1;
        const int framesBefore = frames;
        spinUntil([&] { return frames > framesBefore; }, 2000);
        app.append(t.nsecsElapsed() / 1000);
        const QList<RecordedRequest> road = network.requests();
        requestCount = road.size();
        const ReplayResult r = replay.replay(road);
        if (!r.ok) {
            std::printf("replay failed: %s\n", qPrintable(r.error));
            return 1;
        }
        for (int status : r.statuses) {
            if (status != 200) {
                std::printf("replay answered HTTP %d\n", status);
                return 1;
            }
        }
        peer.append(r.totalUs);
        if (qEnvironmentVariableIsSet("VORNIX_BENCH_VERBOSE")) for (int k = 0; k < road.size(); ++k) std::printf("  %s %lld us %lld bytes\n", road[k].path.constData(), r.requestUs[k], qlonglong(r.answers[k].size()));
    }
    const double a = medianOf(app) / 1000.0;
    const double p = medianOf(peer) / 1000.0;
    std::printf("sign-in to employee home shown with its timesheet: %.1f ms (median of %d)\n", a, runs);
    std::printf("replay of the same %d requests on one keep-alive connection: %.1f ms\n", int(requestCount), p);
    std::printf("(app - 16.7 ms) / replay, goal <= 2:\n%.2f\n", (a - 16.7) / p);
    return 0;
}
