#pragma once

#include <QObject>
#include <functional>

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

    // Runs fn once the next frame is drawn: the first tick after the next layout update, so what
    // changed before the call is on screen. The ticks are those of near (see of()), else of the main
    // window; without either, or when no frame comes within FallbackMs (a hidden window), fn runs
    // anyway. Nothing runs once context is gone.
    static constexpr int FallbackMs = 250;
    static void afterNextFrameDrawn(QObject* near, QObject* context, std::function<void()> fn);

signals:
    // The window has brought the layout of its items up to date for the coming frame.
    void layoutUpdated();
    // A frame was shown.
    void tick();
};
