#pragma once

#include <QSize>
#include <QString>

class QQmlApplicationEngine;
class QQuickWindow;
class VornixMobileApp;

// Starting the real app in tests: its configuration document and its main window.
namespace AppTestSession {
// Writes a configuration document whose domainlink is base into dir; gives its path, empty on failure.
[[nodiscard]] QString writeConfig(const QString& dir, const QString& domainlink);
// Starts the real main window on that configuration at the given size and waits until it is
// exposed; gives the window, or null when nothing loaded.
[[nodiscard]] QQuickWindow* startWindow(
    VornixMobileApp& app, QQmlApplicationEngine& engine, const QString& configPath, QSize size = QSize(360, 640));
}
