#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Scaling and turning of the picture being prepared for upload.
namespace ImageResizer {
// A new width x height picture with alpha, transparent where the source does not reach, holding
// the source scaled by ResizeMath::scale and centred, drawn with bilinear smoothing.
[[nodiscard]] QImage bilinear(const QImage& source, int width, int height, const QString& method, bool allowEnlarge = true);

// The same target reached in passes that change each side by at most the factor step.
[[nodiscard]] QImage bilinearIterative(
    const QImage& source, int width, int height, const QString& method, bool allowEnlarge = true, qreal step = 2);

// The passes given, in order, starting from source (a caller that has served the first passes
// another way continues here with the rest).
[[nodiscard]] QImage runPasses(const QImage& source, const QList<QSize>& passes, const QString& method, bool allowEnlarge = true);

// A quarter turn clockwise onto an opaque black picture of the turned size: the point (x, y)
// lands on (old height - y, x).
[[nodiscard]] QImage quarterTurn(const QImage& picture);

// The picture composed onto opaque black, as a JPEG file (which has no alpha) shows it.
[[nodiscard]] QImage onBlack(const QImage& picture);
} // namespace ImageResizer
