/*
 * Works out pay periods and month grids on local calendar days. setPotentialSelectedDateRange
 * finds the two ends of a period, daysBetween lists the days from one to the other, and
 * createDatesForMonth marks the cells that lie within them. Dates are built at local noon and
 * compared by day alone, so the time of day does not affect the result. Week starts must already
 * be 0 to 6 here.
 */
#include "Utils.h"

#include "CalendarIListDay.h"
#include "Clock.h"

#include <QLocale>
#include <QTime>
#include <QTimeZone>

namespace {

constexpr qint64 weekSeconds = 604'800;
constexpr qint64 twoWeekSeconds = 1'209'600;

int weekdayOf(const QDate& d)
{
    return d.dayOfWeek() % 7; // Qt counts Monday 1 ... Sunday 7
}

QDate calendarDay(const QDateTime& d)
{
    return d.toLocalTime().date();
}

} // namespace

QDateTime Utils::localNoon(const QDate& d)
{
    if (!d.isValid())
        return {};
    // Clock changes usually happen at night, so noon exists on the day and an hour's shift does
    // not move it to another date.
    return QDateTime(d, QTime(12, 0), Qt::LocalTime);
}

int Utils::weekOffsetOf(const QDateTime& d, int weekStart)
{
    const int wd = weekdayOf(calendarDay(d));
    // With a Monday start (1), Wednesday gives 3 - 1 = 2 and Sunday wraps to 0 + 7 - 1 = 6.
    return wd >= weekStart ? wd - weekStart : wd + 7 - weekStart;
}

QList<QDateTime> Utils::setPotentialSelectedDateRange(const QDateTime& d, int weekStart, const QString& type)
{
    const QList<QDateTime> none { QDateTime(), QDateTime() };
    if (!d.isValid())
        return none;
    const QDate day = calendarDay(d);
    const int k = weekOffsetOf(d, weekStart);

    if (type == QLatin1String("weekly"))
        return { localNoon(day.addDays(-k)), localNoon(day.addDays(6 - k)) };

    if (type == QLatin1String("b1") || type == QLatin1String("b2")) {
        const QDate weekStartDay = day.addDays(-k);
        // The parity is read off the local-noon instant, so it is stable across zones for most week starts.
        const qint64 t = localNoon(weekStartDay).toSecsSinceEpoch();
        // Splits time since the epoch into 14-day blocks and asks whether the week start falls in
        // the first half. In UTC, Monday 5 January 2015 is day 16440, which leaves 4 after
        // division by 14, so the week is even.
        const bool evenWeek = (t % twoWeekSeconds) < weekSeconds;
        // The two types are one week apart: "b1" periods start in even weeks, "b2" periods in the
        // others. For the week of 5 January 2015, b1 starts that day, while b2 started on 29
        // December and ends on 11 January.
        const bool startsHere = (type == QLatin1String("b1")) == evenWeek;
        const QDate start = startsHere ? weekStartDay : weekStartDay.addDays(-7);
        return { localNoon(start), localNoon(start.addDays(13)) };
    }

    if (type == QLatin1String("bimonthly")) {
        const int last = getMaxDateOfMonth(day.year(), day.month() - 1);
        // The second half takes whatever the month has left: 20 February 2015 gives the 16th to
        // the 28th.
        if (day.day() <= 15)
            return { localNoon(QDate(day.year(), day.month(), 1)), localNoon(QDate(day.year(), day.month(), 15)) };
        return { localNoon(QDate(day.year(), day.month(), 16)), localNoon(QDate(day.year(), day.month(), last)) };
    }

    if (type == QLatin1String("monthly")) {
        const int last = getMaxDateOfMonth(day.year(), day.month() - 1);
        return { localNoon(QDate(day.year(), day.month(), 1)), localNoon(QDate(day.year(), day.month(), last)) };
    }

    return none;
}

QList<QDateTime> Utils::daysBetween(const QDateTime& start, const QDateTime& end)
{
    QList<QDateTime> days;
    if (!start.isValid() || !end.isValid())
        return days;
    const QDate last = calendarDay(end);
    // Steps by calendar day rather than by milliseconds, as a day with a clock change is not 24
    // hours long. An end before the start gives an empty list.
    for (QDate x = calendarDay(start); x <= last; x = x.addDays(1))
        days.append(localNoon(x));
    return days;
}

QList<QDateTime> Utils::periodDays(const QDateTime& d, int weekStart, const QString& type)
{
    const QList<QDateTime> range = setPotentialSelectedDateRange(d, weekStart, type);
    return daysBetween(range.at(0), range.at(1));
}

QList<CalendarIListDay*> Utils::createDatesForMonth(int year, int month0, int weekStart, const QDateTime& p, const QString& type, QObject* parent)
{
    // Months outside 0..11 roll into the neighbouring years.
    year += month0 >= 0 ? month0 / 12 : (month0 - 11) / 12;
    // Must follow the year step, which needs the unreduced month: -1 becomes month 11 of the year
    // before, 12 becomes month 0 of the next.
    month0 = ((month0 % 12) + 12) % 12;

    const QDate first(year, month0 + 1, 1);
    const int lastWeekday = weekStart == 0 ? 6 : weekStart - 1;
    const bool fullGrid = type == QLatin1String("b1") || type == QLatin1String("b2");
    QList<QDateTime> range { QDateTime(), QDateTime() };
    if (p.isValid())
        range = setPotentialSelectedDateRange(p, weekStart, type);
    const bool hasPeriod = range.at(0).isValid() && range.at(1).isValid();
    const QDate today = Clock::instance().today();

    QList<CalendarIListDay*> cells;
    // Backs up to the week start on or before the 1st, so the first row always contains the 1st.
    QDate x = first.addDays(-weekOffsetOf(localNoon(first), weekStart));
    for (int i = 0; i < 42; ++i, x = x.addDays(1)) {
        const QDateTime noon = localNoon(x);
        const bool inRange = hasPeriod && compareDate(range.at(0), noon) <= 0 && compareDate(noon, range.at(1)) <= 0;
        cells.append(new CalendarIListDay(noon, x.month() == month0 + 1, x == today, inRange, parent));
        // Stops at the first row that ends outside the month. With a Sunday start, February 2015
        // ends its fourth row on the 28th and closes at 7 March, 35 cells; January 2015 needs 42.
        // The two-week types keep all six rows.
        if (weekdayOf(x) == lastWeekday && x.month() != month0 + 1 && !fullGrid)
            break;
    }
    return cells;
}

int Utils::getMaxDateOfMonth(int year, int month0)
{
    return QDate(year, month0 + 1, 1).daysInMonth();
}

int Utils::compareDate(const QDateTime& a, const QDateTime& b)
{
    if (!a.isValid() && !b.isValid())
        return 0;
    if (!b.isValid())
        return 1;
    if (!a.isValid())
        return -1;
    const QDate x = calendarDay(a);
    const QDate y = calendarDay(b);
    return x < y ? -1 : (x == y ? 0 : 1);
}

int Utils::calculateDuration(int sh, int sm, int eh, int em, int bh, int bm)
{
    // The result is in minutes and is not wrapped at midnight: 9:00 to 17:30 with a 0:30 break
    // gives 1050 - 540 - 30 = 480, while 22:00 to 6:00 gives -960.
    return (eh * 60 + em) - (sh * 60 + sm) - (bh * 60 + bm);
}

XmlRecord Utils::lookupXML(const XmlRecordList& list, const QString& childName, const QString& text)
{
    const int i = lookupIndexXML(list, childName, text);
    // No match gives an empty record; lookupIndexXML tells that case apart with -1.
    return i < 0 ? XmlRecord() : list.at(i);
}

int Utils::lookupIndexXML(const XmlRecordList& list, const QString& childName, const QString& text)
{
    for (int i = 0; i < list.size(); ++i) {
        // The first match wins, and the comparison is exact, including case.
        if (list.at(i).childText(childName) == text)
            return i;
    }
    return -1;
}

QString Utils::periodEndText(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    return QLocale::c().toString(calendarDay(d), QStringLiteral("ddd MMM d yyyy"));
}
