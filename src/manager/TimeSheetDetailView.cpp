/*
 * Drives the review of one timesheet: it loads the document, moves between the panels, and sends
 * notes, approvals and rejections. Activation takes the entry data and requests the document,
 * whose answer fills the panels. An approval first asks for notifications; if there are some,
 * another view shows them and its accept comes back through activation. After a status change the
 * view steps back or leaves, and loads again if it stays. A transport fault while sending a note
 * or a status change leads to a re-read.
 */
#include "TimeSheetDetailView.h"

#include "ManagerRequests.h"
#include "core/AppConstants.h"
#include "expenses/ExpenseRecords.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/RereadAfterFault.h"
#include "core/RereadRetry.h"
#include "core/ResponseEnvelope.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "periods/DisplayFormat.h"

#include <utility>


TimeSheetDetailView::TimeSheetDetailView(VornixMobileApp& app, QObject* parent)
    : ManagerViewBase(app, parent)
    , m_days(new ElementListModel({}, this))
    , m_blocks(new ElementListModel({}, this))
    , m_notes(new ElementListModel({ QStringLiteral("user"), QStringLiteral("date"), QStringLiteral("text") }, this))
    , m_expenseModel(ExpenseRecords::listModel(this))
    , m_attachmentModel(ExpenseRecords::attachmentModel(this))
{
}

bool TimeSheetDetailView::canDecide() const
{
    // Letter case is ignored, so "Submitted" and "submitted" both allow a decision.
    return m_timesheetStatus.compare(QLatin1String("submitted"), Qt::CaseInsensitive) == 0;
}

QString TimeSheetDetailView::formatPeriodDate(const QString& dateText) { return DisplayFormat::dateText(dateText); }

QString TimeSheetDetailView::formatTimeDate(const QString& dateText) { return DisplayFormat::dateText(dateText); }

QString TimeSheetDetailView::formatDate(bool start) const
{
    return formatPeriodDate(m_totals.childText(start ? QStringLiteral("startDate") : QStringLiteral("endDate")));
}

void TimeSheetDetailView::takeEntryData()
{
    // The order is fixed by whoever opens the view: timesheet list, selected status, then the
    // record of the timesheet to review.
    const QVariantList data = viewData().toList();
    m_timesheetList = data.value(0).value<XmlRecordList>();
    m_currentSelectedStatus = data.value(1).value<XmlRecord>();
    const XmlRecord record = data.value(2).value<XmlRecord>();
    // An id that does not parse becomes 0.
    m_currentTimesheetId = record.childText(QStringLiteral("timesheetId")).toLongLong();
    m_assignmentName = record.childText(QStringLiteral("assignmentTitle"));
    emit changed();
}

void TimeSheetDetailView::onActivated(const std::optional<QVariant>& returned)
{
    // Must come first, because send() posts to the copied path.
    copyServerPath();
    // This is the return from the notifications view after an accept. The approval uses the id
    // still held from before, then the normal load follows; handleStatusUpdate() makes that load's
    // answer stale if it arrives after the status answer.
    if (returned && returned->typeId() == QMetaType::QString && returned->toString() == AppConstants::ANSWER_ACCEPT)
        approveTimesheet();
    takeEntryData();
    getTimesheetById();
}

bool TimeSheetDetailView::onBack()
{
    goToMainManagerScreen();
    return true;
}

void TimeSheetDetailView::setViewState(const QString& state)
{
    // Without this check, setting the same panel again would signal a change that did not happen.
    if (m_viewState == state)
        return;
    m_viewState = state;
    viewStateChanged();
    emit changed();
}

void TimeSheetDetailView::getTimesheetById()
{
    // The generation is captured when sending and compared when the answer arrives. A load sent at
    // 0 is dropped once a status change has raised the counter to 1.
    const int generation = m_loadGeneration;
    send(QStringLiteral("getTimesheetData"), ManagerRequests::timesheetData(m_app, QString::number(m_currentTimesheetId)),
        [this, generation](const ServerAnswer& a) {
            if (generation != m_loadGeneration)
                return; // overtaken by a status change; its own reload or the list closes the indicator
            handleTimesheetData(a);
        },
        [this](const RequestFault&) { rereadFailed(); });
}

void TimeSheetDetailView::rereadFailed()
{
    // The flag is cleared as it is read, so one failed re-read makes one offer.
    if (std::exchange(m_rereading, false))
        m_rereadRetry->offer([this] { reread(); });
}

void TimeSheetDetailView::reread()
{
    // A retry may be triggered after the view has already been popped; nothing is read then.
    if (m_left)
        return;
    m_rereading = true;
    getTimesheetById();
}

std::function<void(const RequestFault&)> TimeSheetDetailView::rereadAfterFault()
{
    // The review stays where it is (no Back); only what it shows is read again.
    return RereadAfterFault::handler(m_app, this, [this] { reread(); });
}

// Goes one step back: photo to attachments, attachments to expenses, and any other panel to the
// timesheet panel. Only from the timesheet panel does it leave the view.
void TimeSheetDetailView::goToMainManagerScreen()
{
    if (m_left)
        return;
    if (m_viewState == StateTimesheet) {
        // While another view lies on top, a pop would remove that one instead.
        if (!viewStack() || viewStack()->topPresenter() != this)
            return;
        // Set before the pop so that a second call during the slide returns at once.
        m_left = true;
        viewStack()->pop(QVariant::fromValue(m_currentSelectedStatus), ViewStack::SlideRight);
        m_viewState = StateDefault;
        return;
    }
    if (m_viewState == StateAttachments)
        setViewState(StateExpense);
    else if (m_viewState == StatePhoto)
        setViewState(StateAttachments);
    else
        setViewState(StateTimesheet);
}

void TimeSheetDetailView::getTimesheetDate(const XmlRecord& day)
{
    m_day = formatTimeDate(day.attribute(QStringLiteral("date")));
    m_hoursWorked = day.attribute(QStringLiteral("time"));
    XmlRecordList blocks;
    for (const XmlRecord& c : day.children()) {
        if (c.name() == QLatin1String("block"))
            blocks.append(c);
    }
    // A day without block children is shown as its own single block, since the row reads its
    // values from attributes of whichever record it gets.
    if (blocks.isEmpty())
        blocks.append(day);
    m_blocks->setRecords(blocks);
    setViewState(StateDetail);
}

void TimeSheetDetailView::doShowNote(const XmlRecord& block)
{
    m_app.alert()->error(block.attribute(QStringLiteral("note")), tr("Note Detail"));
}

void TimeSheetDetailView::viewNotes()
{
    // The document may have been read while another panel was open, and then the model was not
    // filled.
    m_notes->setRecords(m_timesheetNotesXML);
    setViewState(StateNotes);
}

void TimeSheetDetailView::showExpenses() { setViewState(StateExpense); }

void TimeSheetDetailView::doCreateNewNote()
{
    // An empty m_newNote also tells handleAddNote() that no note is pending.
    m_newNote.clear();
    emit changed();
}

void TimeSheetDetailView::doAddNote(const QString& text)
{
    if (noteIsBlank(text))
        return;
    // Kept before the question is asked, so the text survives a declined confirmation, a refusal
    // or a fault.
    setNoteDraft(text);
    // The callback runs only when the question is answered, by which time the view may be gone;
    // the guarded pointer catches that.
    m_app.alert()->error(tr(qUtf8Printable(NoteQuestion)), tr("Confirmation"), [guard = QPointer<TimeSheetDetailView>(this), text] {
        if (!guard)
            return;
        guard->m_newNote = text;
        emit guard->changed();
        guard->send(QStringLiteral("addTimesheetNote"),
            ManagerRequests::addNote(guard->m_app, QString::number(guard->m_currentTimesheetId), text),
            [view = guard.data()](const ServerAnswer& a) { view->handleAddNote(a); }, guard->rereadAfterFault());
    });
}

void TimeSheetDetailView::handleAddNote(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    // The pending note was cleared by doCreateNewNote() in the meantime, so draft and list stay
    // untouched.
    if (m_newNote.isEmpty())
        return;
    setNoteDraft({});
    // The answer carries the notes, so no reload of the timesheet is needed.
    m_timesheetNotesXML = answer.root.all(QStringLiteral("notes/note"));
    m_notes->setRecords(m_timesheetNotesXML);
    emit changed();
}

void TimeSheetDetailView::getNotifications()
{
    send(QStringLiteral("showValidManagerNotifications"),
        ManagerRequests::notifications(m_app, { { 0, QString::number(m_currentTimesheetId) } }),
        [this](const ServerAnswer& a) { handleNotifications(a); });
}

void TimeSheetDetailView::handleNotifications(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    const ApprovalCheck check = ApprovalCheck::fromAnswer(answer.root);
    // With messages the approval waits for the manager's accept; with none it is sent at once.
    if (check.hasMessages())
        viewStack()->push(QStringLiteral("AlertNotificationView"), check.viewData(), ViewStack::SlideLeft);
    else
        approveTimesheet();
}

void TimeSheetDetailView::approveTimesheet() { updateStatus(ManagerRequests::Approved, QString()); }

void TimeSheetDetailView::rejectSelectedTimesheets(const QString& reason)
{
    // Stored before sending, and cleared only when the server accepts the change.
    setReasonDraft(reason);
    updateStatus(ManagerRequests::Rejected, reason);
}

void TimeSheetDetailView::updateStatus(const QString& status, const QString& reason)
{
    // After a transport fault it is unknown whether the server took the change, so the review is
    // read again.
    send(QStringLiteral("managerUpdateStatus"),
        ManagerRequests::updateStatus(m_app, { { 0, QString::number(m_currentTimesheetId) } }, status, reason, false),
        [this](const ServerAnswer& a) { handleStatusUpdate(a); }, rereadAfterFault());
}

void TimeSheetDetailView::handleStatusUpdate(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    setReasonDraft({});
    // A reload sent with this change may answer with the status before it: drop it.
    ++m_loadGeneration;
    // From the timesheet panel this leaves and no reload follows. From the notes panel, for
    // example, it only returns to the timesheet panel, and the reload then brings the new status.
    // That reload must come after the counter was raised, or its own answer would be dropped.
    goToMainManagerScreen();
    if (!m_left)
        getTimesheetById();
}

void TimeSheetDetailView::editExpense(const QVariant& expense)
{
    const XmlRecord e = expense.value<XmlRecord>();
    // An expense without attachments has nothing to open, so the touch is ignored.
    if (e.childText(QStringLiteral("hasAttachments")) != QLatin1String("yes"))
        return;
    m_attachmentModel->setRecords(ExpenseRecords::attachmentsOf(e, m_expenseAttachments));
    setViewState(StateAttachments);
}

void TimeSheetDetailView::loadAttachment(const QVariant& attachment)
{
    const XmlRecord a = attachment.value<XmlRecord>();
    if (a.isNull())
        return;
    setViewState(StatePhoto);
    // Link and name must be in place before photoRequested, or the panel would fetch the previous
    // picture.
    m_photoLink = a.childText(QStringLiteral("link"));
    m_photoName = a.childText(QStringLiteral("originalName"));
    emit photoChanged();
    // The picture view fetches it and closes the indicator when the picture (or a fault) is in.
    m_app.showBusyCursor();
    emit photoRequested();
}
