/*
 * Parses outside text into bounded numbers, with readable() as the one test that both read() and
 * orZero() apply; exactly 1e9 in either sign still passes.
 */
#include "ReadNumber.h"

#include <QString>
#include <cmath>

namespace ReadNumber {

bool readable(double value) { return std::isfinite(value) && std::fabs(value) <= Limit; }

std::optional<double> read(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !readable(value))
        return std::nullopt;
    return value;
}

double orZero(QStringView text) { return read(text).value_or(0.0); }

double orZero(double value) { return readable(value) ? value : 0.0; }

} // namespace ReadNumber
