// Cold start to the first frame: the real app against a minimal Qt Quick login form, started
// alternately in the same run. Prints the median of each and their ratio last.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
double firstFrameMs(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    double at = -1;
    while (process.state() != QProcess::NotRunning || process.bytesAvailable()) {
        process.waitForReadyRead(50);
        while (process.canReadLine()) {
            if (process.readLine().startsWith("first-frame") && at < 0)
                at = double(timer.nsecsElapsed()) / 1e6;
        }
        if (timer.elapsed() > 30000)
            break;
    }
    process.waitForFinished(5000);
    return at;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 11;
    QTemporaryDir home;
    QList<double> appTimes;
    QList<double> peerTimes;
    firstFrameMs(QStringLiteral(PEER_PATH), {}); // warm the page cache for both
    firstFrameMs(QStringLiteral(APP_PATH), { QStringLiteral("--report-first-frame") });
    for (int i = 0; i < runs; ++i) {
        peerTimes.append(firstFrameMs(QStringLiteral(PEER_PATH), {}));
        appTimes.append(firstFrameMs(QStringLiteral(APP_PATH), { QStringLiteral("--report-first-frame") }));
    }
    if (appTimes.contains(-1) || peerTimes.contains(-1)) {
        std::puts("a start never reached its first frame");
        return 1;
    }
    const double a = median(appTimes);
    const double p = median(peerTimes);
    std::printf("runs: %d\nminimal login form, first frame: %.1f ms (median)\nvornix-mobile, first frame: %.1f ms (median)\n", runs, p, a);
    std::printf("ratio (app / minimal form, goal <= 1.5): %.2f\n", a / p);
    return 0;
}
