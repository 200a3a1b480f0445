// The editor fields of the day screen and the one picker area they share.
#include "HeldChanges.h"
#include "TimeBlockListModel.h"
#include "TimeBlocks.h"
#include "TimesheetDayDetailPM.h"
#include "periods/DisplayFormat.h"
#include "periods/Utils.h"

namespace {
// The names by which a field is touched and by which m_currentField remembers it. The change
// handlers compare against them to decide where a picked value goes.
const QString TimeIn = QStringLiteral("editTimeIn");
const QString TimeOut = QStringLiteral("editTimeOut");
const QString WorkingHour = QStringLiteral("workingHour");
const QString Lunch = QStringLiteral("lunchTime");
const QString HourType = QStringLiteral("hourTypeInput");
const QString Regular = QStringLiteral("basicRegularHours");
const QString Overtime = QStringLiteral("basicOvertimeHours");
const QString Doubletime = QStringLiteral("basicDoubletimeHours");

// The project input of category k (1 to 3), 0 for any other field.
int projectCategory(const QString& field)
{
    if (field == QLatin1String("projectInput"))
        return 1;
    if (field == QLatin1String("projectInput2"))
        return 2;
    if (field == QLatin1String("projectInput3"))
        return 3;
    return 0;
}

// 7 hours 30 minutes becomes 7 * 60 + 30 = 450 minutes. Widening before the multiplication keeps a
// large hour count from overflowing int.
QString durationText(int hours, int minutes) { return DisplayFormat::duration(qint64(hours) * 60 + minutes); }
}

QString TimesheetDayDetailPM::workingHourText() const
{
    // Without a selected time the text is empty, not a duration of zero.
    if (m_selectedTime.isNull())
        return {};
    return durationText(TimeBlocks::number(m_selectedTime.childText(QStringLiteral("hours"))),
        TimeBlocks::number(m_selectedTime.childText(QStringLiteral("minutes"))));
}

// The three basic texts come from m_basic, not from the selected time's record, so they have a
// value even when nothing is selected.
QString TimesheetDayDetailPM::basicRegularText() const { return durationText(m_basic.regularHours, m_basic.regularMinutes); }
QString TimesheetDayDetailPM::basicOvertimeText() const { return durationText(m_basic.overtimeHours, m_basic.overtimeMinutes); }
QString TimesheetDayDetailPM::basicDoubletimeText() const { return durationText(m_basic.doubletimeHours, m_basic.doubletimeMinutes); }

// Closes the shared picker area and forgets which field it served. With m_currentField empty, a
// late timeChanged(), durationChanged() or listChosen() has no field to write to and is dropped.
// Values already entered stay as they are.
void TimesheetDayDetailPM::clearPickers()
{
    m_currentField.clear();
    m_show = Picker::None;
    m_pickerCaption.clear();
    m_pickerList = nullptr;
    m_pickerListRole.clear();
    m_pickerListRow = -1;
    m_changes->changed();
}

// Opens the first field that suits the current state: time in for in/out and clock entry, the
// working hour for hours entry. Any other state leaves the picker area alone.
void TimesheetDayDetailPM::programmaticallySetHightlight()
{
    if (!m_canEdit)
        return;
    if (m_currentState == StateInOut || m_currentState == StateClocks)
        touchField(TimeIn);
    else if (m_currentState == StateHours)
        touchField(WorkingHour);
}

// Loads the shared picker area for one field: its kind, caption and present value, then announces
// the change and emits pickerLoaded(). The field is ignored when the day cannot be edited or no
// time is selected.
void TimesheetDayDetailPM::touchField(const QString& field)
{
    if (!m_canEdit || m_selectedTime.isNull())
        return;
    // Set before anything is loaded, because the timeChanged() call below reads it to choose
    // between check-in and check-out.
    m_currentField = field;
    // The list state is dropped first, so a time or duration field does not keep the list of the
    // field touched before it.
    m_pickerList = nullptr;
    m_pickerListRole.clear();
    m_pickerListRow = -1;
    const int category = projectCategory(field);
    if (field == TimeIn || field == TimeOut) {
        // The assignment's entry mode decides the state here, so touching a time field can move
        // the screen out of another state.
        const bool inOut = m_assignmentEntry == TimeBlocks::InOut;
        setState(inOut ? StateInOut : StateClocks);
        const bool in = field == TimeIn;
        m_show = Picker::Time;
        m_pickerCaption = in ? tr("Set Time In") : tr("Set Time Out");
        // In in/out entry the fallback is asked for hour 8 for time in and 17 for time out; clock
        // entry passes -1 for both. The stored text is then applied to that fallback.
        const QDateTime fallback = defaultTime(inOut ? (in ? 8 : 17) : -1);
        m_pickerTime = TimeBlocks::timeOnto(fallback, m_selectedTime.childText(in ? QStringLiteral("checkin") : QStringLiteral("checkout")));
        // Loading the time picker writes the loaded time back in the picker's form.
        const int h = m_pickerTime.time().hour();
        // The half of the day is taken from the 24-hour value: 0 gives "am", 12 and 14 give "pm".
        // Since timeChanged() stores its result, merely opening a time field writes to the record
        // and rebuilds the list.
        timeChanged(TimeBlocks::adjustedHour(h), m_pickerTime.time().minute(), h < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
    } else if (field == WorkingHour || field == Lunch || field == Regular || field == Overtime || field == Doubletime) {
        m_show = Picker::Duration;
        if (field == WorkingHour) {
            m_pickerCaption = tr("Set Working Hour");
            m_pickerHour = TimeBlocks::number(m_selectedTime.childText(QStringLiteral("hours")));
            m_pickerMinute = TimeBlocks::number(m_selectedTime.childText(QStringLiteral("minutes")));
        } else if (field == Lunch) {
            m_pickerCaption = tr("Set Lunch Time");
            m_pickerHour = TimeBlocks::number(m_selectedTime.childText(QStringLiteral("lunchHours")));
            m_pickerMinute = TimeBlocks::number(m_selectedTime.childText(QStringLiteral("lunchMinutes")));
        } else if (field == Regular) {
            m_pickerCaption = tr("Set Basic Regular Hour");
            m_pickerHour = m_basic.regularHours;
            m_pickerMinute = m_basic.regularMinutes;
        } else if (field == Overtime) {
            m_pickerCaption = tr("Set Basic Overtime Hour");
            m_pickerHour = m_basic.overtimeHours;
            m_pickerMinute = m_basic.overtimeMinutes;
        } else {
            m_pickerCaption = tr("Set Basic Doubletime Hour");
            m_pickerHour = m_basic.doubletimeHours;
            m_pickerMinute = m_basic.doubletimeMinutes;
        }
    } else if (field == HourType) {
        m_show = Picker::List;
        m_pickerCaption = tr("Set Hour Type");
        m_pickerList = m_hourTypes;
        m_pickerListRole = QStringLiteral("type");
        // The name "type" has two meanings: in the selected time it holds the id of an hour type,
        // in the hour type list it is the text shown. The row is therefore looked up by id.
        m_pickerListRow = Utils::lookupIndexXML(m_hourTypes->records(), QStringLiteral("id"), m_selectedTime.childText(QStringLiteral("type")));
    } else if (category > 0 && category <= m_categories.size()) {
        m_show = Picker::List;
        m_pickerCaption = category == 1 ? tr("Set Project") : tr("Set Project %1").arg(category);
        auto* projects = m_categories.at(category - 1).projects;
        m_pickerList = projects;
        m_pickerListRole = QStringLiteral("projectName");
        // -1 leaves no row marked, both when no project is chosen and when the chosen one is not
        // in this list.
        m_pickerListRow = m_selectProject[category - 1].isNull() ? -1 : int(projects->records().indexOf(m_selectProject[category - 1]));
    } else {
        // Reached by an unknown name and also by a project field beyond the categories present:
        // with two categories, "projectInput3" closes the picker area.
        m_currentField.clear();
        m_show = Picker::None;
        m_pickerCaption.clear();
    }
    m_changes->changed();
    emit pickerLoaded();
}

void TimesheetDayDetailPM::timeChanged(int hour12, int minute, const QString& ampm)
{
    // A time arriving while another kind of field is current is dropped, so it cannot overwrite
    // check-in or check-out.
    if (m_selectedTime.isNull() || (m_currentField != TimeIn && m_currentField != TimeOut))
        return;
    m_selectedTime.setChildText(m_currentField == TimeIn ? QStringLiteral("checkin") : QStringLiteral("checkout"),
        TimeBlocks::pickerTime(hour12, minute, ampm));
    rebuildList();
}

void TimesheetDayDetailPM::durationChanged(int hours, int minutes)
{
    if (m_selectedTime.isNull())
        return;
    if (m_currentField == WorkingHour) {
        m_selectedTime.setChildText(QStringLiteral("hours"), QString::number(hours));
        m_selectedTime.setChildText(QStringLiteral("minutes"), QString::number(minutes));
    } else if (m_currentField == Lunch) {
        // Lunch is held as one text and as two numbers. touchField() reads back only the numbers,
        // so all three must be written together.
        m_selectedTime.setChildText(QStringLiteral("lunchTime"), QString::number(hours) + QLatin1Char(':') + TimeBlocks::minuteLabel(minutes));
        m_selectedTime.setChildText(QStringLiteral("lunchHours"), QString::number(hours));
        m_selectedTime.setChildText(QStringLiteral("lunchMinutes"), QString::number(minutes));
    } else if (m_currentField == Regular) {
        // The basic hours are kept in m_basic and not in the record, though the check above still
        // requires a selected time.
        m_basic.regularHours = hours;
        m_basic.regularMinutes = minutes;
    } else if (m_currentField == Overtime) {
        m_basic.overtimeHours = hours;
        m_basic.overtimeMinutes = minutes;
    } else if (m_currentField == Doubletime) {
        m_basic.doubletimeHours = hours;
        m_basic.doubletimeMinutes = minutes;
    } else {
        return;
    }
    rebuildList();
}

void TimesheetDayDetailPM::listChosen(int row)
{
    if (m_selectedTime.isNull())
        return;
    const int category = projectCategory(m_currentField);
    if (m_currentField == HourType) {
        const XmlRecord type = m_hourTypes->recordAt(row);
        // A row without a record returns before anything is written, so the earlier choice and the
        // marked row stay.
        if (type.isNull())
            return;
        m_selectedTime.setChildText(QStringLiteral("type"), type.childText(QStringLiteral("id")));
        m_selectedHoursTypeName = type.childText(QStringLiteral("type"));
    } else if (category > 0 && category <= m_categories.size()) {
        const XmlRecord project = m_categories.at(category - 1).projects->recordAt(row);
        if (project.isNull())
            return;
        XmlRecord ids = m_selectedTime.child(QStringLiteral("projectIds"));
        if (ids.isNull())
            ids = m_selectedTime.appendChild(QStringLiteral("projectIds"));
        // The position of a projectId is its category, so earlier gaps are filled with "0".
        // Choosing for category 3 when only one id exists appends two zeros, and the third is then
        // overwritten with the chosen id.
        while (ids.all(QStringLiteral("projectId")).size() < category)
            ids.appendChild(QStringLiteral("projectId")).node().text().set("0");
        XmlRecord target = ids.all(QStringLiteral("projectId")).at(category - 1);
        target.node().text().set(project.childText(QStringLiteral("projectId")).toUtf8().constData());
        // Kept so that touchField() can find and mark this row when the field is opened again.
        m_selectProject[category - 1] = project;
        m_selectedProjectName[category - 1] = project.childText(QStringLiteral("projectName"));
    } else {
        return;
    }
    m_pickerListRow = row;
    rebuildList();
}

void TimesheetDayDetailPM::doOk()
{
    // The scope lasts until the function returns, so the changed() call made by clearPickers()
    // falls inside it, as does the reset of m_doAdd afterwards.
    HeldChanges::Scope held(*m_changes);
    doSetTimeSimple();
    clearPickers();
    m_doAdd = false;
}

void TimesheetDayDetailPM::doCancel()
{
    HeldChanges::Scope held(*m_changes);
    m_doAdd = false;
    m_placeTypedOnOk = false;
    // With simple entry or no blocks, cancelling leaves the screen. Otherwise the screen stays:
    // the pickers are closed and the assignment's information is requested again by its id. Both
    // flags are reset before either way is taken.
    if (m_simpleEntry || m_dp->blocks().isEmpty()) {
        closeScreen();
        return;
    }
    clearPickers();
    getAssignmentInfo(m_selectedAssignment.childText(QStringLiteral("assignmentId")));
}
