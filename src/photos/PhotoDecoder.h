#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Decodes a picture file with its orientation and fits it to a screen; runs on any thread.
namespace PhotoDecoder {
struct Result {
    QImage image; // null when error is set
    QString error; // a message for the user
    QSize decodedSize; // the picture's own size, turned upright
    int decoderShrink = 1; // 1, 2, 4 or 8: the first passes the JPEG decoder served
};

// Above this a picture is refused before decoding (a phone camera gives 12 to 50 MP; 40 MP RGB is
// 160 MB decoded).
inline constexpr qint64 DefaultMaxPixels = 40'000'000;

// Reads path, honours its EXIF orientation and fits it to screen (ResizeMath::screenFit) with the
// iterative bilinear passes, method "panAndScan". A JPEG's first halving passes are served by the
// decoder's own 1/2, 1/4 or 1/8 scaling where it gives exactly the pass's size.
[[nodiscard]] Result decodeAndFit(const QString& path, const QSize& screen, qint64 maxPixels = DefaultMaxPixels);

// The messages a user sees.
QString unreadableMessage();
QString emptyMessage();
QString tooLargeMessage();
QString tooNarrowMessage();
} // namespace PhotoDecoder
