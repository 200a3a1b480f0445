/*
 * Turns a request name into the file name of a PHP script by one lookup in a constant table, with
 * a rule that builds the name when the table has no entry. The result is a bare file name without
 * host or path.
 */
#include "ScriptCatalogue.h"

#include <QHash>

QString ScriptCatalogue::scriptFor(const QString& requestName)
{
    // Built on the first call and kept for the rest of the run; the language makes this
    // initialisation happen once even when threads race for it. Only the first two rows name a
    // script that differs from the request name plus ".php". The others spell out what the
    // fallback below would give anyway, so removing one of them does not change the result.
    static const QHash<QString, QString> fixed {
        { QStringLiteral("login_user"), QStringLiteral("login.php") },
        { QStringLiteral("sendidData"), QStringLiteral("forgotPassword.php") },
        { QStringLiteral("getManagerInfo"), QStringLiteral("getManagerInfo.php") },
        { QStringLiteral("getEmployeeAssignments"), QStringLiteral("getEmployeeAssignments.php") },
        { QStringLiteral("getEmployeeAssignmentInfo"), QStringLiteral("getEmployeeAssignmentInfo.php") },
        { QStringLiteral("timesheetData"), QStringLiteral("timesheetData.php") },
        { QStringLiteral("createTimesheet"), QStringLiteral("createTimesheet.php") },
        { QStringLiteral("getNotifications"), QStringLiteral("getNotifications.php") },
        { QStringLiteral("getTimesheetDay"), QStringLiteral("getTimesheetDay.php") },
        { QStringLiteral("getServerTime"), QStringLiteral("getServerTime.php") },
        { QStringLiteral("employeeClockIn"), QStringLiteral("employeeClockIn.php") },
        { QStringLiteral("employeeClockOut"), QStringLiteral("employeeClockOut.php") },
        { QStringLiteral("addTimesheetNote"), QStringLiteral("addTimesheetNote.php") },
        { QStringLiteral("updateTimesheetDetail"), QStringLiteral("updateTimesheetDetail.php") },
        { QStringLiteral("basicTimesheetData"), QStringLiteral("basicTimesheetData.php") },
        { QStringLiteral("updateExpenses"), QStringLiteral("updateExpenses.php") },
        { QStringLiteral("updateExpensesAttachment"), QStringLiteral("updateExpensesAttachment.php") },
        { QStringLiteral("deleteAttachment"), QStringLiteral("deleteAttachment.php") },
        { QStringLiteral("getManagerTimesheetStatuses"), QStringLiteral("getManagerTimesheetStatuses.php") },
        { QStringLiteral("getManagerTimesheetList"), QStringLiteral("getManagerTimesheetList.php") },
        { QStringLiteral("showValidManagerNotifications"), QStringLiteral("showValidManagerNotifications.php") },
        { QStringLiteral("managerUpdateStatus"), QStringLiteral("managerUpdateStatus.php") },
        { QStringLiteral("getTimesheetData"), QStringLiteral("getTimesheetData.php") },
    };
    // The match is exact and case-sensitive, and an unknown name is not refused: "getReport"
    // becomes "getReport.php", and an empty name becomes ".php".
    return fixed.value(requestName, requestName + QStringLiteral(".php"));
}
