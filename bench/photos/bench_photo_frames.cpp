#include "PhotoSamples.h"
#include "core/VornixMobileApp.h"
#include "photos/ImageResizer.h"
#include "photos/PhotoDecoder.h"
#include "photos/PhotoPipeline.h"
#include "photos/TemporaryPhoto.h"
#include "startup/AppStartup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

// A 12 MP camera picture through the pipeline (decode and fit, a quarter turn, JPEG q80) in the
// real window with the busy indicator spinning: the longest gap between two frames while the
// pipeline works off the interface thread, and, for comparison, while the same steps run on it.
// Prints the longest gap of the pipeline over two frames (33.3 ms) last; goal at most 1.
namespace {

void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct FrameGaps {
    QElapsedTimer clock;
    qint64 last = -1;
    double longest = 0;
    int frames = 0;
    bool on = false;
    void start()
    {
        last = -1;
        longest = 0;
        frames = 0;
        on = true;
    }
    void frame()
    {
        if (!on)
            return;
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            longest = std::max(longest, (now - last) / 1e6);
        last = now;
        ++frames;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QTemporaryDir dir;
    TemporaryPhoto::setBaseDirectory(dir.path());
    const QString in = dir.filePath(QStringLiteral("camera.jpg"));
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly) || f.write(PhotoSamples::jpeg(PhotoSamples::photo({ 4000, 3000 }), 92)) <= 0)
            return 1;
    }

    QNetworkAccessManager network;
    VornixMobileApp app(&network);
    QQmlApplicationEngine engine;
    StartupOptions options;
    options.windowSize = QSize(360, 640);
    if (!startApplication(app, engine, options))
        return 1;
    QQuickWindow* window = mainWindow(engine);
    if (!window)
        return 1;
    FrameGaps gaps;
    gaps.clock.start();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&gaps] { gaps.frame(); });
    spin(2500); // the splash goes
    app.showBusyCursor();
    spin(500);

    gaps.start();
    spin(1000);
    const double idle = gaps.longest;
    const int idleFrames = gaps.frames;

    // Off the interface thread, as the app does it.
    PhotoPipeline pipeline;
    bool done = false;
    QElapsedTimer t;
    QObject::connect(&pipeline, &PhotoPipeline::prepared, &pipeline, [&](const QImage& fitted) { pipeline.turn(fitted); });
    QObject::connect(&pipeline, &PhotoPipeline::turned, &pipeline, [&](const QImage& turned) { pipeline.encode(turned, QDateTime::currentDateTime()); });
    QObject::connect(&pipeline, &PhotoPipeline::encoded, &pipeline, [&](TemporaryPhoto photo) {
        photo.remove();
        done = true;
    });
    QObject::connect(&pipeline, &PhotoPipeline::failed, &pipeline, [&](const QString&) { done = true; });
    gaps.start();
    t.start();
    pipeline.prepare(in, QSize(360, 640));
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double workMs = t.nsecsElapsed() / 1e6;
    spin(100);
    const double offThread = gaps.longest;

    // The same steps on the interface thread, as the steps were first described.
    gaps.start();
    spin(50);
    t.start();
    {
        const QImage fitted = PhotoDecoder::decodeAndFit(in, QSize(360, 640)).image;
        TemporaryPhoto photo = TemporaryPhoto::write(ImageResizer::quarterTurn(fitted), QDateTime::currentDateTime(), 80);
        photo.remove();
    }
    const double inlineMs = t.nsecsElapsed() / 1e6;
    spin(100);
    const double onThread = gaps.longest;
    app.closeBusyCursor();

    std::printf("12 MP (4000x3000) JPEG q92, fitted to a 360x640 screen, turned, JPEG q80\n");
    std::printf("busy indicator idle: longest frame gap %.1f ms (%d frames in 1 s)\n", idle, idleFrames);
    std::printf("pipeline off the interface thread: %.1f ms of work, longest frame gap %.1f ms\n", workMs, offThread);
    std::printf("same steps on the interface thread: %.1f ms of work, longest frame gap %.1f ms\n", inlineMs, onThread);
    std::printf("longest gap / two frames (33.3 ms), goal at most 1\n%.2f\n", offThread / 33.3);
    return 0;
}
