// What the home's lists say when they have nothing to show.
#include "MainEmployeePM.h"

QString MainEmployeePM::daysEmptyTitle() const
{
    if (!hasPeriod())
        return m_currentAssignmentId > 0 ? tr("No pay period to show") : QString();
    if (m_showPlusIcon)
        return tr("No timesheet for this period yet");
    // Before the period's answer there is nothing to say yet.
    return hasTimesheet() ? tr("No days in this timesheet") : QString();
}

QString MainEmployeePM::daysEmptyHint() const
{
    if (!hasPeriod())
        return m_currentAssignmentId > 0 ? tr("This assignment's pay schedule is not one the app knows. Ask your manager to check it.") : QString();
    return m_showPlusIcon ? tr("Tap + to create it, then enter your time.") : QString();
}

QString MainEmployeePM::notesEmptyTitle() const { return tr("No notes yet"); }

QString MainEmployeePM::notesEmptyHint() const
{
    if (hasTimesheet())
        return tr("Tap Add Note to write one.");
    return m_showPlusIcon && hasPeriod() ? tr("Create the timesheet first; then you can add notes to it.") : QString();
}
