/*
 * Loads an assignment and then the timesheet of one of its pay periods, and turns both answers
 * into the state the home shows. An assignment handed over waits in m_pendingAssignment until
 * handleAssignmentInfo accepts its information; that handler settles the period and calls
 * requestTimesheet, whose period waits in m_pendingPeriod until handleTimesheet accepts the
 * answer. A failed load therefore leaves the assignment and period on screen as they were.
 * Requests go through send, which gathers the change signals of one answer into one. m_rereading
 * remembers which load was a repeat after a fault, so that its failure can offer another try.
 */
#include "MainEmployeePM.h"

#include "EmployeeRequests.h"
#include "core/AppConstants.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "net/RequestClient.h"
#include "core/RereadAfterFault.h"
#include "core/RereadRetry.h"
#include "core/ResponseEnvelope.h"
#include "net/ScriptCatalogue.h"
#include "periods/Clock.h"
#include "periods/DisplayFormat.h"
#include "periods/Utils.h"

#include <QScopeGuard>
#include <QTimer>
#include <utility>

MainEmployeePM::MainEmployeePM(VornixMobileApp& app, QObject* parent)
    : ViewPresenter(parent)
    , m_app(app)
    , m_timesheetDetail(new ElementListModel(
          { QStringLiteral("timesheetdetailId"), QStringLiteral("timesheetdetailDateFormatted"), QStringLiteral("totalHours") }, this))
    , m_notes(new ElementListModel({ QStringLiteral("user"), QStringLiteral("text"), QStringLiteral("date") }, this))
    , m_hourTypes(new ElementListModel({ QStringLiteral("id"), QStringLiteral("type") }, this))
{
    // One list per project category. The count must match m_selectProject and the loop in
    // handleTimesheet, which index by the same k.
    for (int k = 0; k < 3; ++k)
        m_projectModels.append(new ElementListModel({ QStringLiteral("projectId"), QStringLiteral("projectName") }, this));
    m_phpPath = m_app.phpPath();
    checkCurrentClockIn();
}

MainEmployeePM::~MainEmployeePM() = default;

// The handler runs for every answer that arrives, refusals included, so each handler checks
// acceptance itself. faultStep covers only the case where no answer came.
void MainEmployeePM::send(const QString& request, const FormFields& fields, Handler handler, FaultStep faultStep)
{
    m_app.showBusyCursor();
    RequestClient::FaultHandler onFault;
    if (faultStep)
        onFault = [this, faultStep](const RequestFault&) { (this->*faultStep)(); };
    m_app.requests()->post(QUrl(m_phpPath + ScriptCatalogue::scriptFor(request)), fields, this,
        [this, handler](const ServerAnswer& answer) {
            // While the depth is above zero, notifyChanged only sets a flag. The guard lowers the
            // depth on every way out of the handler, early returns included, so the count cannot
            // stick and silence later changes.
            ++m_answerDepth;
            const auto done = qScopeGuard([this] {
                // The flag is cleared before the signal goes out, and the depth is already zero,
                // so a slot that changes something again gets its own emission. Example:
                // handleTimesheet calls notifyChanged through setViewState and again at its end,
                // yet one changed() follows.
                if (--m_answerDepth == 0 && std::exchange(m_changePending, false))
                    emit changed();
            });
            (this->*handler)(answer);
        },
        RequestClient::Faults::Report, onFault);
}

void MainEmployeePM::notifyChanged()
{
    if (m_answerDepth > 0)
        m_changePending = true;
    else
        emit changed();
}

QString MainEmployeePM::periodEndText() const { return hasPeriod() ? Utils::periodEndText(m_seltimeperiod.last()) : QString(); }

// Without a returned value this is a fresh opening and the view data may carry an assignment. With
// one, a view above has closed: a tagged list or the accept answer picks the next step, and
// anything else reloads the current assignment.
void MainEmployeePM::onActivated(const std::optional<QVariant>& returned)
{
    m_phpPath = m_app.phpPath();
    if (!returned.has_value()) {
        setViewState(StateDefault);
        const QVariantList data = viewData().toList();
        if (data.value(0).toString() == AppConstants::SET_ASSIGNMENT_VIEW)
            setAssignment(data);
        return;
    }
    // Done before any request below, so the screen is already usable if that request fails.
    restoreScreenAfterReturn();
    const QVariant& value = *returned;
    const QVariantList list = value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
    const QString tag = list.isEmpty() ? QString() : list.first().toString();
    if (tag == AppConstants::EDIT_TIME_VIEW) {
        // The record that came back replaces the user data before the reload, because
        // handleTimesheet reads project categories and hour types from it, not from the timesheet
        // answer.
        m_userDataObj = list.value(2).value<XmlRecord>();
        checkCurrentClockIn();
        getTimesheet();
    } else if (tag == AppConstants::SET_ASSIGNMENT_VIEW) {
        setAssignment(list);
    } else if (value.typeId() == QMetaType::QString && value.toString() == AppConstants::ANSWER_ACCEPT) {
        // The accept answer does not say what was confirmed; m_submitTimesheet does: 1 submits, 2
        // deletes, any other value unsubmits.
        if (m_submitTimesheet == 1)
            submitTheTimesheet();
        else if (m_submitTimesheet == 2)
            deleteTimesheet();
        else
            unsubmitTimesheet();
    } else {
        getAssignmentInfo(m_currentAssignmentId);
    }
}

// Back is always consumed here. From the notes it returns to the detail state; from anywhere else
// it opens the assignment choice, handing over the list and the assignment now selected.
bool MainEmployeePM::onBack()
{
    if (m_viewState == StateShowNotes) {
        markTab(QString());
        setViewState(StateDetail);
        return true;
    }
    stopClockTimers();
    m_showCalendar = false;
    notifyChanged();
    if (ViewStack* stack = viewStack()) {
        stack->push(QStringLiteral("SelectAssignmentView"),
            QVariantList { QVariant::fromValue(m_assignmentDataObj), QStringLiteral("left"), QVariant::fromValue(m_selectedAssignment) },
            ViewStack::SlideRight);
    }
    return true;
}

void MainEmployeePM::restoreScreenAfterReturn()
{
    // The flag alone is not enough: m_calendar is a QPointer and turns null when the field is
    // destroyed, and an open state without a field would show nothing usable.
    const bool calendarOpen = m_showCalendar && m_calendar;
    m_showCalendar = calendarOpen;
    m_markedTab = calendarOpen ? QStringLiteral("calendar") : QString();
    // "default" hides the period's controls and nothing brings them back if the reload fails,
    // so it stays the state of a home that has shown nothing yet.
    if (calendarOpen)
        setViewState(StateSetTime);
    else
        setViewState(hasPeriod() ? StateDetail : StateDefault);
    notifyChanged();
}

// Expects the tag at 0, the assignment list at 1 and the chosen entry at 2. Only the request uses
// the entry for now; the shown assignment changes in handleAssignmentInfo.
void MainEmployeePM::setAssignment(const QVariantList& tagListEntry)
{
    m_pendingAssignment = PendingAssignment { tagListEntry.value(1).value<XmlRecordList>(), tagListEntry.value(2).value<XmlRecord>() };
    getAssignmentInfo(m_pendingAssignment->entry.childText(QStringLiteral("assignmentId")).toLongLong());
}

void MainEmployeePM::getAssignmentInfo(qint64 assignmentId)
{
    send(QStringLiteral("getEmployeeAssignmentInfo"), EmployeeRequests::assignmentInfo(m_app, QString::number(assignmentId)),
        &MainEmployeePM::handleAssignmentInfo, &MainEmployeePM::assignmentLoadFailed);
}

void MainEmployeePM::retryLoad()
{
    m_phpPath = m_app.phpPath();
    m_loadFailed = false;
    notifyChanged();
    // The waiting assignment comes first. If the very first load, of assignment 42, failed,
    // m_currentAssignmentId is still 0 and only the waiting entry knows the 42. Once the
    // information was taken and just the timesheet failed, nothing waits and the current id is
    // right.
    getAssignmentInfo(m_pendingAssignment ? m_pendingAssignment->entry.childText(QStringLiteral("assignmentId")).toLongLong()
                                          : m_currentAssignmentId);
}

// Reached both after a transport fault and after a refused answer.
void MainEmployeePM::assignmentLoadFailed()
{
    offerRetryIfRereading();
    // A home that shows an assignment keeps it; one that shows nothing keeps the wish, to try again.
    if (!m_selectedAssignment.isNull())
        m_pendingAssignment.reset();
    if (!hasPeriod()) {
        m_loadFailed = true;
        notifyChanged();
    }
}

// Reads m_weekOffset and m_assignmentWeekType, so both must hold the new assignment's values
// before the call.
QList<QDateTime> MainEmployeePM::todaysPeriod() const
{
    return Utils::periodDays(Clock::instance().now(), m_weekOffset, m_assignmentWeekType);
}

// Clearing the period also makes hasPeriod() false, so if the next timesheet load fails the home
// offers its own retry instead of keeping old figures.
void MainEmployeePM::forgetShownTimesheet()
{
    // The figures of another assignment must not stand under this one's name.
    m_seltimeperiod.clear();
    m_headerFrom.clear();
    m_headerTo.clear();
    m_headerTimePeriod.clear();
    m_tsStatus.clear();
    m_totalHours.clear();
    m_totalExpenses.clear();
    m_canEdit = false;
    m_canUnsubmit = false;
    m_showPlusIcon = false;
    m_timesheetDetail->setRecords({});
    if (!m_showCalendar)
        setViewState(StateDefault);
}

void MainEmployeePM::handleAssignmentInfo(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer)) {
        assignmentLoadFailed();
        return;
    }
    m_rereading = Reread::None;
    m_rereadRetry->withdraw();
    if (m_pendingAssignment) {
        // Moved out and cleared in one step, so a later reload of the same assignment is not
        // mistaken for a new choice.
        const PendingAssignment taken = *std::exchange(m_pendingAssignment, std::nullopt);
        const qint64 id = taken.entry.childText(QStringLiteral("assignmentId")).toLongLong();
        // Choosing the same assignment again keeps its figures on screen while it reloads, though
        // m_assignmentChanged still brings the period back to today's.
        if (id != m_currentAssignmentId && hasPeriod())
            forgetShownTimesheet();
        m_assignmentDataObj = taken.list;
        m_selectedAssignment = taken.entry;
        m_currentAssignmentId = id;
        m_assignmentChanged = true;
    }
    const XmlRecord root = answer.root;
    m_userDataObj = root;
    m_employeeName = root.pathText(QStringLiteral("employee/userFullName"));
    m_employeeAssignment = m_selectedAssignment.childText(QStringLiteral("name"));

    const QString type = root.pathText(QStringLiteral("assignment/assignmentWeekType"));
    bool typeChanged = false;
    if (!m_assignmentWeekType.isEmpty()) {
        // A type that differs only in letter case does not count as changed and keeps the period.
        typeChanged = m_assignmentWeekType.compare(type, Qt::CaseInsensitive) != 0;
        if (typeChanged)
            m_assignmentWeekType = type;
    } else {
        m_assignmentWeekType = type;
    }
    const int weekStart = root.pathText(QStringLiteral("assignment/assignmentWeekOffset")).toInt();
    QList<QDateTime> period = m_seltimeperiod;
    // A plain reload keeps the period the user moved to. Example: with an earlier period shown and
    // the offset still 1, that period is asked for again; if the offset becomes 2, today's period
    // is worked out anew. The -1 stands for no assignment read yet.
    if (m_weekOffset == -1 || weekStart != m_weekOffset || typeChanged || m_assignmentChanged || !hasPeriod()) {
        m_weekOffset = weekStart;
        period = todaysPeriod();
    }

    m_assignmentHoursEntry = root.allUnderAny(QStringLiteral("assignment"), QStringLiteral("assignmentHourEntry")).value(0).text();
    m_assignmentWeekType = type;
    m_projectTypes = root.allUnderAny(QStringLiteral("projects"), QStringLiteral("project"));
    m_expenseCategories = root.allUnderAny(QStringLiteral("services"), QStringLiteral("service"));
    m_canShowExpense
        = root.allUnderAny(QStringLiteral("assignment"), QStringLiteral("showExpenses")).value(0).text() == QLatin1String("yes");

    checkCurrentClockIn();
    if (m_assignmentHoursEntry == QLatin1String("Clock")) {
        // A reload can arrive with the timers already running, so they are stopped before being
        // started again.
        stopClockTimers();
        startClockTimers();
        synchTime();
    }
    notifyChanged();
    // The period is passed on, not stored as the shown one; handleTimesheet does that on success.
    requestTimesheet(period);
    m_assignmentChanged = false;
}

void MainEmployeePM::getTimesheet() { requestTimesheet(m_seltimeperiod); }

void MainEmployeePM::requestTimesheet(const QList<QDateTime>& period)
{
    // Without a period there is no end date to ask for.
    if (period.isEmpty())
        return;
    m_pendingPeriod = period;
    send(QStringLiteral("timesheetData"),
        EmployeeRequests::loadTimesheet(m_app, QString::number(m_currentAssignmentId), Utils::periodEndText(period.last())),
        &MainEmployeePM::handleTimesheet, &MainEmployeePM::timesheetLoadFailed);
}

void MainEmployeePM::rereadTimesheetAfterFault()
{
    RereadAfterFault::afterAlert(m_app, this, [this] { rereadTimesheet(); });
}

void MainEmployeePM::rereadAssignmentAfterFault()
{
    RereadAfterFault::afterAlert(m_app, this, [this] { rereadAssignment(); });
}

void MainEmployeePM::rereadTimesheet()
{
    // Leaving before m_rereading is set matters: requestTimesheet would send nothing, and the mark
    // would stay for an unrelated failure to pick up.
    if (!hasPeriod())
        return;
    m_rereading = Reread::Timesheet;
    requestTimesheet(m_seltimeperiod);
}

void MainEmployeePM::rereadAssignment()
{
    m_rereading = Reread::Assignment;
    getAssignmentInfo(m_currentAssignmentId);
}

void MainEmployeePM::offerRetryIfRereading()
{
    // A home without a period offers its own "Try again" for the first load.
    const Reread failed = std::exchange(m_rereading, Reread::None);
    // The mark is already cleared, so one failed reread makes at most one offer. Accepting it runs
    // the reread again, which sets the mark anew.
    if (failed == Reread::None || !hasPeriod())
        return;
    if (failed == Reread::Timesheet)
        m_rereadRetry->offer([this] { rereadTimesheet(); });
    else
        m_rereadRetry->offer([this] { rereadAssignment(); });
}

void MainEmployeePM::timesheetLoadFailed()
{
    offerRetryIfRereading();
    // Dropped so that a later answer cannot make the failed period the shown one.
    m_pendingPeriod.clear();
    // The calendar goes back to the period shown, so its next tap means what it shows.
    if (m_calendar && hasPeriod())
        m_calendar->setInitialValue(m_selectedDate, m_weekOffset, m_assignmentWeekType);
    if (!hasPeriod())
        m_loadFailed = true;
    notifyChanged();
}

// Also takes the answers to submit, unsubmit and delete, through handleTimesheetChange.
void MainEmployeePM::handleTimesheet(const ServerAnswer& answer)
{
    if (!ResponseEnvelope::accept(m_app, answer)) {
        timesheetLoadFailed();
        m_currentViewState = StateDetail;
        followViewStateRequest();
        return;
    }
    // With no period waiting, the shown one stays and the answer is taken as its timesheet.
    if (!m_pendingPeriod.isEmpty())
        m_seltimeperiod = std::exchange(m_pendingPeriod, {});
    m_loadFailed = false;
    m_rereading = Reread::None;
    m_rereadRetry->withdraw();
    const XmlRecord root = answer.root;
    // Set only after acceptance; handleTimesheetChange compares this record with the answer to
    // tell whether the change went through.
    m_timesheetDataObj = root;
    // Emptied first, so an answer whose result is neither "yes" nor "no" leaves hasTimesheet()
    // false.
    m_tsStatus.clear();
    m_headerFrom = hasPeriod() ? DisplayFormat::date(m_seltimeperiod.first().toLocalTime().date()) : QString();
    m_headerTo = hasPeriod() ? DisplayFormat::date(m_seltimeperiod.last().toLocalTime().date()) : QString();
    m_headerTimePeriod = tr("%1 to %2").arg(m_headerFrom, m_headerTo);
    m_newNote.clear();
    if (hasPeriod())
        m_selectedDate = m_seltimeperiod.first();
    m_projectCategories.clear();
    for (const XmlRecord& category : m_userDataObj.all(QStringLiteral("categories/category")))
        m_projectCategories.append({ category.childText(QStringLiteral("name")), category.all(QStringLiteral("projects/project")) });
    // Project choices do not survive a timesheet load. With two categories, value(2) gives an
    // empty one, which empties the third list instead of leaving old projects in it.
    for (int k = 0; k < 3; ++k) {
        m_selectProject[k] = XmlRecord();
        m_projectModels[k]->setRecords(m_projectCategories.value(k).projects);
    }

    const QString results = root.childText(QStringLiteral("timesheetresults"));
    if (results == QLatin1String("no")) {
        m_timesheetDetail->setRecords({});
        m_totalHours.clear();
        m_totalExpenses.clear();
        // The status is not empty here although no timesheet exists, which is why hasTimesheet()
        // also looks at m_showPlusIcon.
        m_tsStatus = tr(qUtf8Printable(NoTimesheetStatus));
        m_canEdit = false;
        m_canUnsubmit = false;
        m_showPlusIcon = true;
        checkCurrentClockIn();
        if (!m_showCalendar)
            m_currentViewState = StateDetail;
        followViewStateRequest();
    } else if (results == QLatin1String("yes")) {
        const XmlRecord details = root.anywhere(QStringLiteral("timesheetdetails"));
        m_timesheetDetail->setRecords(details.children());
        m_showPlusIcon = false;
        m_totalHours = root.anywhere(QStringLiteral("totaltimeworked")).text();
        m_totalExpenses = root.anywhere(QStringLiteral("expenseDetails")).attribute(QStringLiteral("totalPayable"));
        // Lower case makes the two comparisons below independent of the server's spelling. "In
        // Progress" gives canEdit and canUnsubmit, of which the panel offers submit only;
        // "Approved" gives neither; any other status offers unsubmit alone.
        m_tsStatus = root.childText(QStringLiteral("timesheetstatus")).toLower();
        m_canEdit = m_tsStatus == QLatin1String("in progress");
        m_canUnsubmit = m_tsStatus != QLatin1String("approved");
        m_notes->setRecords(root.all(QStringLiteral("notes/note")));
        m_expenseBlocksData = root.all(QStringLiteral("expenses/expenseDetails/expenseItem"));
        m_expenseAttachments = root.all(QStringLiteral("expenses/expenseAttachments/expenseAttachment"));
        m_hourTypes->setRecords(m_userDataObj.allUnderAny(QStringLiteral("hourTypes"), QStringLiteral("hourType")));
        checkCurrentClockIn();
        if (!m_showCalendar)
            m_currentViewState = StateDetail;
        followViewStateRequest();
        calculateView();
    }
    notifyChanged();
}

void MainEmployeePM::followViewStateRequest()
{
    // The calendar stays open over a reload; without a period the period's controls would do nothing.
    if (!m_showCalendar && hasPeriod())
        setViewState(m_currentViewState);
}

// Setting the state already shown does nothing, so callers need not check and no needless signal
// goes out.
void MainEmployeePM::setViewState(const QString& state)
{
    if (m_viewState == state)
        return;
    m_viewState = state;
    viewStateChanged();
    notifyChanged();
}

void MainEmployeePM::calculateView()
{
    m_listenersReady = true;
    markTab(QString());
}
