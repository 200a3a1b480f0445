#pragma once

#include <QStringView>
#include <optional>

// Numbers read from outside text (hours, minutes, amounts, miles, rates): "nan", "inf" and
// magnitudes beyond a billion are unreadable, so no later cast to an integer can overflow.
namespace ReadNumber {

inline constexpr double Limit = 1e9;

[[nodiscard]] bool readable(double value);
// The trimmed text as a number; none when empty, unreadable or out of range.
[[nodiscard]] std::optional<double> read(QStringView text);
// The same, with an unreadable text counted as empty (0).
[[nodiscard]] double orZero(QStringView text);
// A number that is not readable counts as 0.
[[nodiscard]] double orZero(double value);

} // namespace ReadNumber
