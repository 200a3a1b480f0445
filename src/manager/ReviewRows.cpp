#include "ReviewRows.h"

#include "TimeSheetDetailView.h"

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

QString ReviewNoteRow::userDate() const
{
    const QString d = m_record.childText(QStringLiteral("date"));
    const qsizetype space = d.indexOf(QLatin1Char(' '));
    return space < 0 ? d : d.left(space);
}

QString ReviewNoteRow::userTime() const
{
    const QString d = m_record.childText(QStringLiteral("date"));
    const qsizetype space = d.indexOf(QLatin1Char(' '));
    return space < 0 ? d : d.mid(space + 1);
}
