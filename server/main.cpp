/*
 * Reads the command line, starts the demo server and runs the event loop. Bad arguments end with
 * exit code 2 and a failed start with 1, both explained on stderr. After a successful start the
 * base URL goes to stdout, which tells the caller the port picked for 0.
 */
#include "DemoServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vornix-demo-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Demo timesheet server for Vornix Mobile."));
    parser.addHelpOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"), QStringLiteral("TCP port; 0 picks a free one."), QStringLiteral("N"), QStringLiteral("8080"));
    const QCommandLineOption dataOption(
        QStringLiteral("data"), QStringLiteral("Folder of the database and attachments."), QStringLiteral("DIR"));
    const QCommandLineOption listenOption(QStringLiteral("listen"), QStringLiteral("Address to listen on (loopback by default)."),
        QStringLiteral("ADDR"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption passwordOption(QStringLiteral("seed-password"),
        QStringLiteral("Password of the seeded demo accounts (default: $VORNIX_DEMO_PASSWORD or \"demo\")."), QStringLiteral("PASSWORD"));
    const QCommandLineOption benchOption(QStringLiteral("bench-timesheets"),
        QStringLiteral("Generate N submitted timesheets for the demo manager (benchmarks)."), QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({ portOption, dataOption, listenOption, passwordOption, benchOption });
    // Ends the program itself for --help or an unknown option.
    parser.process(app);

    QTextStream err(stderr);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The range is checked before the cast to quint16, where 65536 would wrap to 0 and pick a free
    // port. The data folder has no default, so it must be given.
    if (!portOk || port > 65535 || !parser.isSet(dataOption)) {
        err << "usage: vornix-demo-server --port N --data DIR [--listen ADDR] [--seed-password PASSWORD]\n";
        return 2;
    }
    const QHostAddress address(parser.value(listenOption));
    // Only literal addresses are accepted; host names are not looked up.
    if (address.isNull()) {
        err << "not an address: " << parser.value(listenOption) << "\n";
        return 2;
    }

    DemoServer server;
    // Without the option, the password chosen in the constructor stays. Both setters must run
    // before start(), which uses their values.
    if (parser.isSet(passwordOption))
        server.setSeedPassword(parser.value(passwordOption));
    server.setBenchTimesheets(parser.value(benchOption).toInt());
    if (!server.start(static_cast<quint16>(port), parser.value(dataOption), address)) {
        err << "cannot start: " << server.errorString() << "\n";
        return 1;
    }
    QTextStream out(stdout);
    // Qt::endl flushes, so the URL can be read while the event loop runs.
    out << server.baseUrl().toString() << Qt::endl;
    return app.exec();
}
