/*
 * Turns one time block record into the label texts and visibility flags its row shows. Setting the
 * view or the record recomputes all texts together and then signals the change. Entry type, the
 * simplified flag and the project categories are read from the view, so without a view the row
 * stays empty. The texts are worked out by a static function that needs no row object.
 */
#include "ReviewBlockRow.h"

#include "TimeSheetDetailView.h"

namespace {

// The id is looked up only inside categories of the given name; no match gives an empty name.
QString projectName(const QList<ReviewProjectCategory>& categories, const QString& category, const QString& projectId)
{
    QString name;
    for (const ReviewProjectCategory& c : categories) {
        if (c.categoryName != category)
            continue;
        for (const XmlRecord& p : c.projects) {
            if (p.childText(QStringLiteral("projectId")) == projectId)
                name = p.childText(QStringLiteral("projectName")); // the last match wins
        }
    }
    return name;
}

void fillProjects(ReviewBlockRow::Texts& t, const QString& projectData, const QList<ReviewProjectCategory>& categories)
{
    // Splitting an empty string still yields one empty entry, which would show a line holding only
    // a colon.
    if (projectData.isEmpty())
        return;
    const QStringList entries = projectData.split(QStringLiteral("%%%"));
    for (int i = 0; i < entries.size() && i < 3; ++i) {
        const QString& entry = entries.at(i);
        const qsizetype sep = entry.indexOf(QStringLiteral("==="));
        const QString category = sep < 0 ? QString() : entry.left(sep);
        const QString id = sep < 0 ? entry : entry.mid(sep + 3);
        t.projectLbl[i] = category + QStringLiteral(": ") + projectName(categories, category, id) + QLatin1Char('\n');
        t.showProj[i] = true;
    }
}

}

ReviewBlockRow::Texts ReviewBlockRow::textsFor(
    const XmlRecord& block, const QString& entryType, bool simplified, const QList<ReviewProjectCategory>& categories)
{
    Texts t;
    if (block.isNull())
        return t;
    const auto a = [&block](const char* name) { return block.attribute(QString::fromLatin1(name)); };
    // Set before the early returns below, so a block without hours still shows its note marker.
    t.showNote = !a("note").trimmed().isEmpty();
    const bool clockEntry = entryType == QLatin1String("In/Out") || entryType == QLatin1String("Clock");
    const QString lunch = a("lunchTime");
    if (clockEntry && simplified) {
        // The total is only tested here, not shown: when it is empty, the times stay blank too.
        if (a("totalHoursWithLunch").isEmpty())
            return t;
        t.hoursLbl = tr("%1 to %2").arg(a("checkin"), a("checkout"));
        if (!lunch.isEmpty())
            t.serviceLbl = tr(" with %1 lunch").arg(lunch);
    } else if (clockEntry) {
        if (a("checkin").isEmpty())
            return t;
        t.hoursLbl = tr("%1 Hours: %2 - %3").arg(a("type"), a("checkin"), a("checkout")) + QLatin1Char('\n');
        fillProjects(t, a("projectData"), categories);
        t.serviceLbl = tr("Service Type: %1").arg(a("type"));
    } else if (entryType == QLatin1String("Hours") && simplified) {
        t.hoursLbl = a("time");
        if (!lunch.isEmpty())
            t.hoursLbl += tr(" with %1 lunch").arg(lunch);
    } else if (entryType == QLatin1String("Hours")) {
        if (a("time").isEmpty())
            return t;
        t.hoursLbl = tr("%1 Hours : %2").arg(a("type"), a("time")) + QLatin1Char('\n');
        fillProjects(t, a("projectData"), categories);
        t.serviceLbl = tr("Service Type: %1").arg(a("type"));
    }
    return t;
}

ReviewBlockRow::ReviewBlockRow(QObject* parent)
    : QObject(parent)
{
}

QObject* ReviewBlockRow::view() const { return m_view.data(); }

void ReviewBlockRow::setView(QObject* view)
{
    // An object of another type casts to null, and refill() then clears the texts.
    m_view = qobject_cast<TimeSheetDetailView*>(view);
    refill();
}

void ReviewBlockRow::setRecordValue(const QVariant& v)
{
    m_record = v.value<XmlRecord>();
    refill();
}

void ReviewBlockRow::doShowNote()
{
    if (m_view)
        m_view->doShowNote(m_record);
}

void ReviewBlockRow::refill()
{
    m_texts = m_view ? textsFor(m_record, m_view->entryType(), m_view->simplified(), m_view->projectCategories()) : Texts();
    emit changed();
}
