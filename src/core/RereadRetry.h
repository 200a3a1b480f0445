#pragma once

#include <QObject>
#include <functional>

// A re-read after a fault that failed too: no further re-read runs by itself; the screen offers
// "Try again", which runs the read once more (never the change). One per screen, shown through
// qml/components/RetryBar.qml.
class RereadRetry : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool offered READ offered NOTIFY offeredChanged)

public:
    using QObject::QObject;

    [[nodiscard]] bool offered() const { return static_cast<bool>(m_read); }

    // The re-read failed: read is what "Try again" runs.
    void offer(std::function<void()> read);
    // What the screen shows came in: the offer goes.
    void withdraw();
    Q_INVOKABLE void retry();

signals:
    void offeredChanged();

private:
    std::function<void()> m_read;
};
