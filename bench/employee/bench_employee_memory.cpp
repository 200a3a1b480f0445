#include "BenchSession.h"

#include "Spread.h"
#include "startup/AppStartup.h"

#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

// Resident memory with the employee home on screen showing a month of days (the monthly clock
// assignment), the demo server in a process of its own, read once the home has settled. Each
// figure is a fresh process of this program (--one WxH); five at 360x640 and five at 1024x768.
// Prints min, median and max of each size, and last the phone's median over the 60 MiB goal.
namespace {
constexpr double GoalMiB = 60;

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

// One measurement in this process: prints "rss <MiB> days <n>".
int measureOne(const QSize& size)
{
    QTemporaryDir dir;
    QProcess server;
    server.start(QStringLiteral(SERVER_PATH), { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dir.filePath(QStringLiteral("server")) });
    if (!server.waitForStarted(5000) || !server.waitForReadyRead(10000))
        return 1;
    const QUrl base(QString::fromUtf8(server.readLine().trimmed()));
    if (!base.isValid() || base.port() <= 0)
        return 1;
    QNetworkAccessManager network;
    VornixMobileApp app(&network);
    QQmlApplicationEngine engine;
    StartupOptions options;
    options.configLocation = QUrl::fromLocalFile(writeConfig(dir, base));
    options.windowSize = size;
    if (!startApplication(app, engine, options))
        return 1;
    MainEmployeePM* pm = signInToHome(app, QStringLiteral("sam"));
    if (!pm)
        return 1;
    spinUntil([] { return false; }, 2500); // the splash goes, the list is drawn, the popups are built
    std::printf("rss %.2f days %d\n", residentMiB(), int(pm->timesheetDetail().size()));
    // For a profile of where it goes: BENCH_SMAPS=FILE keeps this process's mappings at the home.
    if (const QString smaps = qEnvironmentVariable("BENCH_SMAPS"); !smaps.isEmpty()) {
        QFile in(QStringLiteral("/proc/self/smaps"));
        QFile out(smaps);
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    }
    server.kill();
    server.waitForFinished(2000);
    // BENCH_HOLD_AT_HOME=1 ends the process here without tearing anything down, so a heap profiler
    // (heaptrack) reports what the home holds as not freed.
    if (qEnvironmentVariableIsSet("BENCH_HOLD_AT_HOME"))
        std::_Exit(0);
    return 0;
}
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    if (argc == 3 && qstrcmp(argv[1], "--one") == 0) {
        QGuiApplication application(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        QQuickStyle::setStyle(QStringLiteral("Material"));
        const QStringList wh = QString::fromLatin1(argv[2]).split(QLatin1Char('x'));
        return measureOne(QSize(wh.value(0).toInt(), wh.value(1).toInt()));
    }
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    double phone = 0;
    for (const char* size : { "360x640", "1024x768" }) {
        QList<double> rss;
        int days = 0;
        for (int i = 0; i < runs; ++i) {
            QProcess one;
            one.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--one"), QString::fromLatin1(size) });
            if (!one.waitForFinished(60000) || one.exitCode() != 0) {
                std::printf("a measurement at %s failed: %s\n", size, one.readAllStandardError().left(400).constData());
                return 1;
            }
            const QList<QByteArray> words = one.readAllStandardOutput().trimmed().split('\n').last().split(' ');
            rss.append(words.value(1).toDouble());
            days = words.value(3).toInt();
        }
        const Spread s = spreadOf(rss);
        std::printf("VmRSS at the employee home (%d days shown), %s, %d runs: %s\n", days, size, runs, qPrintable(s.text("MiB")));
        if (phone == 0)
            phone = s.median;
    }
    std::printf("360x640 median over the %.0f MiB goal (goal < 1):\n%.2f\n", GoalMiB, phone / GoalMiB);
    return 0;
}
