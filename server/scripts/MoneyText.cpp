/*
 * Turns typed amounts into whole hundredths: a pattern decides first, then integer arithmetic, so
 * no floating-point rounding enters.
 */
#include "MoneyText.h"

#include <QRegularExpression>

std::optional<qint64> MoneyText::hundredths(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(^(\d{1,3}(?:,\d{3}){1,2}|\d{1,9})(?:\.(\d{0,2}))?$)"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(1);
    whole.remove(QLatin1Char(','));
    // The fraction is padded on the right: "1,234.5" gives 123400 + 50 = 123450.
    return whole.toLongLong() * 100 + m.captured(2).leftJustified(2, QLatin1Char('0')).toLongLong();
}
