#pragma once

#include <QImage>

// A plain separable Lanczos-3 resize in the picture's own (gamma) values: the reference a fitted
// photo is compared against. Slow and exact, for benchmarks only.
[[nodiscard]] QImage lanczos3(const QImage& source, const QSize& target);
