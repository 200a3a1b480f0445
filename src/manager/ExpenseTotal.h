#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The review's expense total: money texts summed in whole cents.
namespace ExpenseTotal {
// "12", "12.5", "$1,234.56", "1,234.50" read as cents, "12.345" rounded half up to 1235; anything else
// (words, bad grouping, "nan", beyond a billion) is not an amount.
[[nodiscard]] std::optional<qint64> cents(const QString& amount);
// The sum of every amount that reads, in cents.
[[nodiscard]] qint64 sum(const QStringList& amounts);
// 1200 as "12.00", 1250 as "12.5", 1234 as "12.34".
[[nodiscard]] QString display(qint64 cents);
}
