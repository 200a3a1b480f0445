#pragma once

#include <QObject>

class QQuickWindow;

// The display's two per-frame reports the timing probes wait for; a window feeds them, tests emit them by hand.
class FrameTicks : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The ticks of a window, made on first use and owned by the window.
    [[nodiscard]] static FrameTicks* forWindow(QQuickWindow* window);
    // The watched object itself when it is a FrameTicks, else the ticks of its window; null without one.
    [[nodiscard]] static FrameTicks* of(QObject* watched);
    // The ticks of the application's first Qt Quick window, null before there is one.
    [[nodiscard]] static FrameTicks* ofMainWindow();

signals:
    // The window has brought the layout of its items up to date for the coming frame.
    void layoutUpdated();
    // A frame was shown.
    void tick();
};
