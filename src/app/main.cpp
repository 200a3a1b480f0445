/*
 * Starts the app: reads the options, builds the app object and the QML engine, then runs the event
 * loop. Self-test, first-frame report and tour are optional modes that hook into the loop before
 * it starts and end the process themselves through exit.
 */
#include "startup/AppStartup.h"
#include "core/VornixMobileApp.h"
#include "language/UiLanguage.h"
#include "tour/TourRunner.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

// Refers to the statically linked QML plugin, which the linker could otherwise drop.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vornix-mobile"));
    QGuiApplication::setOrganizationName(QStringLiteral("Vornix"));
    // The style has to be set before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));

    StartupOptions options = StartupOptions::parse(application.arguments());
    options.language = UiLanguage::choose(options.language, QLocale::system().uiLanguages());
    QNetworkAccessManager network;
    VornixMobileApp app(&network);
    app.applyStartupParameters(application.arguments());

    // Declared after app, so it is destroyed first and no QML outlives the object it uses.
    QQmlApplicationEngine engine;
    if (!startApplication(app, engine, options))
        return 1;
    if (options.selfTest) {
        // Passes as soon as the shell was built and a frame shows the first view; fails after 10 s.
        auto* check = new QTimer(&application);
        QElapsedTimer waited;
        waited.start();
        // waited is copied after its start, so the copy measures from the same moment. The timer
        // polls every 50 ms until the view shows or the time is up.
        QObject::connect(check, &QTimer::timeout, &application, [&engine, waited] {
            QQuickWindow* window = mainWindow(engine);
            QObject* stack = window ? window->findChild<QObject*>(QStringLiteral("viewStack")) : nullptr;
            const bool shown = stack && stack->property("depth").toInt() >= 1 && stack->property("currentItem").value<QObject*>();
            if (!shown && waited.elapsed() < 10'000)
                return;
            std::fprintf(stderr, "self-test: %s\n", shown ? "the first view is on screen" : "nothing loaded");
            int compiled = 0;
            // The QML files are checked only once the view is shown; exit code 0 needs both to
            // succeed.
            const QStringList notReady = shown ? qmlFilesNotReady(engine, &compiled) : QStringList();
            for (const QString& error : notReady)
                std::fprintf(stderr, "self-test: not ready: %s\n", qPrintable(error));
            if (shown && notReady.isEmpty())
                std::fprintf(stderr, "self-test: all %d QML files ready\n", compiled);
            QGuiApplication::exit(shown && notReady.isEmpty() ? 0 : 1);
        });
        check->start(50);
    }
    if (options.reportFirstFrame) {
        // The splash's frame, then the frame that has the login form ready beneath it, then quits.
        QQuickWindow* window = mainWindow(engine);
        QObject::connect(window, &QQuickWindow::frameSwapped, &application, [] {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
        }, Qt::SingleShotConnection);
        // This connection stays, testing each frame until the login form has a width and the path
        // names a company. The context object brings the call to the main thread, as frameSwapped
        // may come from the render thread.
        QObject::connect(window, &QQuickWindow::frameSwapped, &application, [&app, window] {
            QObject* stack = window->findChild<QObject*>(QStringLiteral("viewStack"));
            auto* login = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
            static bool reported = false;
            if (reported || !login || login->width() <= 0 || login->property("viewName").toString() != QLatin1String("Mobile_LoginView")
                || app.phpPathWithoutCompany() == QLatin1String("/php/"))
                return;
            // More frames can arrive before the exit takes effect; the flag keeps the line from
            // being printed twice.
            reported = true;
            std::fputs("login-ready\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, [] { QGuiApplication::exit(0); });
        });
    }
    // Declared outside the block so that the tour lives until exec returns.
    std::unique_ptr<TourRunner> tour;
    if (!options.tourDirectory.isEmpty()) {
        tour = std::make_unique<TourRunner>(app, mainWindow(engine), options.tourDirectory);
        addTourSteps(*tour);
        // Connected before start, so that even an early finish sets the exit code.
        QObject::connect(tour.get(), &TourRunner::finished, &application, [](bool ok) { QGuiApplication::exit(ok ? 0 : 1); });
        tour->start();
    }
    return application.exec();
}
