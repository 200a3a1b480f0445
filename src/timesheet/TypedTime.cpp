/*
 * Turns typed text into a time of day by trying an anchored am/pm pattern first and a 24-hour
 * pattern second.
 */
#include "TypedTime.h"

#include <QRegularExpression>

namespace TypedTime {

std::optional<QTime> parse(const QString& typed)
{
    static const QRegularExpression twelveHour(QStringLiteral(R"(^(\d{1,2})(?::(\d{2}))? ?([ap]m)$)"),
        QRegularExpression::CaseInsensitiveOption);
    // The minutes are required here, so a bare "9" is no time, while "9 am" is.
    static const QRegularExpression twentyFourHour(QStringLiteral(R"(^(\d{1,2}):(\d{2})$)"));
    const QString text = typed.trimmed();

    if (const auto m = twelveHour.match(text); m.hasMatch()) {
        const int hour = m.captured(1).toInt();
        const int minute = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        // Two digits can still be out of range: "13 pm" matches the pattern and is turned down
        // here.
        if (hour < 1 || hour > 12 || minute > 59)
            return std::nullopt;
        const bool pm = m.captured(3).startsWith(QLatin1Char('p'), Qt::CaseInsensitive);
        // The remainder turns 12 into 0 before the afternoon offset: "12:05 am" gives 00:05, "12
        // pm" gives 12:00 and "3 pm" gives 15:00.
        return QTime(hour % 12 + (pm ? 12 : 0), minute);
    }
    if (const auto m = twentyFourHour.match(text); m.hasMatch()) {
        const int hour = m.captured(1).toInt();
        const int minute = m.captured(2).toInt();
        if (hour > 23 || minute > 59)
            return std::nullopt;
        return QTime(hour, minute);
    }
    return std::nullopt;
}

}
