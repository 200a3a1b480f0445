/*
 * Fills a row's texts from its record and passes its check box on to the list's presenter. A new
 * list or any assigned record leads to refill(), which rebuilds everything and then announces it
 * with a single signal.
 */
#include "ManagerTimesheetRow.h"

#include "MainManagerApplication.h"

ManagerTimesheetRow::ManagerTimesheetRow(QObject* parent)
    : QObject(parent)
{
}

QObject* ManagerTimesheetRow::list() const { return m_list.data(); }

void ManagerTimesheetRow::setList(QObject* list)
{
    // An object of another type casts to null, which leaves the row without a list.
    auto* l = qobject_cast<MainManagerApplication*>(list);
    if (m_list == l)
        return;
    m_list = l;
    emit listChanged();
    // The clock line depends on the list's selected status, so a new list needs a refill even with
    // the same record.
    refill();
}

void ManagerTimesheetRow::setRecord(const XmlRecord& record)
{
    // Rows are recycled: the same handle again still refreshes, a new one always does.
    m_record = record;
    emit recordChanged();
    refill();
}

void ManagerTimesheetRow::processTimesheetCheck(bool ticked)
{
    if (m_list)
        m_list->processTimesheetCheck(m_record, ticked);
}

void ManagerTimesheetRow::refill()
{
    // Everything is emptied first, so a null record gives a blank row and a recycled row keeps no
    // clock line from its previous record.
    m_name.clear();
    m_assignment.clear();
    m_period.clear();
    m_regHours.clear();
    m_otHours.clear();
    m_expenses.clear();
    m_clockText.clear();
    m_currentlyClockedIn = false;
    m_state = StateDefault;
    if (!m_record.isNull()) {
        m_name = m_record.childText(QStringLiteral("name"));
        m_assignment = m_record.childText(QStringLiteral("assignmentTitle"));
        m_period = tr("%1 - %2").arg(MainManagerApplication::formatPeriodDate(m_record.childText(QStringLiteral("startDate"))),
            MainManagerApplication::formatPeriodDate(m_record.childText(QStringLiteral("endDate"))));
        m_regHours = m_record.childText(QStringLiteral("regularHours"));
        m_otHours = m_record.childText(QStringLiteral("overtimeHours"));
        m_expenses = m_record.childText(QStringLiteral("billableExpenses"));
        // Without a list this is false and the clock line stays off.
        const bool clockStatus = m_list && m_list->selectedStatus().childText(QStringLiteral("clock")) == QLatin1String("yes");
        const QString clockedIn = m_record.childText(QStringLiteral("clockedIn"));
        const QString when = m_record.childText(QStringLiteral("clockedTimeFormatted"));
        // The line needs a clock status and a plain "yes" or "no"; with any other clockedIn text
        // the row stays in its default state.
        if (clockStatus && clockedIn == QLatin1String("yes")) {
            m_clockText = tr("Last Clocked In at: %1").arg(when);
            m_currentlyClockedIn = true;
            m_state = StateClock;
        } else if (clockStatus && clockedIn == QLatin1String("no")) {
            m_clockText = tr("Last Clocked Out at: %1").arg(when);
            m_state = StateClock;
        }
    }
    emit textsChanged();
}
