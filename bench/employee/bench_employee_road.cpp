#include "BenchSession.h"

#include "periods/Utils.h"
#include "xml/XmlRecord.h"

#include "startup/AppStartup.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

// From the sign-in press to the employee home shown in the window with its timesheet (the first
// frame drawn after it), against a curl replay of the same requests on the same loopback server.
// Prints the median of each and their ratio last.
namespace {
// The view the window's StackView shows now.
QString shownView(QQuickWindow* window)
{
    QObject* stack = window->findChild<QObject*>(QStringLiteral("viewStack"));
    auto* item = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    return item ? item->property("viewName").toString() : QString();
}

struct Step {
    QString script;
    QList<QPair<QString, QString>> fields; // "@key" is replaced by the key of the previous answer
};

qint64 replayWithCurl(const DemoServer& server, const QList<Step>& steps, bool* ok)
{
    QElapsedTimer t;
    t.start();
    QString key;
    for (const Step& s : steps) {
        QStringList args { QStringLiteral("-s"), QStringLiteral("-H"), QStringLiteral("Host: demo.localhost:%1").arg(server.port()) };
        for (const auto& [name, value] : s.fields)
            args << QStringLiteral("--data-urlencode") << name + QLatin1Char('=') + (value == QLatin1String("@key") ? key : value);
        args << QStringLiteral("http://127.0.0.1:%1/php/%2").arg(server.port()).arg(s.script);
        QProcess curl;
        curl.start(QStringLiteral("curl"), args);
        // The server answers on this thread: keep its event loop turning while curl waits.
        if (!spinUntil([&curl] { return curl.state() == QProcess::NotRunning; }, 10000) || curl.exitCode() != 0) {
            *ok = false;
            return 0;
        }
        key = XmlRecord::fromString(QString::fromUtf8(curl.readAllStandardOutput())).childText(QStringLiteral("authenticationKey"));
    }
    return t.nsecsElapsed() / 1000;
}
}

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        std::puts("curl is missing: no replay to compare with");
        return 2;
    }
    QTemporaryDir dir;
    DemoServer server;
    if (!server.start(0, dir.filePath(QStringLiteral("server"))))
        return 1;
    const QString config = writeConfig(dir, server);
    QNetworkAccessManager network;
    const int runs = 7;
    QList<qint64> app, peer;
    QString assignmentId;
    QQuickStyle::setStyle(QStringLiteral("Material"));
    for (int i = 0; i < runs; ++i) {
        VornixMobileApp vm(&network);
        QQmlApplicationEngine engine;
        StartupOptions options;
        options.configLocation = QUrl::fromLocalFile(config);
        if (!startApplication(vm, engine, options))
            return 1;
        QQuickWindow* window = mainWindow(engine);
        // Past the splash, with the login view drawn and its configuration loaded.
        spinUntil([&] { return shownView(window) == QLatin1String("Mobile_LoginView"); });
        spinUntil([] { return false; }, 1600);
        int frames = 0;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
        QElapsedTimer t;
        t.start();
        MainEmployeePM* pm = signInToHome(vm, QStringLiteral("sam"));
        if (!pm || !spinUntil([&] { return shownView(window) == QLatin1String("MainEmployeeApplication"); }))
            return 1;
        const int framesBefore = frames;
        spinUntil([&] { return frames > framesBefore; }, 2000);
        app.append(t.nsecsElapsed() / 1000);
        assignmentId = QString::number(pm->currentAssignmentId());
        const QString end = pm->seltimeperiod().isEmpty() ? QString() : Utils::periodEndText(pm->seltimeperiod().last());
        const QList<Step> steps {
            { QStringLiteral("login.php"), { { "username", "sam" }, { "password", "demo" }, { "company", "demo" }, { "isMobileApp", "yes" } } },
            { QStringLiteral("getEmployeeAssignments.php"),
                { { "authenticationKey", "@key" }, { "username", "sam" }, { "password", "demo" }, { "isMobileApp", "yes" } } },
            { QStringLiteral("getEmployeeAssignmentInfo.php"),
                { { "assignmentId", assignmentId }, { "authenticationKey", "@key" }, { "username", "sam" }, { "password", "demo" },
                    { "isMobileApp", "yes" } } },
            { QStringLiteral("timesheetData.php"),
                { { "authenticationKey", "@key" }, { "username", "sam" }, { "password", "demo" }, { "assignmentId", assignmentId },
                    { "periodEndDate", end }, { "action", "GetTimeSheet" }, { "isMobileApp", "yes" } } },
        };
        bool ok = true;
        peer.append(replayWithCurl(server, steps, &ok));
        if (!ok)
            return 1;
    }
    std::sort(app.begin(), app.end());
    std::sort(peer.begin(), peer.end());
    const double a = app.at(runs / 2) / 1000.0;
    const double p = peer.at(runs / 2) / 1000.0;
    std::printf("sign-in to employee home shown with its timesheet: %.1f ms (median of %d)\n", a, runs);
    std::printf("curl replay of the same 4 requests: %.1f ms\n", p);
    std::printf("%.2f\n", a / p);
    return 0;
}
