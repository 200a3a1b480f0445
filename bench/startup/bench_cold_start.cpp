// Cold start to the first frame: the real app (its splash) against a bare Material login form with
// the same fields, started alternately in the same run, after one start of each to warm the page
// cache. Prints min, median and max of each, when the app's login form is ready beneath the splash
// (which shows for at least 1500 ms), and last app / bare form of the first-frame medians.
#include "Spread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {
struct Start {
    double firstFrameMs = -1;
    double loginReadyMs = -1;
};

Start startOnce(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    Start at;
    while (process.state() != QProcess::NotRunning || process.bytesAvailable()) {
        process.waitForReadyRead(50);
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            const double now = double(timer.nsecsElapsed()) / 1e6;
            if (line.startsWith("first-frame") && at.firstFrameMs < 0)
                at.firstFrameMs = now;
            else if (line.startsWith("login-ready") && at.loginReadyMs < 0)
                at.loginReadyMs = now;
        }
        if (timer.elapsed() > 30000)
            break;
    }
    process.waitForFinished(5000);
    return at;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(15, QString::fromLatin1(argv[1]).toInt()) : 15;
    const QStringList appArguments { QStringLiteral("--report-first-frame") };
    QList<double> appTimes, loginTimes, peerTimes;
    startOnce(QStringLiteral(PEER_PATH), {}); // warm the page cache for both
    startOnce(QStringLiteral(APP_PATH), appArguments);
    for (int i = 0; i < runs; ++i) {
        peerTimes.append(startOnce(QStringLiteral(PEER_PATH), {}).firstFrameMs);
        const Start a = startOnce(QStringLiteral(APP_PATH), appArguments);
        appTimes.append(a.firstFrameMs);
        loginTimes.append(a.loginReadyMs);
    }
    if (appTimes.contains(-1) || peerTimes.contains(-1) || loginTimes.contains(-1)) {
        std::puts("a start never reached its first frame or its login form");
        return 1;
    }
    const Spread a = spreadOf(appTimes), p = spreadOf(peerTimes), l = spreadOf(loginTimes);
    std::printf("runs: %d, alternating\nbare Material login form, first frame: %s\n", runs, qPrintable(p.text()));
    std::printf("vornix-mobile, first frame (the splash): %s\n", qPrintable(a.text()));
    std::printf("vornix-mobile, login form ready beneath the splash (shown >= 1500 ms): %s\n", qPrintable(l.text()));
    std::printf("app / bare form (medians), goal <= 1.0:\n%.2f\n", a.median / p.median);
    return 0;
}
