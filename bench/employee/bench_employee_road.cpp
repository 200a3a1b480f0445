#include "BenchSession.h"

#include "ReplayClient.h"
#include "ServerThread.h"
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
    ServerThread server;
    if (!server.start(dir.filePath(QStringLiteral("server"))))
        return 1;
    const QString config = writeConfig(dir, server.baseUrl());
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
        network.clear();
        QElapsedTimer t;
        // The road ends with the first frame drawn once the home shows its timesheet.
        qint64 drawnUs = 0;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (drawnUs || shownView(window) != QLatin1String("MainEmployeeApplication") || vm.isBusy())
                return;
            auto* pm = vm.viewStack()->presenterOf<MainEmployeePM>(vm.viewStack()->depth() - 1);
            if (pm && !pm->tsStatus().isEmpty())
                drawnUs = t.nsecsElapsed() / 1000;
        });
        t.start();
        if (!signInToHome(vm, QStringLiteral("sam")) || !spinUntil([&] { return drawnUs != 0; }, 5000))
            return 1;
        app.append(drawnUs);
        const QList<RecordedRequest> road = network.requests();
        requestCount = road.size();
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
        peer.append(r.totalUs);
    }
    const double a = medianOf(app) / 1000.0;
    const double p = medianOf(peer) / 1000.0;
    std::printf("sign-in to employee home shown with its timesheet: %.1f ms (median of %d)\n", a, runs);
    std::printf("replay of the same %d requests on one keep-alive connection: %.1f ms\n", int(requestCount), p);
    std::printf("(app - 16.7 ms) / replay, goal <= 2:\n%.2f\n", (a - 16.7) / p);
    return 0;
}
