#include "ExpenseMath.h"

#include "periods/ReadNumber.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace ExpenseMath {

QString withoutThousands(QString text) { return text.remove(QLatin1Char(',')); }

std::pair<QString, QString> split(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('.'));
    if (pieces.size() >= 2)
        return { pieces.at(0), pieces.at(1) };
    return { text, QStringLiteral("00") };
}

QString join(const QString& whole, const QString& fraction) { return withoutThousands(whole) + QLatin1Char('.') + fraction; }

double readableRate(double rate) { return ReadNumber::orZero(rate); }

namespace {
// Reads "12" or "-12" (blanks around allowed) as a whole number of at most a billion.
bool wholeNumber(const QString& text, qint64* out)
{
    static const QRegularExpression re(QStringLiteral("^\\s*-?\\d{1,12}\\s*$"));
    if (!re.match(text).hasMatch())
        return false;
    *out = text.trimmed().toLongLong();
    return ReadNumber::readable(double(*out));
}
}

std::pair<QString, QString> milesToAmount(const QString& whole, const QString& fraction, double ratePerMile)
{
    qint64 miles = 0;
    if (!wholeNumber(withoutThousands(whole), &miles))
        return { QStringLiteral("0"), QStringLiteral("00") };
    const bool negative = whole.trimmed().startsWith(QLatin1Char('-'));
    // Miles as a fraction num / den: the fraction field holds the digits after the point.
    static const QRegularExpression digits(QStringLiteral("^\\d{0,9}$"));
    const QString frac = fraction.trimmed();
    __int128 den = 1;
    // The magnitude; the whole part's sign is put back at the end, so it holds for the fraction too.
    __int128 num = negative ? -miles : miles;
    if (digits.match(frac).hasMatch()) {
        for (int i = 0; i < frac.size(); ++i)
            den *= 10;
        num = num * den + (frac.isEmpty() ? 0 : frac.toLongLong());
    }
    // The rate in millionths keeps the arithmetic in whole numbers.
    const qint64 rateMicro = std::llround(readableRate(ratePerMile) * 1'000'000.0);
    const bool rateNegative = rateMicro < 0;
    const __int128 product = num * (rateNegative ? -rateMicro : rateMicro) * 100;
    const __int128 scale = den * 1'000'000;
    const __int128 cents = (2 * product + scale) / (2 * scale); // halves up
    const bool minus = negative != rateNegative && cents != 0;
    const qint64 c = qint64(cents);
    return { (minus ? QStringLiteral("-") : QString()) + QString::number(c / 100), QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0')) };
}

QString mileageTitle(const QString& whole, const QString& fraction)
{
    QString title = QStringLiteral("Miles: ") + whole;
    if (fraction != QLatin1String("00"))
        title += QLatin1Char('.') + fraction;
    return title;
}

bool toHundredths(const QString& text, qint64* out)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(-?)(\\d{1,12})(?:\\.(\\d{0,2}))?\\s*$"));
    const auto m = re.match(withoutThousands(text));
    if (!m.hasMatch())
        return false;
    const QString frac = m.captured(3).leftJustified(2, QLatin1Char('0'));
    const qint64 v = m.captured(2).toLongLong() * 100 + frac.toLongLong();
    *out = m.captured(1).isEmpty() ? v : -v;
    return ReadNumber::readable(double(v) / 100.0);
}

} // namespace ExpenseMath
