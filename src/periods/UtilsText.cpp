// Date and time texts of Utils: the shared date formatter and the 12-hour time reader.
#include "Utils.h"

#include "ReadNumber.h"

#include <QHash>
#include <QLocale>
#include <QTime>
#include <cmath>

namespace {

// Turns the system's pattern letters into text; compiled patterns are kept, since a handful
// of patterns are formatted over and over while lists scroll.
class DateFormatter {
public:
    // Appends the text of each compiled token in turn. Numbers are built with fixed widths, so
    // only the month and weekday names depend on the locale passed in. Both callers turn away
    // invalid dates first, so year, month and day hold real values here.
    QString format(const QDate& d, const QString& pattern, const QLocale& names)
    {
        auto it = m_compiled.find(pattern);
        if (it == m_compiled.end())
            it = m_compiled.insert(pattern, compile(pattern));
        QString out;
        for (const Token& token : *it) {
            switch (token.kind) {
            case Kind::Literal:
                out += token.literal;
                break;
            case Kind::Year4:
                out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
                break;
            case Kind::Year2:
                // The sign is dropped before the remainder, so a negative year gives plain digits
                // too; 2005 becomes 05.
                out += QStringLiteral("%1").arg(std::abs(d.year()) % 100, 2, 10, QLatin1Char('0'));
                break;
            case Kind::MonthName:
                out += capitalised(names.monthName(d.month(), QLocale::ShortFormat));
                break;
            case Kind::Month2:
                out += QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
                break;
            case Kind::Day2:
                out += QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
                break;
            case Kind::WeekdayName:
                out += capitalised(names.dayName(d.dayOfWeek(), QLocale::ShortFormat));
                break;
            }
        }
        return out;
    }

private:
    enum class Kind { Literal, Year4, Year2, MonthName, Month2, Day2, WeekdayName };
    struct Token {
        Kind kind;
        QString literal;
    };

    // Splits the pattern from left to right into field and literal tokens: DD.MM.YYYY becomes
    // Day2, a dot, Month2, a dot and Year4. Matching is case-sensitive, and letters left over
    // after a run stay as text, so MMMM gives the month name followed by an M.
    static QList<Token> compile(const QString& pattern)
    {
        // Longest letter runs first, so "MMM" is a name and "MM" a number.
        static const QList<QPair<QString, Kind>> letters {
            { QStringLiteral("YYYY"), Kind::Year4 },
            { QStringLiteral("YY"), Kind::Year2 },
            { QStringLiteral("MMM"), Kind::MonthName },
            { QStringLiteral("MM"), Kind::Month2 },
            { QStringLiteral("DD"), Kind::Day2 },
            { QStringLiteral("EEE"), Kind::WeekdayName },
        };
        QList<Token> tokens;
        int i = 0;
        while (i < pattern.size()) {
            bool matched = false;
            for (const auto& [text, kind] : letters) {
                if (QStringView(pattern).mid(i).startsWith(text)) {
                    tokens.append({ kind, {} });
                    i += text.size();
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
            // Neighbouring characters that start no field share one literal token.
            if (tokens.isEmpty() || tokens.last().kind != Kind::Literal)
                tokens.append({ Kind::Literal, {} });
            tokens.last().literal += pattern.at(i++);
        }
        return tokens;
    }

    // Spanish names are lower case; at the head of a label they are written as the English ones.
    static QString capitalised(QString name)
    {
        if (!name.isEmpty())
            name[0] = name.at(0).toUpper();
        return name;
    }

    // Keyed by the pattern alone: tokens hold field kinds and no names, so one entry serves every
    // locale.
    QHash<QString, QList<Token>> m_compiled;
};

DateFormatter& sharedFormatter()
{
    static DateFormatter formatter;
    return formatter;
}

} // namespace

QString Utils::formatDate(const QDateTime& d, const QString& pattern)
{
    if (!d.isValid())
        return {};
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The day is taken in local time, since an instant near midnight can fall on another date:
    // 23:30 UTC on 31 March is 1 April at UTC+2.
    return sharedFormatter().format(d.toLocalTime().date(), pattern, english);
}

QString Utils::formatShownDate(const QDateTime& d, const QString& pattern)
{
    if (!d.isValid())
        return {};
    // The default locale is looked up at each call, unlike the fixed English one, so a changed
    // default shows in the next text.
    return sharedFormatter().format(d.toLocalTime().date(), pattern, QLocale());
}

// Replaces the hour and minute of d with those in a text such as 2:30 pm, which gives 14:30. Text
// that is empty or has no colon leaves d untouched.
void Utils::setTime(QDateTime& d, const QString& text)
{
    if (!d.isValid() || text.isEmpty())
        return;
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    const int hour = static_cast<int>(std::trunc(ReadNumber::orZero(QStringView(text).left(colon))));
    const QStringView rest = QStringView(text).mid(colon + 1);

    int hours = 0;
    int minutes = 0;
    const int am = rest.indexOf(QLatin1String("am"), 0, Qt::CaseInsensitive);
    if (am >= 0) {
        // Twelve needs its own case in both branches: 12:15 am is 00:15, while 12:15 pm stays
        // 12:15.
        hours = hour == 12 ? 0 : hour;
        minutes = static_cast<int>(std::trunc(ReadNumber::orZero(rest.left(am))));
    } else {
        hours = hour == 12 ? 12 : hour + 12;
        const int pm = rest.indexOf(QLatin1String("pm"), 0, Qt::CaseInsensitive);
        minutes = pm >= 0 ? static_cast<int>(std::trunc(ReadNumber::orZero(rest.left(pm)))) : 0;
    }

    const QDateTime local = d.toLocalTime();
    const QTime old = local.time();
    const QTime updated(hours, minutes, old.second(), old.msec());
    // A time of day that does not exist (25:00, 10:75) would roll the calendar day; keep the date as it was.
    if (!updated.isValid())
        return;
    // The result is in local time even when d came in as UTC, and keeps the seconds and
    // milliseconds d had.
    d = QDateTime(local.date(), updated, Qt::LocalTime);
}
