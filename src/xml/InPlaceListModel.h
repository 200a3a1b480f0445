#pragma once

#include <QAbstractListModel>
#include <QList>
#include <algorithm>

// A list model whose rows can be replaced in place: the rows that stay are changed, only the
// difference in length is inserted or removed, so a view keeps the row items it made (a reset
// would make every row again).
class InPlaceListModel : public QAbstractListModel {
protected:
    using QAbstractListModel::QAbstractListModel;

    // Makes rows hold next, telling views as above; whether the number of rows changed.
    template <typename T>
    bool replaceInPlace(QList<T>& rows, const QList<T>& next)
    {
        const int oldCount = int(rows.size());
        const int newCount = int(next.size());
        const int kept = std::min(oldCount, newCount);
        if (newCount < oldCount) {
            beginRemoveRows({}, newCount, oldCount - 1);
            rows.resize(newCount);
            endRemoveRows();
        }
        for (int i = 0; i < kept; ++i)
            rows[i] = next.at(i);
        if (kept > 0)
            emit dataChanged(index(0), index(kept - 1));
        if (newCount > oldCount) {
            beginInsertRows({}, oldCount, newCount - 1);
            rows = next;
            endInsertRows();
        }
        return newCount != oldCount;
    }
};
