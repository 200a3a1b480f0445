#pragma once

#include "Records.h"

#include <QList>
#include <QRegularExpression>

// What the manager scripts share: the manager check and the bracketed lists of their requests.
namespace ManagerAccess {
// Refuses anyone who is not a manager of this company.
void requireManager(const ScriptContext& ctx);
// A timesheet of one of this manager's employees, or "not found".
[[nodiscard]] std::pair<TimesheetRow, AssignmentRow> managedTimesheet(ScriptContext& ctx, qint64 timesheetId);
// The indexes i of every field named prefix[i]suffix, in ascending order ("block[", "][timesheetId]").
[[nodiscard]] QList<int> indexesOf(const ScriptContext& ctx, const QString& prefix, const QString& suffix);
} // namespace ManagerAccess
