/*
 * Feeds the day's blocks to a list view and builds the text of a row when the view asks for it.
 * The text depends on the block and on the stored context of entry type, lunch setting and hour
 * types, so both are handed over together in setBlocks.
 */
#include "TimeBlockListModel.h"

#include "TimeBlocks.h"
#include "periods/Utils.h"

namespace {
enum Role { RecordRole = Qt::UserRole, RowTextRole, HasNoteRole, NoteRole };

QString minutesText(const XmlRecord& b)
{
    // Pads to two digits, so "5" becomes "05"; empty text becomes a single "0".
    const QString m = b.childText(QStringLiteral("minutes"));
    return m.size() >= 2 ? m : QStringLiteral("0") + m;
}
}

TimeBlockListModel::TimeBlockListModel(QObject* parent)
    : InPlaceListModel(parent)
{
}

void TimeBlockListModel::setBlocks(const XmlRecordList& blocks, const Context& context)
{
    // A reset would make every row again, on each of a save's three answers.
    m_context = context;
    // The new context is already stored at this point, because a view may ask for row texts while
    // the rows are being replaced.
    if (replaceInPlace(m_blocks, blocks))
        emit countChanged();
}

QString TimeBlockListModel::rowText(const XmlRecord& b, const Context& c)
{
    const QString checkin = b.childText(QStringLiteral("checkin"));
    const QString checkout = b.childText(QStringLiteral("checkout"));
    // Lunch counts as present when the text is there at all, so a stored "0" still adds the
    // suffix.
    const bool lunch = !b.childText(QStringLiteral("lunchHours")).isEmpty();
    const QString lunchSuffix = tr(" with %1 lunch").arg(b.childText(QStringLiteral("lunchTime")));
    const XmlRecord hourType = Utils::lookupXML(c.hourTypes, QStringLiteral("id"), b.childText(QStringLiteral("type")));
    const QString typeName = hourType.childText(QStringLiteral("type"));
    const bool times = c.entryType == TimeBlocks::InOut || c.entryType == TimeBlocks::Clock;
    const bool hours = c.entryType == TimeBlocks::Hours;
    if (c.simpleEntry && times)
        return tr("%1 to %2").arg(checkin, checkout) + (lunch ? lunchSuffix : QString());
    // Here the lunch suffix takes the place of the unit: "7:05 with 0:30 lunch" or else "7:05
    // hour(s)". Unlike the row with two times above, it also needs canShowLunch.
    if (c.simpleEntry && hours)
        return b.childText(QStringLiteral("hours")) + QLatin1Char(':') + minutesText(b)
            + (c.canShowLunch && lunch ? lunchSuffix : tr(" hour(s)"));
    // A typed row names its hour type; without one it shows nothing.
    if (hourType.isNull())
        return {};
    if (hours)
        return tr("%1 Hours: %2").arg(typeName, b.childText(QStringLiteral("hours")) + QLatin1Char(':') + minutesText(b));
    return tr("%1 Hours: \n%2 - %3").arg(typeName, checkin, checkout);
}

// The list is flat, so a valid parent has no rows.
int TimeBlockListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_blocks.size()); }

QVariant TimeBlockListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const XmlRecord& b = m_blocks.at(index.row());
    switch (role) {
    case RecordRole:
        return QVariant::fromValue(b);
    case RowTextRole:
        return rowText(b, m_context);
    case HasNoteRole:
        return !b.childText(QStringLiteral("note")).isEmpty();
    case NoteRole:
        return b.childText(QStringLiteral("note"));
    default:
        return {};
    }
}

QHash<int, QByteArray> TimeBlockListModel::roleNames() const
{
    return { { RecordRole, "record" }, { RowTextRole, "rowText" }, { HasNoteRole, "hasNote" }, { NoteRole, "note" } };
}
