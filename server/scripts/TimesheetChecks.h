#pragma once

#include <QStringList>

class Database;

// What a timesheet's reader should know before it goes further: weekdays without hours, overlong days.
namespace TimesheetChecks {
struct Messages {
    QStringList missingDays;
    QStringList longDays;
};
[[nodiscard]] Messages forTimesheet(Database& db, qint64 timesheetId);
} // namespace TimesheetChecks
