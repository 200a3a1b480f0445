/*
 * Turns frame ticks into a frame rate that QML can read. A count starts directly through
 * startTimer(), or through timeScroll(), which filters the events of the control's window until a
 * pointer move starts it. While the tick connection lives, onTick() counts ticks, works out the
 * rate from the time since the first, and disconnects itself after the last.
 */
#include "FrameRateTimer.h"

#include "FrameTicks.h"
#include "periods/Clock.h"

#include <QEvent>
#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>

FrameRateTimer* FrameRateTimer::getInstance()
{
    static FrameRateTimer* instance = new FrameRateTimer;
    return instance;
}

FrameRateTimer* FrameRateTimer::create(QQmlEngine*, QJSEngine*)
{
    FrameRateTimer* timer = getInstance();
    // Without this the QML engine could delete the one instance that getInstance() keeps handing
    // out.
    QJSEngine::setObjectOwnership(timer, QJSEngine::CppOwnership);
    return timer;
}

void FrameRateTimer::timeScroll(int frames, QQuickItem* control)
{
    stopWaitingForPointer();
    stopCounting();
    if (!control)
        return;
    m_totalFrames = frames;
    m_controlTicks = FrameTicks::of(control);
    // Once a list is dragged its moves go to whichever item grabbed them; the window sees them all.
    QObject* source = control->window() ? static_cast<QObject*>(control->window()) : control;
    m_watched = source;
    source->installEventFilter(this);
}

void FrameRateTimer::startTimer(int frames)
{
    stopCounting();
    m_frameCounter = 0;
    m_totalFrames = frames;
    // The fixed source wins, then the one timeScroll() found, then the main window's. With none of
    // them nothing is connected and isCounting() stays false.
    FrameTicks* ticks = m_fixedTicks ? m_fixedTicks.data() : m_controlTicks ? m_controlTicks.data() : FrameTicks::ofMainWindow();
    if (ticks)
        m_tickConnection = connect(ticks, &FrameTicks::tick, this, &FrameRateTimer::onTick);
}

bool FrameRateTimer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_watched)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        // The filter goes first, so that further moves of the same drag do not restart the count.
        stopWaitingForPointer();
        startTimer(m_totalFrames);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        stopWaitingForPointer();
        break;
    default:
        break;
    }
    return false;
}

void FrameRateTimer::stopWaitingForPointer()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched.clear();
}

void FrameRateTimer::stopCounting()
{
    disconnect(m_tickConnection);
    m_tickConnection = {};
}

void FrameRateTimer::onTick()
{
    ++m_frameCounter;
    const QDateTime now = Clock::instance().now();
    if (m_frameCounter == 1) {
        m_previousTime = now;
    } else {
        const qint64 elapsed = m_previousTime.msecsTo(now);
        // Ticks within one clock millisecond give no rate; keep the last one rather than an infinite one.
        if (elapsed > 0) {
            // The first tick only opens the interval: 11 ticks spanning 160 ms are 10 frames,
            // giving 62.5 per second.
            m_frameRate = double(m_frameCounter - 1) / double(elapsed) * 1000.0;
            emit frameRateChanged();
        }
    }
    // A negative frame count is taken as 0, which ends the count at the first tick without a rate.
    if (m_frameCounter >= uint(qMax(0, m_totalFrames)) + 1)
        stopCounting();
}
