/*
 * Finds the pay period around a date and reads and writes date text. Utils does the period
 * arithmetic, and dates are handed to it as local noon.
 */
#include "PayPeriods.h"

#include "periods/Utils.h"

#include <QLocale>

QList<QDate> PayPeriod::days() const
{
    QList<QDate> out;
    // An invalid period gives an empty list. Both ends count, so the 1st to the 7th gives seven
    // days.
    if (!isValid())
        return out;
    for (QDate d = start; d <= end; d = d.addDays(1))
        out.append(d);
    return out;
}

PayPeriod PayPeriods::containing(const QDate& day, int weekOffset, const QString& weekType)
{
    const QList<QDateTime> range = Utils::setPotentialSelectedDateRange(Utils::localNoon(day), weekOffset, weekType);
    if (range.size() != 2 || !range[0].isValid() || !range[1].isValid())
        return {};
    return { range[0].date(), range[1].date() };
}

PayPeriod PayPeriods::previous(const PayPeriod& p, int weekOffset, const QString& weekType)
{
    // The day before the start lies in the period before.
    return p.isValid() ? containing(p.start.addDays(-1), weekOffset, weekType) : PayPeriod {};
}

QDate PayPeriods::parseDateText(const QString& text)
{
    const QString t = text.simplified();
    const QLocale c = QLocale::c();
    // The first format that fits wins, and 03/04/2025 is read as 4 March.
    for (const QString& format : { QStringLiteral("ddd MMM d yyyy"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM/dd/yyyy") }) {
        const QDate d = c.toDate(t, format);
        if (d.isValid())
            return d;
    }
    return {};
}

QString PayPeriods::dateText(const QDate& d) { return Utils::periodEndText(Utils::localNoon(d)); }
