/*
 * Runs the expense screen as a set of view states: the list, the form, its attachments and one
 * picture. The entry data is read once into the record lists, the models are filled from those,
 * and replaceLists swaps in what the server sends later. Events from the list and the form are
 * turned into calls here, and doBack leads from each state to the one before it. Requests leave
 * through send, which hands a parsed answer or a fault to a member function. The selected
 * expense's id and the pending upload ids decide whether leaving the form needs clean-up first.
 */
#include "EmployeeExpensePM.h"

#include "ExpenseMath.h"
#include "ExpenseRecords.h"
#include "core/Events.h"
#include "core/VornixMobileApp.h"
#include "login/LoginForm.h"
#include "net/RequestClient.h"
#include "net/ScriptCatalogue.h"

#include <QTimer>

EmployeeExpensePM::EmployeeExpensePM(VornixMobileApp& app, QObject* parent)
    : ViewPresenter(parent)
    , m_app(app)
    , m_form(new ExpenseForm(app, this))
    , m_expenseModel(ExpenseRecords::listModel(this))
    , m_attachmentModel(ExpenseRecords::attachmentModel(this))
{
    connect(m_form, &ExpenseForm::formEvent, this, &EmployeeExpensePM::onFormEvent);
}

QString EmployeeExpensePM::title() const
{
    if (m_viewState == StateUploadPhoto)
        return m_editLbl;
    if (m_viewState == StateShowAttachment)
        return tr("Attachment");
    return m_lblBar;
}

XmlRecordList EmployeeExpensePM::expenseBlocksData() const { return m_expenseModel->records(); }

void EmployeeExpensePM::setAddAttachmentHandler(std::function<void()> handler)
{
    m_addAttachment = std::move(handler);
    // canAddAttachment depends on whether a handler is set, so its readers must be told.
    emit changed();
}

void EmployeeExpensePM::setViewState(const QString& state)
{
    if (m_viewState == state)
        return;
    m_viewState = state;
    viewStateChanged();
    emit changed();
}

void EmployeeExpensePM::onActivated(const std::optional<QVariant>& returned)
{
    Q_UNUSED(returned)
    m_pathForImg = LoginForm::pathForImg(m_app.phpPath());
    // The entry data is the state at the push; later activations keep what the server sent since.
    const QVariantList data = viewData().toList();
    // All 13 values, positions 0 to 12, must be there. With fewer, m_entryRead stays false and a
    // later activation tries again.
    const bool firstRead = !m_entryRead && data.size() >= 13;
    if (firstRead) {
        readEntryData(data);
        m_entryRead = true;
    }
    // Only the default state moves on to the list; a screen activated again while on its form or
    // attachments stays there.
    if (m_viewState == StateDefault) {
        m_viewedAttachment = XmlRecord();
        setViewState(StateShowExpense);
    }
    m_deletingAttachment = false;
    emit changed();
    // Comes last, when the models and the view state are ready for the list to read.
    if (firstRead)
        emit listStateRequested();
}

// The values are taken by position, so the order is a contract with the code that pushes this
// screen. A value added or moved there must be changed here as well, together with the size check
// in onActivated.
void EmployeeExpensePM::readEntryData(const QVariantList& data)
{
    m_headerTimePeriod = data.value(0).toString();
    m_expenses = data.value(1).value<XmlRecordList>();
    m_categories = data.value(2).value<XmlRecordList>();
    m_projects = data.value(3).value<XmlRecordList>();
    m_assignmentId = data.value(4).toString();
    m_periodEnd = data.value(5).toDateTime();
    m_expenseAttachments = data.value(6).value<XmlRecordList>();
    m_canEdit = data.value(7).toBool();
    m_canAddMileage = data.value(8).toBool();
    m_mileageAmount = ExpenseMath::readableRate(data.value(9).toDouble());
    m_mileageService = data.value(10).toString();
    m_billableOptions = data.value(11).toString();
    m_reimbursableOptions = data.value(12).toString();
    // Needs m_projects, set above, because it also writes the project names into the shown
    // records.
    refreshExpenses();
    m_form->setCategories(m_categories);
    m_form->setProjects(m_projects);
    m_form->setCanEdit(m_canEdit);
    m_form->setMileageAmount(m_mileageAmount);
    m_form->setMileageService(m_mileageService);
}

void EmployeeExpensePM::refreshExpenses()
{
    XmlRecordList visible;
    for (const XmlRecord& r : std::as_const(m_expenses)) {
        // Only the exact text "true" hides a record. It stays in m_expenses and is merely left out
        // of the model.
        if (r.childText(QStringLiteral("deleted")) != QLatin1String("true"))
            visible.append(r);
    }
    m_expenseModel->setRecords(visible);
    setProjectNames();
}

void EmployeeExpensePM::setProjectNames()
{
    for (const XmlRecord& r : m_expenseModel->records()) {
        const XmlRecord p = ExpenseRecords::lookup(m_projects, QStringLiteral("projectId"), r.childText(QStringLiteral("projectId")));
        // An expense whose project is not in m_projects keeps the project name it has.
        if (!p.isNull()) {
            XmlRecord target = r;
            target.setChildText(QStringLiteral("projectName"), p.childText(QStringLiteral("projectName")));
            m_expenseModel->refresh(r);
        }
    }
}

// Records held outside the lists, such as m_selectedExpense, are not touched here and still belong
// to the earlier data until the caller looks them up again.
void EmployeeExpensePM::replaceLists(const XmlRecord& root)
{
    m_expenses = root.all(QStringLiteral("expenses/expenseDetails/expenseItem"));
    m_expenseAttachments = root.all(QStringLiteral("expenses/expenseAttachments/expenseAttachment"));
    refreshExpenses();
}

// Add and edit bring a list of values with the record first, while delete brings the record
// itself. Other types are ignored.
void EmployeeExpensePM::onListEvent(const QString& type, const QVariant& data)
{
    if (type == EmployeeEvent::ADD_NEW_EXPENSE || type == EmployeeEvent::EDIT_EXPENSE)
        editExpense(type, data.toList());
    else if (type == EmployeeEvent::DELETE_EXPENSE)
        deleteExpense(data.value<XmlRecord>());
}

void EmployeeExpensePM::onFormEvent(const QString& type, const QVariant& data)
{
    if (type == EmployeeEvent::SHOW_ATTACHMENT_LIST)
        doShowAttachments();
    else if (type == EmployeeEvent::ADD_NEW_ATTACHMENT) {
        // The same condition as canAddAttachment, checked again because the event can come without
        // it.
        if (m_canEdit && m_addAttachment)
            m_addAttachment();
    } else if (type == EmployeeEvent::LOAD_ATTACHMENT)
        loadAttachment(data.value<XmlRecord>());
    else if (type == EmployeeEvent::DELETE_ATTACHMENT)
        doDeleteAttachment(data.value<XmlRecord>());
}

void EmployeeExpensePM::editExpense(const QString& type, const QVariantList& data)
{
    setViewState(StateEditExpense);
    m_needToUpdateAttachmentAfterSave = false;
    // Pending uploads belong to one opening of the form; left over, they could be attached to the
    // next expense.
    m_newAttachmentIds.clear();
    // The record decides, not the event's type: an edit event without a record opens the form for
    // a new expense.
    m_newExpense = data.value(0).value<XmlRecord>().isNull();
    m_form->setNewExpense(m_newExpense);
    m_form->setCanEdit(m_canEdit);
    m_form->editExpense(m_newExpense ? EmployeeEvent::ADD_NEW_EXPENSE : type, data);
    // Read back only after the form's editExpense has run, since the form supplies the record that
    // the rest of this screen works on.
    m_selectedExpense = m_form->selectedExpense();
    m_hasAttachment = m_form->hasAttachment();
    assembleAttachmentList();
    m_lblBar = m_selectedExpense.childText(QStringLiteral("isMileage")) == QLatin1String("yes") ? tr("Mileage") : tr("Expense");
    emit changed();
}

void EmployeeExpensePM::assembleAttachmentList()
{
    // An unsaved expense keeps the list it has (the photo road adds its pending uploads there).
    if (m_selectedExpense.isNull() || !ExpenseRecords::isNumber(m_selectedExpense.childText(QStringLiteral("expenseId"))))
        return;
    m_attachmentModel->setRecords(ExpenseRecords::attachmentsOf(m_selectedExpense, m_expenseAttachments));
}

bool EmployeeExpensePM::onBack() { return doBack(); }

void EmployeeExpensePM::showList()
{
    m_selectedExpense = XmlRecord();
    // assembleAttachmentList leaves an unsaved expense's list alone, so without this the next new
    // expense would show the rows of the last one.
    m_attachmentModel->setRecords({});
    setViewState(StateShowExpense);
    m_form->doMoveAction(false);
    m_lblBar = tr("Expense");
    emit listStateRequested();
}

// Returns false only in the list or the default state with no expense delete marked, where there
// is no earlier state to go to. In the other cases the step is used up here.
bool EmployeeExpensePM::doBack()
{
    bool handled = true;
    if (m_viewState == StateShowExpense || m_viewState == StateDefault) {
        handled = m_deletingExpense;
    } else if (m_viewState == StateEditExpense) {
        const bool unsaved = !ExpenseRecords::isNumber(m_selectedExpense.childText(QStringLiteral("expenseId")));
        // Uploads made for an expense that was never saved are deleted before the form closes.
        // This call only starts that and leaves the form open; handleUpdateAttachmentDetail
        // discards the rest, one per answer, and calls doBack again once none is left, which then
        // takes the other branch.
        if (!m_newAttachmentIds.isEmpty() && unsaved) {
            m_deleteAttachmentForNewExpense = true;
            discardNextPendingUpload();
        } else {
            m_form->clearTexts();
            m_deleteAttachmentForNewExpense = false;
            m_deletingAttachment = false;
            if (!m_selectedExpense.isNull() && m_updateTimesheetDetailFailed) {
                // Edits made in place in the list's records give way to the server's data first.
                m_updateTimesheetDetailFailed = false;
                getTimesheet();
            } else {
                showList();
            }
        }
    } else if (m_viewState == StateUploadPhoto) {
        setViewState(StateEditExpense);
        m_form->setFormState(ExpenseForm::StateDefault);
        m_form->setAttachmentHighlighted(false);
    } else if (m_viewState == StateShowAttachment) {
        doShowAttachments();
    }
    // Reset on each call, so a marked delete holds back one step and not the next.
    m_deletingExpense = false;
    emit changed();
    return handled;
}

// Well-formed XML goes to onAnswer even when the server refuses the request in it, so the handler
// must check for that itself, as handleUpdateAttachmentDetail does. A transport fault or an answer
// that is not XML goes to onFault, which may be null.
void EmployeeExpensePM::send(const QString& request, const FormFields& fields, AnswerFn onAnswer, FaultFn onFault)
{
    m_app.showBusyCursor();
    const QUrl url(m_app.phpPath() + ScriptCatalogue::scriptFor(request));
    // The bytes road lets this screen hear a transport fault too, to put its own state back.
    m_app.requests()->postForBytes(
        url, fields, this,
        [this, url, onAnswer, onFault](const QByteArray& bytes) {
            QString reason;
            const auto answer = ServerAnswer::parse(bytes, url, &reason);
            if (!answer) {
                // The request itself succeeded here, so the request layer has no fault to report;
                // it is raised by hand, before onFault, to keep the order the header promises.
                m_app.handleRequestFault(RequestFault { url, 1004, QStringLiteral("Answer is not a valid XML document"), reason, bytes });
                if (onFault)
                    (this->*onFault)();
                return;
            }
            (this->*onAnswer)(*answer);
        },
        RequestClient::Faults::Report,
        [this, onFault](const RequestFault&) {
            // Put off to the next pass of the event loop, so that onFault runs after the fault has
            // been shown.
            if (onFault)
                QTimer::singleShot(0, this, [this, onFault] { (this->*onFault)(); });
        });
}
