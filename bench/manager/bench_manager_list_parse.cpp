/*
 * Fetches one list answer from a local demo server, then times two ways of reading the same bytes.
 * The fetch happens once, before the loop, so neither server nor network time is measured. Each of
 * the 11 rounds runs the application's parse and list handling first and pugiWalk second, which
 * spreads changes in machine load over both arms. A failed start, fetch or parse ends the run with
 * exit code 1.
 */
#include "BenchServer.h"

#include "core/VornixMobileApp.h"
#include "manager/MainManagerApplication.h"
#include "net/ServerAnswer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>

// A 10,000-row getManagerTimesheetList answer from its bytes to the manager list's model ready, against
// a bare pugixml load-and-walk of the same bytes. Prints the medians and their ratio last.
namespace {
// Visits every child element of every timesheet (the least a walk does).
qint64 pugiWalk(const QByteArray& bytes)
{
    pugi::xml_document doc;
    // load_buffer parses a copy, so the bytes stay intact for the next round.
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size())))
        return -1;
    qint64 nodes = 0;
    // A missing "timesheets" element yields an empty range and a count of 0; only a failed load
    // gives -1.
    for (pugi::xml_node t : doc.document_element().child("timesheets").children("timesheet")) {
        for (pugi::xml_node c = t.first_child(); c; c = c.next_sibling())
            ++nodes;
    }
    return nodes;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; of 11 values it
// takes index 5, the sixth smallest.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    ServerThread server;
    const quint16 port = server.start(dir.filePath(QStringLiteral("server")), rows) ? server.port() : 0;
    if (!port)
        return 1;
    FormFields listFields;
    listFields.add(QStringLiteral("authenticationKey"), QString())
        .add(QStringLiteral("username"), QStringLiteral("morgan"))
        .add(QStringLiteral("password"), QStringLiteral("demo"))
        .addMobile()
        .add(QStringLiteral("status"), QStringLiteral("Submitted"));
    ReplayClient replay(QHostAddress::LocalHost, port);
    const ReplayResult fetched = replay.replay({ managerSignIn(port), demoRequest(port, QStringLiteral("getManagerTimesheetList.php"), listFields) });
    if (!fetched.ok || fetched.answers.size() < 2)
        return 1;
    // Answers follow the order of the requests: index 0 is the sign-in, index 1 the list.
    const QByteArray bytes = fetched.answers.at(1);

    QNetworkAccessManager network;
    VornixMobileApp app(&network);
    MainManagerApplication list(app);
    QList<double> ours, bare;
    qint64 count = 0;
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer t;
        t.start();
        const std::optional<ServerAnswer> answer = ServerAnswer::parse(bytes, QUrl());
        if (!answer)
            return 1;
        list.handleTimesheetList(*answer);
        count = list.timesheetsModel()->rowCount();
        // The parsed answer lives until the round ends, so freeing it falls in neither timing.
        ours.append(t.nsecsElapsed() / 1e6);
        t.restart();
        if (pugiWalk(bytes) < 0)
            return 1;
        bare.append(t.nsecsElapsed() / 1e6);
    }
    const double a = median(ours);
    const double p = median(bare);
    std::printf("answer of %lld rows, %.1f MB\n", count, bytes.size() / 1e6);
    std::printf("bytes to the list model ready: %.1f ms (median of 11)\n", a);
    std::printf("pugixml load and walk of the same bytes: %.1f ms\n", p);
    std::printf("%.2f\n", a / p);
    return 0;
}
