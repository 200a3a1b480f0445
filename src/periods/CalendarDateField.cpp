/*
 * Keeps the chosen date and cell of a month calendar, while a CalendarIList holds the day cells
 * and the marked range. Month changes and rebuilds go to that list through setMonthAndYear(); its
 * contentsReplaced signal comes back here to forget the old cell and refresh the title. The week
 * offset and week type are stored here and passed along with each such call, so they must be set
 * before a rebuild to take effect in it.
 */
#include "CalendarDateField.h"

#include "CalendarIList.h"
#include "CalendarIListDay.h"
#include "Clock.h"
#include "Utils.h"

CalendarDateField::CalendarDateField(QObject* parent)
    : QObject(parent)
    , m_list(new CalendarIList(this))
{
    connect(m_list, &CalendarIList::contentsReplaced, this, [this] {
        // The chosen cell belonged to the contents that were just replaced.
        if (m_selectedItem) {
            m_selectedItem = nullptr;
            emit selectedItemChanged();
        }
        updateTitle();
    });
    connect(m_list, &CalendarIList::selectedDatesChanged, this, &CalendarDateField::selectedDatesChanged);
}

QObject* CalendarDateField::dataProvider() const
{
    return m_list;
}

QStringList CalendarDateField::monthNames()
{
    // Only shown: the title of the month calendar.
    return { tr("January"), tr("February"), tr("March"), tr("April"), tr("May"), tr("June"), tr("July"), tr("August"), tr("September"),
        tr("October"), tr("November"), tr("December") };
}

QList<QDateTime> CalendarDateField::selectedDates() const
{
    return m_list->selectedDates();
}

int CalendarDateField::month() const
{
    return m_list->month();
}

int CalendarDateField::year() const
{
    return m_list->year();
}

void CalendarDateField::setInitialValue(const QDateTime& date, int weekStart, const QString& periodType)
{
    // Type and date go first because setWeekOffset() always rebuilds and reads both. An invalid
    // date leaves the earlier choice in place.
    setAssignmentWeekType(periodType);
    if (date.isValid() && date != m_selectedDate) {
        m_selectedDate = date;
        emit selectedDateChanged();
    }
    setWeekOffset(weekStart);
}

void CalendarDateField::setWeekOffset(int weekStart)
{
    // Brings any integer into 0 to 6; the inner +7 is needed because % keeps the sign in C++: -1
    // becomes 6, and 9 becomes 2.
    weekStart = ((weekStart % 7) + 7) % 7;
    const bool changed = weekStart != m_weekOffset;
    m_weekOffset = weekStart;
    // Rebuilds even when unchanged: the owner re-initialises through here.
    build(m_selectedDate.isValid() ? m_selectedDate : Utils::localNoon(Clock::instance().today()));
    if (changed)
        emit weekOffsetChanged();
}

void CalendarDateField::setAssignmentWeekType(const QString& type)
{
    if (type == m_assignmentWeekType)
        return;
    m_assignmentWeekType = type;
    emit assignmentWeekTypeChanged();
}

void CalendarDateField::setSelectedDate(const QDateTime& date)
{
    if (!date.isValid())
        return;
    // The first date ever chosen has no month built around it yet, so the whole calendar is built
    // instead of only moving the marked range.
    if (!m_selectedDate.isValid()) {
        build(date);
        m_selectedDate = date;
        emit selectedDateChanged();
        return;
    }
    if (Utils::compareDate(date, m_selectedDate) == 0)
        return;
    m_selectedDate = date;
    emit selectedDateChanged();
    // The first and last marked dates serve as the bounds of the range. With 3 to 9 March marked,
    // choosing 5 March leaves the marks alone, while 10 March moves them and also emits
    // selectedDateChange, a separate signal from selectedDateChanged.
    const QList<QDateTime> marked = m_list->selectedDates();
    if (marked.isEmpty() || Utils::compareDate(date, marked.first()) < 0 || Utils::compareDate(date, marked.last()) > 0) {
        m_list->setSelectedDateRange(date, m_weekOffset, m_assignmentWeekType);
        emit selectedDateChange();
    }
}

void CalendarDateField::chooseItem(CalendarIListDay* day)
{
    if (!day || !day->currentMonth() || !m_list->days().contains(day))
        return;
    // The date goes first, so whoever hears selectedItemChanged already reads the matching date.
    setSelectedDate(day->date());
    if (m_selectedItem != day) {
        m_selectedItem = day;
        emit selectedItemChanged();
    }
}

void CalendarDateField::changeMonth(int step)
{
    // Counts months from year 0, with month running from 0 to 11. December 2024 plus 1 is 24300,
    // which gives year 2025, month 0. Division truncates towards zero, so negative indexes are
    // shifted by 11 first: -1 gives year -1, month 11. The chosen date stays as it is.
    const int index = m_list->year() * 12 + m_list->month() + step;
    const int year = index >= 0 ? index / 12 : (index - 11) / 12;
    m_list->setMonthAndYear(index - year * 12, year, QDateTime(), m_weekOffset, m_assignmentWeekType);
}

void CalendarDateField::build(const QDateTime& date)
{
    // The day is taken in local time, since near midnight another zone could put it in a different
    // month. QDate counts months from 1, the list from 0.
    const QDate day = date.toLocalTime().date();
    m_list->setMonthAndYear(day.month() - 1, day.year(), date, m_weekOffset, m_assignmentWeekType);
}

// The list's month indexes the names directly, so it must lie within 0 to 11. The year is padded
// to four digits: 987 reads "0987".
void CalendarDateField::updateTitle()
{
    //: The month calendar's title: month name, year.
    const QString title = tr("%1 %2").arg(monthNames().at(m_list->month()), QStringLiteral("%1").arg(m_list->year(), 4, 10, QLatin1Char('0')));
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}
