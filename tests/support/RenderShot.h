#pragma once

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The pictures window tests take: where they go, what each must show, and the splash they wait out.
namespace RenderShot {

// The test's build folder (VORNIX_SHOTS, set by CTest), else a folder of this run's own.
[[nodiscard]] inline QString folder()
{
    const QString configured = qEnvironmentVariable("VORNIX_SHOTS");
    if (!configured.isEmpty() && QDir().mkpath(configured))
        return configured;
    static QTemporaryDir own(QDir::tempPath() + QStringLiteral("/vornix-shots-XXXXXX"));
    own.setAutoRemove(false);
    return own.path();
}

// Why the picture cannot be a drawn screen of the window (empty when it can): a picture of another
// size, or one of a few flat colours, is a window that was not drawn.
[[nodiscard]] inline QString fault(const QImage& shot, const QQuickWindow* window)
{
    if (shot.isNull())
        return QStringLiteral("no picture");
    const QSize expected = window->size() * window->devicePixelRatio();
    if (shot.size() != expected)
        return QStringLiteral("picture of %1x%2, window of %3x%4").arg(shot.width()).arg(shot.height()).arg(expected.width()).arg(expected.height());
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4) {
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    }
    return colours.size() < 8 ? QStringLiteral("only %1 colours: nothing drawn").arg(colours.size()) : QString();
}

// Checks the picture and saves it as name.png in folder().
[[nodiscard]] inline bool save(const QImage& shot, const QQuickWindow* window, const QString& name)
{
    const QString why = fault(shot, window);
    if (!why.isEmpty()) {
        qWarning("%s: %s", qPrintable(name), qPrintable(why));
        return false;
    }
    return shot.save(QDir(folder()).filePath(name + QStringLiteral(".png")));
}

// Waits until nothing on the screen moves: no stack transition, no list still flicking or turning,
// no popup half-way in or out.
[[nodiscard]] inline bool atRest(QQuickWindow* window, int timeoutMs = 10000)
{
    const auto still = [window] {
        const QList<QObject*> all = window->contentItem()->findChildren<QObject*>() + window->findChildren<QObject*>();
        for (const QObject* o : all) {
            if (o->inherits("QQuickStackView") && o->property("busy").toBool())
                return false;
            if ((o->inherits("QQuickFlickable") || o->inherits("QQuickPathView")) && o->property("moving").toBool())
                return false;
            if (o->inherits("QQuickPopup") && o->property("visible").toBool() != o->property("opened").toBool())
                return false;
        }
        return true;
    };
    // Twice in a row, a frame apart: a transition can start from the frame after a change.
    return QTest::qWaitFor([&] { return still() && (QTest::qWait(20), still()); }, timeoutMs);
}

// Waits until the start-up splash no longer lies over the screen.
[[nodiscard]] inline bool splashGone(QQuickWindow* window, int timeoutMs = 10000)
{
    QList<QQuickItem*> pending { window->contentItem() };
    QQuickItem* splash = nullptr;
    while (!pending.isEmpty() && !splash) {
        QQuickItem* next = pending.takeFirst();
        if (QString::fromLatin1(next->metaObject()->className()).startsWith(QLatin1String("SplashOverlay")))
            splash = next;
        pending += next->childItems();
    }
    return !splash || QTest::qWaitFor([splash] { return !splash->isVisible(); }, timeoutMs);
}

} // namespace RenderShot
