/*
 * Shows an expense's attachments and single pictures, deletes attachments and takes in the
 * server's answer to an attachment change. A delete removes the row at once, and its answer
 * reaches handleUpdateAttachmentDetail, which replaces the lists and picks the next step from the
 * pending ids and the flags: show the attachments, discard or attach another upload, or go back.
 * After a refusal or a fault, the rows of a saved expense are rebuilt from the lists last
 * received.
 */
#include "EmployeeExpensePM.h"

#include "ExpenseRecords.h"
#include "ExpenseRequests.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/RereadAfterFault.h"
#include "core/ResponseEnvelope.h"
#include "core/VornixMobileApp.h"

#include <QPointer>

void EmployeeExpensePM::doShowAttachments()
{
    if (m_newExpense) {
        // The expense must exist on the server before pictures can be attached to it. The form
        // stays on its fields until the answer: a refusal leaves them as typed (the next tap opens
        // the attachments, whose uploads wait for the save), a success shows the list.
        m_newExpense = false;
        m_form->setNewExpense(false);
        doSave();
        return;
    }
    assembleAttachmentList();
    m_form->setFormState(ExpenseForm::StateUploadPhoto);
    m_form->setAttachmentHighlighted(true);
    setViewState(StateUploadPhoto);
    m_editLbl = tr("Expense Attachment(s)");
    m_deletingAttachment = false;
    emit changed();
}

void EmployeeExpensePM::loadAttachment(const XmlRecord& record)
{
    if (record.isNull())
        return;
    m_viewedAttachment = record;
    m_form->setFormState(ExpenseForm::StateShowAttachment);
    setViewState(StateShowAttachment);
    m_app.showBusyCursor();
    emit changed();
    // Emitted after m_viewedAttachment is set, because the picture area reads viewedLink when it
    // fetches.
    emit pictureRequested();
}

void EmployeeExpensePM::doDeleteAttachment(const XmlRecord& record)
{
    const QString id = record.childText(QStringLiteral("expenseAttachmentId"));
    if (id.isEmpty())
        return;
    m_deletingAttachment = true;
    send(QStringLiteral("deleteAttachment"), ExpenseRequests::deleteAttachment(m_app, id), &EmployeeExpensePM::handleUpdateAttachmentDetail,
        &EmployeeExpensePM::attachmentChangeFaulted);
    bool isNumber = false;
    const qint64 n = id.trimmed().toLongLong(&isNumber);
    // A deleted upload must leave the pending ids too, or it would still count as waiting in
    // doBack and in the answer's handler.
    if (isNumber)
        m_newAttachmentIds.removeAll(n);
    XmlRecordList shown = m_attachmentModel->records();
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                    [&id](const XmlRecord& r) { return r.childText(QStringLiteral("expenseAttachmentId")) == id; }),
        shown.end());
    m_attachmentModel->setRecords(shown);
    emit changed();
}

void EmployeeExpensePM::discardNextPendingUpload()
{
    if (m_newAttachmentIds.isEmpty())
        return;
    // The id is taken out before the request goes, which is what ends the chain. With 7 and 8
    // pending, 8 is deleted first; its answer finds 7 and deletes that; the next answer finds none
    // left and calls doBack.
    const qint64 id = m_newAttachmentIds.takeLast();
    // A record with just the id is enough, since doDeleteAttachment reads nothing else from it.
    XmlRecord minimal = XmlRecord::createDocument(QStringLiteral("expenseAttachment"));
    minimal.setChildText(QStringLiteral("expenseAttachmentId"), QString::number(id));
    doDeleteAttachment(minimal);
}

void EmployeeExpensePM::deleteWhileViewing()
{
    if (m_viewedAttachment.isNull() || !m_canEdit)
        return;
    // The callback may run when this screen is already gone, hence the guarded pointer. It deletes
    // the attachment being viewed at that moment.
    m_app.alert()->error(tr("Are you sure you want to delete this attachment? "
                            "Once deleted, the uploaded file will be removed from the system."),
        tr("Confirmation"), [guard = QPointer<EmployeeExpensePM>(this)] {
            if (guard)
                guard->doDeleteAttachment(guard->m_viewedAttachment);
        });
}

// An expense without a numeric id is not saved yet and keeps the rows it has.
void EmployeeExpensePM::attachmentChangeFailed()
{
    // The row removed ahead of the answer comes back: the list is rebuilt from the server's lists.
    if (ExpenseRecords::isNumber(m_selectedExpense.childText(QStringLiteral("expenseId"))))
        m_attachmentModel->setRecords(ExpenseRecords::attachmentsOf(m_selectedExpense, m_expenseAttachments));
    emit changed();
}

void EmployeeExpensePM::attachmentChangeFaulted()
{
    attachmentChangeFailed();
    // The server may have done it: once the alert is dismissed the lists are read again in place.
    RereadAfterFault::afterAlert(m_app, this, [this] { rereadLists(); });
}

void EmployeeExpensePM::handleUpdateAttachmentDetail(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer)) {
        attachmentChangeFailed();
        return;
    }
    replaceLists(answer.root);
    // Looked up only after replaceLists, so that the record comes from this answer.
    const XmlRecord fresh = ExpenseRecords::lookup(
        expenseBlocksData(), QStringLiteral("expenseId"), m_selectedExpense.childText(QStringLiteral("expenseId")));
    if (m_newAttachmentIds.isEmpty()) {
        if (!fresh.isNull() && !m_selectedExpense.isNull()) {
            m_selectedExpense = fresh;
            m_hasAttachment = fresh.childText(QStringLiteral("hasAttachments")) == QLatin1String("yes");
            m_form->setHasAttachment(m_hasAttachment);
            // When the attachments belong to a save just made, the screen goes back instead of
            // opening their list.
            if (!m_needToUpdateAttachmentAfterSave)
                doShowAttachments();
        }
        // If the attachments were shown just above, m_deletingAttachment is already cleared, so
        // they are not shown a second time.
        if (m_deleteAttachmentForNewExpense)
            doBack();
        else if (m_deletingAttachment)
            doShowAttachments();
        else if (m_needToUpdateAttachmentAfterSave)
            doBack();
    } else if (m_deleteAttachmentForNewExpense) {
        discardNextPendingUpload();
    } else if (m_deletingAttachment) {
        doShowAttachments();
    } else if (m_attachPendingUpload) {
        m_attachPendingUpload();
    }
    emit changed();
}
