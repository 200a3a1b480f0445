/*
 * Keeps the state of the clock-in popup: which step is shown, which project input the spinner
 * serves, and the name each input shows. open() must come first, as it hands over the presenter
 * and resets the rest. A tap goes through editInput(), then spinnerPlaced(), and only then can
 * storeChoice() pass a row to the presenter. accept() ends the path by clocking in through the
 * presenter.
 */
#include "ClockInChoice.h"

#include "MainEmployeePM.h"

ClockInChoice::ClockInChoice(QObject* parent)
    : QObject(parent)
    , m_editLbl(tr("Set Project"))
{
    for (QString& shown : m_shown)
        shown = tr("None");
}

QString ClockInChoice::shownName(int category) const { return category >= 1 && category <= 3 ? m_shown[category - 1] : QString(); }

void ClockInChoice::open(MainEmployeePM* presenter)
{
    m_pm = presenter;
    m_editing = 0;
    m_placing = 0;
    m_categoryCount = presenter ? presenter->projectCategoryCount() : 0;
    for (QString& shown : m_shown)
        shown = tr("None");
    m_showHourTypes = !(presenter && presenter->onlyNormalHourType());
    m_step = m_showHourTypes ? QStringLiteral("hourType") : QStringLiteral("project");
    emit changed();
}

void ClockInChoice::next()
{
    m_step = QStringLiteral("project");
    emit changed();
}

void ClockInChoice::back()
{
    if (!m_showHourTypes)
        return;
    m_step = QStringLiteral("hourType");
    emit changed();
}

int ClockInChoice::editInput(int category, int spinnerRow)
{
    if (!m_pm || category < 1 || category > m_categoryCount)
        return -1;
    // Going from input 1 to input 2 stores the spinner's row for 1 first; m_editing still names
    // the old input here.
    if (m_editing != 0 && m_editing != category)
        storeChoice(spinnerRow);
    m_editing = 0;
    m_placing = category;
    m_editLbl = category == 1 ? tr("Set Project") : tr("Set Project %1").arg(category);
    emit changed();
    const int held = m_pm->projectRow(category);
    return held >= 0 ? held : 0;
}

void ClockInChoice::spinnerPlaced()
{
    if (m_placing == 0)
        return;
    m_editing = m_placing;
    m_placing = 0;
    emit changed();
}

void ClockInChoice::storeChoice(int spinnerRow)
{
    if (m_editing == 0 || !m_pm || spinnerRow < 0)
        return;
    const QString name = m_pm->chooseProject(m_editing, spinnerRow);
    if (name.isEmpty())
        return;
    m_shown[m_editing - 1] = name;
    emit changed();
}

void ClockInChoice::stopEditing()
{
    m_editing = 0;
    m_placing = 0;
    emit changed();
}

void ClockInChoice::accept(int hourTypeRow)
{
    if (!m_pm)
        return;
    // With the hour-type step skipped the spinner's row means nothing, so row 0, the single hour
    // type, is used.
    m_pm->doClockInWithRow(m_showHourTypes ? hourTypeRow : 0);
}
