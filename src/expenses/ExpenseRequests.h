#pragma once

#include "net/FormFields.h"
#include "xml/XmlRecord.h"

#include <QDateTime>

class VornixMobileApp;

// The form fields of the expense screen's requests.
namespace ExpenseRequests {
// The blocks are the complete list of the period's expenses; deleteAttachments only on a deletion.
[[nodiscard]] FormFields updateExpenses(const VornixMobileApp& app, const QString& assignmentId, const QDateTime& periodEnd,
    const XmlRecordList& blocks, const QString& mileageService, bool deleting);
[[nodiscard]] FormFields deleteAttachment(const VornixMobileApp& app, const QString& attachmentId);
} // namespace ExpenseRequests
