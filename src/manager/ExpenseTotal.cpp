/*
 * Turns money texts into whole cents and back, so that adding never meets a floating-point
 * fraction. A text that is no amount gives nullopt from cents() and counts as nothing in sum().
 */
#include "ExpenseTotal.h"

#include "periods/ReadNumber.h"

#include <QRegularExpression>

std::optional<qint64> ExpenseTotal::cents(const QString& amount)
{
    // A sign, an optional "$", the whole part (plain or grouped by thousands) and decimals.
    static const QRegularExpression money(QStringLiteral(R"(^\s*(-?)\$?(\d{1,3}(?:,\d{3})+|\d+)?(?:\.(\d*))?\s*$)"));
    const QRegularExpressionMatch m = money.match(amount);
    // The pattern lets both digit groups be absent, so "$", "-" and "." match it and are turned
    // away here; ".5" passes as 50 cents.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    bool ok = true;
    QString whole = m.captured(2);
    whole.remove(QLatin1Char(','));
    const qint64 units = whole.isEmpty() ? 0 : whole.toLongLong(&ok);
    if (!ok || !ReadNumber::readable(double(units)))
        return std::nullopt;
    // The padding guarantees three digits: "12.5" gives "5000", so 50 cents and a third digit of
    // 0.
    const QString decimals = m.captured(3) + QStringLiteral("000");
    // Cents with the third decimal rounding half up (away from zero for a refund).
    const qint64 value = units * 100 + decimals.left(2).toInt() + (decimals.at(2) >= QLatin1Char('5') ? 1 : 0);
    return m.captured(1).isEmpty() ? value : -value;
}

qint64 ExpenseTotal::sum(const QStringList& amounts)
{
    qint64 total = 0;
    for (const QString& a : amounts)
        total += cents(a).value_or(0);
    return total;
}

QString ExpenseTotal::display(qint64 cents)
{
    // The sign is taken off first because -50 / 100 is 0 and would lose it; -50 shows as "-0.5".
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 v = cents < 0 ? -cents : cents;
    const QString whole = QString::number(v / 100);
    const qint64 rest = v % 100;
    if (rest == 0)
        return sign + whole + QStringLiteral(".00");
    if (rest % 10 == 0)
        return sign + whole + QLatin1Char('.') + QString::number(rest / 10);
    // Padding to two digits keeps 1205 as "12.05" rather than "12.5".
    return sign + whole + QLatin1Char('.') + QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
}
