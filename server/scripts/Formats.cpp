/*
 * Turns stored numbers into the texts that answers carry and works out the minutes of a block.
 * money builds on hundredths and dateTime on timeOfDay, so a change to either base format shows in
 * both.
 */
#include "Formats.h"

#include <QDateTime>
#include <QLocale>

QString Formats::timeOfDay(int minutes)
{
    // Without this case 1440 would come out as "12:00pm", the same text as noon.
    if (minutes >= 24 * 60)
        return QStringLiteral("0:00am");
    const int hour = minutes / 60;
    const int shown = hour <= 12 ? hour : hour - 12;
    return QStringLiteral("%1:%2%3").arg(shown).arg(minutes % 60, 2, 10, QLatin1Char('0')).arg(hour < 12 ? "am" : "pm");
}

QString Formats::decimalHours(int minutes) { return QString::number(minutes / 60.0, 'f', 2); }

QString Formats::hundredths(qint64 value)
{
    // The sign is split off because / and % both keep it: -5 has to give "-0.05".
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const qint64 v = value < 0 ? -value : value;
    return sign + QStringLiteral("%1.%2").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'));
}

QString Formats::money(qint64 value)
{
    QString text = hundredths(value);
    const qsizetype digitsStart = value < 0 ? 1 : 0;
    // Works leftwards from the point: "1234567.89" becomes "1234,567.89", then "1,234,567.89".
    // Stopping at digitsStart keeps "-123456.78" from turning into "-,123,456.78".
    for (qsizetype at = text.indexOf(QLatin1Char('.')) - 3; at > digitsStart; at -= 3)
        text.insert(at, QLatin1Char(','));
    return text;
}

QString Formats::dayShort(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("ddd MM/dd")); }

QString Formats::dateTime(qint64 ms)
{
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
    return t.date().toString(QStringLiteral("MM/dd/yyyy ")) + timeOfDay(t.time().hour() * 60 + t.time().minute());
}

QString Formats::yesNo(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

QString Formats::idText(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); }

int Formats::workedMinutes(
    const QVariant& checkin, const QVariant& checkout, const QVariant& hours, const QVariant& minutes, const QVariant& lunch)
{
    // A time in decides the mode, and hours and minutes are then ignored. From 540 to 1020 with 30
    // of lunch gives 450; a block without a time out counts 0 until it is closed.
    if (!checkin.isNull()) {
        if (checkout.isNull())
            return 0;
        return qMax(0, checkout.toInt() - checkin.toInt() - lunch.toInt());
    }
    return qMax(0, hours.toInt() * 60 + minutes.toInt());
}
