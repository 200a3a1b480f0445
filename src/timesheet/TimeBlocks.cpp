/*
 * Reads the blocks of a day document, filters and totals them, and converts between times,
 * durations and their texts. The day's total is meant to be taken over the filtered list, since
 * totalMinutes itself does not look at the deleted mark. The functions hold no state of their own.
 */
#include "TimeBlocks.h"

#include "periods/ReadNumber.h"
#include "periods/Utils.h"

#include <QRegularExpression>
#include <cmath>

namespace TimeBlocks {

bool isClock(const QString& entryType) { return entryType.compare(Clock, Qt::CaseInsensitive) == 0; }

bool isBasic(const QString& entryType) { return entryType.compare(Basic, Qt::CaseInsensitive) == 0; }

int number(const QString& text)
{
    // Cuts toward zero rather than rounding, so "7.9" gives 7.
    return int(std::trunc(ReadNumber::orZero(text)));
}

XmlRecordList allBlocks(const XmlRecord& day)
{
    const XmlRecord data = day.child(QStringLiteral("data"));
    if (!data.isNull())
        return { data };
    return day.all(QStringLiteral("blocks/block"));
}

bool isVisible(const XmlRecord& block, const QString& entryType)
{
    // Tested before the basic rule, so a deleted block stays hidden on basic days too.
    if (block.childText(QStringLiteral("deleted")) == QLatin1String("true"))
        return false;
    if (isBasic(entryType))
        return true;
    // One filled time is enough, which keeps a block with a checkin and no checkout in view.
    return number(block.childText(QStringLiteral("hours"))) != 0 || number(block.childText(QStringLiteral("minutes"))) != 0
        || !block.childText(QStringLiteral("checkin")).isEmpty() || !block.childText(QStringLiteral("checkout")).isEmpty();
}

XmlRecordList visibleBlocks(const XmlRecord& day, const QString& entryType)
{
    XmlRecordList out;
    for (const XmlRecord& b : allBlocks(day)) {
        if (isVisible(b, entryType))
            out.append(b);
    }
    return out;
}

qint64 totalMinutes(const XmlRecordList& visible, const QString& entryType, bool simpleEntry)
{
    qint64 total = 0;
    for (const XmlRecord& b : visible) {
        if (isBasic(entryType)) {
            const double decimal = ReadNumber::orZero(b.childText(QStringLiteral("totalHoursWithLunch")));
            // Rounding to hundredths, here and again on the fraction, removes floating-point noise
            // before the change to minutes: 7.58 splits into 7 and 0.58, and 0.58 * 60 = 34.8
            // rounds to 35, giving 455.
            const double rounded = std::round(decimal * 100.0) / 100.0;
            const double whole = std::trunc(rounded);
            total = qint64(whole) * 60 + std::llround(std::round((rounded - whole) * 100.0) / 100.0 * 60.0);
            continue;
        }
        if (!simpleEntry && b.childText(QStringLiteral("type")) != QLatin1String("0"))
            continue;
        total += qint64(number(b.childText(QStringLiteral("hours")))) * 60 + number(b.childText(QStringLiteral("minutes")));
    }
    return total;
}

QString totalText(qint64 minutes)
{
    const qint64 h = minutes / 60;
    const qint64 m = std::abs(minutes % 60);
    // The width of 2 is a minimum: 75 minutes give "01:15" and 6015 give "100:15".
    return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

QString blockTime(const QTime& t)
{
    const int h = t.hour();
    // Noon keeps its 12 and turns to pm: 12:05 gives "12:05pm", 13:05 gives "1:05pm".
    return QStringLiteral("%1:%2%3").arg(h <= 12 ? h : h - 12).arg(t.minute(), 2, 10, QLatin1Char('0')).arg(h < 12 ? "am" : "pm");
}

QString pickerTime(int hour12, int minute, const QString& ampm)
{
    return QStringLiteral("%1:%2%3").arg(hour12).arg(minute, 2, 10, QLatin1Char('0')).arg(ampm.toLower());
}

QDateTime timeOnto(const QDateTime& fallback, const QString& text)
{
    QDateTime t = fallback;
    Utils::setTime(t, text);
    return t;
}

bool isMidnight(const QString& text)
{
    // "12:00" needs its "am" to match, since without it the text may mean noon; a zero hour
    // matches with or without it.
    static const QRegularExpression midnight(
        QStringLiteral("^\\s*(0?0\\s*:\\s*00\\s*(am)?|12\\s*:\\s*00\\s*am)\\s*$"), QRegularExpression::CaseInsensitiveOption);
    return midnight.match(text).hasMatch();
}

QString minuteLabel(int minute) { return minute > 9 ? QString::number(minute) : QStringLiteral("0") + QString::number(minute); }

int adjustedHour(int hourOfDay)
{
    int h = hourOfDay > 12 ? hourOfDay - 12 : hourOfDay;
    if (h <= 0)
        h += 12;
    return h;
}

// The minutes are not padded and the dot is no decimal point: 8 h 5 min is "8.5" and 8 h 50 min is
// "8.50". splitBasic reads both back correctly as long as the value stays text.
QString basicText(int hours, int minutes) { return QString::number(hours) + QLatin1Char('.') + QString::number(minutes); }

std::pair<int, int> splitBasic(const QString& text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return { number(text), 0 };
    return { number(text.left(dot)), number(text.mid(dot + 1)) };
}

} // namespace TimeBlocks
