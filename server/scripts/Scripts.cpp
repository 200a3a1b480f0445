/*
 * Maps the script names of the protocol to the functions that answer them, along with the
 * conditions for running each one. A caller looks up the name with find, checks the two flags
 * itself and then calls run. Nothing here enforces the flags.
 */
#include "Scripts.h"

namespace {

// The columns are name, function, needsKey and bareHostAllowed. Both flags are plain bools, so
// swapping them compiles without complaint. Only logError may run on the bare host. A new script
// needs a row here as well as its declaration, or find will not know it.
const ScriptEntry table[] = {
    { "logError", &Scripts::logError, false, true },
    { "login", &Scripts::login, false, false },
    { "forgotPassword", &Scripts::forgotPassword, false, false },
    { "getManagerInfo", &Scripts::getManagerInfo, true, false },
    { "getEmployeeAssignments", &Scripts::getEmployeeAssignments, true, false },
    { "getEmployeeAssignmentInfo", &Scripts::getEmployeeAssignmentInfo, true, false },
    { "timesheetData", &Scripts::timesheetData, true, false },
    { "createTimesheet", &Scripts::createTimesheet, true, false },
    { "getNotifications", &Scripts::getNotifications, true, false },
    { "getTimesheetDay", &Scripts::getTimesheetDay, true, false },
    { "getServerTime", &Scripts::getServerTime, false, false },
    { "employeeClockIn", &Scripts::employeeClockIn, true, false },
    { "employeeClockOut", &Scripts::employeeClockOut, true, false },
    { "addTimesheetNote", &Scripts::addTimesheetNote, true, false },
    { "getManagerTimesheetStatuses", &Scripts::getManagerTimesheetStatuses, true, false },
    { "getManagerTimesheetList", &Scripts::getManagerTimesheetList, true, false },
    { "showValidManagerNotifications", &Scripts::showValidManagerNotifications, true, false },
    { "managerUpdateStatus", &Scripts::managerUpdateStatus, true, false },
    { "getTimesheetData", &Scripts::getTimesheetData, true, false },
    { "updateTimesheetDetail", &Scripts::updateTimesheetDetail, true, false },
    { "updateAdminEmployeeCheckin", &Scripts::updateAdminEmployeeCheckin, true, false },
    { "basicTimesheetData", &Scripts::basicTimesheetData, false, false },
    { "updateExpenses", &Scripts::updateExpenses, true, false },
    { "deleteAttachment", &Scripts::deleteAttachment, true, false },
    { "uploadExpenseAttachment", &Scripts::uploadExpenseAttachment, true, false },
    { "updateExpensesAttachment", &Scripts::updateExpensesAttachment, true, false },
};

} // namespace

// A linear search with an exact, case-sensitive comparison: "Login" does not find "login". The
// pointer refers to the static table, so it stays valid and nobody has to free it.
const ScriptEntry* Scripts::find(const QString& scriptName)
{
    for (const ScriptEntry& e : table) {
        if (scriptName == QLatin1String(e.name))
            return &e;
    }
    return nullptr;
}
