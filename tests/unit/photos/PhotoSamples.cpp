/*
 * Builds test pictures without image files: a drawn scene is encoded to JPEG in memory, and copies
 * of those bytes can then be given an orientation tag or a false size. Both edits touch only the
 * segments before the compressed data, so the picture data stays as encoded. psnr measures how
 * close two decoded pictures are.
 */
#include "PhotoSamples.h"

#include <QBuffer>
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
            // Positions are taken as fractions of the size, so the same scene appears at any
            // resolution.
            const double u = double(x) / w;
            const double v = double(y) / h;
            // The three formulas stay between 28 and 228, so no channel clips.
            const int r = int(128 + 100 * std::sin(6.0 * u + 2.0 * v));
            const int g = int(40 + 180 * v);
            const int b = int(128 + 90 * std::cos(9.0 * u * v));
            line[x] = qRgb(r, g, b);
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), std::max(2, w / 400)));
    // Eleven lines of different slopes all cross at the centre; the ellipse drawn afterwards
    // covers that crossing.
    for (int i = 1; i < 12; ++i)
        p.drawLine(w * i / 12, h / 10, w * (12 - i) / 12, h * 9 / 10);
    p.setBrush(QColor(240, 240, 230));
    p.drawEllipse(QRect(w / 3, h / 3, w / 4, h / 5));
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
    // The value follows the 8-byte header, the 2-byte entry count and 8 bytes of the entry, high
    // byte first: orientation 6 is stored as 00 06.
    tiff[8 + 2 + 9] = char(orientation);
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment = QByteArray::fromHex("ffe1");
    // The length counts its own two bytes but not the marker: 6 + 26 + 2 = 34.
    const quint16 length = quint16(app1.size() + 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += app1;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray PhotoSamples::withClaimedSize(const QByteArray& jpeg, const QSize& size)
{
    QByteArray out = jpeg;
    // Walks the segments after the two-byte start marker; the bound keeps the last byte written, i
    // + 8, inside the data.
    for (qsizetype i = 2; i + 9 < out.size();) {
        if (uchar(out[i]) != 0xff)
            break;
        const uchar marker = uchar(out[i + 1]);
        const int length = (uchar(out[i + 2]) << 8) | uchar(out[i + 3]);
        // Baseline and progressive frame headers. Height and width follow the marker, length and
        // precision bytes, as 16-bit values with the high byte first.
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
    // The null check also prevents a division by zero pixels below.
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
    // Identical pictures have no error to divide by, so 99 stands in. A difference of 1 in every
    // channel gives about 48 dB.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}
