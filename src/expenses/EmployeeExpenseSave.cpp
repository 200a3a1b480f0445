#include "EmployeeExpensePM.h"

#include "ExpenseMath.h"
#include "ExpenseRecords.h"
#include "ExpenseRequests.h"
#include "core/RereadAfterFault.h"
#include "core/RereadRetry.h"
#include "core/ResponseEnvelope.h"
#include "core/VornixMobileApp.h"
#include "employee/EmployeeRequests.h"
#include "periods/Utils.h"

#include <utility>

void EmployeeExpensePM::writeFormIntoSelected()
{
    XmlRecord e = m_selectedExpense;
    // After an attachment change the selected record is the server's fresh one while the form still
    // holds the record it loaded: the choices made there travel with the save.
    const XmlRecord loaded = m_form->selectedExpense();
    if (!loaded.isNull() && loaded != e) {
        for (const QString& name : { QStringLiteral("date"), QStringLiteral("dateFormat"), QStringLiteral("serviceId"),
                 QStringLiteral("serviceName"), QStringLiteral("projectId"), QStringLiteral("projectName") })
            e.setChildText(name, loaded.childText(name));
    }
    e.setChildText(QStringLiteral("amount"), ExpenseMath::join(m_form->amount(), m_form->decimalAmount()));
    e.setChildText(QStringLiteral("isBillable"), m_form->isBillable() ? QStringLiteral("yes") : QStringLiteral("no"));
    e.setChildText(QStringLiteral("isReimbursable"), m_form->isReimbursable() ? QStringLiteral("yes") : QStringLiteral("no"));
    if (m_form->decimalMileage().trimmed().isEmpty())
        m_form->setDecimalMileage(QStringLiteral("00"));
    if (e.childText(QStringLiteral("isMileage")) == QLatin1String("yes")) {
        const QString whole = ExpenseMath::withoutThousands(m_form->mileage());
        e.setChildText(QStringLiteral("mileage"), ExpenseMath::join(whole, m_form->decimalMileage()));
        e.setChildText(QStringLiteral("title"), ExpenseMath::mileageTitle(whole, m_form->decimalMileage()));
    } else {
        e.setChildText(QStringLiteral("title"), m_form->description());
        e.setChildText(QStringLiteral("mileage"), QStringLiteral("0.00"));
    }
}

void EmployeeExpensePM::doSave()
{
    if (!m_selectedExpense.isNull())
        writeFormIntoSelected();
    XmlRecordList blocks = expenseBlocksData();
    if (!m_selectedExpense.isNull() && !ExpenseRecords::isNumber(m_selectedExpense.childText(QStringLiteral("expenseId"))))
        blocks.append(m_selectedExpense);
    send(QStringLiteral("updateExpenses"),
        ExpenseRequests::updateExpenses(m_app, m_assignmentId, m_periodEnd, blocks, m_mileageService, m_deletingExpense),
        &EmployeeExpensePM::handleUpdateExpenses, &EmployeeExpensePM::saveFaulted);
}

void EmployeeExpensePM::saveFaulted()
{
    saveFailed();
    // The server may have saved it: once the alert is dismissed the list is read again, the form
    // left as it is, and a new expense found there takes its id.
    RereadAfterFault::afterAlert(m_app, this, [this] { rereadLists(); });
}

void EmployeeExpensePM::rereadLists()
{
    m_rereadAfterSaveFault = true;
    getTimesheet();
}

void EmployeeExpensePM::showServersAttachments()
{
    // The selected expense becomes the server's fresh record (the form keeps what was typed), and
    // its attachments are the server's.
    if (!ExpenseRecords::isNumber(m_selectedExpense.childText(QStringLiteral("expenseId"))))
        return;
    const XmlRecord fresh = ExpenseRecords::lookup(expenseBlocksData(), QStringLiteral("expenseId"), m_selectedExpense.childText(QStringLiteral("expenseId")));
    if (fresh.isNull())
        return;
    m_selectedExpense = fresh;
    m_hasAttachment = fresh.childText(QStringLiteral("hasAttachments")) == QLatin1String("yes");
    m_form->setHasAttachment(m_hasAttachment);
    m_attachmentModel->setRecords(ExpenseRecords::attachmentsOf(m_selectedExpense, m_expenseAttachments));
}

void EmployeeExpensePM::adoptSavedExpense()
{
    if (m_viewState != StateEditExpense || m_selectedExpense.isNull() || ExpenseRecords::isNumber(m_selectedExpense.childText(QStringLiteral("expenseId"))))
        return;
    const QString id = savedIdOfSelected();
    if (id.isEmpty())
        return;
    XmlRecord target = m_selectedExpense;
    target.setChildText(QStringLiteral("expenseId"), id);
    m_updateTimesheetDetailFailed = false;
    m_app.showSnackbar(tr("The expense was saved."));
}

void EmployeeExpensePM::deleteExpense(const XmlRecord& record)
{
    if (record.isNull())
        return;
    XmlRecord marked = record;
    marked.setChildText(QStringLiteral("deleted"), QStringLiteral("true"));
    refreshExpenses();
    m_deletingExpense = true;
    doSave();
}

void EmployeeExpensePM::handleUpdateExpenses(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer, ResponseEnvelope::Key::Keep)) {
        saveFailed();
        return;
    }
    m_updateTimesheetDetailFailed = false;
    m_app.showSnackbar(m_deletingExpense ? tr("Expense deleted") : tr("Expense saved"));
    getTimesheet();
}

void EmployeeExpensePM::saveFailed()
{
    m_updateTimesheetDetailFailed = true;
    // A refused deletion must not leave a live expense hidden, or the next save would remove it.
    if (m_deletingExpense) {
        for (XmlRecord r : std::as_const(m_expenses))
            r.removeChild(QStringLiteral("deleted"));
        refreshExpenses();
        m_deletingExpense = false;
    }
    emit changed();
}

void EmployeeExpensePM::getTimesheet()
{
    send(QStringLiteral("timesheetData"),
        EmployeeRequests::loadTimesheet(m_app, m_assignmentId, m_periodEnd.isValid() ? Utils::periodEndText(m_periodEnd) : QString()),
        &EmployeeExpensePM::handleTimesheet, &EmployeeExpensePM::timesheetReadFailed);
}

void EmployeeExpensePM::timesheetReadFailed()
{
    // The re-read after a fault failed as well: its alert is the one word, the form stays.
    if (std::exchange(m_rereadAfterSaveFault, false)) {
        m_rereadRetry->offer([this] { rereadLists(); });
        return;
    }
    // A second failure leaves the list as it is: one alert each time, no loop of reads.
    if (std::exchange(m_reloadingAfterFault, false))
        return;
    // The save may have gone through: a form left open would hold its expense without the id the
    // server gave it, and a second OK would create it again. The list is read once more instead.
    m_needToUpdateAttachmentAfterSave = false;
    m_newAttachmentIds.clear();
    m_form->clearTexts();
    showList();
    emit changed();
    m_reloadingAfterFault = true;
    getTimesheet();
}

void EmployeeExpensePM::handleTimesheet(const ServerAnswer& answer)
{
    m_reloadingAfterFault = false;
    if (!ResponseEnvelope::accept(m_app, answer, ResponseEnvelope::Key::Keep))
        return;
    const XmlRecord root = answer.root;
    if (root.childText(QStringLiteral("timesheetresults")) != QLatin1String("yes"))
        return;
    m_rereadRetry->withdraw();
    m_canEdit = root.childText(QStringLiteral("timesheetstatus")).toLower() == QLatin1String("in progress");
    m_form->setCanEdit(m_canEdit);
    replaceLists(root);
    if (std::exchange(m_rereadAfterSaveFault, false)) {
        adoptSavedExpense();
        showServersAttachments();
        emit changed();
        return;
    }
    if (m_needToUpdateAttachmentAfterSave && !m_newAttachmentIds.isEmpty()) {
        findNewExpenseAfterSave();
    } else {
        m_needToUpdateAttachmentAfterSave = false;
        m_newAttachmentIds.clear();
        doBack();
    }
    emit changed();
}

namespace {
// The day of a dateFormat text in either form the client writes; the server answers in one of them.
QDate dayOf(const QString& text)
{
    const QDate iso = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    return iso.isValid() ? iso : QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy"));
}

bool sameDay(const QString& a, const QString& b) { return a == b || (dayOf(a).isValid() && dayOf(a) == dayOf(b)); }
}

void EmployeeExpensePM::findNewExpenseAfterSave()
{
    const QString id = savedIdOfSelected();
    if (!id.isEmpty()) {
        XmlRecord target = m_selectedExpense;
        target.setChildText(QStringLiteral("expenseId"), id);
        if (m_attachPendingUpload)
            m_attachPendingUpload();
        return;
    }
    m_needToUpdateAttachmentAfterSave = false;
    m_newAttachmentIds.clear();
    doBack();
}

QString EmployeeExpensePM::savedIdOfSelected() const
{
    const XmlRecord& s = m_selectedExpense;
    const bool mileage = s.childText(QStringLiteral("isMileage")) == QLatin1String("yes");
    const double wanted = ExpenseMath::withoutThousands(s.childText(QStringLiteral("amount"))).toDouble();
    const XmlRecordList list = expenseBlocksData();
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        const XmlRecord& r = *it;
        const bool category = mileage ? r.childText(QStringLiteral("serviceName")) == m_mileageService
                                      : r.childText(QStringLiteral("serviceId")) == s.childText(QStringLiteral("serviceId"));
        bool amountOk = false;
        const double amount = ExpenseMath::withoutThousands(r.childText(QStringLiteral("amount"))).toDouble(&amountOk);
        if (category && r.childText(QStringLiteral("projectId")) == s.childText(QStringLiteral("projectId"))
            && sameDay(r.childText(QStringLiteral("dateFormat")), s.childText(QStringLiteral("dateFormat")))
            && r.childText(QStringLiteral("title")) == s.childText(QStringLiteral("title")) && amountOk && amount == wanted)
            return r.childText(QStringLiteral("expenseId"));
    }
    return {};
}
