#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <atomic>
#include <functional>

// What a frame shows, read from the items as the scene graph took them, and the time of the first
// frame that shows a road's destination. Header-only: the replay library stays free of Qt Quick.
namespace DrawnFrame {

// The item is drawn in that frame within view: visible, not transparent, inside view and every
// clip between them. Measured against the view, not the window: a view's slide runs as an animator,
// which moves the drawn picture but leaves the view's x at the slide's start until it ends.
inline bool drawn(const QQuickItem* item, const QQuickItem* view)
{
    if (!item || !view || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    QRectF area = item->mapRectToItem(view, item->boundingRect()) & view->boundingRect();
    for (const QQuickItem* p = item; p; p = p->parentItem()) {
        if (p->opacity() <= 0.01)
            return false;
        if (p != item && p != view && p->clip())
            area &= p->mapRectToItem(view, p->boundingRect());
        if (p == view)
            break;
    }
    return area.width() > 0 && area.height() > 0;
}

// Visits root and the items under it until fn returns true; whether it did. The check runs on the
// interface thread inside the frame it checks, so it must cost the road as little as it can.
template <typename Fn>
bool anyItem(QQuickItem* root, const Fn& fn)
{
    if (!root)
        return false;
    if (fn(root))
        return true;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (anyItem(child, fn))
            return true;
    }
    return false;
}

inline void eachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& fn)
{
    anyItem(root, [&](QQuickItem* item) {
        fn(item);
        return false;
    });
}

// A text drawn in the view root that contains needle (any case).
inline bool textDrawn(QQuickItem* root, const QString& needle)
{
    if (needle.isEmpty())
        return false;
    return anyItem(root, [&](QQuickItem* item) {
        // Hidden subtrees draw nothing: not worth reading.
        if (!item->isVisible())
            return false;
        return item->inherits("QQuickText") && item->property("text").toString().contains(needle, Qt::CaseInsensitive) && drawn(item, root);
    });
}

// The drawn delegates of the list views in the view root (the most of any one list).
inline int rowsDrawn(QQuickItem* root, const QString& listName = QString())
{
    int most = 0;
    eachItem(root, [&](QQuickItem* item) {
        if (!item->inherits("QQuickItemView") || (!listName.isEmpty() && item->objectName() != listName) || item->property("count").toInt() == 0)
            return;
        auto* content = item->property("contentItem").value<QQuickItem*>();
        int n = 0;
        for (QQuickItem* row : content ? content->childItems() : QList<QQuickItem*>())
            n += drawn(row, root) ? 1 : 0;
        most = std::max(most, n);
    });
    return most;
}

// The view the window's StackView shows now. The StackView is looked up once per window: a search of
// the whole object tree at every frame would be the bench's cost, charged to the road.
inline QQuickItem* shownViewItem(QQuickWindow* window)
{
    static QHash<QQuickWindow*, QPointer<QObject>> stacks;
    QPointer<QObject>& stack = stacks[window];
    if (!stack)
        stack = window->findChild<QObject*>(QStringLiteral("viewStack"));
    return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
}

inline QString shownView(QQuickWindow* window)
{
    QQuickItem* item = shownViewItem(window);
    return item ? item->property("viewName").toString() : QString();
}

// Stamps the first frame, after start(), whose scene shows what shows() asks for. shows() is read
// when the scene is taken for that frame (the interface thread is held then, in every render loop)
// and the time is taken when the frame is out.
class Stamp {
public:
    explicit Stamp(QQuickWindow* window)
    {
        QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [this] {
            if (m_armed && !m_shownInScene && m_shows())
                m_shownInScene = true;
        }, Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            if (!m_armed)
                return;
            ++m_frames;
            if (m_shownInScene) {
                m_atNs = m_clock.nsecsElapsed();
                m_armed = false;
            }
        }, Qt::DirectConnection);
    }

    // Starts the clock; the road ends at the first frame for which shows() holds.
    void start(std::function<bool()> shows)
    {
        m_shows = std::move(shows);
        m_shownInScene = false;
        m_atNs = -1;
        m_frames = 0;
        m_armed = true;
        m_clock.start();
    }
    [[nodiscard]] bool done() const { return m_atNs >= 0; }
    // From start() to that frame out, in microseconds; -1 until then.
    [[nodiscard]] qint64 elapsedUs() const { return m_atNs < 0 ? -1 : m_atNs / 1000; }
    // Microseconds since start() now.
    [[nodiscard]] qint64 nowUs() const { return m_clock.nsecsElapsed() / 1000; }
    [[nodiscard]] int frames() const { return m_frames; }

private:
    std::function<bool()> m_shows;
    QElapsedTimer m_clock;
    // Written on the render thread where the loop is threaded.
    std::atomic<bool> m_armed = false;
    std::atomic<bool> m_shownInScene = false;
    std::atomic<qint64> m_atNs = -1;
    std::atomic<int> m_frames = 0;
};

} // namespace DrawnFrame
