#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Pictures made at run time for the pipeline's tests and benchmarks.
namespace PhotoSamples {
// A photo-like picture: smooth gradients, edges and fine detail, so resizing faults show.
[[nodiscard]] QImage scene(const QSize& size);
// JPEG bytes of picture at quality.
[[nodiscard]] QByteArray jpeg(const QImage& picture, int quality = 92);
// The same JPEG with an EXIF orientation tag (1 to 8) inserted after its start marker.
[[nodiscard]] QByteArray withOrientation(const QByteArray& jpeg, int orientation);
// The same JPEG claiming another size in its frame header (the data no longer matches it).
[[nodiscard]] QByteArray withClaimedSize(const QByteArray& jpeg, const QSize& size);
// Peak signal-to-noise ratio of two equally sized pictures over R, G and B, in dB.
[[nodiscard]] double psnr(const QImage& a, const QImage& b);
} // namespace PhotoSamples
