#include "ExpenseFormat.h"

#include "ExpenseMath.h"
#include "periods/Utils.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

QString ExpenseFormat::rowDate(const QString& isoDate)
{
    if (isoDate.trimmed().isEmpty())
        return {};
    const QStringList p = isoDate.trimmed().split(QLatin1Char('-'));
    if (p.size() != 3)
        return {};
    const QDate d(p[0].toInt(), p[1].toInt(), p[2].toInt());
    return d.isValid() ? Utils::formatShownDate(Utils::localNoon(d), QStringLiteral("EEE MMM DD YYYY")) : QString();
}

QString ExpenseFormat::rowState(bool hasAttachment, bool canAdd, bool fromEmployee)
{
    if (hasAttachment && canAdd && fromEmployee)
        return QStringLiteral("both");
    if (hasAttachment)
        return QStringLiteral("hasAttachment");
    if (canAdd && fromEmployee)
        return QStringLiteral("canDelete");
    return QStringLiteral("neither");
}

QString ExpenseFormat::listState(bool canAdd, int count)
{
    if (canAdd && count <= 0)
        return QStringLiteral("bothOutside");
    if (canAdd)
        return QStringLiteral("canAdd");
    if (count <= 0)
        return QStringLiteral("noExpense");
    return QStringLiteral("default");
}

QString ExpenseFormat::money(const QString& amount)
{
    qint64 cents = 0;
    if (!ExpenseMath::toHundredths(amount, &cents))
        return amount;
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 v = cents < 0 ? -cents : cents;
    QLocale en(QLocale::English, QLocale::UnitedStates);
    return sign + QLatin1Char('$') + en.toString(v / 100) + QLatin1Char('.') + QStringLiteral("%1").arg(v % 100, 2, 10, QLatin1Char('0'));
}
