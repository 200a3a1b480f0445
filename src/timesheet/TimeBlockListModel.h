#pragma once

#include "xml/XmlRecord.h"

#include "xml/InPlaceListModel.h"

// The visible blocks of a day for the day screen's list, with the text each row shows.
class TimeBlockListModel : public InPlaceListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    struct Context {
        QString entryType;
        bool simpleEntry = false;
        bool canShowLunch = false;
        XmlRecordList hourTypes;
    };

    explicit TimeBlockListModel(QObject* parent = nullptr);

    void setBlocks(const XmlRecordList& blocks, const Context& context);
    [[nodiscard]] const XmlRecordList& blocks() const { return m_blocks; }
    [[nodiscard]] XmlRecord blockAt(int row) const { return m_blocks.value(row); }

    // The row text of a block under the day's entry type.
    [[nodiscard]] static QString rowText(const XmlRecord& block, const Context& context);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    XmlRecordList m_blocks;
    Context m_context;
};
