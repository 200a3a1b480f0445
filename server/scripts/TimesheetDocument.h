#pragma once

#include "Records.h"

#include <memory>

class XmlAnswer;

// The timesheet document and its parts, shared by the timesheet, creation and note scripts.
namespace TimesheetDocument {
// timesheetresults and the rest; a missing timesheet answers "no" with the assignment's entry settings.
void write(Database& db, XmlAnswer& out, const AssignmentRow& a, const std::optional<TimesheetRow>& t);
void writeNotes(Database& db, XmlAnswer& out, qint64 timesheetId);
// Worked minutes per day id of the timesheet.
[[nodiscard]] QHash<qint64, int> dayMinutes(Database& db, qint64 timesheetId);

// A timesheet's expenses and attachments, written as the employee's or the manager's answer names them.
struct ExpenseSet;
[[nodiscard]] std::shared_ptr<ExpenseSet> readExpenses(Database& db, qint64 timesheetId);
void writeExpenseItems(XmlAnswer& out, const ExpenseSet& set, const QString& itemName);
// expenseAttachments with one expenseAttachment per picture.
void writeAttachments(XmlAnswer& out, const ExpenseSet& set);
} // namespace TimesheetDocument
