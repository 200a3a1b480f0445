#pragma once

#include "xml/ElementListModel.h"
#include "xml/XmlRecord.h"

#include <QStringList>

// The expense and attachment records as the expense components show them.
namespace ExpenseRecords {
// Child names of an expense record (the roles of ExpenseListView's model).
[[nodiscard]] QStringList expenseChildNames();
// Child names of an attachment record (the roles of AttachmentListView's model).
[[nodiscard]] QStringList attachmentChildNames();
// Models for ExpenseListView and AttachmentListView; the caller owns them (parent).
[[nodiscard]] ElementListModel* listModel(QObject* parent);
[[nodiscard]] ElementListModel* attachmentModel(QObject* parent);
// A new expense: every child empty but isMileage.
[[nodiscard]] XmlRecord newExpense(bool mileage);
// The attachment records of an expense, in the order of its attachments/expenseAttachmentId;
// ids without a record are skipped.
[[nodiscard]] XmlRecordList attachmentsOf(const XmlRecord& expense, const XmlRecordList& attachments);
// First record whose child equals the text (list order), null when none.
[[nodiscard]] XmlRecord lookup(const XmlRecordList& records, const QString& child, const QString& value);
// True when the text (blanks trimmed) is a whole number.
[[nodiscard]] bool isNumber(const QString& text);
} // namespace ExpenseRecords
