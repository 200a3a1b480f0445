#include "MainEmployeePM.h"

// The answers to submit, unsubmit and delete are timesheet documents like any load; once one is
// taken, the screen also says in a word what happened, since no alert of the server's does.

void MainEmployeePM::handleSubmitted(const ServerAnswer& answer) { handleTimesheetChange(answer, tr("Timesheet submitted")); }

void MainEmployeePM::handleUnsubmitted(const ServerAnswer& answer) { handleTimesheetChange(answer, tr("Timesheet unsubmitted")); }

void MainEmployeePM::handleDeleted(const ServerAnswer& answer) { handleTimesheetChange(answer, tr("Timesheet deleted")); }

void MainEmployeePM::handleTimesheetChange(const ServerAnswer& answer, const QString& message)
{
    handleTimesheet(answer);
    // Taken only when the handler kept this answer as the period's timesheet; a refusal keeps the old one.
    if (m_timesheetDataObj == answer.root)
        emit timesheetOutcome(message);
}
