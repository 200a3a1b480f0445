#include "PhotoSamples.h"

#include <QBuffer>
#include <QFont>
#include <QList>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <cmath>

QImage PhotoSamples::scene(const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    const int w = size.width();
    const int h = size.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w;
            const double v = double(y) / h;
            const int r = int(128 + 100 * std::sin(6.0 * u + 2.0 * v));
            const int g = int(40 + 180 * v);
            const int b = int(128 + 90 * std::cos(9.0 * u * v));
            line[x] = qRgb(r, g, b);
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), std::max(2, w / 400)));
    for (int i = 1; i < 12; ++i)
        p.drawLine(w * i / 12, h / 10, w * (12 - i) / 12, h * 9 / 10);
    p.setBrush(QColor(240, 240, 230));
    p.drawEllipse(QRect(w / 3, h / 3, w / 4, h / 5));
    p.end();
    return img;
}

namespace {
// Value noise: a random lattice of the given cell size, smoothly interpolated.
struct Lattice {
    int cell;
    int cols;
    QList<float> values;
    Lattice(int cellSize, const QSize& size, quint32 seed)
        : cell(cellSize)
        , cols(size.width() / cellSize + 2)
    {
        const int rows = size.height() / cellSize + 2;
        values.resize(qsizetype(cols) * rows);
        quint32 state = seed * 2654435761u + 1;
        for (float& v : values) {
            state = state * 1664525u + 1013904223u;
            v = float(state >> 8) / float(1 << 24);
        }
    }
    [[nodiscard]] float at(int x, int y) const
    {
        const int cx = x / cell;
        const int cy = y / cell;
        float fx = float(x % cell) / cell;
        float fy = float(y % cell) / cell;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        const float* r0 = values.constData() + qsizetype(cy) * cols + cx;
        const float* r1 = r0 + cols;
        return (r0[0] * (1 - fx) + r0[1] * fx) * (1 - fy) + (r1[0] * (1 - fx) + r1[1] * fx) * fy;
    }
};
} // namespace

QImage PhotoSamples::photo(const QSize& size, quint32 seed)
{
    const int w = size.width();
    const int h = size.height();
    const int base = std::max(4, std::min(w, h) / 6);
    QList<Lattice> octaves;
    for (int cell = base, k = 0; cell >= 2; cell /= 2, ++k)
        octaves.append(Lattice(cell, size, seed + k));
    QImage img(size, QImage::Format_RGB32);
    quint32 grain = seed * 747796405u + 2891336453u;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Sensor grain: what makes a camera file several megabytes and its decoding costly.
            grain = grain * 1664525u + 1013904223u;
            const float g = float(int(grain >> 27) - 16) * 0.6f;
            float n = 0;
            float amp = 0.5f;
            for (const Lattice& o : octaves) {
                n += amp * (o.at(x, y) - 0.5f);
                amp *= 0.62f;
            }
            const float u = float(x) / w;
            const float v = float(y) / h;
            const float shade = 150 * (1 - 0.6f * v) + 160 * n + g;
            line[x] = qRgb(qBound(0, int(shade + 60 * u), 255), qBound(0, int(shade * 0.9f + 20), 255),
                qBound(0, int(shade * 0.7f + 70 * (1 - u)), 255));
        }
    }
    // A receipt on the table: paper, ruled print and fine text, the detail that matters.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect paper(w / 4, h / 8, w / 2, h * 3 / 4);
    p.fillRect(paper, QColor(244, 240, 228));
    QFont font;
    font.setPixelSize(std::max(6, h / 60));
    p.setFont(font);
    p.setPen(QColor(40, 40, 48));
    for (int i = 0; i < 24; ++i) {
        const int y = paper.top() + paper.height() * (i + 1) / 26;
        p.drawText(QPoint(paper.left() + paper.width() / 12, y), QStringLiteral("ITEM %1  ......  %2.%3").arg(i + 1).arg(3 * i + 2).arg((i * 37) % 100, 2, 10, QLatin1Char('0')));
    }
    p.setPen(QPen(QColor(20, 20, 20), std::max(1, w / 1000)));
    for (int i = 0; i < 20; ++i)
        p.drawLine(i * w / 20, h - h / 12, i * w / 20 + w / 40, h - 1);
    p.end();
    return img;
}

QByteArray PhotoSamples::jpeg(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(picture);
    return bytes;
}

QByteArray PhotoSamples::withOrientation(const QByteArray& jpeg, int orientation)
{
    // APP1 "Exif": a big-endian TIFF header and one IFD entry, 0x0112 SHORT 1 = orientation.
    QByteArray tiff = QByteArray::fromHex("4d4d002a00000008" "0001" "011200030000000100000000" "00000000");
    tiff[8 + 2 + 8] = char(0);
    tiff[8 + 2 + 9] = char(orientation);
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment = QByteArray::fromHex("ffe1");
    const quint16 length = quint16(app1.size() + 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += app1;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray PhotoSamples::withClaimedSize(const QByteArray& jpeg, const QSize& size)
{
    QByteArray out = jpeg;
    for (qsizetype i = 2; i + 9 < out.size();) {
        if (uchar(out[i]) != 0xff)
            break;
        const uchar marker = uchar(out[i + 1]);
        const int length = (uchar(out[i + 2]) << 8) | uchar(out[i + 3]);
        if (marker == 0xc0 || marker == 0xc2) {
            out[i + 5] = char(size.height() >> 8);
            out[i + 6] = char(size.height() & 0xff);
            out[i + 7] = char(size.width() >> 8);
            out[i + 8] = char(size.width() & 0xff);
            break;
        }
        i += 2 + length;
    }
    return out;
}

double PhotoSamples::psnr(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 0;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int dr = qRed(p[col]) - qRed(q[col]);
            const int dg = qGreen(p[col]) - qGreen(q[col]);
            const int db = qBlue(p[col]) - qBlue(q[col]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = sum / (3.0 * x.width() * x.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}
