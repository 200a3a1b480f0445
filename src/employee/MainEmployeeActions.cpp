/*
 * Carries out what the user does with a loaded timesheet: submitting, unsubmitting, deleting or
 * creating it, opening a day or the expenses, and adding a note. Each request goes out through
 * send() with the member that takes its answer, and those handlers stop when
 * ResponseEnvelope::accept() refuses the answer. Submitting first asks for notifications and goes
 * straight on only when there are none. Requests that change the timesheet also name
 * rereadTimesheetAfterFault. Most of the shared state is m_timesheetDataObj, which supplies the
 * timesheet id, and the pair m_newNote and m_noteDraft.
 */
#include "MainEmployeePM.h"

#include "EmployeeRequests.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "core/ResponseEnvelope.h"
#include "notifications/AlertNotificationPM.h"
#include "periods/DisplayFormat.h"
#include "periods/Utils.h"

#include <algorithm>
#include <QTimer>
#include <cmath>
#include <limits>

void MainEmployeePM::getTheNotifications()
{
    if (!hasPeriod())
        return;
    send(QStringLiteral("getNotifications"),
        EmployeeRequests::notifications(m_app, QString::number(m_currentAssignmentId), periodEndText()), &MainEmployeePM::handleNotifications);
}

void MainEmployeePM::handleNotifications(const ServerAnswer& answer)
{
    // Marks which question the notification view is asking: 1 for submit here, 0 in
    // unsubmitTimesheetConfirm() and 2 in deleteTimesheetConfirm(). It is set before the answer is
    // checked, so it changes even when the answer is refused.
    m_submitTimesheet = 1;
    notifyChanged();
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    const XmlRecordList alerts = answer.root.all(QStringLiteral("alert/notification"));
    const XmlRecordList notifications = answer.root.all(QStringLiteral("notifications/notification"));
    // Both lists must be empty to submit without asking. A single entry in either one opens the
    // view, where the user chooses between submitting anyway and not submitting.
    if (alerts.isEmpty() && notifications.isEmpty()) {
        submitTheTimesheet();
        return;
    }
    if (ViewStack* stack = viewStack())
        stack->push(QStringLiteral("AlertNotificationView"),
            AlertNotificationPM::viewDataFor(notifications, tr("Notifications"), alerts, QString(),
                { tr("Submit anyway"), tr("Don't submit") }));
}

void MainEmployeePM::submitTheTimesheet()
{
    send(QStringLiteral("timesheetData"),
        EmployeeRequests::changeTimesheet(m_app, m_timesheetDataObj.childText(QStringLiteral("timesheetid")), QStringLiteral("SubmitTimesheet")),
        &MainEmployeePM::handleSubmitted, &MainEmployeePM::rereadTimesheetAfterFault);
}

void MainEmployeePM::unsubmitTimesheet()
{
    send(QStringLiteral("timesheetData"),
        EmployeeRequests::changeTimesheet(
            m_app, m_timesheetDataObj.childText(QStringLiteral("timesheetid")), QStringLiteral("UnsubmitTimesheet")),
        &MainEmployeePM::handleUnsubmitted, &MainEmployeePM::rereadTimesheetAfterFault);
}

void MainEmployeePM::deleteTimesheet()
{
    send(QStringLiteral("timesheetData"), EmployeeRequests::deleteTimesheet(m_app, m_timesheetDataObj.childText(QStringLiteral("timesheetid"))),
        &MainEmployeePM::handleDeleted, &MainEmployeePM::rereadTimesheetAfterFault);
}

void MainEmployeePM::unsubmitTimesheetConfirm()
{
    // Set before the view is pushed, so that the mark already fits the question when the view
    // opens. Nothing is sent here; unsubmitTimesheet() does that.
    m_submitTimesheet = 0;
    notifyChanged();
    if (ViewStack* stack = viewStack())
        stack->push(QStringLiteral("AlertNotificationView"),
            AlertNotificationPM::viewDataFor(AlertNotificationPM::questionList(tr(
                                                 "Do you want to unsubmit your timesheet? You will have to resubmit again for approval.")),
                tr("Unsubmit Timesheet"), {}, {}, { tr("Unsubmit"), tr("Keep submitted") }));
}

void MainEmployeePM::deleteTimesheetConfirm()
{
    m_submitTimesheet = 2;
    notifyChanged();
    if (ViewStack* stack = viewStack())
        stack->push(QStringLiteral("AlertNotificationView"),
            AlertNotificationPM::viewDataFor(AlertNotificationPM::questionList(tr(
                                                 "Do you want to delete your timesheet? You will not be able to undo this operation.")),
                tr("Delete Timesheet"), {}, {}, { tr("Delete timesheet"), tr("Keep timesheet"), true }));
}

void MainEmployeePM::doCreateTimesheet(const QString& kind)
{
    if (!hasPeriod())
        return;
    m_app.showBusyCursor();
    send(QStringLiteral("createTimesheet"),
        EmployeeRequests::createTimesheet(m_app, QString::number(m_currentAssignmentId), periodEndText(), kind), &MainEmployeePM::handleTimesheet,
        &MainEmployeePM::rereadTimesheetAfterFault);
}

void MainEmployeePM::doCreateNewTimesheet()
{
    if (m_viewState == StateSetTime)
        closeCalendar();
    // Only an hours-entry assignment lets the user pick the kind of timesheet, through the signal.
    // Any other entry mode, "Clock" for example, creates a "Blank" one at once.
    if (m_assignmentHoursEntry == QLatin1String("Hours"))
        emit creationKindRequested();
    else
        doCreateTimesheet(QStringLiteral("Blank"));
}

void MainEmployeePM::getTimesheetDate(const QString& dayId)
{
    m_timesheetDetailId = dayId;
    send(QStringLiteral("getTimesheetDay"), EmployeeRequests::timesheetDay(m_app, dayId), &MainEmployeePM::handleTimesheetDay);
}

bool MainEmployeePM::openRow(const QString& dayId)
{
    // A tap is refused while the listeners are not ready or the application is busy, so a second
    // tap during a running request does not ask for another day.
    if (!m_listenersReady || m_app.isBusy())
        return false;
    const XmlRecordList days = timesheetDetail();
    // The id must belong to a day of the timesheet now held; an id left over from an earlier list
    // sends nothing and gives false.
    const bool listed = std::any_of(days.cbegin(), days.cend(),
        [&dayId](const XmlRecord& day) { return day.childText(QStringLiteral("timesheetdetailId")) == dayId; });
    if (listed)
        getTimesheetDate(dayId);
    return listed;
}

void MainEmployeePM::handleTimesheetDay(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    if (ViewStack* stack = viewStack())
        stack->push(QStringLiteral("TimesheetDayDetail"),
            QVariantList { QVariant::fromValue(m_userDataObj), QVariant::fromValue(m_selectedAssignment),
                m_timesheetDataObj.childText(QStringLiteral("hourEntry")), QVariant::fromValue(m_timesheetDataObj),
                QVariant::fromValue(answer.root) });
}

QString MainEmployeePM::billableUserSettingOption(const XmlRecord& assignmentInfo)
{
    const bool billable = assignmentInfo.pathText(QStringLiteral("assignment/expense/assignmentExpenseBillableEnabled")) == QLatin1String("yes");
    const bool nonBillable
        = assignmentInfo.pathText(QStringLiteral("assignment/expense/assignmentExpenseNonBillableEnabled")) == QLatin1String("yes");
    // Both flags must be tested together before either one alone, or "both" could never be
    // returned. The flags match "yes" exactly, so "Yes" counts as off, and with both off the
    // result is an empty string.
    if (billable && nonBillable)
        return QStringLiteral("both");
    if (billable)
        return QStringLiteral("yes");
    if (nonBillable)
        return QStringLiteral("no");
    return {};
}

void MainEmployeePM::showExpense()
{
    m_showCalendar = false;
    notifyChanged();
    QString rateText = m_userDataObj.pathText(QStringLiteral("assignment/mileageAmount"));
    rateText.remove(QLatin1Char(','));
    bool ok = false;
    const double parsed = rateText.trimmed().toDouble(&ok);
    // A missing or unreadable rate becomes NaN rather than 0, so that it can be told from a real
    // rate of zero.
    const double rate = ok ? parsed : std::numeric_limits<double>::quiet_NaN();
    // The entries are passed by position, not by name: adding, dropping or moving one shifts what
    // the receiving view finds at each index. That is why a missing period still fills its place
    // with an invalid QVariant, and last() is read only when hasPeriod() holds.
    const QVariantList data {
        m_headerTimePeriod,
        QVariant::fromValue(XmlRecordList(m_timesheetDataObj.all(QStringLiteral("expenses/expenseDetails/expenseItem")))),
        QVariant::fromValue(m_expenseCategories),
        QVariant::fromValue(m_projectTypes),
        m_currentAssignmentId,
        hasPeriod() ? QVariant(m_seltimeperiod.last()) : QVariant(),
        QVariant::fromValue(m_expenseAttachments),
        m_canEdit,
        m_userDataObj.pathText(QStringLiteral("assignment/mileageEnabled")).compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0,
        rate,
        m_userDataObj.pathText(QStringLiteral("assignment/mileageService")),
        billableUserSettingOption(m_userDataObj),
        m_userDataObj.pathText(QStringLiteral("assignment/expense/assignmentExpensesReimbursable")),
    };
    if (ViewStack* stack = viewStack())
        stack->push(QStringLiteral("EmployeeExpenseView"), data, ViewStack::DefaultTransition);
}

void MainEmployeePM::doCreateNewNote()
{
    // Emptying m_newNote also makes handleAddNote() ignore the answer to a note still under way.
    // The change is announced only if there was something to clear.
    if (!m_newNote.isEmpty()) {
        m_newNote.clear();
        notifyChanged();
    }
}

bool MainEmployeePM::noteIsBlank(const QString& text) const { return text.trimmed().isEmpty(); }

void MainEmployeePM::doAddNote(const QString& text)
{
    if (noteIsBlank(text))
        return;
    // The draft is kept before the question is asked, so the text survives a refusal or a failed
    // request; only a completed handleAddNote() clears it.
    m_noteDraft = text;
    notifyChanged();
    m_app.alert()->error(tr("You are about to add a note to this timesheet. "
                            "This action cannot be undone and the assigned manager will be able to read the note. "
                            "Do you wish to continue?"),
        tr("Confirmation"), [this, guard = QPointer<MainEmployeePM>(this), text] {
            // The callback runs when the user answers, by which time this presenter may be gone.
            // The guard must be tested before any member is touched.
            if (!guard)
                return;
            m_newNote = text;
            notifyChanged();
            send(QStringLiteral("addTimesheetNote"),
                EmployeeRequests::addNote(m_app, m_timesheetDataObj.childText(QStringLiteral("timesheetid")), text),
                &MainEmployeePM::handleAddNote, &MainEmployeePM::rereadTimesheetAfterFault);
        });
}

void MainEmployeePM::handleAddNote(const ServerAnswer& answer)
{
    // The note answer's key is not taken: the session goes on with the one it holds.
    if (!ResponseEnvelope::accept(m_app, answer, ResponseEnvelope::Key::Keep))
        return;
    // Empty here means doCreateNewNote() ran after the note was sent; the list and the draft are
    // then left as they are.
    if (m_newNote.isEmpty())
        return;
    // A document without the notes would empty the list the user sees; the draft stays instead.
    if (!ResponseEnvelope::hasChildren(m_app, answer, { QStringLiteral("notes") }))
        return;
    m_notes->setRecords(answer.root.all(QStringLiteral("notes/note")));
    m_newNote.clear();
    m_noteDraft.clear();
    notifyChanged();
}

// Notes travel as "MM/dd/yyyy h:mmam" (or the date alone); anything else is shown whole as the date.
QString MainEmployeePM::noteDate(const QString& sent) { return DisplayFormat::momentText(sent).date; }

// Uses the same parser as noteDate(), so date and time are split from one text by one rule.
QString MainEmployeePM::noteTime(const QString& sent) { return DisplayFormat::momentText(sent).time; }
