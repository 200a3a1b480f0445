/*
 * Filters input for the whole application and swallows presses that come too soon after the one
 * behind a screen change. noteChange opens the guarded time, and eventFilter drops the presses
 * inside it along with their moves and release. The first press outside it ends the guarding.
 */
#include "TapGuard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>
#include <QStyleHints>
#include <QWindow>

TapGuard::TapGuard(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TapGuard::~TapGuard()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

int TapGuard::interval()
{
    // Style hints need a QGuiApplication; without one 400 ms stands in.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 400;
}

void TapGuard::noteChange()
{
    if (!m_havePress)
        return;
    m_guarding = true;
    // Counted from the press, not from the change: with a press at 1000 and an interval of 400,
    // presses stamped 1001 to 1400 are dropped, however late the screen changed.
    m_guardUntil = m_lastPress + quint64(interval());
}

bool TapGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Input reaches the window first; the items it is passed on to see it again.
    if (!qobject_cast<QWindow*>(watched))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin: {
        const quint64 at = static_cast<QInputEvent*>(event)->timestamp();
        if (m_guarding && at > m_lastPress && at <= m_guardUntil) {
            // Qt sends the double click in addition to the second press, so counting both would
            // count one tap twice.
            if (event->type() != QEvent::MouseButtonDblClick)
                ++m_dropped;
            m_dropRelease = true;
            return true;
        }
        m_guarding = false;
        m_dropRelease = false;
        if (event->type() != QEvent::MouseButtonDblClick) {
            m_havePress = true;
            m_lastPress = at;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // The release of a dropped press goes with it.
        return std::exchange(m_dropRelease, false);
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        return m_dropRelease;
    default:
        return false;
    }
}
