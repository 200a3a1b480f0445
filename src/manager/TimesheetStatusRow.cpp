/*
 * Backs one selectable status row: a view and a record go in, and a click passes that record to
 * the view after the next drawn frame. The highlight doubles as a latch, so further clicks are
 * ignored until setRecordValue() clears it.
 */
#include "TimesheetStatusRow.h"

#include "SetTimesheetStatusView.h"
#include "instruments/FrameTicks.h"

TimesheetStatusRow::TimesheetStatusRow(QObject* parent)
    : QObject(parent)
{
}

QObject* TimesheetStatusRow::view() const { return m_view.data(); }

void TimesheetStatusRow::setView(QObject* view)
{
    // An object of another type becomes null, which makes current() false.
    m_view = qobject_cast<SetTimesheetStatusView*>(view);
    emit changed();
}

void TimesheetStatusRow::setRecordValue(const QVariant& v)
{
    m_record = v.value<XmlRecord>();
    m_highlighted = false;
    emit changed();
}

bool TimesheetStatusRow::current() const { return m_view && m_view->isCurrent(QVariant::fromValue(m_record)); }

void TimesheetStatusRow::doClick()
{
    if (m_record.isNull() || m_highlighted)
        return;
    m_highlighted = true;
    emit changed();
    // The highlight is on screen before the filter slides away.
    FrameTicks::afterNextFrameDrawn(parent(), this, [view = m_view, record = m_record] {
        if (view)
            view->selectTimesheetStatus(true, QVariant::fromValue(record));
    });
}
