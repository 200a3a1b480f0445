/*
 * Keeps probes by name and times each from startTimer to the first tick after a layout update.
 * startTimer awaits layoutUpdated, its handler awaits tick, and that handler stores the elapsed
 * time; m_wait holds whichever connection is pending. A new start drops the pending one, and
 * elapsedTime keeps its last value until a run completes.
 */
#include "FeedbackTimeManager.h"

#include "FrameTicks.h"
#include "periods/Clock.h"

#include <QCoreApplication>
#include <QHash>
#include <QJSEngine>

namespace {
// The pointers are weak, so a probe destroyed elsewhere reads as null instead of dangling.
QHash<QString, QPointer<FeedbackTimeManager>>& registry()
{
    static QHash<QString, QPointer<FeedbackTimeManager>> instances;
    return instances;
}
qint64 nowMs() { return Clock::instance().now().toMSecsSinceEpoch(); }
}

FeedbackTimeManager::FeedbackTimeManager(QObject* eventDispatch)
    : QObject(QCoreApplication::instance())
    , m_eventDispatch(eventDispatch)
{
}

FeedbackTimeManager* FeedbackTimeManager::createInstance(const QString& name, QObject* watched)
{
    auto* instance = new FeedbackTimeManager(watched);
    QPointer<FeedbackTimeManager>& slot = registry()[name];
    // Later: the one replaced may be the sender of the signal that led here.
    if (slot)
        slot->deleteLater();
    slot = instance;
    // Keeps the JavaScript garbage collector from deleting the probe, which lives until it is
    // replaced or its parent, the application object, goes.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

// Reading with value() adds no entry for an unknown name, as operator[] would.
FeedbackTimeManager* FeedbackTimeManager::getInstance(const QString& name) { return registry().value(name).data(); }

void FeedbackTimeManager::startTimer(QObject* watched)
{
    stop();
    m_startTime = nowMs();
    // Resolved now, not at creation: a view's item gets its window only once it is shown.
    m_ticks = FrameTicks::of(watched ? watched : m_eventDispatch.data());
    if (m_ticks)
        m_wait = connect(m_ticks, &FrameTicks::layoutUpdated, this, &FeedbackTimeManager::onLayoutUpdated);
}

void FeedbackTimeManager::onLayoutUpdated()
{
    stop();
    if (m_ticks)
        m_wait = connect(m_ticks, &FrameTicks::tick, this, &FeedbackTimeManager::onFrame);
}

void FeedbackTimeManager::onFrame()
{
    stop();
    m_elapsedTime = nowMs() - m_startTime;
    emit elapsedTimeChanged();
}

void FeedbackTimeManager::stop()
{
    disconnect(m_wait);
    m_wait = {};
}

FeedbackTimeManager* FeedbackTimes::createInstance(const QString& name, QObject* watched)
{
    // An empty name stands for "default" here and in getInstance, so both reach the same entry.
    return FeedbackTimeManager::createInstance(name.isEmpty() ? QStringLiteral("default") : name, watched);
}

FeedbackTimeManager* FeedbackTimes::getInstance(const QString& name) const
{
    return FeedbackTimeManager::getInstance(name.isEmpty() ? QStringLiteral("default") : name);
}
