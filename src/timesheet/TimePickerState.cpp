/*
 * Keeps one date and time as the source for a picker and derives the 12-hour parts from it. The
 * wheels and typed text are turned into an hour of day and a minute, stored through setHourMinute,
 * and the parts are refreshed before the change is announced.
 */
#include "TimePickerState.h"

#include "TimeBlocks.h"
#include "TypedTime.h"
#include "periods/DisplayFormat.h"

// Midnight agrees with the initial parts 12, 0 and "AM", so they need no refresh here.
TimePickerState::TimePickerState(QObject* parent)
    : QObject(parent)
    , m_time(QDate(2000, 1, 1), QTime(0, 0))
{
}

void TimePickerState::setCurrentTime(const QDateTime& t)
{
    if (!t.isValid() || t == m_time)
        return;
    m_time = t;
    updateParts();
}

void TimePickerState::chooseHour(int hour12)
{
    if (hour12 < 1 || hour12 > 12)
        return;
    // Twelve is the odd case: 12 AM becomes 0 and 12 PM stays 12, while 3 PM becomes 15.
    int h = hour12 == 12 && m_ampm == QLatin1String("AM") ? 0 : hour12;
    if (m_ampm == QLatin1String("PM") && h < 12)
        h += 12;
    setHourMinute(h, m_time.time().minute());
}

void TimePickerState::chooseMinute(int minute)
{
    if (minute < 0 || minute > 59)
        return;
    setHourMinute(m_time.time().hour(), minute);
}

void TimePickerState::chooseHalf(const QString& ampm)
{
    // Moves by half a day just when the time lies in the other half, so choosing PM twice does not
    // add 12 twice.
    int h = m_time.time().hour();
    if (ampm == QLatin1String("AM") && h >= 12)
        h -= 12;
    else if (ampm == QLatin1String("PM") && h < 12)
        h += 12;
    setHourMinute(h, m_time.time().minute());
}

bool TimePickerState::typeTime(const QString& typed)
{
    const std::optional<QTime> time = TypedTime::parse(typed);
    if (!time)
        return false;
    setHourMinute(time->hour(), time->minute());
    return true;
}

QString TimePickerState::timeText() const { return DisplayFormat::timeOfDay(m_time.time()); }

int TimePickerState::adjustedHour(int hourOfDay) { return TimeBlocks::adjustedHour(hourOfDay); }

QString TimePickerState::minuteLblFunc(int minute) { return TimeBlocks::minuteLabel(minute); }

QList<int> TimePickerState::minuteValues(int step)
{
    QList<int> out;
    // The lower bound of 1 keeps a zero or negative step from looping forever.
    for (int m = 0; m < 60; m += std::max(1, step))
        out.append(m);
    return out;
}

int TimePickerState::minuteRow(int minute, int step)
{
    // With step 15 the values are 0, 15, 30, 45, so minute 44 gives row 2.
    const QList<int> values = minuteValues(step);
    int row = 0;
    for (int i = 0; i < values.size(); ++i) {
        if (values[i] <= minute)
            row = i;
    }
    return row;
}

void TimePickerState::setHourMinute(int hourOfDay, int minute)
{
    // Date and seconds are carried over, so the wheels change just the hour and minute.
    m_time = QDateTime(m_time.date(), QTime(hourOfDay, minute, m_time.time().second()), m_time.timeSpec());
    updateParts();
}

void TimePickerState::updateParts()
{
    const int h = m_time.time().hour();
    m_hour = adjustedHour(h);
    m_minute = m_time.time().minute();
    m_ampm = h < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    emit timeChange();
}
