#include "InputBlocker.h"

InputBlocker::InputBlocker(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Fixed once: changing what an item accepts marks it dirty, which asks for a frame.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
}

void InputBlocker::setBlocking(bool blocking)
{
    if (m_blocking == blocking)
        return;
    m_blocking = blocking;
    emit blockingChanged();
}

void InputBlocker::mousePressEvent(QMouseEvent* event) { take(event); }
void InputBlocker::mouseMoveEvent(QMouseEvent* event) { take(event); }
void InputBlocker::mouseReleaseEvent(QMouseEvent* event) { take(event); }
void InputBlocker::mouseDoubleClickEvent(QMouseEvent* event) { take(event); }
void InputBlocker::touchEvent(QTouchEvent* event) { take(event); }
void InputBlocker::hoverEnterEvent(QHoverEvent* event) { take(event); }
void InputBlocker::hoverMoveEvent(QHoverEvent* event) { take(event); }
void InputBlocker::wheelEvent(QWheelEvent* event) { take(event); }
