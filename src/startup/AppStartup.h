#pragma once

#include <QSize>
#include <QStringList>
#include <QUrl>

class QQmlApplicationEngine;
class QQmlEngine;
class VornixMobileApp;

// What the command line asks of a start: the configuration, a self-test or a screen tour.
struct StartupOptions {
    QUrl configLocation = QUrl(QStringLiteral("qrc:/Vornix/data/data2.xml"));
    bool selfTest = false;
    // Prints "first-frame" at the first frame (the splash), "login-ready" at the first frame with the
    // login form ready beneath it, then quits (start-up benchmark).
    bool reportFirstFrame = false;
    QString tourDirectory;
    // --window-size WxH, for tours and benchmarks.
    QSize windowSize;
    // --language es|en; main fills it from the system when the command line does not say. Empty is English.
    QString language;
    // --theme light|dark|system: the colour scheme.
    QString theme = QStringLiteral("light");
    // --text-scale F: the factor of the type scale; 0 when not given.
    qreal textScale = 0;

    static StartupOptions parse(const QStringList& arguments);
};

// Loads the main window, lays the first view and returns false when nothing could be loaded.
bool startApplication(VornixMobileApp& app, QQmlApplicationEngine& engine, const StartupOptions& options);
// Compiles every QML file of the app; the errors of those that are not ready (empty when all are),
// so a missing Qt module shows before a user reaches the screen that imports it.
QStringList qmlFilesNotReady(QQmlEngine& engine, int* compiled = nullptr);
// The main window once started.
class QQuickWindow;
QQuickWindow* mainWindow(QQmlApplicationEngine& engine);
