#pragma once

#include "net/FormFields.h"

#include <QString>

class VornixMobileApp;

// The form fields of each request of the employee home, in the order the server reads them.
namespace EmployeeRequests {
[[nodiscard]] FormFields assignmentInfo(const VornixMobileApp& app, const QString& assignmentId);
[[nodiscard]] FormFields loadTimesheet(const VornixMobileApp& app, const QString& assignmentId, const QString& periodEndDate);
// "SubmitTimesheet" or "UnsubmitTimesheet": both carry the time zone and the position.
[[nodiscard]] FormFields changeTimesheet(const VornixMobileApp& app, const QString& timesheetId, const QString& action);
[[nodiscard]] FormFields deleteTimesheet(const VornixMobileApp& app, const QString& timesheetId);
[[nodiscard]] FormFields createTimesheet(
    const VornixMobileApp& app, const QString& assignmentId, const QString& periodEndDate, const QString& kind);
[[nodiscard]] FormFields notifications(const VornixMobileApp& app, const QString& assignmentId, const QString& periodEndDate);
[[nodiscard]] FormFields timesheetDay(const VornixMobileApp& app, const QString& dayId);
[[nodiscard]] FormFields serverTime(const VornixMobileApp& app);
// projectIds holds the three chosen project ids, empty text where none is chosen.
[[nodiscard]] FormFields clockIn(
    const VornixMobileApp& app, const QString& assignmentId, const QStringList& projectIds, const QString& hourTypeId);
[[nodiscard]] FormFields clockOut(const VornixMobileApp& app, const QString& assignmentId);
[[nodiscard]] FormFields addNote(const VornixMobileApp& app, const QString& timesheetId, const QString& note);
}
