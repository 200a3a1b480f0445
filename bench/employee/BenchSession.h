#pragma once

#include "DemoServer.h"
#include "startup/ViewRegistry.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "login/LoginViewPM.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>

// Runs the event loop until done() holds or the deadline passes.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000)
{
    QElapsedTimer t;
    t.start();
    // Sleeps between events rather than spinning, so the wait takes no processor from what it measures.
    QTimer wake;
    wake.start(5);
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Writes a configuration that points at the demo server.
inline QString writeConfig(const QTemporaryDir& dir, const QUrl& serverBase)
{
    const QString path = dir.filePath(QStringLiteral("config.xml"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("<config><domainlink>" + serverBase.toString().toUtf8() + "</domainlink><errorphp>logError.php</errorphp></config>");
    return path;
}

inline QString writeConfig(const QTemporaryDir& dir, const DemoServer& server) { return writeConfig(dir, server.baseUrl()); }

// Signs in as one employee and waits for the home with its timesheet; gives the home presenter.
// atPress runs once the form is filled in, just before the press.
inline MainEmployeePM* signInToHome(VornixMobileApp& app, const QString& user, const std::function<void()>& atPress = {})
{
    auto* login = app.viewStack()->presenterOf<LoginViewPM>(0);
    if (!login || !spinUntil([&app] { return app.phpPathWithoutCompany() != QLatin1String("/php/") && !app.isBusy(); }))
        return nullptr;
    login->setCompanyText(QStringLiteral("demo"));
    login->setUsernameText(user);
    login->setPasswordText(QStringLiteral("demo"));
    if (atPress)
        atPress();
    login->doLogin();
    MainEmployeePM* pm = nullptr;
    spinUntil([&] {
        pm = app.viewStack()->presenterOf<MainEmployeePM>(app.viewStack()->depth() - 1);
        return pm && !app.isBusy() && !pm->tsStatus().isEmpty();
    });
    return pm;
}
