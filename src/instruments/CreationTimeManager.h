#pragma once

#include "FrameTicks.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ViewStack;

// Measures how long a newly pushed view takes to be added, laid out and drawn, in milliseconds.
class CreationTimeManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("One instance, made by the application")
    Q_PROPERTY(qint64 creationTime READ creationTime NOTIFY timesChanged)
    Q_PROPERTY(qint64 validationTime READ validationTime NOTIFY timesChanged)
    Q_PROPERTY(qint64 renderTime READ renderTime NOTIFY timesChanged)
    Q_PROPERTY(qint64 totalElapsedTime READ totalElapsedTime NOTIFY timesChanged)
public:
    [[nodiscard]] static CreationTimeManager* getInstance();

    // Sets the start mark and waits for the stack's next added view; a running measurement starts over.
    Q_INVOKABLE void startTimer(ViewStack* stack);
    // A fixed tick source in place of the main window's (tests).
    void setFrameTicks(FrameTicks* ticks) { m_fixedTicks = ticks; }

    [[nodiscard]] qint64 creationTime() const { return m_creationTime; }
    [[nodiscard]] qint64 validationTime() const { return m_validationTime; }
    [[nodiscard]] qint64 renderTime() const { return m_renderTime; }
    [[nodiscard]] qint64 totalElapsedTime() const { return m_totalElapsedTime; }
    [[nodiscard]] qint64 startTime() const { return m_startTime; }
    [[nodiscard]] qint64 elementAtTime() const { return m_elementAtTime; }
    [[nodiscard]] qint64 updateCompleteTime() const { return m_updateCompleteTime; }
    [[nodiscard]] bool isMeasuring() const { return bool(m_wait); }

signals:
    void timesChanged();

private:
    CreationTimeManager() = default;
    void onElementAdded();
    void onLayoutUpdated();
    void onFrame();
    void stop();

    qint64 m_creationTime = 0;
    qint64 m_validationTime = 0;
    qint64 m_renderTime = 0;
    qint64 m_totalElapsedTime = 0;
    qint64 m_startTime = 0;
    qint64 m_elementAtTime = 0;
    qint64 m_updateCompleteTime = 0;
    QPointer<FrameTicks> m_fixedTicks;
    QPointer<FrameTicks> m_ticks;
    QMetaObject::Connection m_wait;
};
