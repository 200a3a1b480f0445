#pragma once

#include "FrameTicks.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Measures the time from a start mark to the first frame after a watched view has brought its layout up to date.
class FeedbackTimeManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made through FeedbackTimes.createInstance")
    Q_PROPERTY(qint64 elapsedTime READ elapsedTime NOTIFY elapsedTimeChanged)
public:
    // A new instance watching that object, filed under the name in place of any earlier one (which is deleted later).
    static FeedbackTimeManager* createInstance(const QString& name = QStringLiteral("default"), QObject* watched = nullptr);
    // The instance filed under the name, or null.
    [[nodiscard]] static FeedbackTimeManager* getInstance(const QString& name = QStringLiteral("default"));

    // Sets the start mark and waits for the next layout update of watched, or of eventDispatch when none is given.
    Q_INVOKABLE void startTimer(QObject* watched = nullptr);

    [[nodiscard]] qint64 elapsedTime() const { return m_elapsedTime; }
    [[nodiscard]] qint64 startTime() const { return m_startTime; }
    [[nodiscard]] QObject* eventDispatch() const { return m_eventDispatch; }
    [[nodiscard]] bool isMeasuring() const { return bool(m_wait); }

signals:
    void elapsedTimeChanged();

private:
    explicit FeedbackTimeManager(QObject* eventDispatch);
    void onLayoutUpdated();
    void onFrame();
    void stop();

    qint64 m_elapsedTime = 0;
    qint64 m_startTime = 0;
    QPointer<QObject> m_eventDispatch;
    QPointer<FrameTicks> m_ticks;
    QMetaObject::Connection m_wait;
};

// The registry of feedback probes as the QML singleton "FeedbackTimes".
class FeedbackTimes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE FeedbackTimeManager* createInstance(const QString& name, QObject* watched);
    Q_INVOKABLE [[nodiscard]] FeedbackTimeManager* getInstance(const QString& name) const;
};
