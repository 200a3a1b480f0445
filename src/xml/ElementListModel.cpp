/*
 * Exposes a list of XmlRecord handles to views, turning each configured child name into a role of
 * its own. Rows are looked up through recordAt() and data(); the child texts are read from the XML
 * on each request and not cached, so after an edit to a record refresh() is what makes views read
 * it again.
 */
#include "ElementListModel.h"

namespace {
constexpr int RecordRole = Qt::UserRole;
// Child roles are numbered upwards from here in the order of m_childNames, so roleNames() and
// data() must use the same offset.
constexpr int FirstChildRole = Qt::UserRole + 1;
}

ElementListModel::ElementListModel(QStringList childNames, QObject* parent)
    : InPlaceListModel(parent)
    , m_childNames(std::move(childNames))
{
}

void ElementListModel::setRecords(const XmlRecordList& records)
{
    // Compared before the assignment, since afterwards the old size is lost.
    const bool countChanges = records.size() != m_records.size();
    beginResetModel();
    m_records = records;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void ElementListModel::replaceRecords(const XmlRecordList& records)
{
    if (replaceInPlace(m_records, records))
        emit countChanged();
    // Sent even when the count is the same, and after the row signals, so listeners already see
    // the new rows.
    emit recordsReplaced();
}

XmlRecord ElementListModel::recordAt(int row) const
{
    return row >= 0 && row < m_records.size() ? m_records.at(row) : XmlRecord();
}

void ElementListModel::refresh(const XmlRecord& record)
{
    // Records compare by node, so this finds the row showing that very element, not one with equal
    // content.
    const int row = int(m_records.indexOf(record));
    if (row < 0)
        return;
    const QModelIndex idx = index(row);
    emit dataChanged(idx, idx);
}

int ElementListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant ElementListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const XmlRecord& record = m_records.at(index.row());
    if (role == RecordRole)
        return QVariant::fromValue(record);
    // With three child names, FirstChildRole + 2 gives child 2, the last name; RecordRole and
    // DisplayRole give negative numbers and fall outside the range.
    const int child = role - FirstChildRole;
    if (child >= 0 && child < m_childNames.size())
        return record.childText(m_childNames.at(child));
    if (role == Qt::DisplayRole)
        return record.text();
    return {};
}

QHash<int, QByteArray> ElementListModel::roleNames() const
{
    QHash<int, QByteArray> roles { { RecordRole, "record" }, { Qt::DisplayRole, "display" } };
    for (int i = 0; i < m_childNames.size(); ++i)
        roles.insert(FirstChildRole + i, m_childNames.at(i).toUtf8());
    return roles;
}

QString ElementListModel::textAt(int row, const QString& childName) const
{
    // A row out of range yields a null record, whose child text is empty.
    return recordAt(row).childText(childName);
}
