#include "TimesheetStatusRow.h"

#include "SetTimesheetStatusView.h"
#include "instruments/FrameTicks.h"

#include <QTimer>

TimesheetStatusRow::TimesheetStatusRow(QObject* parent)
    : QObject(parent)
{
}

QObject* TimesheetStatusRow::view() const { return m_view.data(); }

void TimesheetStatusRow::setView(QObject* view)
{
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
    const QPointer<SetTimesheetStatusView> view = m_view;
    const XmlRecord record = m_record;
    const auto choose = [view, record] {
        if (view)
            view->selectTimesheetStatus(true, QVariant::fromValue(record));
    };
    if (FrameTicks* ticks = FrameTicks::ofMainWindow()) {
        auto* once = new QObject(this);
        connect(ticks, &FrameTicks::tick, once, [once, choose] {
            once->deleteLater();
            choose();
        });
        // A window that draws nothing more still lets the choice through.
        QTimer::singleShot(100, once, [once, choose] {
            once->deleteLater();
            choose();
        });
    } else {
        QTimer::singleShot(16, this, choose);
    }
}
