// The photo pipeline: pass sizes, screen fit, the turn, the temporary file, decoding and its refusals.
#include "PhotoSamples.h"
#include "photos/ImageResizer.h"
#include "photos/PhotoDecoder.h"
#include "photos/PhotoPipeline.h"
#include "photos/ResizeMath.h"
#include "photos/TemporaryPhoto.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Sizes = QList<QSize>;

// Checks the photo code from pure size arithmetic up to the asynchronous pipeline. Slots ending in
// _data supply rows to the slot of the same name, and Qt Test runs that slot once per row. All
// tests share m_dir: input files lie directly in it, while temporary photos go to its tmp
// subdirectory, which initTestCase must set up before the first photo is written. Tests that
// create temporary photos have to leave tmp empty, because later checks look at the whole
// directory.
class PhotoPipelineTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Opening with WriteOnly truncates, so rows that reuse a name replace the previous content.
    // The file is closed when f goes out of scope, so the bytes are on disk before the caller uses
    // the returned path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(m_dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // Lists directories as well as files, so a photo whose file is deleted but whose own directory
    // remains still counts as left over. Inputs from writeFile lie outside tmp and are not seen.
    QStringList leftovers() const { return QDir(m_dir.filePath("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir().mkpath(m_dir.filePath("tmp"));
        TemporaryPhoto::setBaseDirectory(m_dir.filePath("tmp"));
    }

    // fx and fy are the expected horizontal and vertical factors, target divided by source. For
    // 200x100 into 100x100 the ratios are 0.5 and 1.0: letterbox uses the smaller for both axes,
    // panAndScan the larger, and raw keeps each.
    void scaleByMethod_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("enlarge");
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::newRow("letterbox fits inside") << QSize(200, 100) << QSize(100, 100) << "letterbox" << true << 0.5 << 0.5;
        QTest::newRow("raw stretches each axis") << QSize(200, 100) << QSize(100, 100) << "raw" << true << 0.5 << 1.0;
        QTest::newRow("pan and scan fills") << QSize(200, 100) << QSize(100, 100) << "panAndScan" << true << 1.0 << 1.0;
        QTest::newRow("unknown method is raw") << QSize(200, 100) << QSize(100, 300) << "other" << true << 0.5 << 3.0;
        // The ratios are 4.0 and 2.0, and with enlarging off both are capped at 1. In the next row
        // only the 4.0 is capped; the 0.5 passes through, so the cap works on each axis
        // separately.
        QTest::newRow("no enlarging caps at 1") << QSize(100, 100) << QSize(400, 200) << "raw" << false << 1.0 << 1.0;
        QTest::newRow("no enlarging keeps shrinking") << QSize(100, 100) << QSize(400, 50) << "raw" << false << 1.0 << 0.5;
    }
    void scaleByMethod()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(QString, method);
        QFETCH(bool, enlarge);
        const auto result = ResizeMath::scale(source, target, method, enlarge);
        QFETCH(double, fx);
        QFETCH(double, fy);
        QCOMPARE(result.first, fx);
        QCOMPARE(result.second, fy);
    }

    // Each pass at most halves or doubles a side and stops at the target. In the first row 3000
    // goes to 1500, 750 and 375; another halving would give 187, below 360, so the last pass goes
    // straight to 360.
    void passSizes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<Sizes>("passes");
        QTest::newRow("portrait camera to phone") << QSize(3000, 4000) << QSize(360, 480)
                                                  << Sizes { { 1500, 2000 }, { 750, 1000 }, { 375, 500 }, { 360, 480 } };
        QTest::newRow("landscape camera to phone") << QSize(4000, 3000) << QSize(320, 240)
                                                   << Sizes { { 2000, 1500 }, { 1000, 750 }, { 500, 375 }, { 320, 240 } };
        QTest::newRow("enlarging doubles") << QSize(100, 100) << QSize(400, 400) << Sizes { { 200, 200 }, { 400, 400 } };
        // Equal sizes still give one pass, so an empty list is left to mean that there is nothing
        // to draw.
        QTest::newRow("same size is one pass") << QSize(100, 100) << QSize(100, 100) << Sizes { { 100, 100 } };
        // Halving is integer division: 1001 becomes 500 and 777 becomes 388. The next halves, 250
        // and 194, would undershoot, so both sides land on the target.
        QTest::newRow("odd sides are cut") << QSize(1001, 777) << QSize(300, 233) << Sizes { { 500, 388 }, { 300, 233 } };
        // The sides move independently. The width doubles to 200, is held at 300 instead of 400
        // and then waits, while the height needs all three passes: 400, 200, 100.
        QTest::newRow("one side grows, one shrinks") << QSize(100, 800) << QSize(300, 100)
                                                     << Sizes { { 200, 400 }, { 300, 200 }, { 300, 100 } };
        QTest::newRow("empty source") << QSize(0, 100) << QSize(10, 10) << Sizes {};
        QTest::newRow("empty target") << QSize(100, 100) << QSize(0, 10) << Sizes {};
    }
    void passSizes()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(Sizes, passes);
        QCOMPARE(ResizeMath::passSizes(source, target), passes);
    }

    // One side decides the fit: the height for portrait and square pictures, the width for
    // landscape ones. The other side follows by proportion and may exceed the screen, as in the
    // first row, where 3000 * 480 / 4000 gives 360 on a screen 320 wide.
    void screenFit_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("fit");
        QTest::newRow("portrait on 320x480, by height") << QSize(3000, 4000) << QSize(320, 480) << QSize(360, 480);
        QTest::newRow("landscape on 320x480, by width") << QSize(4000, 3000) << QSize(320, 480) << QSize(320, 240);
        QTest::newRow("square taller than screen, by height") << QSize(1000, 1000) << QSize(320, 480) << QSize(480, 480);
        QTest::newRow("small, not resized") << QSize(300, 400) << QSize(320, 480) << QSize(300, 400);
        // Since the picture is taller than wide, only its height is compared: 450 is within 480,
        // so it stays as it is although 400 is wider than 320.
        QTest::newRow("wider than screen but taller than wide") << QSize(400, 450) << QSize(320, 480) << QSize(400, 450);
        QTest::newRow("portrait on phone") << QSize(3000, 4000) << QSize(360, 640) << QSize(480, 640);
        QTest::newRow("landscape on phone") << QSize(4000, 3000) << QSize(360, 640) << QSize(360, 270);
        QTest::newRow("portrait on phone held sideways") << QSize(3000, 4000) << QSize(640, 360) << QSize(270, 360);
        QTest::newRow("landscape on phone held sideways") << QSize(4000, 3000) << QSize(640, 360) << QSize(640, 480);
        QTest::newRow("portrait on tablet") << QSize(3024, 4032) << QSize(768, 1024) << QSize(768, 1024);
        QTest::newRow("landscape on tablet") << QSize(4032, 3024) << QSize(768, 1024) << QSize(768, 576);
        // 537 * (640 / 716) is 479.99999999999994 in floating point: cut, it would lose a pixel.
        QTest::newRow("whole-number arithmetic") << QSize(537, 716) << QSize(360, 640) << QSize(480, 640);
        // 10 * 480 / 10000 is 0.48, which is cut to 0. The size is returned with that empty side,
        // so a caller has to check for it before scaling.
        QTest::newRow("too narrow: side cut to 0") << QSize(10, 10000) << QSize(320, 480) << QSize(0, 480);
    }
    void screenFit()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, screen);
        QFETCH(QSize, fit);
        QCOMPARE(ResizeMath::screenFit(picture, screen), fit);
    }

    // The 200x100 picture shrinks to 100x50 and is centred, so it covers rows 25 to 74 of the 100
    // rows. The pixels checked lie just outside and just inside that range; the edge rows 25 and
    // 74 themselves are not compared.
    void letterboxLeavesTransparentBands()
    {
        QImage red(200, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QImage out = ImageResizer::bilinear(red, 100, 100, ResizeMath::METHOD_LETTERBOX);
        QCOMPARE(out.size(), QSize(100, 100));
        // The input is RGB32, which has no alpha, so the result needs a different format to hold
        // transparent bands.
        QVERIFY(out.hasAlphaChannel());
        QCOMPARE(qAlpha(out.pixel(50, 24)), 0);
        QCOMPARE(out.pixel(50, 26), qRgb(255, 0, 0));
        QCOMPARE(out.pixel(50, 73), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(out.pixel(50, 75)), 0);
        // JPEG has no alpha: the bands are written black.
        QCOMPARE(ImageResizer::onBlack(out).pixel(50, 10), qRgb(0, 0, 0));
    }

    // Going from 3000x4000 to 360x480 takes four passes, so a loss of one level in each would add
    // up to a visible difference. Both axes scale by 0.12, so panAndScan crops nothing, and
    // averaging a flat colour has to return exactly that colour.
    void iterativePassesKeepTheColours()
    {
        // Rounding in premultiplied passes darkens a picture a grey level per pass.
        QImage grey(3000, 4000, QImage::Format_RGB32);
        grey.fill(qRgb(200, 120, 50));
        const QImage out = ImageResizer::bilinearIterative(grey, 360, 480, ResizeMath::METHOD_PAN_AND_SCAN);
        QCOMPARE(out.size(), QSize(360, 480));
        QCOMPARE(out.pixel(180, 240), qRgb(200, 120, 50));
    }

    void quarterTurnMapsPixels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("3x2") << QSize(3, 2);
        QTest::newRow("360x480") << QSize(360, 480);
        QTest::newRow("odd 7x5") << QSize(7, 5);
    }
    // A clockwise turn moves (x, y) to (h - 1 - y, x). In the 3x2 picture the top-right pixel (2,
    // 0) therefore lands at (1, 2), the bottom-right of the 2x3 result.
    void quarterTurnMapsPixels()
    {
        QFETCH(QSize, size);
        QImage picture(size, QImage::Format_ARGB32);
        // Red holds x and green holds y, so within a 256x256 area no two pixels share a colour,
        // and a swapped or mirrored axis shows up in the comparison.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
        picture.setPixel(0, 0, qRgba(0, 0, 0, 0)); // a transparent corner lands on black
        const QImage turned = ImageResizer::quarterTurn(picture);
        QCOMPARE(turned.size(), size.transposed());
        QVERIFY(!turned.hasAlphaChannel());
        const int h = size.height();
        // The point (0, 0) is left out: it is transparent in the source but opaque black after the
        // turn, so it gets a comparison of its own below.
        for (const QPoint p : { QPoint(1, 0), QPoint(size.width() - 1, 0), QPoint(0, h - 1), QPoint(size.width() / 2, h / 2) })
            QCOMPARE(turned.pixel(h - 1 - p.y(), p.x()), picture.pixel(p));
        QCOMPARE(turned.pixel(h - 1, 0), qRgb(0, 0, 0));

        // Four quarter turns must restore both size and pixel positions. An offset error in a
        // single turn would accumulate here, which matters most for the odd-sided row.
        QImage four = picture;
        for (int i = 0; i < 4; ++i)
            four = ImageResizer::quarterTurn(four);
        QCOMPARE(four.size(), size);
        QCOMPARE(four.pixel(size.width() - 1, h - 1), picture.pixel(size.width() - 1, h - 1));
    }

    // Year, month, day, hour, minute and second are joined without padding: 2024, 3, 5, 14, 7, 9
    // gives 2024351479. Such names can collide, since 11 January and 1 November both give 2024111
    // before the time.
    void temporaryFileName_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("name");
        QTest::newRow("no leading zeros") << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)) << "IMG_2024351479.jpg";
        QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 23), QTime(0, 0, 0)) << "IMG_20261223000.jpg";
        QTest::newRow("two-digit fields") << QDateTime(QDate(2024, 10, 31), QTime(23, 59, 58)) << "IMG_20241031235958.jpg";
    }
    void temporaryFileName()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, name);
        QCOMPARE(TemporaryPhoto::fileNameFor(when), name);
    }

    // Both photos are written for the same moment and so get the same name. Different directories
    // keep the second from overwriting the first and let either be removed alone.
    void temporaryPhotoLivesInItsOwnDirectory()
    {
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
        TemporaryPhoto a = TemporaryPhoto::write(PhotoSamples::scene({ 64, 48 }), when);
        TemporaryPhoto b = TemporaryPhoto::write(PhotoSamples::scene({ 64, 48 }), when);
        QVERIFY(!a.isNull() && !b.isNull());
        QCOMPARE(a.fileName(), QStringLiteral("IMG_2024351479.jpg"));
        QVERIFY(a.directoryPath() != b.directoryPath());
        QCOMPARE(QImage(a.filePath()).size(), QSize(64, 48));
        QCOMPARE(QDir(a.directoryPath()).entryList(QDir::Files), QStringList { a.fileName() });
        a.remove();
        b.remove();
        // Removing a photo a second time must do no harm, and the check that follows needs the
        // directories gone as well as the files.
        a.remove();
        QVERIFY(leftovers().isEmpty());
    }

    // shrink is the part of the reduction expected from the decoder itself. Fitting 3000x4000 to
    // 360x480 allows three halvings, hence 8. For 768x1024 only one is possible, because a second
    // would give 750, below 768, hence 2.
    void decodeAndFit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<int>("shrink");
        const QByteArray portrait = PhotoSamples::jpeg(PhotoSamples::scene({ 3000, 4000 }));
        QTest::newRow("portrait jpeg, decoder serves three halvings") << portrait << QSize(320, 480) << QSize(360, 480) << 8;
        QTest::newRow("portrait jpeg on tablet") << portrait << QSize(768, 1024) << QSize(768, 1024) << 2;
        // The sides 1001 and 777 do not halve evenly, so the decoder is expected to deliver full
        // size. The height is 777 * 300 / 1001, or 232.87, cut to 232.
        QTest::newRow("odd jpeg, no decoder halving")
            << PhotoSamples::jpeg(PhotoSamples::scene({ 1001, 777 })) << QSize(300, 640) << QSize(300, 232) << 1;
        // Halving to 400x300 would still leave enough for 360x270, but for PNG the decoder is
        // expected to do none of it, so shrink stays 1.
        QTest::newRow("png") << [] {
            QByteArray b;
            QBuffer buf(&b);
            buf.open(QIODevice::WriteOnly);
            PhotoSamples::scene({ 800, 600 }).save(&buf, "PNG");
            return b;
        }() << QSize(360, 640) << QSize(360, 270) << 1;
        QTest::newRow("small picture kept") << PhotoSamples::jpeg(PhotoSamples::scene({ 300, 400 })) << QSize(320, 480) << QSize(300, 400) << 1;
    }
    void decodeAndFit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, screen);
        QFETCH(QSize, fitted);
        QFETCH(int, shrink);
        // JPEG and PNG rows use the same file name, so the format has to be found from the content
        // and not from the suffix.
        const PhotoDecoder::Result r = PhotoDecoder::decodeAndFit(writeFile("fit.img", bytes), screen);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.image.size(), fitted);
        QCOMPARE(r.decoderShrink, shrink);
    }

    // Compares two routes to 360x270: the decoder shrinking by 8 before a last scaling step, and a
    // full decode followed by bilinear passes.
    void decoderHalvingsLookLikeBilinearPasses()
    {
        const QImage scene = PhotoSamples::scene({ 4000, 3000 });
        const QString path = writeFile("big.jpg", PhotoSamples::jpeg(scene));
        const PhotoDecoder::Result fast = PhotoDecoder::decodeAndFit(path, { 360, 640 });
        QCOMPARE(fast.decoderShrink, 8);
        const QImage slow = ImageResizer::bilinearIterative(QImage(path), 360, 270, ResizeMath::METHOD_PAN_AND_SCAN);
        // The routes filter differently, so equality cannot be asked for. By the usual definition
        // with a peak of 255, 35 dB is a root mean square error of about 4.5 levels.
        QVERIFY2(PhotoSamples::psnr(fast.image, slow) > 35, qPrintable(QString::number(PhotoSamples::psnr(fast.image, slow))));
    }

    // Orientations 6 and 8 swap the sides. The stored corner (0, 0) of a 400x300 picture goes to
    // the top right, (299, 0), when turned clockwise and to the bottom left, (0, 399), when turned
    // the other way.
    void exifOrientationComesFirst_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("upright");
        QTest::addColumn<QPoint>("marker"); // where the stored top-left corner ends up
        QTest::newRow("1: as stored") << 1 << QSize(400, 300) << QPoint(0, 0);
        QTest::newRow("6: turn clockwise") << 6 << QSize(300, 400) << QPoint(299, 0);
        QTest::newRow("8: turn counter-clockwise") << 8 << QSize(300, 400) << QPoint(0, 399);
        QTest::newRow("3: half turn") << 3 << QSize(400, 300) << QPoint(399, 299);
    }
    void exifOrientationComesFirst()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, upright);
        QFETCH(QPoint, marker);
        QImage stored(400, 300, QImage::Format_RGB32);
        stored.fill(Qt::white);
        stored.setPixel(0, 0, qRgb(0, 0, 0));
        // A block of 40x40 is used because JPEG compresses in small blocks and would smear a
        // single coloured pixel into its surroundings.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                stored.setPixel(x, y, qRgb(255, 0, 0));
        const QString path = writeFile("exif.jpg", PhotoSamples::withOrientation(PhotoSamples::jpeg(stored, 95), orientation));
        // The screen is larger than the picture either way round, so no scaling takes place and
        // the marker coordinates hold exactly.
        const PhotoDecoder::Result r = PhotoDecoder::decodeAndFit(path, { 2000, 2000 });
        QCOMPARE(r.image.size(), upright);
        const QColor c = r.image.pixelColor(marker);
        QVERIFY2(c.red() > 200 && c.green() < 60, qPrintable(c.name()));
    }

    // The orientation must be applied before the fit is computed. Fitting the stored 4000x3000
    // would go by width and give 320x240, whereas the upright 3000x4000 gives 360x480.
    void exifOrientationWithDecoderHalving()
    {
        // A sideways-stored 4000x3000 camera picture is a 3000x4000 portrait.
        const QString path = writeFile("side.jpg", PhotoSamples::withOrientation(PhotoSamples::jpeg(PhotoSamples::scene({ 4000, 3000 })), 6));
        const PhotoDecoder::Result r = PhotoDecoder::decodeAndFit(path, { 320, 480 });
        QCOMPARE(r.decodedSize, QSize(3000, 4000));
        QCOMPARE(r.image.size(), QSize(360, 480));
        QCOMPARE(r.decoderShrink, 8);
    }

    // Pairs each kind of bad input with the message it must produce, so that the refusals stay
    // distinguishable for the user.
    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray small = PhotoSamples::jpeg(PhotoSamples::scene({ 64, 48 }));
        QTest::newRow("empty file") << QByteArray() << PhotoDecoder::emptyMessage();
        QTest::newRow("not a picture") << QByteArray("%PDF-1.4 receipt") << PhotoDecoder::unreadableMessage();
        QTest::newRow("cut off in the header") << small.left(100) << PhotoDecoder::unreadableMessage();
        // 8000 * 6000 is 48 million pixels. The data still belongs to a 64x48 picture, so the
        // refusal has to come from the claimed size.
        QTest::newRow("over 40 MP") << PhotoSamples::withClaimedSize(small, { 8000, 6000 }) << PhotoDecoder::tooLargeMessage();
        QTest::newRow("zero-sized") << PhotoSamples::withClaimedSize(small, { 0, 48 }) << PhotoDecoder::unreadableMessage();
        // 4 * 480 / 3000 is 0.64, cut to 0. The file itself is readable, so this refusal comes
        // from the fit; only the sides of the picture matter, not its pixels.
        QTest::newRow("too narrow to fit") << PhotoSamples::jpeg(QImage(4, 3000, QImage::Format_RGB32)) << PhotoDecoder::tooNarrowMessage();
    }
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const PhotoDecoder::Result r = PhotoDecoder::decodeAndFit(writeFile("bad.img", bytes), { 320, 480 });
        QCOMPARE(r.error, message);
        QVERIFY(r.image.isNull());
    }

    // Runs one pipeline through prepare, turn and encode, each job taking the result of the one
    // before, and then through a failure.
    void pipelineRunsOneJobAtATimeOffTheThread()
    {
        PhotoPipeline pipeline;
        QSignalSpy prepared(&pipeline, &PhotoPipeline::prepared);
        QSignalSpy failed(&pipeline, &PhotoPipeline::failed);
        const QString path = writeFile("job.jpg", PhotoSamples::jpeg(PhotoSamples::scene({ 3000, 4000 })));
        QVERIFY(pipeline.prepare(path, { 320, 480 }));
        QVERIFY(pipeline.isBusy());
        // No event loop has run since the first call, so that job still counts as busy. A second
        // request is refused by returning false and is not queued, whatever its kind.
        QVERIFY(!pipeline.prepare(path, { 320, 480 }));
        QVERIFY(!pipeline.turn(QImage(2, 2, QImage::Format_RGB32)));
        QVERIFY(prepared.wait(10000));
        QVERIFY(!pipeline.isBusy());
        const QImage fitted = prepared.first().first().value<QImage>();
        QCOMPARE(fitted.size(), QSize(360, 480));

        QSignalSpy turned(&pipeline, &PhotoPipeline::turned);
        QVERIFY(pipeline.turn(fitted));
        QVERIFY(turned.wait(5000));
        const QImage sideways = turned.first().first().value<QImage>();
        QCOMPARE(sideways.size(), QSize(480, 360));

        QSignalSpy encoded(&pipeline, &PhotoPipeline::encoded);
        QVERIFY(pipeline.encode(sideways, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))));
        QVERIFY(encoded.wait(5000));
        // The photo arrives as a signal argument, and the file outlives the job. It is up to the
        // receiver to call remove, without which the last check would find it.
        TemporaryPhoto photo = encoded.first().first().value<TemporaryPhoto>();
        QCOMPARE(photo.fileName(), QStringLiteral("IMG_2024351479.jpg"));
        QImageReader reader(photo.filePath());
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(480, 360));
        photo.remove();
        // Checked before the junk job starts, so the first entry read from the spy below is
        // certain to belong to that job.
        QCOMPARE(failed.size(), 0);

        QVERIFY(pipeline.prepare(writeFile("junk.jpg", "junk"), { 320, 480 }));
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().first().toString(), PhotoDecoder::unreadableMessage());
        // A failed job has to release the pipeline just as a successful one does, or no later
        // photo could be prepared.
        QVERIFY(!pipeline.isBusy());
        QVERIFY(leftovers().isEmpty());
    }

    // The inner block destroys the pipeline right after the job is accepted, with no event loop
    // run in which its answer could be received. Nobody is then left to remove the photo, so the
    // pipeline itself must see to it.
    void pipelineGoneBeforeItsAnswerLeavesNoFile()
    {
        {
            PhotoPipeline pipeline;
            QVERIFY(pipeline.encode(PhotoSamples::scene({ 200, 100 }), QDateTime::currentDateTime()));
        }
        // Lets events that are still queued run first, so that a late delivery cannot leave a file
        // behind after the check.
        QCoreApplication::processEvents();
        QVERIFY(leftovers().isEmpty());
    }
};

QTEST_GUILESS_MAIN(PhotoPipelineTest)
#include "tst_photopipeline.moc"
