/*
 * Gives the current time from one shared object, which reports a pinned instant while it holds one
 * and the system time otherwise.
 */
#include "Clock.h"

#include <QtGlobal>

Clock& Clock::instance()
{
    static Clock clock;
    return clock;
}

Clock::Clock()
{
    // The demo tour pins the day through the environment before anything asks for it.
    const QByteArray fixed = qgetenv("VORNIX_FIXED_NOW");
    if (fixed.isEmpty())
        return;
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(fixed), Qt::ISODateWithMs);
    if (t.isValid())
        m_fixed = t;
    else
        qWarning("VORNIX_FIXED_NOW is not an ISO 8601 date and time: %s", fixed.constData());
}

QDateTime Clock::now() const
{
    // An instant pinned in another zone is converted first, so today() names the local day.
    return m_fixed ? m_fixed->toLocalTime() : QDateTime::currentDateTime();
}

QDate Clock::today() const
{
    return now().date();
}

void Clock::setFixedNow(const QDateTime& t)
{
    if (t.isValid())
        m_fixed = t;
    else
        m_fixed.reset();
}

void Clock::clearFixedNow()
{
    m_fixed.reset();
}

void Clock::advance(qint64 ms)
{
    // Without a pinned instant there is nothing to move.
    if (m_fixed)
        m_fixed = m_fixed->addMSecs(ms);
}
