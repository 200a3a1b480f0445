/*
 * Declares the scripts with one common signature, so that a table can hold them as function
 * pointers and a dispatcher can call any of them alike. Each gets the context of its request and
 * returns a ScriptResult; a refusal travels as a thrown ScriptRefusal instead.
 */
#pragma once

#include "ScriptContext.h"

using ScriptFn = ScriptResult (*)(ScriptContext&);

// One script of the protocol and what it needs before it runs.
struct ScriptEntry {
    // Compared as Latin-1 text, including case.
    const char* name;
    ScriptFn run;
    // When false, the script cannot count on ctx.user or ctx.sessionId being filled.
    bool needsKey;
    // When true, the script must cope with a company whose id is 0.
    bool bareHostAllowed;
};

namespace Scripts {
// Null for an unknown name, so test the result before using it.
[[nodiscard]] const ScriptEntry* find(const QString& scriptName);

ScriptResult logError(ScriptContext& ctx);
ScriptResult login(ScriptContext& ctx);
ScriptResult forgotPassword(ScriptContext& ctx);
ScriptResult getManagerInfo(ScriptContext& ctx);
ScriptResult getEmployeeAssignments(ScriptContext& ctx);
ScriptResult getEmployeeAssignmentInfo(ScriptContext& ctx);
ScriptResult timesheetData(ScriptContext& ctx);
ScriptResult createTimesheet(ScriptContext& ctx);
ScriptResult getNotifications(ScriptContext& ctx);
ScriptResult getTimesheetDay(ScriptContext& ctx);
ScriptResult getServerTime(ScriptContext& ctx);
ScriptResult employeeClockIn(ScriptContext& ctx);
ScriptResult employeeClockOut(ScriptContext& ctx);
ScriptResult addTimesheetNote(ScriptContext& ctx);
ScriptResult getManagerTimesheetStatuses(ScriptContext& ctx);
ScriptResult getManagerTimesheetList(ScriptContext& ctx);
ScriptResult showValidManagerNotifications(ScriptContext& ctx);
ScriptResult managerUpdateStatus(ScriptContext& ctx);
ScriptResult getTimesheetData(ScriptContext& ctx);
ScriptResult updateTimesheetDetail(ScriptContext& ctx);
ScriptResult updateAdminEmployeeCheckin(ScriptContext& ctx);
ScriptResult basicTimesheetData(ScriptContext& ctx);
ScriptResult updateExpenses(ScriptContext& ctx);
ScriptResult deleteAttachment(ScriptContext& ctx);
ScriptResult uploadExpenseAttachment(ScriptContext& ctx);
ScriptResult updateExpensesAttachment(ScriptContext& ctx);
} // namespace Scripts
