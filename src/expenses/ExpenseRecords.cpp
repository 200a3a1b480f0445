/*
 * Names the children that the expense and attachment models expose, builds blank expense records
 * and finds records by a child's text. An expense refers to its attachments by id, so
 * attachmentsOf resolves each id through lookup against a separate list. Nothing is kept between
 * calls.
 */
#include "ExpenseRecords.h"

namespace ExpenseRecords {

QStringList expenseChildNames()
{
    return { QStringLiteral("expenseId"), QStringLiteral("title"), QStringLiteral("amount"), QStringLiteral("mileage"),
        QStringLiteral("isMileage"), QStringLiteral("date"), QStringLiteral("dateFormat"), QStringLiteral("note"),
        QStringLiteral("isBillable"), QStringLiteral("isReimbursable"), QStringLiteral("hasAttachments"), QStringLiteral("serviceId"),
        QStringLiteral("serviceName"), QStringLiteral("projectId"), QStringLiteral("projectName") };
}

QStringList attachmentChildNames()
{
    return { QStringLiteral("expenseAttachmentId"), QStringLiteral("link"), QStringLiteral("originalName"),
        QStringLiteral("dateUploadedFormatted") };
}

ElementListModel* listModel(QObject* parent) { return new ElementListModel(expenseChildNames(), parent); }
ElementListModel* attachmentModel(QObject* parent) { return new ElementListModel(attachmentChildNames(), parent); }

// Creates the children named by expenseChildNames plus "attachments", which is not among the
// model's names. The two lists are written out separately, so a new field has to go into both.
XmlRecord newExpense(bool mileage)
{
    XmlRecord r = XmlRecord::createDocument(QStringLiteral("expenseItem"));
    for (const QString& name : { QStringLiteral("expenseId"), QStringLiteral("title"), QStringLiteral("amount"), QStringLiteral("mileage"),
             QStringLiteral("isMileage"), QStringLiteral("date"), QStringLiteral("dateFormat"), QStringLiteral("note"),
             QStringLiteral("isBillable"), QStringLiteral("isReimbursable"), QStringLiteral("hasAttachments"),
             QStringLiteral("attachments"), QStringLiteral("serviceId"), QStringLiteral("serviceName"), QStringLiteral("projectId"),
             QStringLiteral("projectName") })
        r.appendChild(name);
    r.setChildText(QStringLiteral("isMileage"), mileage ? QStringLiteral("yes") : QStringLiteral("no"));
    return r;
}

// Searches the list once per id, so an id that occurs twice puts its record in the result twice.
XmlRecordList attachmentsOf(const XmlRecord& expense, const XmlRecordList& attachments)
{
    XmlRecordList out;
    for (const XmlRecord& id : expense.all(QStringLiteral("attachments/expenseAttachmentId"))) {
        const XmlRecord found = lookup(attachments, QStringLiteral("expenseAttachmentId"), id.text());
        if (!found.isNull())
            out.append(found);
    }
    return out;
}

// The texts must match exactly, so "007" does not find "7".
XmlRecord lookup(const XmlRecordList& records, const QString& child, const QString& value)
{
    for (const XmlRecord& r : records) {
        if (r.childText(child) == value)
            return r;
    }
    return {};
}

// Parses as a floating-point number, so "12.5" and "1e3" pass too, while "1,234" fails on its
// comma.
bool isNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok && !text.trimmed().isEmpty();
}

} // namespace ExpenseRecords
