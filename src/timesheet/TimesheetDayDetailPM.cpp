/*
 * Runs the screen for one timesheet day, from the records handed over on activation to the
 * server's answers. Opening derives the editing rights and lists, picks the first screen and sends
 * one request. An accepted save is followed by a fresh read of the assignment, after which a
 * simple day closes and a typed day is read again. m_pending tells the shared handlers which
 * request an answer or fault belongs to, and change notices pass through m_changes so that a burst
 * of them reaches the views as one.
 */
#include "TimesheetDayDetailPM.h"

#include "HeldChanges.h"
#include "TimeBlockListModel.h"
#include "TimeBlocks.h"
#include "TimesheetRequests.h"
#include "core/AppConstants.h"
#include "core/RereadAfterFault.h"
#include "core/RereadRetry.h"
#include "core/ResponseEnvelope.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/EmployeeRequests.h"
#include "net/RequestClient.h"
#include "net/ScriptCatalogue.h"

TimesheetDayDetailPM::TimesheetDayDetailPM(VornixMobileApp& app, QObject* parent)
    : ViewPresenter(parent)
    , m_app(app)
    , m_changes(new HeldChanges(app.requests(), [this] { emit changed(); }, this))
    , m_dp(new TimeBlockListModel(this))
    , m_hourTypes(new ElementListModel({ QStringLiteral("id"), QStringLiteral("type") }, this))
{
}

TimesheetDayDetailPM::~TimesheetDayDetailPM() = default;

XmlRecordList TimesheetDayDetailPM::dp() const { return m_dp->blocks(); }

// Categories count from 1; value() gives an empty name for a number outside the list.
QString TimesheetDayDetailPM::categoryName(int category) const { return m_categories.value(category - 1).name; }

QAbstractItemModel* TimesheetDayDetailPM::projectsModel(int category) const
{
    return category >= 1 && category <= m_categories.size() ? m_categories.at(category - 1).projects : nullptr;
}

XmlRecord TimesheetDayDetailPM::selectedProject(int category) const
{
    return category >= 1 && category <= 3 ? m_selectProject[category - 1] : XmlRecord();
}

bool TimesheetDayDetailPM::isClockEntry() const { return TimeBlocks::isClock(m_assignmentEntry); }

bool TimesheetDayDetailPM::blockEditable() const
{
    return m_userDataObj.pathText(QStringLiteral("assignment/assignmentBlockEditable")) == QLatin1String("yes");
}

void TimesheetDayDetailPM::onActivated(const std::optional<QVariant>& returned)
{
    // Coming back from another view with a returned value must not run the opening again, as that
    // would discard the state of this screen.
    if (!returned.has_value())
        onViewAdd(viewData().toList());
}

void TimesheetDayDetailPM::onViewAdd(const QVariantList& inputs)
{
    // Held for the whole opening, so the views are told once, after the request below has been
    // handed over.
    HeldChanges::Scope held(*m_changes);
    m_userDataObj = inputs.value(0).value<XmlRecord>();
    m_selectedAssignment = inputs.value(1).value<XmlRecord>();
    m_assignmentEntry = inputs.value(2).toString();
    m_timesheetDataObj = inputs.value(3).value<XmlRecord>();
    // The day is edited locally, for example by marking a block deleted, so a deep copy keeps such
    // edits out of the caller's record.
    m_timesheet = inputs.value(4).value<XmlRecord>().deepCopy();
    m_status = m_timesheetDataObj.childText(QStringLiteral("timesheetstatus"));
    m_deleteTimeBlock = false;
    // Basic days open with their hours request, so no assignment answer is the opening one.
    m_firstLoad = !TimeBlocks::isBasic(m_assignmentEntry);

    // The order matters: the list needs the rights, flags and hour types derived here, and the
    // choice of the first screen needs the finished list. Entry type and status must be set
    // before, since m_canEdit is worked out from them.
    deriveFromAssignment();
    rebuildList();
    chooseFirstScreen();
    if (m_canEdit)
        programmaticallySetHightlight();
    m_changes->changed();

    if (TimeBlocks::isBasic(m_assignmentEntry))
        getBasicTimesheetData(m_timesheetDataObj.childText(QStringLiteral("timesheetid")));
    else
        send(QStringLiteral("getEmployeeAssignmentInfo"),
            EmployeeRequests::assignmentInfo(m_app, m_selectedAssignment.childText(QStringLiteral("assignmentId"))), Pending::Opening,
            &TimesheetDayDetailPM::handleAssignmentInfo);
}

void TimesheetDayDetailPM::chooseFirstScreen()
{
    const XmlRecordList visible = m_dp->blocks();
    // An empty day that can be edited goes straight to a new entry, and a simple day with one
    // block opens that block, editable or not. Other days start on the list.
    if (visible.isEmpty() && m_canEdit)
        doAddNewEntry();
    else if (m_simpleEntry && visible.size() == 1)
        doEditTime(visible.first());
    else
        setState(StateDetail);
}

void TimesheetDayDetailPM::deriveFromAssignment()
{
    m_hourTypes->setRecords(m_userDataObj.allUnderAny(QStringLiteral("hourTypes"), QStringLiteral("hourType")));
    // Deletion is deferred to the event loop because a view may still be using the old models
    // during this call.
    for (const Category& c : std::as_const(m_categories))
        c.projects->deleteLater();
    m_categories.clear();
    for (const XmlRecord& category : m_userDataObj.all(QStringLiteral("categories/category"))) {
        auto* projects = new ElementListModel({ QStringLiteral("projectId"), QStringLiteral("projectName") }, this);
        projects->setRecords(category.all(QStringLiteral("projects/project")));
        m_categories.append({ category.childText(QStringLiteral("name")), projects });
    }
    // Project choices belong to the previous categories, so each of the three slots returns to
    // "None".
    for (int k = 0; k < 3; ++k) {
        m_selectProject[k] = XmlRecord();
        m_selectedProjectName[k] = tr("None");
    }
    // Without assignment data the day is read-only. Clock days need the block-editable right as
    // well as the "in progress" status.
    m_canEdit = !m_userDataObj.isNull() && m_status.toLower() == QLatin1String("in progress") && (!isClockEntry() || blockEditable());
    m_selectedDay = m_timesheet.childText(QStringLiteral("timesheetdateFormatted"));
    m_simpleEntry = m_timesheetDataObj.childText(QStringLiteral("simpleEntry")) == QLatin1String("yes");
    m_canShowLunch = m_timesheetDataObj.childText(QStringLiteral("lunchEnabled")).toLower() == QLatin1String("yes");
}

void TimesheetDayDetailPM::rebuildList()
{
    const XmlRecordList visible = TimeBlocks::visibleBlocks(m_timesheet, m_assignmentEntry);
    // The context is rebuilt with the blocks, because the row texts depend on flags that
    // deriveFromAssignment may just have changed.
    m_dp->setBlocks(visible, { m_assignmentEntry, m_simpleEntry, m_canShowLunch, m_hourTypes->records() });
    m_totalMinutes = TimeBlocks::totalMinutes(visible, m_assignmentEntry, m_simpleEntry);
    m_hoursWorked = TimeBlocks::totalText(m_totalMinutes);
    m_editLbl = m_timesheet.childText(QStringLiteral("timesheetdateFormatted"));
    // A simple day holds a single block, so adding is offered there just while none is visible.
    m_canAdd = m_canEdit && (visible.isEmpty() || !m_simpleEntry) && (!isClockEntry() || blockEditable());
    m_changes->changed();
}

void TimesheetDayDetailPM::setState(const QString& state)
{
    if (m_currentState == state)
        return;
    m_currentState = state;
    viewStateChanged();
    m_changes->changed();
}

void TimesheetDayDetailPM::closeScreen()
{
    clearPickers();
    if (ViewStack* stack = viewStack())
        stack->pop(QVariantList { AppConstants::EDIT_TIME_VIEW, QVariant::fromValue(dp()), QVariant::fromValue(m_userDataObj) });
}

// From the list or the default state, back leaves the screen; from an editor state it cancels the
// edit. Returning true in both cases reports the step as handled.
bool TimesheetDayDetailPM::onBack()
{
    if (m_currentState == StateDetail || m_currentState == StateDefault)
        closeScreen();
    else
        doCancel();
    return true;
}

void TimesheetDayDetailPM::send(const QString& request, const FormFields& fields, Pending pending, Handler handler, const QString& script)
{
    // There is one slot for the request under way, so a second send before the answer would
    // overwrite it. The handlers set it back to None.
    m_pending = pending;
    const QString path = script.isEmpty() ? ScriptCatalogue::scriptFor(request) : script;
    m_app.showBusyCursor();
    // The session path at the moment of sending: a save goes where the session points now.
    m_app.requests()->post(
        QUrl(m_app.phpPath() + path), fields, this, [this, handler](const ServerAnswer& answer) { (this->*handler)(answer); },
        [this](const RequestFault& fault) { handleRequestFault(fault); });
}

void TimesheetDayDetailPM::getTimesheetDate(const QString& id)
{
    send(QStringLiteral("getTimesheetDay"), TimesheetRequests::timesheetDay(m_app, id), Pending::Day, &TimesheetDayDetailPM::handleTimesheetDay);
}

void TimesheetDayDetailPM::getBasicTimesheetData(const QString& timesheetId)
{
    send(QStringLiteral("basicTimesheetData"), TimesheetRequests::basicTimesheetData(m_app, timesheetId), Pending::Basic,
        &TimesheetDayDetailPM::handleBasicTimesheetData);
}

void TimesheetDayDetailPM::getAssignmentInfo(const QString& assignmentId)
{
    send(QStringLiteral("getEmployeeAssignmentInfo"), EmployeeRequests::assignmentInfo(m_app, assignmentId), Pending::Later,
        &TimesheetDayDetailPM::handleAssignmentInfo);
}

void TimesheetDayDetailPM::handleRequestFault(const RequestFault&)
{
    // The application shows the fault; here each road ends as if it had not been taken.
    const Pending pending = std::exchange(m_pending, Pending::None);
    if (pending == Pending::Opening)
        m_firstLoad = false;
    // The reload flags describe this one read, so both are cleared with it. If the read followed a
    // failed save, another attempt is offered, and rereadDay sets the flag again when it is taken.
    if (pending == Pending::Day) {
        m_reloadAfterRefusal = false;
        if (std::exchange(m_reloadAfterSaveFault, false))
            m_rereadRetry->offer([this] { rereadDay(); });
    }
    if (pending == Pending::Save) {
        // The server may have saved the day: once the alert is dismissed it is read again, the
        // editor left open with what was typed.
        RereadAfterFault::afterAlert(m_app, this, [this] { rereadDay(); });
    }
    if (pending == Pending::Later) {
        // The save went through but its follow-up read did not: an editor left open would hold the
        // saved block as new, and a second OK would create it again. The list shows the server's day.
        showReloadedList();
        return;
    }
    if (pending == Pending::Save && m_deleteTimeBlock) {
        // The server still holds the block: it comes back into the list.
        m_selectedTime.removeChild(QStringLiteral("deleted"));
        m_deleteTimeBlock = false;
        // With the deleted mark gone, isVisible accepts the block again, and the rebuild restores
        // both the row and its minutes in the total.
        rebuildList();
    }
    m_deleteTimeBlock = false;
}

void TimesheetDayDetailPM::rereadDay()
{
    // Set before the request so that handleTimesheetDay knows that the outcome of the save is
    // unknown and compares what was typed with the day it receives.
    m_reloadAfterSaveFault = true;
    getTimesheetDate(dayId());
}

void TimesheetDayDetailPM::handleAssignmentInfo(const ServerAnswer& answer)
{
    HeldChanges::Scope held(*m_changes);
    // Two requests end here. The opening answer supplies just the minute step, while the one after
    // a save replaces the assignment data and moves the screen on.
    const bool opening = std::exchange(m_pending, Pending::None) == Pending::Opening;
    if (opening) {
        m_firstLoad = false;
        if (!ResponseEnvelope::accept(m_app, answer, ResponseEnvelope::Key::Keep))
            return;
        // toInt() gives 0 for empty or unreadable text, and a step below 1 would be no use to the
        // picker, so both fall back to 1.
        const int step = answer.root.pathText(QStringLiteral("assignment/assignmentStepIncrement")).toInt();
        m_timeStepIncrement = step > 0 ? step : 1;
        m_changes->changed();
        return;
    }
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    m_userDataObj = answer.root;
    // Rights and hour types come from the new answer, so they are derived again before the list is
    // rebuilt from them.
    deriveFromAssignment();
    rebuildList();
    if (m_simpleEntry) {
        closeScreen();
        return;
    }
    showReloadedList();
}

void TimesheetDayDetailPM::showReloadedList()
{
    // The editor's state is dropped before the day is requested, so the incoming day meets no
    // half-finished entry.
    m_doAdd = false;
    m_deleteTimeBlock = false;
    clearPickers();
    m_selectedTime = XmlRecord();
    setState(StateDetail);
    getTimesheetDate(dayId());
}

void TimesheetDayDetailPM::handleSave(const ServerAnswer& answer)
{
    HeldChanges::Scope held(*m_changes);
    m_pending = Pending::None;
    // Whatever the answer, the deletion has been asked for once.
    m_deleteTimeBlock = false;
    // A refusal reads the day again with the flag set first; handleTimesheetDay uses it to keep
    // the typed block.
    if (!ResponseEnvelope::accept(m_app, answer)) {
        // The server's version of the day replaces the list; an open editor keeps what was typed.
        m_reloadAfterRefusal = true;
        getTimesheetDate(dayId());
        return;
    }
    m_app.showSnackbar(tr("Day saved"));
    // The save answer itself is not used to update the day. handleAssignmentInfo continues from
    // here and decides between closing and reloading.
    getAssignmentInfo(m_selectedAssignment.childText(QStringLiteral("assignmentId")));
}

void TimesheetDayDetailPM::handleTimesheetDay(const ServerAnswer& answer)
{
    HeldChanges::Scope held(*m_changes);
    m_pending = Pending::None;
    // Both flags are taken and cleared before the answer is judged, so a refused read cannot pass
    // them on to a later one.
    const bool afterRefusal = std::exchange(m_reloadAfterRefusal, false);
    const bool afterFault = std::exchange(m_reloadAfterSaveFault, false);
    if (!ResponseEnvelope::accept(m_app, answer))
        return;
    m_rereadRetry->withdraw();
    m_timesheet = answer.root;
    // The typed block is kept after a refusal and after a fault, but a saved block is adopted
    // after a fault alone, when the server may have stored it. Both steps come before rebuildList,
    // which makes the list from their result.
    if (afterRefusal || afterFault)
        keepTypedBlock();
    if (afterFault)
        adoptSavedBlock();
    rebuildList();
}

void TimesheetDayDetailPM::handleBasicTimesheetData(const ServerAnswer& answer)
{
    m_pending = Pending::None;
    if (!ResponseEnvelope::accept(m_app, answer, ResponseEnvelope::Key::Keep))
        return;
    // The answer can hold several days. The first one whose date text equals this day's is used,
    // and without a match the hours stay as they were.
    const QString date = m_timesheet.childText(QStringLiteral("timesheetdates"));
    for (const XmlRecord& day : answer.root.all(QStringLiteral("blocks/day"))) {
        if (day.childText(QStringLiteral("date")) != date)
            continue;
        // The text splits at the dot into hours and minutes, so "8.30" means 8 hours 30 minutes,
        // not 8.3 hours.
        std::tie(m_basic.regularHours, m_basic.regularMinutes) = TimeBlocks::splitBasic(day.childText(QStringLiteral("regular")));
        std::tie(m_basic.overtimeHours, m_basic.overtimeMinutes) = TimeBlocks::splitBasic(day.childText(QStringLiteral("overtime")));
        std::tie(m_basic.doubletimeHours, m_basic.doubletimeMinutes) = TimeBlocks::splitBasic(day.childText(QStringLiteral("doubletime")));
        break;
    }
    m_changes->changed();
}
