/*
 * Serves a month grid to a view as one flat list, the weekday headers first and the day cells
 * after them. setMonthAndYear swaps headers and cells inside one model reset, while
 * setSelectedDateRange keeps the cells and changes only their marks, so pointers to them stay
 * valid. Both take the pay period from Utils and hand its days to setSelectedDates, which signals
 * only when that list differs.
 */
#include "CalendarIList.h"

#include "CalendarIListDay.h"
#include "Clock.h"
#include "Utils.h"

CalendarIList::CalendarIList(QObject* parent)
    : QAbstractListModel(parent)
{
}

QStringList CalendarIList::daysOfWeek()
{
    // Only shown: the headers of the month grid.
    return { tr("Su"), tr("Mo"), tr("Tu"), tr("We"), tr("Th"), tr("Fr"), tr("Sa") };
}

qint64 CalendarIList::dayOfMS()
{
    return Utils::dayOfMS;
}

void CalendarIList::setMonthAndYear(int month, int year, const QDateTime& selectedDate, int weekStart, const QString& periodType)
{
    // Folds the week start into 0 to 6, negative values included: 8 becomes 1 and -1 becomes 6.
    // Utils::weekOffsetOf relies on that range.
    weekStart = ((weekStart % 7) + 7) % 7;
    const QStringList names = daysOfWeek();
    QStringList headers;
    for (int i = 0; i < 7; ++i)
        headers.append(names.at((weekStart + i) % 7));

    beginResetModel();
    // Cells still drawn by a view are released once control returns to the event loop.
    for (CalendarIListDay* day : std::as_const(m_days))
        day->deleteLater();
    m_month = month;
    m_year = year;
    m_selectedDate = selectedDate;
    m_headers = headers;
    // The new cells get this list as parent, so they are destroyed with it unless a later call
    // replaces them first.
    m_days = Utils::createDatesForMonth(year, month, weekStart, selectedDate, periodType, this);
    endResetModel();

    setSelectedDates(selectedDate.isValid() ? Utils::periodDays(selectedDate, weekStart, periodType) : QList<QDateTime>());
    emit contentsReplaced();
}

void CalendarIList::setSelectedDateRange(const QDateTime& date, int weekStart, const QString& periodType)
{
    if (!date.isValid())
        return;
    // An unknown type gives two invalid ends; the loop then clears the period marks and the list
    // of dates becomes empty.
    const QList<QDateTime> range = Utils::setPotentialSelectedDateRange(date, weekStart, periodType);
    const bool hasPeriod = range.at(0).isValid() && range.at(1).isValid();
    const QDate today = Clock::instance().today();
    for (CalendarIListDay* day : std::as_const(m_days)) {
        // This mark follows the clock's today, not the date passed in.
        day->setIsSelected(day->date().toLocalTime().date() == today);
        day->setInSelectedRange(
            hasPeriod && Utils::compareDate(range.at(0), day->date()) <= 0 && Utils::compareDate(day->date(), range.at(1)) <= 0);
    }
    setSelectedDates(Utils::daysBetween(range.at(0), range.at(1)));
}

void CalendarIList::setSelectedDates(const QList<QDateTime>& dates)
{
    if (dates == m_selectedDates)
        return;
    m_selectedDates = dates;
    emit selectedDatesChanged();
}

int CalendarIList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : itemCount();
}

QVariant CalendarIList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const bool header = row < m_headers.size();
    switch (role) {
    case IsHeaderRole:
        return header;
    case LabelRole:
    case Qt::DisplayRole:
        // The seven headers come first, so row 7 is entry 0 of m_days.
        return header ? m_headers.at(row) : m_days.at(row - m_headers.size())->dateLabel();
    case DayRole:
        return header ? QVariant::fromValue<QObject*>(nullptr) : QVariant::fromValue<QObject*>(m_days.at(row - m_headers.size()));
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarIList::roleNames() const
{
    return { { IsHeaderRole, "isHeader" }, { LabelRole, "label" }, { DayRole, "day" } };
}
