#include "BenchServer.h"
#include "BenchWindow.h"

#include "startup/AppStartup.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>

// Flicks through the manager's list of 1,006 timesheets in the real (offscreen) window and times every
// frame whole: all the interface thread's work from one frame out to the next (the animation step
// that moves the list and creates its rows, the polish, the scene taken and drawn), without the time
// the thread waits for the next frame. Prints the median and the longest frame last, in
// milliseconds; goal: at most 16.7.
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
    QNetworkAccessManager network;
    VornixMobileApp app(&network);
    QQmlApplicationEngine engine;
    StartupOptions options;
    options.configLocation = QUrl::fromLocalFile(writeBenchConfig(dir, port));
    options.windowSize = QSize(360, 640);
    if (!startApplication(app, engine, options))
        return 1;
    QQuickWindow* window = mainWindow(engine);
    MainManagerApplication* list = signInManager(app, window);
    if (!list)
        return 1;
    auto* view = window->findChild<QQuickItem*>(QStringLiteral("timesheetList"));
    if (!view)
        return 1;
    spinUntil([] { return false; }, 500);

    // The thread's busy time between two frames out: from each wake-up to the next wait, summed.
    QElapsedTimer clock;
    clock.start();
    qint64 awakeSince = clock.nsecsElapsed();
    qint64 busyNs = 0;
    QList<double> frames;
    bool measuring = false;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, window, [&] { awakeSince = clock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, window, [&] {
        busyNs += clock.nsecsElapsed() - awakeSince;
        awakeSince = clock.nsecsElapsed();
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (measuring)
            frames.append((busyNs + now - awakeSince) / 1e6);
        busyNs = 0;
        awakeSince = now;
    }, Qt::DirectConnection);

    for (int i = 0; i < 6; ++i) {
        // Down through the list and, at the end, back up; the wait blocks between events, so it costs nothing.
        QEventLoop settled;
        QObject::connect(view, SIGNAL(movingChanged()), &settled, SLOT(quit()));
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &settled, &QEventLoop::quit);
        deadline.start(5000);
        measuring = true;
        QMetaObject::invokeMethod(view, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, i < 4 ? -6000 : 6000));
        while (view->property("moving").toBool() && deadline.isActive())
            settled.exec();
    }
    measuring = false;
    if (frames.isEmpty())
        return 1;
    const double contentY = view->property("contentY").toDouble();
    std::sort(frames.begin(), frames.end());
    std::printf("flick through %d rows: %lld frames, content at %.0f\n", int(list->timesheetsModel()->rowCount()), qint64(frames.size()), contentY);
    std::printf("median frame %.2f ms, 95th %.2f ms\n", frames.at(frames.size() / 2), frames.at(frames.size() * 95 / 100));
    std::printf("longest frame (ms):\n%.2f\n", frames.last());
    return 0;
}
