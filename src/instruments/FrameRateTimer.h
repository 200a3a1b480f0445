#pragma once

#include "FrameTicks.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Measures the frame rate over a number of frames, typically while a list is being dragged.
class FrameRateTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double frameRate READ frameRate NOTIFY frameRateChanged)
public:
    [[nodiscard]] static FrameRateTimer* getInstance();
    static FrameRateTimer* create(QQmlEngine*, QJSEngine*);

    // Waits for the control's next pointer move (then counts frames) or pointer release (then measures nothing).
    Q_INVOKABLE void timeScroll(int frames, QQuickItem* control);
    // Counts the next frames + 1 ticks: the first sets the mark, each later one updates the rate.
    Q_INVOKABLE void startTimer(int frames);
    // A fixed tick source in place of the window's (tests).
    void setFrameTicks(FrameTicks* ticks) { m_fixedTicks = ticks; }

    [[nodiscard]] double frameRate() const { return m_frameRate; }
    [[nodiscard]] uint frameCounter() const { return m_frameCounter; }
    [[nodiscard]] int totalFrames() const { return m_totalFrames; }
    [[nodiscard]] QDateTime previousTime() const { return m_previousTime; }
    [[nodiscard]] bool isWaitingForPointer() const { return !m_watched.isNull(); }
    [[nodiscard]] bool isCounting() const { return bool(m_tickConnection); }

signals:
    void frameRateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameRateTimer() = default;
    void stopWaitingForPointer();
    void stopCounting();
    void onTick();

    double m_frameRate = 0;
    uint m_frameCounter = 0;
    int m_totalFrames = 0;
    QDateTime m_previousTime;
    QPointer<QObject> m_watched;
    QPointer<FrameTicks> m_fixedTicks;
    QPointer<FrameTicks> m_controlTicks;
    QMetaObject::Connection m_tickConnection;
};
