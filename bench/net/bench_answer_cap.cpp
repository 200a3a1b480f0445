#include "net/RequestClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <cstdio>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Peak resident memory while the request layer meets an answer that never ends (close-delimited
// and chunked), once with Qt's default read buffer (no bound) and once with the layer's bound.
// The server runs in a child process so its own buffers are not counted. Prints the peak growth
// of each kind (median and worst of five fresh processes) and last the worst bounded peak over
// the 16 MiB cap (goal at most 2): one spike is the fault this guards against, so no median hides it.
// A run that grows past StopMiB (Qt's unbounded buffer can take gigabytes) is ended there and
// reported as reaching it, so the bench can never take a shared machine down.
namespace {
constexpr double StopMiB = 300;

qint64 statusKiB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Answers every connection with a body that never ends, until the client goes away.
[[noreturn]] void serveEndlessly(int listener)
{
    signal(SIGPIPE, SIG_IGN);
    const QByteArray block(64 * 1024, 'x');
    for (;;) {
        const int c = accept(listener, nullptr, nullptr);
        if (c < 0)
            _exit(0);
        char request[4096];
        const ssize_t n = read(c, request, sizeof request);
        const QByteArray seen = n > 0 ? QByteArray(request, int(n)) : QByteArray();
        if (seen.contains("warmup")) {
            const QByteArray small("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 4\r\nConnection: close\r\n\r\n<r/>");
            (void)!write(c, small.constData(), size_t(small.size()));
            close(c);
            continue;
        }
        const bool chunked = seen.contains("chunked");
        const QByteArray head = chunked ? QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n")
                                        : QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n");
        QByteArray piece = chunked ? QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n" : block;
        bool ok = write(c, head.constData(), size_t(head.size())) > 0;
        while (ok)
            ok = write(c, piece.constData(), size_t(piece.size())) > 0;
        close(c);
    }
}

std::atomic<qint64> atFaultHwm = 0;
std::atomic<qint64> beforeRss = -1;

double runOnce(QNetworkAccessManager& network, quint16 port, bool chunked, qint64 readBuffer, qint64* faultCode)
{
    RequestClient client(&network);
    client.setTimeoutSeconds(30);
    client.setReadBufferBytes(readBuffer);
    bool done = false;
    client.setFaultHandler([&](const RequestFault& fault) {
        atFaultHwm = statusKiB("VmHWM:");
        *faultCode = fault.code;
        done = true;
    });
    // A first small request brings up Qt's network thread and connection code, so they are not counted.
    bool warm = false;
    client.post(QUrl(QStringLiteral("http://127.0.0.1:%1/php/warmup.php").arg(port)), FormFields().add(QStringLiteral("warmup"), QStringLiteral("1")),
        &client, [&](const ServerAnswer&) { warm = true; });
    QElapsedTimer w;
    w.start();
    while (!warm && w.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const qint64 before = statusKiB("VmRSS:");
    beforeRss = before;
    resetPeak();
    FormFields fields;
    fields.add(QStringLiteral("framing"), chunked ? QStringLiteral("chunked") : QStringLiteral("close"));
    client.post(QUrl(QStringLiteral("http://127.0.0.1:%1/php/timesheetData.php").arg(port)), fields, &client, [&](const ServerAnswer&) { done = true; });
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const qint64 peak = statusKiB("VmHWM:");
    return double(peak - before) / 1024.0;
}

// Each run in a fresh process, so memory that an earlier run freed but kept does not hide growth.
double measureInChild(int argc, char* argv[], quint16 port, bool chunked, qint64 readBuffer, qint64* code)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // Watches from its own thread: the chunked decoder can hold the event loop while it reads.
        std::thread watchdog([out = pipeEnds[1]] {
            for (;;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const qint64 before = beforeRss;
                if (before < 0)
                    continue;
                const double growth = double(statusKiB("VmRSS:") - before) / 1024.0;
                if (growth >= StopMiB) {
                    const double stopped[3] = { growth, -1, growth };
                    (void)!write(out, stopped, sizeof stopped);
                    _exit(0);
                }
            }
        });
        watchdog.detach();
        QCoreApplication application(argc, argv);
        QNetworkAccessManager network;
        qint64 faultCode = 0;
        const double growth = runOnce(network, port, chunked, readBuffer, &faultCode);
        const double out[3] = { growth, double(faultCode), double(atFaultHwm - beforeRss) / 1024.0 };
        (void)!write(pipeEnds[1], out, sizeof out);
        _exit(0);
    }
    close(pipeEnds[1]);
    double in[3] = { -1, 0, 0 };
    (void)!read(pipeEnds[0], in, sizeof in);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    *code = qint64(in[1]);
    if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
        std::printf("  peak at the fault %.1f MiB\n", in[2]);
    return in[0];
}
}

int main(int argc, char* argv[])
{
    constexpr int Runs = 5;
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 8) != 0
        || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 1;
    const pid_t server = fork();
    if (server == 0)
        serveEndlessly(listener);
    close(listener);
    const quint16 port = ntohs(address.sin_port);

    const double capMiB = double(RequestClient::DefaultMaxAnswerBytes) / (1024 * 1024);
    double bounded = 0;
    for (const bool chunked : { false, true }) {
        for (const qint64 readBuffer : { qint64(0), RequestClient::ReadBufferBytes }) {
            qint64 code = 0;
            QList<double> runs;
            for (int i = 0; i < Runs; ++i) {
                runs.append(measureInChild(argc, argv, port, chunked, readBuffer, &code));
                if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                    std::printf("  run %d: %.1f MiB\n", i, runs.last());
            }
            std::sort(runs.begin(), runs.end());
            const double growth = runs.at(Runs / 2);
            const bool stopped = runs.last() >= StopMiB;
            std::printf("%-15s read buffer %-9s peak growth median %s%6.1f MiB, max %s%6.1f MiB (%s)\n", chunked ? "chunked" : "close-delimited",
                readBuffer ? "64 KiB" : "unbounded", growth >= StopMiB ? ">=" : "", growth, stopped ? ">=" : "", runs.last(),
                stopped ? qPrintable(QStringLiteral("stopped at %1 MiB").arg(StopMiB)) : qPrintable(QStringLiteral("fault %1").arg(code)));
            if (readBuffer)
                bounded = std::max(bounded, runs.last());
        }
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::printf("cap %.0f MiB, worst bounded peak growth %.1f MiB, goal ratio <= 2\n", capMiB, bounded);
    std::printf("%.2f\n", bounded / capMiB);
    return 0;
}
