/*
 * Holds the role check of the manager scripts, the timesheet lookup that includes it, and the scan
 * for indexed form fields.
 */
#include "ManagerAccess.h"

#include <algorithm>

void ManagerAccess::requireManager(const ScriptContext& ctx)
{
    if (ctx.user.role != QLatin1String("manager"))
        throw ScriptRefusal(QStringLiteral("This account is not a manager account."));
}

std::pair<TimesheetRow, AssignmentRow> ManagerAccess::managedTimesheet(ScriptContext& ctx, qint64 timesheetId)
{
    requireManager(ctx);
    // A manager has no assignments of his own, so "owner or manager" leaves only the manager.
    return Records::ownTimesheet(ctx, timesheetId, true);
}

QList<int> ManagerAccess::indexesOf(const ScriptContext& ctx, const QString& prefix, const QString& suffix)
{
    // The prefix and suffix contain brackets, which must be escaped to match literally. Six digits
    // always fit an int.
    const QRegularExpression pattern(
        QStringLiteral("^%1(\\d{1,6})%2$").arg(QRegularExpression::escape(prefix), QRegularExpression::escape(suffix)));
    QList<int> out;
    for (auto it = ctx.form.fields().cbegin(); it != ctx.form.fields().cend(); ++it) {
        const QRegularExpressionMatch m = pattern.match(it.key());
        if (m.hasMatch())
            out.append(m.captured(1).toInt());
    }
    // std::unique drops only neighbouring duplicates, so sorting has to come first. Duplicates
    // arise when "block[1]" and "block[01]" are both posted.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}
