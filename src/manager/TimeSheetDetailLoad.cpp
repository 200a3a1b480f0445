/*
 * Reads the timesheet document into the view's fields and models. The answer must pass two checks
 * before a field is touched, so a refused or foreign document leaves the old review standing. The
 * records are stored first, then the texts and flags derived from them, and one signal at the end
 * tells the bindings.
 */
#include "ExpenseTotal.h"
#include "TimeSheetDetailView.h"
#include "core/RereadRetry.h"
#include "core/ResponseEnvelope.h"
#include "core/VornixMobileApp.h"

#include <utility>

void TimeSheetDetailView::handleTimesheetData(const ServerAnswer& answer)
{
    // The review document's key is not taken: the session goes on with the one it holds.
    if (!ResponseEnvelope::accept(m_app, answer, ResponseEnvelope::Key::Keep))
        return;
    // A document of another kind would empty the review: it is a failed read.
    if (!ResponseEnvelope::hasChildren(m_app, answer, { QStringLiteral("timesheetId"), QStringLiteral("timesheet") })) {
        // Offers a retry only if this was a re-read; a failed first load offers none.
        rereadFailed();
        return;
    }
    m_rereadRetry->withdraw();
    const XmlRecord root = answer.root;
    // A re-read after a fault leaves the panel the manager is on.
    if (!std::exchange(m_rereading, false) && m_viewState != StateTimesheet) {
        m_viewState = StateTimesheet;
        viewStateChanged(); // changed() follows once the document is read
    }

    // An id that does not parse keeps the one already held, because later requests are built from
    // it.
    bool ok = false;
    const qint64 id = root.childText(QStringLiteral("timesheetId")).toLongLong(&ok);
    if (ok)
        m_currentTimesheetId = id;
    m_days->setRecords(root.all(QStringLiteral("blocks/day")));
    m_expenseData = root.all(QStringLiteral("expenses/expense"));
    m_expenseModel->setRecords(m_expenseData);
    m_expenseAttachments = root.all(QStringLiteral("expenseAttachments/expenseAttachment"));
    m_assignment = root.child(QStringLiteral("assignment"));
    m_totals = root.child(QStringLiteral("totals"));
    m_timesheetNotesXML = root.all(QStringLiteral("notes/note"));
    // On another panel the model can wait: viewNotes() fills it when the notes open.
    if (m_viewState == StateNotes)
        m_notes->setRecords(m_timesheetNotesXML);

    // One line per note, in the form "user (date): text".
    m_noteText.clear();
    for (const XmlRecord& n : m_timesheetNotesXML) {
        m_noteText += n.childText(QStringLiteral("user")) + QStringLiteral(" (") + n.childText(QStringLiteral("date")) + QStringLiteral("): ")
            + n.childText(QStringLiteral("text")) + QLatin1Char('\n');
    }

    QStringList amounts;
    for (const XmlRecord& e : m_expenseData)
        amounts.append(e.childText(QStringLiteral("amount")));
    m_totalExpense = ExpenseTotal::display(ExpenseTotal::sum(amounts));

    // formatDate() reads m_totals, so these lines must follow its assignment above.
    m_headerFrom = formatDate(true);
    m_headerTo = formatDate(false);
    m_headerTimePeriod = tr("%1 to %2").arg(m_headerFrom, m_headerTo);
    m_title = tr("%1 Timesheet Details").arg(m_assignment.childText(QStringLiteral("fullname")));

    m_entryType = m_assignment.childText(QStringLiteral("assignmentHourEntry"));
    // Any entry type other than exactly "Hours", even an empty one, shows the clock columns.
    m_showClockColumns = m_entryType != QLatin1String("Hours");

    m_hourTypes = m_assignment.all(QStringLiteral("hourTypes/hourType"));
    // The loop appends, so without the clear a re-read would list each category twice.
    m_projectCategories.clear();
    for (const XmlRecord& c : m_assignment.all(QStringLiteral("categories/category")))
        m_projectCategories.append({ c.childText(QStringLiteral("name")), c.all(QStringLiteral("projects/project")) });
    m_expenseCategories = m_assignment.all(QStringLiteral("services/service"));

    m_timesheetStatus = root.pathText(QStringLiteral("timesheet/timesheetStatusStatus"));
    // Only the exact text "false" means unprocessed, while the flags below are set only by the
    // exact text "yes".
    m_timesheetProcessed = root.pathText(QStringLiteral("timesheet/processed")) != QLatin1String("false");
    m_simplified = m_assignment.childText(QStringLiteral("assignmentSimpleEntry")) == QLatin1String("yes");
    m_lunchEnabled = m_assignment.childText(QStringLiteral("lunchEnabled")) == QLatin1String("yes");
    m_assignmentId = m_assignment.childText(QStringLiteral("assignmentId"));
    emit changed();
}
