/*
 * Turns a picture file into an upright image fitted to a screen, or into an error message for the
 * user. Where the header tells the size, refusals by size and the list of resize passes are
 * settled before any pixel is decoded. Leading halvings are then left to the JPEG decoder where
 * the sizes agree, and ImageResizer runs the passes that remain. At an eighth the threaded decoder
 * is tried first, with QImageReader, already set to the same scaled size, as the fallback.
 */
#include "PhotoDecoder.h"

#include "ImageResizer.h"
#include "JpegEighthDecoder.h"
#include "ResizeMath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>

QString PhotoDecoder::unreadableMessage()
{
    return QCoreApplication::translate("PhotoDecoder", "This file is not a picture that can be read. Please choose a JPEG or PNG photo.");
}

QString PhotoDecoder::emptyMessage() { return QCoreApplication::translate("PhotoDecoder", "The picture is empty. Please choose another one."); }

QString PhotoDecoder::tooLargeMessage()
{
    return QCoreApplication::translate("PhotoDecoder", "The picture is too large (over 40 megapixels). Please choose a smaller one.");
}

QString PhotoDecoder::tooNarrowMessage()
{
    return QCoreApplication::translate("PhotoDecoder", "The picture is too narrow to fit the screen. Please choose another one.");
}

namespace {

PhotoDecoder::Result refused(const QString& message)
{
    PhotoDecoder::Result r;
    r.error = message;
    return r;
}

// Swapping the sides is its own inverse, so this maps stored to upright and upright back to stored
// alike.
QSize transposed(const QSize& s, bool turned) { return turned ? s.transposed() : s; }

// ceil(side / d): the size libjpeg gives when it scales by 1/d while decoding.
QSize decoderSize(const QSize& s, int d) { return QSize((s.width() + d - 1) / d, (s.height() + d - 1) / d); }

// The picture at an eighth decoded on several threads, turned upright; null where that decoder
// does not serve the file.
QImage eighthOnThreads(const QString& path, QImageIOHandler::Transformations orientation)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    file.close();
    QImage image = JpegEighthDecoder::decode(std::move(bytes));
    if (image.isNull() || orientation == QImageIOHandler::TransformationNone)
        return image;
    // As QImageReader turns a picture: mirror and flip first, then a quarter turn clockwise.
    image = image.mirrored(orientation & QImageIOHandler::TransformationMirror, orientation & QImageIOHandler::TransformationFlip);
    // A 270 degree turn arrives as mirror, flip and this bit together: 180 + 90.
    if (orientation & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace

PhotoDecoder::Result PhotoDecoder::decodeAndFit(const QString& path, const QSize& screen, qint64 maxPixels)
{
    const QFileInfo info(path);
    // A missing path or a folder is unreadable; only a real file of zero bytes counts as empty.
    if (!info.isFile() || info.size() == 0)
        return refused(info.isFile() ? emptyMessage() : unreadableMessage());

    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return refused(unreadableMessage());
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize stored = reader.size();
    if (stored.isValid() && stored.isEmpty())
        return refused(emptyMessage());
    // Widened before multiplying, since the product of two int sides can overflow int.
    if (stored.isValid() && qint64(stored.width()) * stored.height() > maxPixels)
        return refused(tooLargeMessage());

    QList<QSize> passes;
    int shrink = 1;
    if (stored.isValid()) {
        const QSize upright = transposed(stored, turned);
        const QSize target = ResizeMath::screenFit(upright, screen);
        if (target.isEmpty())
            return refused(tooNarrowMessage());
        if (target != upright)
            passes = ResizeMath::passSizes(upright, target);
        // Halving passes the JPEG decoder can serve itself: it reads an 8x8 block's coarse
        // frequencies only, far less work and memory than decoding the whole and halving.
        const bool shrinking = target.width() < upright.width() && target.height() < upright.height();
        if (shrinking && reader.format() == "jpeg") {
            // Tries the deepest halving first; passes[k - 1] is the size after k passes, and the
            // min keeps that index in range. For 4000x3000 with passes starting 2000x1500,
            // 1000x750, 500x375, k = 3 gives d = 8, (4000 + 7) / 8 = 500 and (3000 + 7) / 8 = 375,
            // a match. A pass rounded differently from the decoder's ceil fails the test, and a
            // smaller k is tried.
            for (int k = std::min<int>(3, int(passes.size())); k >= 1; --k) {
                const int d = 1 << k;
                if (decoderSize(upright, d) == passes[k - 1]) {
                    shrink = d;
                    // The reader scales before it applies the orientation, so the size is given in
                    // stored sides, not upright ones.
                    reader.setScaledSize(transposed(passes[k - 1], turned));
                    passes.remove(0, k);
                    break;
                }
            }
        }
    }

    QImage decoded = shrink == 8 ? eighthOnThreads(path, reader.transformation()) : QImage();
    if (decoded.isNull())
        decoded = reader.read();
    if (decoded.isNull())
        return refused(unreadableMessage());
    Result r;
    r.decoderShrink = shrink;
    // A shrunken decode no longer shows the picture's own size, so that comes from the header.
    r.decodedSize = shrink == 1 ? decoded.size() : transposed(stored, turned);
    if (decoded.size().isEmpty())
        return refused(emptyMessage());
    if (!stored.isValid()) {
        // The format could not tell its size before decoding: the same rules, afterwards.
        if (qint64(decoded.width()) * decoded.height() > maxPixels)
            return refused(tooLargeMessage());
        const QSize target = ResizeMath::screenFit(decoded.size(), screen);
        if (target.isEmpty())
            return refused(tooNarrowMessage());
        if (target != decoded.size())
            passes = ResizeMath::passSizes(decoded.size(), target);
    }
    // Empty passes mean the picture already has its target size, or the decoder served them all.
    r.image = passes.isEmpty() ? decoded : ImageResizer::runPasses(decoded, passes, ResizeMath::METHOD_PAN_AND_SCAN);
    if (r.image.isNull())
        return refused(unreadableMessage());
    return r;
}
