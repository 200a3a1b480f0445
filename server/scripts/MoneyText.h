#pragma once

#include <QString>
#include <optional>

// Money and miles as an expense carries them: digits, commas only between groups of three
// ("1,234.50"), at most two decimals, never negative.
namespace MoneyText {
// The text in hundredths; none when it is not of that form ("1,2,3", "12.345", "-5", "ten").
[[nodiscard]] std::optional<qint64> hundredths(const QString& text);
}
