#include "ImageResizer.h"

#include "ResizeMath.h"

#include <QPainter>

QImage ImageResizer::bilinear(const QImage& source, int width, int height, const QString& method, bool allowEnlarge)
{
    if (source.isNull() || width <= 0 || height <= 0)
        return {};
    const auto [fx, fy] = ResizeMath::scale(source.size(), QSize(width, height), method, allowEnlarge);
    // Straight (not premultiplied) alpha: passes drawn into a premultiplied or opaque picture lose
    // about a grey level each to rounding and darken the result.
    QImage result(width, height, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate((width - source.width() * fx) / 2, (height - source.height() * fy) / 2);
    p.scale(fx, fy);
    p.drawImage(0, 0, source);
    p.end();
    return result;
}

QImage ImageResizer::bilinearIterative(const QImage& source, int width, int height, const QString& method, bool allowEnlarge, qreal step)
{
    return runPasses(source, ResizeMath::passSizes(source.size(), QSize(width, height), step), method, allowEnlarge);
}

QImage ImageResizer::runPasses(const QImage& source, const QList<QSize>& passes, const QString& method, bool allowEnlarge)
{
    QImage current = source;
    for (const QSize& pass : passes)
        current = bilinear(current, pass.width(), pass.height(), method, allowEnlarge);
    return current;
}

QImage ImageResizer::quarterTurn(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // An exact quarter turn moves whole pixels, so Qt's pixel rotation gives what a smoothed
    // drawing would, without resampling.
    return onBlack(picture.transformed(QTransform().rotate(90)));
}

QImage ImageResizer::onBlack(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QImage result(picture.size(), QImage::Format_RGB32);
    result.fill(Qt::black);
    QPainter p(&result);
    p.drawImage(0, 0, picture);
    p.end();
    return result;
}
