#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The text forms in which answers carry times, hours, money and dates.
namespace Formats {
// Minutes since midnight as "8:05am"; midnight at the end of a day is "0:00am".
[[nodiscard]] QString timeOfDay(int minutes);
// Minutes as decimal hours with two places: 510 gives "8.50".
[[nodiscard]] QString decimalHours(int minutes);
// Hundredths as "12.50".
[[nodiscard]] QString hundredths(qint64 value);
// Money and miles as the expense records carry them: "1,234.50" from 1,000 up.
[[nodiscard]] QString money(qint64 hundredths);
// "Mon 01/05".
[[nodiscard]] QString dayShort(const QDate& d);
// "12/22/2026 9:05am" in the server's local time.
[[nodiscard]] QString dateTime(qint64 ms);
[[nodiscard]] QString yesNo(bool b);
[[nodiscard]] QString idText(const QVariant& v);

// Worked minutes of a block row: hours and minutes, or time out less time in less lunch.
[[nodiscard]] int workedMinutes(
    const QVariant& checkin, const QVariant& checkout, const QVariant& hours, const QVariant& minutes, const QVariant& lunch);
} // namespace Formats
