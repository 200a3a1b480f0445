/*
 * Writes a small config.xml for a test and starts the application's main window on it. The path
 * that the first step returns goes into the second, which hands it to the start-up code as a local
 * file URL.
 */
#include "AppTestSession.h"

#include "startup/AppStartup.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

QString AppTestSession::writeConfig(const QString& dir, const QString& domainlink)
{
    const QString path = QDir(dir).filePath(QStringLiteral("config.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The link goes in as it stands, so it must already be valid XML text.
    file.write("<config><errorStatus>okay</errorStatus><domainlink>" + domainlink.toUtf8()
        + "</domainlink><errorphp>logError.php</errorphp></config>");
    return path;
}

QQuickWindow* AppTestSession::startWindow(VornixMobileApp& app, QQmlApplicationEngine& engine, const QString& configPath, QSize size)
{
    StartupOptions options;
    options.configLocation = QUrl::fromLocalFile(configPath);
    options.windowSize = size;
    // The render tests run once more in Spanish (tests/CMakeLists.txt).
    options.language = qEnvironmentVariable("VORNIX_TEST_LANGUAGE");
    if (!startApplication(app, engine, options))
        return nullptr;
    QQuickWindow* window = mainWindow(engine);
    // Null also stands for a window that was created but not exposed within the wait's default
    // timeout.
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}
