#pragma once

#include <QString>
#include <utility>

// Money and miles as the expense screens read, show and send them: a whole part and a fraction.
namespace ExpenseMath {
// "1,234" as typed or as the server sends it, without its thousands separators.
[[nodiscard]] QString withoutThousands(QString text);
// Splits "12.50" into ("12", "50"); a text without "." keeps its fraction "00".
[[nodiscard]] std::pair<QString, QString> split(const QString& text);
// Joins a whole part and a fraction for the wire: "1,234" and "50" give "1234.50".
[[nodiscard]] QString join(const QString& whole, const QString& fraction);
// The amount of miles at a rate per mile, rounded to hundredths with halves up, in whole numbers:
// 10 and 5 (10.5 miles) at 0.555 give ("5", "83"). A whole part that is not a number gives ("0", "00").
[[nodiscard]] std::pair<QString, QString> milesToAmount(const QString& whole, const QString& fraction, double ratePerMile);
// A rate that cannot be read (or is not finite) counts as 0.
[[nodiscard]] double readableRate(double rate);
// "Miles: 12" for fraction "00", else "Miles: 12.5".
[[nodiscard]] QString mileageTitle(const QString& whole, const QString& fraction);
// The text read as a number of hundredths (thousands separators dropped); false when unreadable.
[[nodiscard]] bool toHundredths(const QString& text, qint64* out);
} // namespace ExpenseMath
