#include "FrameTicks.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

FrameTicks* FrameTicks::forWindow(QQuickWindow* window)
{
    if (!window)
        return nullptr;
    if (auto* existing = window->findChild<FrameTicks*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto* ticks = new FrameTicks(window);
    // afterAnimating follows the polish of every item, so a view's layout is settled when it fires.
    connect(window, &QQuickWindow::afterAnimating, ticks, &FrameTicks::layoutUpdated);
    // Emitted on the render thread in a threaded loop; the automatic connection queues it to this thread.
    connect(window, &QQuickWindow::frameSwapped, ticks, &FrameTicks::tick);
    return ticks;
}

FrameTicks* FrameTicks::of(QObject* watched)
{
    if (auto* ticks = qobject_cast<FrameTicks*>(watched))
        return ticks;
    if (auto* window = qobject_cast<QQuickWindow*>(watched))
        return forWindow(window);
    if (auto* item = qobject_cast<QQuickItem*>(watched))
        return forWindow(item->window());
    return nullptr;
}

FrameTicks* FrameTicks::ofMainWindow()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            return forWindow(quick);
    }
    return nullptr;
}

void FrameTicks::afterNextFrameDrawn(QObject* near, QObject* context, std::function<void()> fn)
{
    FrameTicks* ticks = near ? of(near) : nullptr;
    if (!ticks)
        ticks = ofMainWindow();
    // One run whichever comes first: the frame or the fallback.
    auto once = std::make_shared<std::function<void()>>(std::move(fn));
    QPointer<QTimer> fallback = new QTimer(context);
    fallback->setSingleShot(true);
    auto run = [once, fallback] {
        if (fallback)
            fallback->deleteLater();
        if (!*once)
            return;
        const std::function<void()> f = std::move(*once);
        *once = nullptr;
        f();
    };
    connect(fallback, &QTimer::timeout, context, run);
    if (!ticks) {
        fallback->start(0);
        return;
    }
    fallback->start(FallbackMs);
    // A tick before the layout update belongs to a frame taken before the call.
    connect(ticks, &FrameTicks::layoutUpdated, context, [ticks, context, run] {
        connect(ticks, &FrameTicks::tick, context, run, Qt::SingleShotConnection);
    }, Qt::SingleShotConnection);
}
