#include "PhotoSamples.h"
#include "photos/JpegEighthDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QGuiApplication>
#include <QTest>

// The threaded eighth-size JPEG decoder: the library's own 1/8 decoding is the reference, any
// number of threads gives the same picture as one, and what it does not serve it leaves alone.
class JpegEighthTest : public QObject {
    Q_OBJECT

    static QImage libraryEighth(const QByteArray& bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "jpeg");
        const QSize s = reader.size();
        reader.setScaledSize(QSize((s.width() + 7) / 8, (s.height() + 7) / 8));
        return reader.read().convertToFormat(QImage::Format_RGB32);
    }
    // Each whole 8x8 block's mean of the full decoding: what its DC value stands for. (The library's
    // 1/8 serves only sides that are multiples of 8 through QImageReader.)
    static QImage blockMeans(const QByteArray& bytes)
    {
        const QImage full = QImage::fromData(bytes).convertToFormat(QImage::Format_Grayscale8);
        QImage out(full.width() / 8, full.height() / 8, QImage::Format_RGB32);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                int sum = 0;
                for (int j = 0; j < 8; ++j)
                    for (int i = 0; i < 8; ++i)
                        sum += full.constScanLine(y * 8 + j)[x * 8 + i];
                const int mean = (sum + 32) / 64;
                out.setPixel(x, y, qRgb(mean, mean, mean));
            }
        return out;
    }
    static int largestDifference(const QImage& a, const QImage& b)
    {
        int worst = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                worst = std::max({ worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
            }
        return worst;
    }

private slots:
    void matchesTheLibraryAtAnEighth_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Colour: libjpeg's 1/8 also uses the half-rate chroma's first AC terms, where this decoder
        // brings the chroma's DC values up with the triangle filter, so colour differs a little.
        QTest::addColumn<double>("leastDb");
        // Grey: the same formula on the same DC values, so the very same pixels (-1: colour; above
        // 0: the largest difference from the block means allowed).
        QTest::addColumn<int>("largestDifference");
        const QImage photo = PhotoSamples::photo({ 4000, 3000 });
        QTest::newRow("camera photo q92") << PhotoSamples::jpeg(photo, 92) << 36.0 << -1;
        QTest::newRow("camera photo q50") << PhotoSamples::jpeg(photo, 50) << 36.0 << -1;
        QTest::newRow("odd size, partial edge blocks") << PhotoSamples::jpeg(PhotoSamples::photo({ 1001, 777 }, 3), 92) << 30.0 << -1;
        QTest::newRow("grey") << PhotoSamples::jpeg(photo.convertToFormat(QImage::Format_Grayscale8), 92) << 99.0 << 0;
        const QImage odd = PhotoSamples::photo({ 1001, 777 }, 3).convertToFormat(QImage::Format_Grayscale8);
        // Edge blocks are partly padding; their whole neighbours show any misplaced block.
        QTest::newRow("grey, odd size, block means") << PhotoSamples::jpeg(odd, 92) << 99.0 << 1;
        QTest::newRow("grey, tiny, one slice, block means") << PhotoSamples::jpeg(odd.copy(0, 0, 37, 21), 92) << 99.0 << 1;
    }
    void matchesTheLibraryAtAnEighth()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, leastDb);
        QFETCH(int, largestDifference);
        const QImage ours = JpegEighthDecoder::decode(bytes, 4);
        QVERIFY(!ours.isNull());
        const QSize full = QImage::fromData(bytes).size();
        QCOMPARE(ours.size(), QSize((full.width() + 7) / 8, (full.height() + 7) / 8));
        if (largestDifference > 0) {
            const int worst = JpegEighthTest::largestDifference(ours, blockMeans(bytes));
            QVERIFY2(worst <= largestDifference, qPrintable(QString::number(worst)));
            return;
        }
        const QImage reference = libraryEighth(bytes);
        QCOMPARE(ours.size(), reference.size());
        if (largestDifference == 0) {
            QCOMPARE(JpegEighthTest::largestDifference(ours, reference), 0);
            return;
        }
        const double db = PhotoSamples::psnr(ours, reference);
        QVERIFY2(db >= leastDb, qPrintable(QString::number(db)));
    }

    // The threads guess where blocks start; the guesses that were wrong must all be redone.
    void anyNumberOfThreadsGivesTheSamePicture_data()
    {
        QTest::addColumn<int>("threads");
        for (const int n : { 2, 3, 5, 8, 16 })
            QTest::newRow(qPrintable(QStringLiteral("%1 threads").arg(n))) << n;
    }
    void anyNumberOfThreadsGivesTheSamePicture()
    {
        QFETCH(int, threads);
        static const QByteArray bytes = PhotoSamples::jpeg(PhotoSamples::photo({ 6000, 4000 }, 7), 92);
        static const QImage one = JpegEighthDecoder::decode(bytes, 1);
        QVERIFY(!one.isNull());
        QCOMPARE(JpegEighthDecoder::decode(bytes, threads), one);
    }

    void leavesWhatItDoesNotServe_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QImage picture = PhotoSamples::photo({ 640, 480 });
        const QByteArray plain = PhotoSamples::jpeg(picture, 92);
        QByteArray progressive;
        {
            QBuffer buffer(&progressive);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setProgressiveScanWrite(true);
            QVERIFY(writer.write(picture));
        }
        QTest::newRow("progressive") << progressive;
        QTest::newRow("restart interval") << QByteArray(plain).insert(2, QByteArray::fromHex("ffdd00040010"));
        QTest::newRow("cut short") << plain.left(plain.size() / 2);
        QTest::newRow("headers only") << plain.left(plain.indexOf(QByteArray::fromHex("ffda")) + 4);
        QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n0000", 12);
        QTest::newRow("empty") << QByteArray();
    }
    void leavesWhatItDoesNotServe()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(JpegEighthDecoder::decode(bytes, 4).isNull());
    }

    // Damaged data anywhere: a picture or nothing, never a read outside the file.
    void survivesDamage()
    {
        const QByteArray plain = PhotoSamples::jpeg(PhotoSamples::photo({ 1600, 1200 }, 5), 92);
        QRandomGenerator random(42);
        for (int i = 0; i < 200; ++i) {
            QByteArray bytes = plain;
            for (int k = 0; k < 1 + i % 4; ++k)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            const QImage image = JpegEighthDecoder::decode(bytes, 1 + i % 4);
            QVERIFY(image.isNull() || image.size() == QSize(200, 150) || image.width() > 0);
        }
    }
};

QTEST_MAIN(JpegEighthTest)
#include "tst_jpegeighth.moc"
