#include "EmployeeExpensePM.h"

#include "ExpenseRecords.h"
#include "core/VornixMobileApp.h"
#include "core/RereadAfterFault.h"

// The screen's side of a new picture: the upload's answer and the attaching of pending uploads.

void EmployeeExpensePM::onUploadComplete(const ServerAnswer& answer)
{
    bool isNumber = false;
    const QString idText = answer.root.childText(QStringLiteral("expenseAttachmentId")).trimmed();
    const qint64 id = idText.toLongLong(&isNumber);
    if (!isNumber) {
        // Nothing to attach: the screen stays on the attachment list.
        emit changed();
        return;
    }
    m_newAttachmentIds.append(id);
    m_app.showSnackbar(tr("Receipt uploaded"));
    if (!m_selectedExpense.childText(QStringLiteral("expenseId")).isEmpty()) {
        m_needToUpdateAttachmentAfterSave = false;
        attachTopPendingUpload();
        return;
    }
    // An expense without an id yet: the upload waits for its first save, shown in the list meanwhile.
    m_needToUpdateAttachmentAfterSave = true;
    const XmlRecord uploaded
        = ExpenseRecords::lookup(answer.root.all(QStringLiteral("expenseAttachments/expenseAttachment")), QStringLiteral("expenseAttachmentId"), idText);
    if (!uploaded.isNull()) {
        m_editLbl = tr("Expense Attachment(s)");
        XmlRecordList shown = m_attachmentModel->records();
        shown.append(uploaded);
        m_attachmentModel->setRecords(shown);
        m_hasAttachment = true;
        m_form->setHasAttachment(true);
    }
    emit changed();
}

void EmployeeExpensePM::rereadAfterUploadFault()
{
    // A new expense's upload would only be pending: there is nothing of it to read back.
    if (!ExpenseRecords::isNumber(m_selectedExpense.childText(QStringLiteral("expenseId"))))
        return;
    RereadAfterFault::afterAlert(m_app, this, [this] { rereadLists(); });
}

void EmployeeExpensePM::attachTopPendingUpload()
{
    if (m_newAttachmentIds.isEmpty())
        return;
    // Taken off at once: an attachment that fails is not put back.
    const qint64 id = m_newAttachmentIds.takeLast();
    FormFields f;
    f.addCommon(m_app)
        .add(QStringLiteral("expenseAttachmentId"), QString::number(id))
        .add(QStringLiteral("expenseIds[0]"), m_selectedExpense.childText(QStringLiteral("expenseId")))
        .addMobile();
    send(QStringLiteral("updateExpensesAttachment"), f, &EmployeeExpensePM::handleUpdateAttachmentDetail,
        &EmployeeExpensePM::attachmentChangeFaulted);
}
