/*
 * Turns dates, times and minute counts into shown text, and gives a server text back unchanged
 * when it cannot be read as a date or moment.
 */
#include "DisplayFormat.h"

#include "Utils.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

QDate readDate(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("MM/dd/yyyy"));
    return d;
}

} // namespace

QString DisplayFormat::date(const QDate& d)
{
    return d.isValid() ? Utils::formatShownDate(Utils::localNoon(d), QStringLiteral("EEE MM/DD/YY")) : QString();
}

QString DisplayFormat::dateText(const QString& sent)
{
    const QDate d = readDate(sent);
    return d.isValid() ? date(d) : sent;
}

QString DisplayFormat::timeOfDay(const QTime& t)
{
    // The server clock line writes its AM/PM marker the same way in every language.
    return t.isValid() ? QLocale::c().toString(t, QStringLiteral("h:mm AP")) : QString();
}

QString DisplayFormat::duration(qint64 minutes)
{
    // The sign is taken off first because division and remainder both keep it: -5 would give hour
    // 0 and minute -5, whereas this way it becomes "-0:05".
    const QString sign = minutes < 0 ? QStringLiteral("-") : QString();
    const qint64 m = minutes < 0 ? -minutes : minutes;
    return sign + QString::number(m / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(m % 60, 2, 10, QLatin1Char('0'));
}

DisplayFormat::Moment DisplayFormat::momentText(const QString& sent)
{
    // The time part matches as a whole or not at all, so a time without am or pm fails the match
    // and the text comes back as sent.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\S+)(?:\\s+(\\d{1,2}):(\\d{2})\\s*([ap]m))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(sent);
    const QDate d = m.hasMatch() ? readDate(m.captured(1)) : QDate();
    if (!d.isValid())
        return { sent, QString() };
    if (m.captured(2).isEmpty())
        return { date(d), QString() };
    const int hour = m.captured(2).toInt();
    const int minute = m.captured(3).toInt();
    if (hour > 12 || minute > 59)
        return { sent, QString() };
    const bool pm = m.captured(4).compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0;
    // On the 12-hour clock 12 counts as 0 before pm adds 12: 12:30am is 0:30, 12:30pm is 12:30 and
    // 9:05pm is 21:05.
    return { date(d), timeOfDay(QTime(hour % 12 + (pm ? 12 : 0), minute)) };
}
