#pragma once

#include <QObject>

// Drops a press that follows, within the platform's double-click interval, the press that led to a
// change of screen (a push, a pop or a new view state): the second tap of a double tap must not
// land on the screen the first one opened.
class TapGuard : public QObject {
    Q_OBJECT
public:
    explicit TapGuard(QObject* parent = nullptr);
    ~TapGuard() override;

    // The screen changed: presses within the interval of the last press are dropped from now on.
    void noteChange();
    [[nodiscard]] int dropped() const { return m_dropped; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] static int interval();

    bool m_havePress = false;
    quint64 m_lastPress = 0;
    quint64 m_guardUntil = 0;
    bool m_guarding = false;
    bool m_dropRelease = false;
    int m_dropped = 0;
};
