#pragma once

#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "login/LoginViewPM.h"
#include "manager/MainManagerApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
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

inline QString writeBenchConfig(const QTemporaryDir& dir, quint16 port)
{
    const QString path = dir.filePath(QStringLiteral("config.xml"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("<config><domainlink>http://localhost:" + QByteArray::number(port) + "/php/</domainlink><errorphp>logError.php</errorphp></config>");
    return path;
}

// The view the window's StackView shows now.
inline QString shownView(QQuickWindow* window)
{
    QObject* stack = window->findChild<QObject*>(QStringLiteral("viewStack"));
    auto* item = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    return item ? item->property("viewName").toString() : QString();
}

// Signs in as the demo manager and waits for the list drawn; gives the list's view.
inline MainManagerApplication* signInManager(VornixMobileApp& app, QQuickWindow* window)
{
    spinUntil([&] { return shownView(window) == QLatin1String("Mobile_LoginView"); });
    spinUntil([] { return false; }, 1600); // the splash
    auto* login = app.viewStack()->presenterOf<LoginViewPM>(0);
    if (!login || !spinUntil([&app] { return app.phpPathWithoutCompany() != QLatin1String("/php/") && !app.isBusy(); }))
        return nullptr;
    login->setCompanyText(QStringLiteral("demo"));
    login->setUsernameText(QStringLiteral("morgan"));
    login->setPasswordText(QStringLiteral("demo"));
    login->doLogin();
    MainManagerApplication* list = nullptr;
    spinUntil([&] {
        list = app.viewStack()->presenterOf<MainManagerApplication>(1);
        return list && !app.isBusy() && list->viewState() == MainManagerApplication::StateMain
            && shownView(window) == QLatin1String("MainManagerApplication");
    });
    return list;
}

// Shows the status at that position of the server's list, as the filter would, and waits for its list.
inline bool showStatus(VornixMobileApp& app, MainManagerApplication* list, int position)
{
    app.viewStack()->push(QStringLiteral("Bench"));
    app.viewStack()->pop(QVariant::fromValue(list->timesheetStatuses().value(position)));
    return spinUntil([&] { return !app.isBusy() && list->viewState() == MainManagerApplication::StateMain; });
}
