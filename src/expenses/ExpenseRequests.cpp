/*
 * Turns expense records into the flat form fields of two requests: one sends a period's expenses,
 * the other names an attachment to delete. Both start with the common fields and end with the
 * mobile ones. Each expense becomes a group of fields sharing an index, filled from the record's
 * child texts.
 */
#include "ExpenseRequests.h"

#include "core/VornixMobileApp.h"
#include "periods/Utils.h"

namespace ExpenseRequests {

FormFields updateExpenses(const VornixMobileApp& app, const QString& assignmentId, const QDateTime& periodEnd,
    const XmlRecordList& blocks, const QString& mileageService, bool deleting)
{
    FormFields f;
    // An invalid period end still adds its field, with an empty value.
    f.addCommon(app)
        .add(QStringLiteral("assignmentId"), assignmentId)
        .add(QStringLiteral("periodEndDate"), periodEnd.isValid() ? Utils::periodEndText(periodEnd) : QString())
        .addTimezone(app);
    for (int n = 0; n < blocks.size(); ++n) {
        const XmlRecord& e = blocks[n];
        // The prefix leaves its second bracket open and each name below closes it: the first
        // record's id goes out as block[0][expenseId].
        const QString b = QStringLiteral("block[%1][").arg(n);
        const bool mileage = e.childText(QStringLiteral("isMileage")) == QLatin1String("yes");
        // Amount and mileage lose their commas, so "1,234.50" goes out as "1234.50". A mileage
        // entry takes its service from mileageService, whatever serviceId its record holds.
        f.add(b + QStringLiteral("expenseId]"), e.childText(QStringLiteral("expenseId")))
            .add(b + QStringLiteral("expenseProjectId]"), e.childText(QStringLiteral("projectId")))
            .add(b + QStringLiteral("expenseDate]"), e.childText(QStringLiteral("dateFormat")))
            .add(b + QStringLiteral("expenseTitle]"), e.childText(QStringLiteral("title")))
            .add(b + QStringLiteral("expenseAmount]"), e.childText(QStringLiteral("amount")).remove(QLatin1Char(',')))
            .add(b + QStringLiteral("expenseMileage]"), e.childText(QStringLiteral("mileage")).remove(QLatin1Char(',')))
            .add(b + QStringLiteral("expenseNote]"), e.childText(QStringLiteral("note")))
            .add(b + QStringLiteral("expenseBillable]"), e.childText(QStringLiteral("isBillable")))
            .add(b + QStringLiteral("expenseReimbursable]"), e.childText(QStringLiteral("isReimbursable")))
            .add(b + QStringLiteral("isMileage]"), mileage ? QStringLiteral("true") : QStringLiteral("false"))
            .add(b + QStringLiteral("expenseServiceId]"), mileage ? mileageService : e.childText(QStringLiteral("serviceId")));
    }
    if (deleting)
        f.add(QStringLiteral("deleteAttachments"), QStringLiteral("yes"));
    f.addMobile();
    return f;
}

FormFields deleteAttachment(const VornixMobileApp& app, const QString& attachmentId)
{
    FormFields f;
    f.addCommon(app).add(QStringLiteral("expenseAttachmentId"), attachmentId).addMobile();
    return f;
}

} // namespace ExpenseRequests
