#pragma once

#include <QList>
#include <QString>
#include <algorithm>

// The spread of a bench's runs: what every bench prints, so a single slow run is seen, not hidden.
struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;

    // "min 1.2 / median 3.4 / max 5.6 ms"
    [[nodiscard]] QString text(const char* unit = "ms") const
    {
        return QStringLiteral("min %1 / median %2 / max %3 %4").arg(min, 0, 'f', 1).arg(median, 0, 'f', 1).arg(max, 0, 'f', 1).arg(QLatin1String(unit));
    }
};

template <typename T> [[nodiscard]] Spread spreadOf(QList<T> values, double scale = 1.0)
{
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    return { double(values.first()) * scale, double(values.at(values.size() / 2)) * scale, double(values.last()) * scale };
}
