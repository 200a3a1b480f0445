#include "BenchSession.h"

#include "startup/AppStartup.h"
#include "periods/Clock.h"

#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

// Resident memory with the employee home on screen showing a month of days (the monthly clock
// assignment). Prints VmRSS in MiB, and last its ratio to the 90 MiB budget.
namespace {
double residentMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QTemporaryDir dir;
    DemoServer server;
    if (!server.start(0, dir.filePath(QStringLiteral("server"))))
        return 1;
    QNetworkAccessManager network;
    VornixMobileApp app(&network);
    QQmlApplicationEngine engine;
    StartupOptions options;
    options.configLocation = QUrl::fromLocalFile(writeConfig(dir, server));
    options.windowSize = QSize(360, 640);
    if (!startApplication(app, engine, options))
        return 1;
    MainEmployeePM* pm = signInToHome(app, QStringLiteral("sam"));
    if (!pm)
        return 1;
    spinUntil([] { return false; }, 2500); // the splash goes, the list is drawn
    const double rss = residentMiB();
    std::printf("days shown: %d\n", int(pm->timesheetDetail().size()));
    std::printf("VmRSS at the employee home: %.1f MiB (budget 90 MiB)\n", rss);
    std::printf("%.2f\n", rss / 90.0);
    return 0;
}
