/*
 * A flat list that keeps its own row count, m_shown, apart from the source's, so rows can exist
 * before their records do. Changes of the source, of holding or of the held rows lead to
 * changeInPlace, which turns the difference between m_shown and shownRows() into removals,
 * insertions and dataChanged; a source reset outside holding is passed on as a reset. data() finds
 * the source's role by position in m_sourceRoles, which follow() fills.
 */
#include "RowsAheadModel.h"

namespace {
constexpr int HeldBlankRole = Qt::UserRole;
// Role numbers follow the position in m_roles: the first name gets Qt::UserRole + 1, the second +
// 2, and data() subtracts FirstRole to get the position back.
constexpr int FirstRole = Qt::UserRole + 1;
}

RowsAheadModel::RowsAheadModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int RowsAheadModel::sourceRows() const { return m_source ? m_source->rowCount() : 0; }

// While holding, no row made is let go: a view that sizes itself on the way (as a pushed view does)
// would otherwise make its rows again.
int RowsAheadModel::shownRows(int sourceCount) const { return m_holding ? std::max({ sourceCount, m_heldRows, m_shown }) : sourceCount; }

void RowsAheadModel::setSource(QAbstractItemModel* source)
{
    if (source == m_source)
        return;
    // The old connections must go first: follow() connects only while m_connections is empty.
    forget();
    m_source = source;
    if (m_source)
        follow(m_source);
    changeInPlace(true);
    emit sourceChanged();
}

void RowsAheadModel::setRoles(const QStringList& roles)
{
    if (roles == m_roles)
        return;
    beginResetModel();
    m_roles = roles;
    // The source is already connected here, so follow() only works out the role numbers again.
    if (m_source)
        follow(m_source);
    endResetModel();
    emit rolesChanged();
}

void RowsAheadModel::setHolding(bool holding)
{
    if (holding == m_holding)
        return;
    m_holding = holding;
    // No record changed, only the length can: when holding ends with 4 source rows and 10 shown,
    // rows 4 to 9 are removed and the first four stay untouched.
    changeInPlace(false);
    emit holdingChanged();
}

void RowsAheadModel::setHeldRows(int rows)
{
    rows = std::max(0, rows);
    if (rows == m_heldRows)
        return;
    m_heldRows = rows;
    changeInPlace(false);
    emit heldRowsChanged();
}

void RowsAheadModel::changeInPlace(bool recordsChanged)
{
    // Example while holding, with 8 rows held and shown and no records yet: a reset that brings 5
    // records gives wanted 8 and kept min(8, 8, max(0, 5)) = 5, so rows 0 to 4 are told of their
    // data and no row is made or removed.
    const int wanted = shownRows(sourceRows());
    // Only rows that showed a record before or show one now can have changed; blank rows stay blank.
    const int kept = recordsChanged ? std::min({ m_shown, wanted, std::max(m_lastCount, sourceRows()) }) : 0;
    // Removal comes before dataChanged and insertion after it, so the range told covers just rows
    // that existed before and still do.
    if (wanted < m_shown) {
        beginRemoveRows({}, wanted, m_shown - 1);
        m_shown = wanted;
        endRemoveRows();
    }
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
    if (wanted > m_shown) {
        beginInsertRows({}, m_shown, wanted - 1);
        m_shown = wanted;
        endInsertRows();
    }
    // Last, because kept above needs the record count from before the change.
    noteCount();
}

void RowsAheadModel::noteCount()
{
    if (m_lastCount != sourceRows()) {
        m_lastCount = sourceRows();
        emit countChanged();
    }
}

void RowsAheadModel::forget()
{
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

void RowsAheadModel::follow(QAbstractItemModel* source)
{
    m_sourceRoles.clear();
    const QHash<int, QByteArray> names = source->roleNames();
    for (const QString& role : std::as_const(m_roles))
        m_sourceRoles.append(names.key(role.toUtf8(), -1));
    if (!m_connections.isEmpty())
        return;
    // A reset of the source is a reset here too (a view goes back to its top), except while holding:
    // then the rows made ahead take the records in place. Other changes are made in place.
    const auto all = [this] { changeInPlace(true); };
    m_connections << connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
                         if (!m_holding)
                             beginResetModel();
                     })
                  << connect(source, &QAbstractItemModel::modelReset, this, [this] {
                         if (m_holding)
                             return changeInPlace(true);
                         // Set between begin and end of the reset, so a view that reads rowCount()
                         // afterwards gets the new length.
                         m_shown = sourceRows();
                         endResetModel();
                         noteCount();
                     })
                  << connect(source, &QAbstractItemModel::layoutChanged, this, all)
                  << connect(source, &QAbstractItemModel::rowsInserted, this, all)
                  << connect(source, &QAbstractItemModel::rowsRemoved, this, all)
                  << connect(source, &QAbstractItemModel::rowsMoved, this, all)
                  << connect(source, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
                         const int last = std::min(to.row(), m_shown - 1);
                         if (from.row() <= last)
                             emit dataChanged(index(from.row()), index(last));
                     })
                  << connect(source, &QObject::destroyed, this, [this] {
                         // The connections end with the source, and an empty list lets follow()
                         // connect the next one. The QPointer m_source is already null here, so
                         // sourceRows() gives 0.
                         m_connections.clear();
                         changeInPlace(true);
                     });
}

int RowsAheadModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_shown; }

QVariant RowsAheadModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const bool blank = index.row() >= sourceRows();
    if (role == HeldBlankRole)
        return blank;
    const int at = role - FirstRole;
    // Built-in roles such as Qt::DisplayRole lie below FirstRole and give a negative position.
    if (at < 0 || at >= m_roles.size())
        return {};
    // A valid empty string, not an invalid QVariant, so a row item that shows text gets text even
    // before its record is there.
    if (blank || at >= m_sourceRoles.size() || m_sourceRoles.at(at) < 0)
        return QVariant(QString());
    return m_source->data(m_source->index(index.row(), 0), m_sourceRoles.at(at));
}

QHash<int, QByteArray> RowsAheadModel::roleNames() const
{
    QHash<int, QByteArray> names { { HeldBlankRole, "heldBlank" } };
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(FirstRole + i, m_roles.at(i).toUtf8());
    return names;
}
