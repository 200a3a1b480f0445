/*
 * Turns plain flags, counts and ISO dates into the display texts and state names of the expense
 * views, keeping nothing between calls.
 */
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
    // A part that is not a number reads as 0, which QDate rejects as it does an impossible day, so
    // "2024-02-30" also gives an empty text.
    const QDate d(p[0].toInt(), p[1].toInt(), p[2].toInt());
    return d.isValid() ? Utils::formatShownDate(Utils::localNoon(d), QStringLiteral("EEE MMM DD YYYY")) : QString();
}

QString ExpenseFormat::rowState(bool hasAttachment, bool canAdd, bool fromEmployee)
{
    // The narrowest case is tested first, since the checks below would also match its rows. An
    // attachment with canAdd but not fromEmployee gives "hasAttachment".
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
    // A negative count is treated as empty: canAdd with 0 gives "bothOutside", with 3 "canAdd".
    if (canAdd && count <= 0)
        return QStringLiteral("bothOutside");
    if (canAdd)
        return QStringLiteral("canAdd");
    if (count <= 0)
        return QStringLiteral("noExpense");
    return QStringLiteral("default");
}


QString ExpenseFormat::expensesEmptyTitle() { return tr("There are no expenses on this timesheet."); }

QString ExpenseFormat::expensesEmptyHint(bool canAdd, bool canAddMileage)
{
    if (!canAdd)
        return {};
    return canAddMileage ? tr("Tap Add Expense or Add Mileage to record one.") : tr("Tap Add Expense to record one.");
}

QString ExpenseFormat::attachmentsEmptyTitle() { return tr("This expense has no attachments."); }

QString ExpenseFormat::attachmentsEmptyHint(bool canAdd) { return canAdd ? tr("Tap Add a Picture to attach a photo of the receipt.") : QString(); }
