#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A list view's rows made before their records arrive. Shows the rows of its source model; while
// `holding`, it also shows blank rows up to `heldRows` (their role "heldBlank" is true and every
// other role empty), so the view makes its row items while the data is still on its way. When the
// holding ends, the blank rows take the source's records in place and only the difference in length
// is inserted or removed: the view fills the rows it made instead of making them. The role names
// are fixed up front, because a view reads them once, before any source is set.
class RowsAheadModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QStringList roles READ roles WRITE setRoles NOTIFY rolesChanged)
    Q_PROPERTY(bool holding READ holding WRITE setHolding NOTIFY holdingChanged)
    Q_PROPERTY(int heldRows READ heldRows WRITE setHeldRows NOTIFY heldRowsChanged)
    // The source's rows: what the list holds once nothing is held.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit RowsAheadModel(QObject* parent = nullptr);

    [[nodiscard]] QAbstractItemModel* source() const { return m_source; }
    void setSource(QAbstractItemModel* source);
    [[nodiscard]] QStringList roles() const { return m_roles; }
    void setRoles(const QStringList& roles);
    [[nodiscard]] bool holding() const { return m_holding; }
    void setHolding(bool holding);
    [[nodiscard]] int heldRows() const { return m_heldRows; }
    void setHeldRows(int rows);
    [[nodiscard]] int count() const { return sourceRows(); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void rolesChanged();
    void holdingChanged();
    void heldRowsChanged();
    void countChanged();

private:
    [[nodiscard]] int sourceRows() const;
    [[nodiscard]] int shownRows(int sourceCount) const;
    // Brings the shown rows to what the source and holding give now, in place; recordsChanged: the
    // source's records changed, so the rows that show them are told.
    void changeInPlace(bool recordsChanged);
    void noteCount();
    void follow(QAbstractItemModel* source);
    void forget();

    QPointer<QAbstractItemModel> m_source;
    QList<QMetaObject::Connection> m_connections;
    QStringList m_roles;
    // The source's role number for each of ours, by name; -1 where the source has none.
    QList<int> m_sourceRoles;
    bool m_holding = false;
    int m_heldRows = 0;
    int m_shown = 0;
    int m_lastCount = 0;
};
