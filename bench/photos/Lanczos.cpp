/*
 * Resizes in two passes: each source row is brought to the target width in a float buffer, then
 * the columns of that buffer are brought to the target height. The weights depend only on the
 * position along one axis, so taps() computes them once per axis and lanczos3() reuses them for
 * each row and column. Rounding and clamping wait until the second pass.
 */
#include "Lanczos.h"

#include <QList>
#include <cmath>

namespace {
// The value at 0 is the limit, which avoids 0/0.
double sinc(double x) { return x == 0 ? 1 : std::sin(M_PI * x) / (M_PI * x); }
double kernel(double x) { return std::abs(x) < 3 ? sinc(x) * sinc(x / 3) : 0; }

// weights[k] belongs to input pixel first + k.
struct Tap {
    int first = 0;
    QList<float> weights;
};

// For each output position the input span and its normalised weights; the kernel widens by the
// shrink factor so every input pixel contributes.
QList<Tap> taps(int in, int out)
{
    const double scale = double(out) / in;
    // Shrinking 300 to 100 gives scale 1/3, so support is 9 input pixels each side; enlarging
    // keeps 3.
    const double support = scale < 1 ? 3 / scale : 3;
    const double stretch = scale < 1 ? scale : 1;
    QList<Tap> result(out);
    for (int i = 0; i < out; ++i) {
        // Aligns pixel centres: going from 4 to 2, output 0 lands at 0.5, midway between inputs 0
        // and 1.
        const double centre = (i + 0.5) / scale - 0.5;
        const int lo = std::max(0, int(std::floor(centre - support)));
        const int hi = std::min(in - 1, int(std::ceil(centre + support)));
        Tap& t = result[i];
        t.first = lo;
        double sum = 0;
        for (int k = lo; k <= hi; ++k) {
            const double w = kernel((k - centre) * stretch);
            t.weights.append(float(w));
            sum += w;
        }
        // Makes the weights sum to 1, so flat areas keep their value even where the span is cut at
        // an edge.
        for (float& w : t.weights)
            w = float(w / sum);
    }
    return result;
}
} // namespace

QImage lanczos3(const QImage& source, const QSize& target)
{
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    const int sw = src.width(), sh = src.height(), tw = target.width(), th = target.height();
    const QList<Tap> hx = taps(sw, tw);
    const QList<Tap> vy = taps(sh, th);
    // Target width by source height, three floats per pixel; the qsizetype cast keeps the product
    // from overflowing int.
    QList<float> mid(qsizetype(tw) * sh * 3);
    for (int y = 0; y < sh; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < tw; ++x) {
            const Tap& t = hx[x];
            float r = 0, g = 0, b = 0;
            for (int k = 0; k < t.weights.size(); ++k) {
                const QRgb p = line[t.first + k];
                r += t.weights[k] * qRed(p);
                g += t.weights[k] * qGreen(p);
                b += t.weights[k] * qBlue(p);
            }
            float* m = mid.data() + (qsizetype(y) * tw + x) * 3;
            m[0] = r, m[1] = g, m[2] = b;
        }
    }
    QImage out(target, QImage::Format_RGB32);
    for (int y = 0; y < th; ++y) {
        const Tap& t = vy[y];
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < tw; ++x) {
            float r = 0, g = 0, b = 0;
            for (int k = 0; k < t.weights.size(); ++k) {
                const float* m = mid.constData() + (qsizetype(t.first + k) * tw + x) * 3;
                r += t.weights[k] * m[0];
                g += t.weights[k] * m[1];
                b += t.weights[k] * m[2];
            }
            // The kernel has negative lobes, so sums near sharp edges can leave 0 to 255.
            line[x] = qRgb(qBound(0, int(std::lround(r)), 255), qBound(0, int(std::lround(g)), 255), qBound(0, int(std::lround(b)), 255));
        }
    }
    return out;
}
