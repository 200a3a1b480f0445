#include "InputBlocker.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>
#include <QWheelEvent>

namespace {
// A visible, enabled item in the subtree that takes a press (or a hover) at the scene point.
bool takesAt(const QQuickItem* item, const QPointF& scenePoint, bool hover)
{
    if (!item->isVisible() || !item->isEnabled())
        return false;
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children)
        if (takesAt(child, scenePoint, hover))
            return true;
    // The popups' overlay covers the window whenever a popup was ever opened; only the popups in it
    // take input.
    if (item->inherits("QQuickOverlay"))
        return false;
    const bool takes = hover ? item->acceptHoverEvents() : item->acceptedMouseButtons() != Qt::NoButton;
    return takes && item->contains(item->mapFromScene(scenePoint));
}

bool stackedAbove(const QQuickItem* item, const QQuickItem* other, const QList<QQuickItem*>& siblings)
{
    if (item->z() != other->z())
        return item->z() > other->z();
    return siblings.indexOf(item) > siblings.indexOf(other);
}
}

InputBlocker::InputBlocker(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Made inside a window already: the scene change came before this class was built.
    watch(window());
}

InputBlocker::~InputBlocker() { watch(nullptr); }

void InputBlocker::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
}

void InputBlocker::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange)
        watch(data.window);
    QQuickItem::itemChange(change, data);
}

void InputBlocker::watch(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool InputBlocker::coveredAt(const QPointF& scenePoint, bool hover) const
{
    for (const QQuickItem* level = this; level->parentItem(); level = level->parentItem()) {
        const QList<QQuickItem*> siblings = level->parentItem()->childItems();
        for (const QQuickItem* sibling : siblings)
            if (sibling != level && stackedAbove(sibling, level, siblings) && takesAt(sibling, scenePoint, hover))
                return true;
    }
    return false;
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_active || watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return !coveredAt(static_cast<QSinglePointEvent*>(event)->scenePosition(), false);
    case QEvent::MouseMove: {
        // A move with no button held is a hover; one with a button goes to the press it belongs to.
        const auto* move = static_cast<QMouseEvent*>(event);
        return move->buttons() == Qt::NoButton && !coveredAt(move->scenePosition(), true);
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        // A finger put down, beside one already held or not, is a new press.
        const auto* touch = static_cast<QTouchEvent*>(event);
        for (const QEventPoint& p : touch->points())
            if (p.state() == QEventPoint::Pressed && !coveredAt(p.scenePosition(), false))
                return true;
        return false;
    }
    default:
        return false;
    }
}
