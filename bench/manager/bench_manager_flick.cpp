#include "BenchServer.h"
#include "BenchWindow.h"

#include "startup/AppStartup.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

// Flicks through the manager's list of 1,000 timesheets in the real (offscreen) window and times every
// frame's work, from the window's animation step to the frame shown (rows made, laid out, drawn).
// Prints the median and the longest frame last, in milliseconds; goal: at most 16.7.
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

    QElapsedTimer clock;
    clock.start();
    qint64 frameStart = -1;
    QList<double> frames;
    bool measuring = false;
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] { frameStart = clock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (measuring && frameStart >= 0)
            frames.append((clock.nsecsElapsed() - frameStart) / 1e6);
        frameStart = -1;
    }, Qt::DirectConnection);

    measuring = true;
    for (int i = 0; i < 6; ++i) {
        // Down through the list and, at the end, back up.
        QMetaObject::invokeMethod(view, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, i < 4 ? -6000 : 6000));
        spinUntil([&] { return !view->property("moving").toBool(); }, 5000);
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
