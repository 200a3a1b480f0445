/*
 * Times a view in three stages by awaiting one signal after another: added to the stack, laid out,
 * drawn. Each handler drops the pending connection before making the next, so at most one signal
 * is awaited. Results appear stage by stage, and later ones keep the previous run's values until
 * their signal arrives.
 */
#include "CreationTimeManager.h"

#include "FrameTicks.h"
#include "core/ViewStack.h"
#include "periods/Clock.h"

namespace {
qint64 nowMs() { return Clock::instance().now().toMSecsSinceEpoch(); }
}

CreationTimeManager* CreationTimeManager::getInstance()
{
    static CreationTimeManager* instance = new CreationTimeManager;
    return instance;
}

void CreationTimeManager::startTimer(ViewStack* stack)
{
    stop();
    m_startTime = nowMs();
    // Without a stack only the start mark is set and nothing is awaited.
    if (stack)
        m_wait = connect(stack, &ViewStack::elementAdded, this, &CreationTimeManager::onElementAdded);
}

void CreationTimeManager::onElementAdded()
{
    stop();
    m_elementAtTime = nowMs();
    m_creationTime = m_elementAtTime - m_startTime;
    emit timesChanged();
    // The stack's view is drawn by the main window, which made the view's item before the stack reported it.
    m_ticks = m_fixedTicks ? m_fixedTicks.data() : FrameTicks::ofMainWindow();
    if (m_ticks)
        m_wait = connect(m_ticks, &FrameTicks::layoutUpdated, this, &CreationTimeManager::onLayoutUpdated);
}

void CreationTimeManager::onLayoutUpdated()
{
    stop();
    m_updateCompleteTime = nowMs();
    m_validationTime = m_updateCompleteTime - m_elementAtTime;
    emit timesChanged();
    if (m_ticks)
        m_wait = connect(m_ticks, &FrameTicks::tick, this, &CreationTimeManager::onFrame);
}

void CreationTimeManager::onFrame()
{
    stop();
    // One reading serves both results, so the total equals the sum of the stages: marks at 1000,
    // 1040, 1100 and 1116 give 40, 60, 16 and 116.
    const qint64 now = nowMs();
    m_renderTime = now - m_updateCompleteTime;
    m_totalElapsedTime = now - m_startTime;
    emit timesChanged();
}

void CreationTimeManager::stop()
{
    disconnect(m_wait);
    m_wait = {};
}
