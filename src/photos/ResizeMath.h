#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <utility>

// The arithmetic of fitting a picture: scale factors by method, the passes of an iterative
// resize and the size a picture is fitted to on a screen.
namespace ResizeMath {
inline const QString METHOD_PAN_AND_SCAN = QStringLiteral("panAndScan");
inline const QString METHOD_LETTERBOX = QStringLiteral("letterbox");
inline const QString METHOD_RAW = QStringLiteral("raw");

// (x, y) factors taking source onto target: "panAndScan" fills, "letterbox" fits inside, any
// other method stretches each axis; without allowEnlarge no factor exceeds 1.
[[nodiscard]] std::pair<qreal, qreal> scale(const QSize& source, const QSize& target, const QString& method, bool allowEnlarge = true);

// The sizes of the passes from source to target, each side changed by at most step per pass and
// never past the target; at least one pass, the last one the target. Empty for an empty size.
[[nodiscard]] QList<QSize> passSizes(const QSize& source, const QSize& target, qreal step = 2);

// What a picture is fitted to on a screen: by height when taller than the screen and at least as
// tall as wide, else by width when wider than the screen and at least as wide as tall, else its
// own size (not resized). A side cut to 0 gives an empty size.
[[nodiscard]] QSize screenFit(const QSize& picture, const QSize& screen);
} // namespace ResizeMath
