#include "BenchServer.h"
#include "BenchWindow.h"

#include "manager/SetTimesheetStatusView.h"
#include "manager/TimesheetStatusRow.h"
#include "startup/AppStartup.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

// From a status row touched in the status filter to the manager list of 1,000 timesheets drawn in the
// window (the first frame after it), against the same two requests replayed on one keep-alive connection.
// Prints the medians and (app - 16.7 ms) / replay last.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QTemporaryDir dir;
    ServerThread server;
    const quint16 port = server.start(dir.filePath(QStringLiteral("server")), 1000) ? server.port() : 0;
    if (!port)
        return 1;
    RequestRecorder network;
    VornixMobileApp app(&network);
    QQmlApplicationEngine engine;
    StartupOptions options;
    options.configLocation = QUrl::fromLocalFile(writeBenchConfig(dir, port));
    if (!startApplication(app, engine, options))
        return 1;
    QQuickWindow* window = mainWindow(engine);
    MainManagerApplication* list = signInManager(app, window);
    if (!list)
        return 1;
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });

    ReplayClient replay(QHostAddress::LocalHost, port);
    const int runs = 7;
    QList<double> ours, peer;
    int rows = 0;
    for (int i = 0; i < runs; ++i) {
        if (!showStatus(app, list, 1)) // In Progress first, so the road changes the list
            return 1;
        list->showSetStatus();
        auto* filter = app.viewStack()->presenterOf<SetTimesheetStatusView>(2);
        if (!filter || !spinUntil([&] { return shownView(window) == QLatin1String("SetTimesheetStatusView"); }))
            return 1;
        spinUntil([] { return false; }, 400); // the slide in
        TimesheetStatusRow row;
        row.setView(filter);
        row.setRecordValue(QVariant::fromValue(filter->timesheetStatuses().value(0)));
        QElapsedTimer t;
        t.start();
        network.clear();
        row.doClick();
        if (!spinUntil([&] {
                return !app.isBusy() && list->viewState() == MainManagerApplication::StateMain && list->statusTitle() == QLatin1String("Submitted")
                    && app.viewStack()->depth() == 2;
            }))
            return 1;
        const int before = frames;
        spinUntil([&] { return frames > before; }, 2000);
        ours.append(t.nsecsElapsed() / 1e6);
        rows = list->timesheetsModel()->rowCount();

        // The road's own requests (statuses, then the list) after a sign-in of the replay's own session.
        QList<RecordedRequest> road { managerSignIn(port) };
        road += network.requests();
        const ReplayResult r = replay.replay(road);
        if (!r.ok || r.requestUs.size() != 3 || !r.answers.last().contains("<errorStatus>okay</errorStatus>"))
            return 1;
        peer.append((r.requestUs.at(1) + r.requestUs.at(2)) / 1000.0);
    }
    std::sort(ours.begin(), ours.end());
    std::sort(peer.begin(), peer.end());
    const double a = ours.at(runs / 2);
    const double p = peer.at(runs / 2);
    std::printf("status row touched to the list of %d timesheets drawn: %.1f ms (median of %d)\n", rows, a, runs);
    std::printf("keep-alive replay of the same 2 requests (bench/common ReplayClient): %.1f ms\n", p);
    std::printf("%.2f\n", (a - 16.7) / p);
    return 0;
}
