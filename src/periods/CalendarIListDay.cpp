/*
 * Holds the date and the two marks of one grid cell, derives its texts from the date's local
 * calendar day, and stores a changed mark before signalling so that a slot reads the new value.
 */
#include "CalendarIListDay.h"

CalendarIListDay::CalendarIListDay(const QDateTime& date, bool currentMonth, bool isSelected, bool inSelectedRange, QObject* parent)
    : QObject(parent)
    , m_date(date)
    , m_currentMonth(currentMonth)
    , m_isSelected(isSelected)
    , m_inSelectedRange(inSelectedRange)
{
}

QString CalendarIListDay::dateLabel() const
{
    return QString::number(m_date.toLocalTime().date().day());
}

QString CalendarIListDay::uid() const
{
    const QDate d = m_date.toLocalTime().date();
    // Qt counts months from 1, this text from 0.
    return QString::number(d.year()) + QString::number(d.month() - 1) + QString::number(d.day());
}

void CalendarIListDay::setIsSelected(bool value)
{
    if (m_isSelected == value)
        return;
    m_isSelected = value;
    emit isSelectedChanged();
}

void CalendarIListDay::setInSelectedRange(bool value)
{
    if (m_inSelectedRange == value)
        return;
    m_inSelectedRange = value;
    emit inSelectedRangeChanged();
}
