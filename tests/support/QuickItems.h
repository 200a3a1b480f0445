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

// Scrolls every Flickable around the item so that the item is in its sight, as a user would before
// touching it; gives false when some Flickable cannot show all of it.
inline bool bringIntoView(QQuickItem* item)
{
    bool fits = true;
    for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        auto* content = up->property("contentItem").value<QQuickItem*>();
        if (!content)
            continue;
        const QRectF box = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal viewHeight = up->height();
        const qreal maxY = qMax<qreal>(0, up->property("contentHeight").toReal() - viewHeight);
        qreal y = up->property("contentY").toReal();
        if (box.top() < y)
            y = box.top();
        else if (box.bottom() > y + viewHeight)
            y = box.bottom() - viewHeight;
        up->setProperty("contentY", qBound<qreal>(0, y, maxY));
        fits = fits && box.height() <= viewHeight + 0.5;
    }
    return fits;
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
