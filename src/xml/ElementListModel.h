#pragma once

#include "InPlaceListModel.h"
#include "XmlRecord.h"

#include <QAbstractListModel>
#include <QStringList>

// Shows a list of records to QML: one role per child-element name, plus "record" for the record itself.
class ElementListModel : public InPlaceListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    explicit ElementListModel(QStringList childNames = {}, QObject* parent = nullptr);

    void setRecords(const XmlRecordList& records);
    // The same outcome as setRecords, but the rows that stay are changed in place and only the
    // difference in length is inserted or removed: a view keeps the row items it made, which is far
    // cheaper than making them again. Views are told by recordsReplaced (to go back to the top).
    void replaceRecords(const XmlRecordList& records);
    [[nodiscard]] const XmlRecordList& records() const { return m_records; }
    [[nodiscard]] XmlRecord recordAt(int row) const;
    // Tells views that a record's children changed in place.
    void refresh(const XmlRecord& record);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE [[nodiscard]] QString textAt(int row, const QString& childName) const;

signals:
    void countChanged();
    void recordsReplaced();

private:
    QStringList m_childNames;
    XmlRecordList m_records;
};
