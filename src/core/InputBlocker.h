#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// While active, stands where it is in the window's stacking like an item covering the whole window:
// a press, wheel, hover or new touch goes only to what is stacked above it (popups, the snackbar),
// and a press or touch that began before goes on to its end. It filters the window's events rather
// than being such an item, because enabling an item marks it dirty: the window then draws a frame
// for nothing, and the next change waits for the frame after it.
class InputBlocker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    explicit InputBlocker(QQuickItem* parent = nullptr);
    ~InputBlocker() override;

    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void activeChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    // Something stacked above this item takes a press (or a hover) at the scene point.
    [[nodiscard]] bool coveredAt(const QPointF& scenePoint, bool hover) const;

    bool m_active = false;
    QPointer<QQuickWindow> m_window;
};
