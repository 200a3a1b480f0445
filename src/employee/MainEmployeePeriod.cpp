/*
 * Drives the calendar and the change of pay period on the employee screen, and the switch to the
 * expenses and notes tabs. The calendar is made on first use; once it exists, a step to another
 * period goes through its selection, and before that the days are computed directly. Both roads
 * end in requestTimesheet. A tab is marked at once, while its view follows in a later pass of the
 * event loop.
 */
#include "MainEmployeePM.h"

#include "core/VornixMobileApp.h"
#include "periods/CalendarDateField.h"
#include "periods/Utils.h"

#include <QTimer>

void MainEmployeePM::markTab(const QString& tab)
{
    if (tab == QLatin1String("expenses") || tab == QLatin1String("notes"))
        m_showCalendar = false;
    // Marking none keeps the calendar's mark while the calendar is open.
    m_markedTab = tab.isEmpty() && m_showCalendar ? QStringLiteral("calendar") : tab;
    notifyChanged();
}

void MainEmployeePM::ensureCalendar()
{
    if (m_calendar)
        return;
    m_calendar = new CalendarDateField(this);
    connect(m_calendar, &CalendarDateField::selectedDateChange, this, &MainEmployeePM::doReloadList);
    notifyChanged();
}

void MainEmployeePM::closeCalendar()
{
    m_showCalendar = false;
    m_markedTab.clear();
    setViewState(StateDetail);
    notifyChanged();
}

void MainEmployeePM::doSetTime()
{
    if (m_viewState == StateSetTime) {
        closeCalendar();
        return;
    }
    m_showCalendar = true;
    m_markedTab = QStringLiteral("calendar");
    ensureCalendar();
    notifyChanged();
    // The state changes on the next screen update and the month is laid out on the one after.
    QTimer::singleShot(0, this, [this] {
        // Choosing expenses or notes before this pass clears m_showCalendar; without the check the
        // calendar would open over that choice.
        if (!m_showCalendar)
            return;
        setViewState(StateSetTime);
        QTimer::singleShot(0, this, [this] {
            if (m_calendar && m_showCalendar)
                m_calendar->setInitialValue(m_selectedDate, m_weekOffset, m_assignmentWeekType);
        });
    });
}

void MainEmployeePM::doReloadList()
{
    if (!m_calendar)
        return;
    const QDateTime chosen = m_calendar->selectedDate();
    // Only the day is compared, so picking the day already selected sends no request, whatever its
    // time of day.
    if (!chosen.isValid() || chosen.date() == m_selectedDate.date())
        return;
    requestTimesheet(m_calendar->selectedDates());
}

void MainEmployeePM::changePeriod(int step)
{
    if (!hasPeriod() || (step != -1 && step != 1))
        return;
    // The neighbouring period is found from the day just outside this one: for 8 to 14 March, step
    // 1 gives 15 March and step -1 gives 7 March.
    const QDate edge = (step < 0 ? m_seltimeperiod.first() : m_seltimeperiod.last()).date();
    const QDateTime x = Utils::localNoon(edge.addDays(step));
    if (m_calendar) {
        m_calendar->setInitialValue(x, m_weekOffset, m_assignmentWeekType);
        m_calendar->setSelectedDate(x);
        doReloadList();
        return;
    }
    requestTimesheet(Utils::periodDays(x, m_weekOffset, m_assignmentWeekType));
}

void MainEmployeePM::swipePeriod(qreal dx, qreal dy)
{
    // One change at a time: none while a period is still loading.
    if (!m_listenersReady || m_swipeGuard || m_app.isBusy())
        return;
    m_swipeGuard = true;
    // A swipe with dx 80 and dy 10 goes one period back, one with dx -80 and dy 10 goes one
    // forward.
    changePeriod(dx > 0 && qAbs(dx) >= qAbs(dy) ? -1 : 1);
    m_swipeGuard = false;
}

void MainEmployeePM::doExpensesTab()
{
    markTab(QStringLiteral("expenses"));
    QTimer::singleShot(0, this, [this] { showExpense(); });
}

void MainEmployeePM::doNotesTab()
{
    markTab(QStringLiteral("notes"));
    QTimer::singleShot(0, this, [this] { setViewState(StateShowNotes); });
}
