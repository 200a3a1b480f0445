#include "ResizeMath.h"

#include <algorithm>
#include <cmath>

std::pair<qreal, qreal> ResizeMath::scale(const QSize& source, const QSize& target, const QString& method, bool allowEnlarge)
{
    qreal rx = qreal(target.width()) / source.width();
    qreal ry = qreal(target.height()) / source.height();
    if (method == METHOD_PAN_AND_SCAN)
        rx = ry = std::max(rx, ry);
    else if (method == METHOD_LETTERBOX)
        rx = ry = std::min(rx, ry);
    if (!allowEnlarge) {
        rx = std::min<qreal>(rx, 1);
        ry = std::min<qreal>(ry, 1);
    }
    return { rx, ry };
}

namespace {
int nextSide(int current, int source, int target, qreal step)
{
    const qreal next = source > target ? std::max(current / step, qreal(target)) : std::min(current * step, qreal(target));
    return int(std::max<qreal>(0, std::floor(next)));
}
}

QList<QSize> ResizeMath::passSizes(const QSize& source, const QSize& target, qreal step)
{
    // A zero side never grows by multiplying, and a step of 1 or less never gets anywhere.
    if (source.isEmpty() || target.isEmpty() || step <= 1)
        return {};
    QList<QSize> passes;
    int cw = source.width();
    int ch = source.height();
    do {
        cw = nextSide(cw, source.width(), target.width(), step);
        ch = nextSide(ch, source.height(), target.height(), step);
        passes.append(QSize(cw, ch));
    } while (cw != target.width() || ch != target.height());
    return passes;
}

QSize ResizeMath::screenFit(const QSize& picture, const QSize& screen)
{
    const int w = picture.width();
    const int h = picture.height();
    const int W = screen.width();
    const int H = screen.height();
    // Whole-number arithmetic: w * (H / h) in floating point sometimes lands just below the whole
    // number it stands for and would be cut one pixel short.
    if (h > H && h >= w)
        return QSize(int(qint64(w) * H / h), H);
    if (w > W && w >= h)
        return QSize(W, int(qint64(h) * W / w));
    return picture;
}
