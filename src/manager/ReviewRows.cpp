/*
 * Adapts day and note records for list rows. A day row caches its formatted date and hours
 * whenever its view or record is set, and passes a touch on to the view; a note row keeps only the
 * record and works its texts out on each read.
 */
#include "ReviewRows.h"

#include "TimeSheetDetailView.h"
#include "periods/DisplayFormat.h"

ReviewDayRow::ReviewDayRow(QObject* parent)
    : QObject(parent)
{
}

QObject* ReviewDayRow::view() const { return m_view.data(); }

void ReviewDayRow::setView(QObject* view)
{
    m_view = qobject_cast<TimeSheetDetailView*>(view);
    refill();
}

void ReviewDayRow::setRecordValue(const QVariant& v)
{
    m_record = v.value<XmlRecord>();
    refill();
}

void ReviewDayRow::refill()
{
    m_date = m_record.isNull() ? QString() : TimeSheetDetailView::formatTimeDate(m_record.attribute(QStringLiteral("date")));
    m_time = m_record.attribute(QStringLiteral("time"));
    emit changed();
}

void ReviewDayRow::doClick()
{
    // The QPointer turns null when the view is destroyed, so a late touch does nothing.
    if (m_view && !m_record.isNull())
        m_view->getTimesheetDate(m_record);
}

ReviewNoteRow::ReviewNoteRow(QObject* parent)
    : QObject(parent)
{
}

void ReviewNoteRow::setRecordValue(const QVariant& v)
{
    m_record = v.value<XmlRecord>();
    emit changed();
}

QString ReviewNoteRow::userDate() const { return DisplayFormat::momentText(m_record.childText(QStringLiteral("date"))).date; }

QString ReviewNoteRow::userTime() const { return DisplayFormat::momentText(m_record.childText(QStringLiteral("date"))).time; }
