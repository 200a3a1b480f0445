#pragma once

#include <QQuickItem>
#include <QString>

// Finding and judging items of a Qt Quick scene in view tests.
namespace QuickItems {
// The first item of that objectName in the visual tree below root, root included.
inline QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Visible all the way up: the item and every ancestor, none of them fully transparent.
inline bool shown(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    }
    return true;
}
}
