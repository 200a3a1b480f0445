// Editing a day: the block being edited, new blocks, deletion, notes and the save.
#include "HeldChanges.h"
#include "TimeBlockListModel.h"
#include "TimeBlocks.h"
#include "TimesheetDayDetailPM.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "periods/Clock.h"
#include "periods/Utils.h"

#include <QPointer>
#include <algorithm>

// Gives the base on which doEditTime lays a block's own time: defaultTime(17) is today at 17:00
// local time, defaultTime(-1) is this moment. The time comes from Clock, so both follow whatever
// that clock reports.
QDateTime TimesheetDayDetailPM::defaultTime(int hour) const
{
    const QDateTime now = Clock::instance().now().toLocalTime();
    if (hour < 0)
        return now;
    return QDateTime(now.date(), QTime(hour, 0), Qt::LocalTime);
}

void TimesheetDayDetailPM::doEditTime(const XmlRecord& block)
{
    // From here on, writes to the selected block reach the record the caller passed, which for a
    // tapped row is the day's own block.
    m_selectedTime = block;
    m_doAdd = false;
    // Opening another block gives up one kept from a reload; with the flag left on, the next OK
    // would place this block as if it were the kept one.
    m_placeTypedOnOk = false;
    m_deleteTimeBlock = false;
    clearPickers();
    if (m_assignmentEntry == TimeBlocks::InOut || m_assignmentEntry == TimeBlocks::Clock) {
        const bool inOut = m_assignmentEntry == TimeBlocks::InOut;
        setState(inOut ? StateInOut : StateClocks);
        // A day that cannot be edited is sent back as it came: no defaults go into its blocks.
        if (m_canEdit) {
            // In/out days start from 8:00 and 17:00 and clock days from the current time; timeOnto
            // then combines that base with the text in the block.
            const QDateTime in = TimeBlocks::timeOnto(defaultTime(inOut ? 8 : -1), block.childText(QStringLiteral("checkin")));
            const QDateTime out = TimeBlocks::timeOnto(defaultTime(inOut ? 17 : -1), block.childText(QStringLiteral("checkout")));
            m_selectedTime.setChildText(QStringLiteral("checkin"), TimeBlocks::blockTime(in.time()));
            m_selectedTime.setChildText(QStringLiteral("checkout"), TimeBlocks::blockTime(out.time()));
        }
    } else if (m_assignmentEntry == TimeBlocks::Hours) {
        // Hours and basic days get no default times, and an entry type that matches none of the
        // four leaves the state as it was.
        setState(StateHours);
    } else if (m_assignmentEntry == TimeBlocks::Basic) {
        setState(StateBasic);
    }
    if (!m_simpleEntry) {
        // The block's "type" holds an id, while the "type" child of an hour type record holds its
        // name, hence the lookup by "id" followed by reading "type".
        const XmlRecord type = Utils::lookupXML(m_hourTypes->records(), QStringLiteral("id"), block.childText(QStringLiteral("type")));
        m_selectedHoursTypeName = type.childText(QStringLiteral("type"));
        selectProjectsOf(block);
    }
    m_changes->changed();
}

// Sorts the block's project ids into category slots by looking up where each id occurs, not by its
// position. With ids 0, 57, 0 and project 57 found only in the third category, slot 2 is filled
// and, if no project has id 0, the others stay at "None".
void TimesheetDayDetailPM::selectProjectsOf(const XmlRecord& block)
{
    for (int k = 0; k < 3; ++k) {
        m_selectProject[k] = XmlRecord();
        m_selectedProjectName[k] = tr("None");
    }
    const XmlRecordList ids = block.all(QStringLiteral("projectIds/projectId"));
    // At most three ids are looked up, each in the first three categories. The first category that
    // knows the id takes it, and a later id from the same category replaces an earlier one.
    for (int i = 0; i < qMin(3, int(ids.size())); ++i) {
        const QString id = ids.at(i).text();
        for (int k = 0; k < qMin(3, int(m_categories.size())); ++k) {
            const XmlRecord project = Utils::lookupXML(m_categories.at(k).projects->records(), QStringLiteral("projectId"), id);
            if (!project.isNull()) {
                m_selectProject[k] = project;
                m_selectedProjectName[k] = project.childText(QStringLiteral("projectName"));
                break;
            }
        }
    }
}

void TimesheetDayDetailPM::doEditRow(int row)
{
    const XmlRecord block = m_dp->blockAt(row);
    if (block.isNull())
        return;
    doEditTime(block);
    programmaticallySetHightlight();
}

// Chooses between two starting points. If the list shows nothing but the day document holds
// exactly one block, that empty block is copied and edited; otherwise a blank block is built in a
// document of its own.
void TimesheetDayDetailPM::doAddNewEntry()
{
    const XmlRecordList all = TimeBlocks::allBlocks(m_timesheet);
    if (m_dp->blocks().isEmpty() && all.size() == 1) {
        doEditTime(all.first().deepCopy());
    } else {
        XmlRecord block = XmlRecord::createDocument(QStringLiteral("block"));
        for (const char* name : { "checkin", "checkout" })
            block.setChildText(QString::fromLatin1(name), QString());
        block.setChildText(QStringLiteral("hours"), QStringLiteral("0"));
        block.setChildText(QStringLiteral("minutes"), QStringLiteral("0"));
        for (const char* name : { "lunchHours", "lunchMinutes", "lunchTime" })
            block.setChildText(QString::fromLatin1(name), QString());
        block.setChildText(QStringLiteral("type"), QStringLiteral("0"));
        // Three ids, one for each category slot, with "0" standing for no project chosen.
        XmlRecord projects = block.appendChild(QStringLiteral("projectIds"));
        for (int k = 0; k < 3; ++k)
            projects.appendChild(QStringLiteral("projectId")).node().text().set("0");
        block.setChildText(QStringLiteral("note"), QString());
        // An empty id marks a block the server has not numbered yet; adoptSavedBlock and
        // placeTypedBlock both rely on this test.
        block.setChildText(QStringLiteral("employeecheckinId"), QString());
        // The note popup titles a block by its date.
        block.setChildText(QStringLiteral("date"), m_timesheet.childText(QStringLiteral("timesheetdates")));
        doEditTime(block);
    }
    // Set after doEditTime, which resets it; the other way round, OK would save the day without
    // the new block.
    m_doAdd = true;
}

void TimesheetDayDetailPM::appendEditedBlock()
{
    // The edited block joins the day document, so the list and the save see it.
    XmlRecord data = m_timesheet.child(QStringLiteral("data"));
    pugi::xml_node added;
    if (!data.isNull() && m_dp->blocks().isEmpty()) {
        // The add edited a copy of the day's one empty block: the copy takes its place.
        added = data.node().parent().insert_copy_after(m_selectedTime.node(), data.node());
        data.node().parent().remove_child(data.node());
        added.set_name("data");
    } else {
        XmlRecord blocks = m_timesheet.child(QStringLiteral("blocks"));
        if (blocks.isNull())
            blocks = m_timesheet.appendChild(QStringLiteral("blocks"));
        if (!data.isNull()) {
            // The day's one shown block stays beside the new one, so the save sends both.
            blocks.node().append_copy(data.node()).set_name("block");
            // Removed only after it was copied into "blocks". The list was built over the old
            // nodes, so doSetTimeSimple rebuilds it before reading its blocks.
            m_timesheet.node().remove_child(data.node());
        }
        added = blocks.node().append_copy(m_selectedTime.node());
        added.set_name("block");
    }
    // The selection moves to the day's copy, so later writes change the day and not the detached
    // original.
    m_selectedTime = XmlRecord(m_timesheet.document(), added);
}

void TimesheetDayDetailPM::keepTypedBlock()
{
    const bool editorOpen = m_currentState != StateDetail && m_currentState != StateDefault;
    if (!editorOpen || m_selectedTime.isNull() || !m_selectedTime.childText(QStringLiteral("deleted")).isEmpty()) {
        // Nothing typed to keep: a deletion mark or a note goes with the old day.
        m_selectedTime = XmlRecord();
        m_doAdd = false;
        m_placeTypedOnOk = false;
        return;
    }
    // The typed block belonged to the old day: the editor holds a copy of its own.
    m_selectedTime = m_selectedTime.deepCopy();
    // The place-on-OK flag takes over from the add flag, so a kept block has one route into the
    // day whether it was new or existing.
    m_doAdd = false;
    m_placeTypedOnOk = true;
}

// Finds out whether a typed block without an id is already in the reloaded day, and if so takes
// over its id. With 08:00 to 17:00 and type 1 typed, and the same values found under id 42, the
// copy gets id 42 and placeTypedBlock then replaces that block instead of adding a second one.
void TimesheetDayDetailPM::adoptSavedBlock()
{
    if (!m_placeTypedOnOk || !m_selectedTime.childText(QStringLiteral("employeecheckinId")).isEmpty())
        return;
    // The same block is one on the same day with the same times (or hours) and the same type.
    const bool hours = m_assignmentEntry == TimeBlocks::Hours;
    const QStringList same = hours ? QStringList { QStringLiteral("hours"), QStringLiteral("minutes"), QStringLiteral("type") }
                                   : QStringList { QStringLiteral("checkin"), QStringLiteral("checkout"), QStringLiteral("type") };
    const QString day = m_selectedTime.childText(QStringLiteral("date"));
    for (const XmlRecord& server : TimeBlocks::allBlocks(m_timesheet)) {
        const QString id = server.childText(QStringLiteral("employeecheckinId"));
        const QString serverDay = server.childText(QStringLiteral("date"));
        // The dates rule a block out only when both are present and differ; a block without an id
        // offers nothing to adopt.
        if (id.isEmpty() || (!day.isEmpty() && !serverDay.isEmpty() && day != serverDay))
            continue;
        // The values are compared as exact text, so a time written in another format counts as
        // different.
        if (std::all_of(same.cbegin(), same.cend(), [&](const QString& name) { return server.childText(name) == m_selectedTime.childText(name); })) {
            m_selectedTime.setChildText(QStringLiteral("employeecheckinId"), id);
            m_app.showSnackbar(tr("The time block was saved."));
            return;
        }
    }
}

void TimesheetDayDetailPM::placeTypedBlock()
{
    const QString id = m_selectedTime.childText(QStringLiteral("employeecheckinId"));
    if (!id.isEmpty()) {
        for (const XmlRecord& server : TimeBlocks::allBlocks(m_timesheet)) {
            if (server.childText(QStringLiteral("employeecheckinId")) != id)
                continue;
            pugi::xml_node at = server.node();
            pugi::xml_node typed = at.parent().insert_copy_after(m_selectedTime.node(), at);
            // Taking the old node's name keeps the block in its role, whether that was the single
            // "data" or a "block" in the list.
            typed.set_name(at.name());
            at.parent().remove_child(at);
            m_selectedTime = XmlRecord(m_timesheet.document(), typed);
            return;
        }
    }
    // Reached when the block has no id or the reloaded day no longer holds that id; either way it
    // joins the day as an added block.
    appendEditedBlock();
}

void TimesheetDayDetailPM::doDeleteTimeConfirm(const XmlRecord& block)
{
    // Selected before the question is asked, because the confirming callback carries no block.
    // That callback can run after this presenter is gone, so it goes through a guarded pointer.
    m_selectedTime = block;
    m_app.alert()->error(tr("Are you sure you wish to delete this block of time?"), tr("Delete Time Block"),
        [guard = QPointer<TimesheetDayDetailPM>(this)] {
            if (guard)
                guard->doDeleteTime();
        });
}

void TimesheetDayDetailPM::doDeleteRow(int row)
{
    const XmlRecord block = m_dp->blockAt(row);
    if (m_canEdit && !block.isNull())
        doDeleteTimeConfirm(block);
}

void TimesheetDayDetailPM::doDeleteTime()
{
    // The flag must be up before the call, which reads it to decide whether to mark the selected
    // block.
    m_deleteTimeBlock = true;
    handleUpdateTimesheetDetail(m_dp->blocks());
}

void TimesheetDayDetailPM::doSetTimeSimple()
{
    HeldChanges::Scope held(*m_changes);
    // The flag is read and cleared in one step, so a second OK does not place the block again. A
    // kept block is tested before an added one, and just one of the two routes runs.
    if (std::exchange(m_placeTypedOnOk, false)) {
        placeTypedBlock();
        m_doAdd = false;
    } else if (m_doAdd) {
        appendEditedBlock();
        m_doAdd = false;
    }
    // The list must be rebuilt after placing, since both the emptiness test and the save below
    // read the blocks from it.
    rebuildList();
    if (m_dp->blocks().isEmpty()) {
        m_app.alert()->error(tr("There is not enough data to save."), tr("Error"));
        return;
    }
    handleUpdateTimesheetDetail(m_dp->blocks());
}

void TimesheetDayDetailPM::handleUpdateTimesheetDetail(const XmlRecordList& blocks)
{
    HeldChanges::Scope held(*m_changes);
    XmlRecordList list = blocks;
    if (m_deleteTimeBlock && !m_selectedTime.isNull()) {
        // The block is marked and not taken out of the document. The list passed in dates from
        // before the mark, so it is rebuilt and read again.
        m_selectedTime.setChildText(QStringLiteral("deleted"), QStringLiteral("true"));
        rebuildList();
        list = m_dp->blocks();
    }
    const bool simpleAssignment = m_userDataObj.pathText(QStringLiteral("assignment/assignmentSimpleEntry")) == QLatin1String("yes");
    // The values are matched by position, so their order must follow the fields of DaySave::Input.
    DaySave::Input in { m_assignmentEntry, simpleAssignment, m_deleteTimeBlock, list, m_timesheet,
        m_selectedAssignment.childText(QStringLiteral("assignmentId")), m_timesheetDataObj.childText(QStringLiteral("timesheetid")), m_basic };
    send(QStringLiteral("updateTimesheetDetail"), DaySave::fields(m_app, in), Pending::Save, &TimesheetDayDetailPM::handleSave,
        DaySave::script(simpleAssignment));
}

// Wrapped in a QVariant so QML can hold the block and hand it back to noteTitleFor, noteOf and
// saveNote.
QVariant TimesheetDayDetailPM::blockAt(int row) const { return QVariant::fromValue(m_dp->blockAt(row)); }

QString TimesheetDayDetailPM::noteTitleFor(const QVariant& block, const QString& previous)
{
    const QStringList parts = block.value<XmlRecord>().childText(QStringLiteral("date")).split(QLatin1Char('-'));
    if (parts.size() != 3)
        return previous;
    // The parts are read as year, month and day, so "2024-3-5" is 5 March 2024. A part that is not
    // a number becomes 0, which makes the date invalid and keeps the previous title.
    const QDate d(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
    if (!d.isValid())
        return previous;
    return tr("Block Note for \n%1").arg(Utils::formatShownDate(Utils::localNoon(d), QStringLiteral("EEE MM/DD/YYYY")));
}

QString TimesheetDayDetailPM::noteOf(const QVariant& block) { return block.value<XmlRecord>().childText(QStringLiteral("note")); }

void TimesheetDayDetailPM::saveNote(const QVariant& block, const QString& text)
{
    XmlRecord b = block.value<XmlRecord>();
    // A variant that holds no XmlRecord yields a default one, and this stops it from starting a
    // save.
    if (b.isNull())
        return;
    b.setChildText(QStringLiteral("note"), text);
    // This is the same step as OK in the editor, so a block waiting to be added or placed goes
    // into the day along with the note.
    doSetTimeSimple();
}
