#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Takes every press, touch, hover and wheel that reaches it while `blocking`, and lets them through
// to the items beneath otherwise. It draws nothing, and turning it on or off changes nothing the
// scene holds, so unlike an item enabled and disabled it never asks for a frame.
class InputBlocker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool blocking READ blocking WRITE setBlocking NOTIFY blockingChanged)
public:
    explicit InputBlocker(QQuickItem* parent = nullptr);

    [[nodiscard]] bool blocking() const { return m_blocking; }
    void setBlocking(bool blocking);

signals:
    void blockingChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void take(QEvent* event) const { event->setAccepted(m_blocking); }

    bool m_blocking = false;
};
