#pragma once

#include "net/FormFields.h"

class SessionFields;

// The loading requests of the day screen, in the order the server reads them.
namespace TimesheetRequests {
// The day again, without isMobileApp (the home's opening request carries it).
[[nodiscard]] FormFields timesheetDay(const SessionFields& session, const QString& dayId);
// Only the timesheet, the key and isMobileApp: no user name, no password.
[[nodiscard]] FormFields basicTimesheetData(const SessionFields& session, const QString& timesheetId);
}
