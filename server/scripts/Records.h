#pragma once

#include "ScriptContext.h"
#include "storage/PayPeriods.h"

#include <optional>

// An assignment with every setting the answers carry.
struct AssignmentRow {
    qint64 id = 0;
    qint64 employeeId = 0;
    QString name;
    QString weekType;
    int weekOffset = 0;
    QString hourEntry;
    bool simpleEntry = false;
    bool blockEditable = false;
    int stepIncrement = 1;
    bool lunchEnabled = false;
    bool showExpenses = false;
    bool mileageEnabled = false;
    QString mileageAmount;
    QString mileageService;
    bool billableEnabled = false;
    bool nonBillableEnabled = false;
    QString reimbursable;
};

struct TimesheetRow {
    qint64 id = 0;
    qint64 assignmentId = 0;
    PayPeriod period;
    QString status;
};

// The open clock block of an employee, if any.
struct OpenClock {
    qint64 blockId = 0;
    qint64 assignmentId = 0;
    qint64 timesheetId = 0;
    QString assignmentName;
    QDate day;
    int checkinMin = 0;
};

// Loads rows on behalf of the signed-in user; anything that is not theirs is "not found".
namespace Records {
[[nodiscard]] AssignmentRow ownAssignment(ScriptContext& ctx, qint64 id);
[[nodiscard]] QList<AssignmentRow> assignmentsOf(Database& db, qint64 employeeId);
[[nodiscard]] std::optional<TimesheetRow> timesheetFor(Database& db, qint64 assignmentId, const QDate& periodEnd);
// The timesheet and its assignment; managers of the employee may be let in as well.
[[nodiscard]] std::pair<TimesheetRow, AssignmentRow> ownTimesheet(ScriptContext& ctx, qint64 timesheetId, bool managerToo = false);
// The period named by a periodEndDate field of the assignment's schedule; refuses an unreadable date.
[[nodiscard]] PayPeriod requestedPeriod(const ScriptContext& ctx, const AssignmentRow& a);
[[nodiscard]] std::optional<OpenClock> openClock(Database& db, qint64 employeeId);
} // namespace Records
