#include "Lanczos.h"
#include "Spread.h"
#include "PhotoSamples.h"
#include "VipsPeer.h"
#include "photos/ImageResizer.h"
#include "photos/PhotoDecoder.h"
#include "photos/TemporaryPhoto.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <functional>

// The receipt-photo pipeline on camera-like JPEGs q92 of 12 MP (4000x3000) and 24 MP (6000x4000)
// (decode, fit to a 360x640 portrait screen, a quarter turn, JPEG q80) against libvips in-process
// (vips_thumbnail to the same size, JPEG q80) on the same file in the same run, interleaved: min,
// median and max times, peak memory of each, and picture quality (without the turn) against a
// Lanczos-3 resize of the full photo. Prints each size's ratio and last the larger one.
namespace {

double statusMiB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Peak resident memory while fn runs: the kernel's high-water mark, reset first. Freed heap
// that malloc still holds (the previous size's reference pictures) is handed back first, so that
// the figure is the process with the run, not with what ran before it.
double peakMiB(const std::function<void()>& fn)
{
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    reset.close();
    fn();
    return statusMiB("VmHWM:");
}

const QSize screen(360, 640);

QImage ours(const QString& in, bool turn)
{
    const PhotoDecoder::Result r = PhotoDecoder::decodeAndFit(in, screen);
    return turn ? ImageResizer::quarterTurn(r.image) : r.image;
}

void oursToFile(const QString& in, bool turn, const QString& out)
{
    TemporaryPhoto photo = TemporaryPhoto::write(ours(in, turn), QDateTime::currentDateTime(), 80);
    QFile::remove(out);
    QFile::rename(photo.filePath(), out);
    photo.remove();
}

struct SizeResult {
    double ratio = 0;
    bool ok = false;
};

SizeResult runSize(const QTemporaryDir& dir, const QSize& size, int runs)
{
    const QString in = dir.filePath(QStringLiteral("camera-%1x%2.jpg").arg(size.width()).arg(size.height()));
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly) || f.write(PhotoSamples::jpeg(PhotoSamples::photo(size), 92)) <= 0)
            return {};
    }
    const QByteArray vipsOut = dir.filePath(QStringLiteral("vips.jpg")).toLocal8Bit();
    const QString oursOut = dir.filePath(QStringLiteral("ours.jpg"));

    // Warm both up (plugins, thread pools), then alternate.
    oursToFile(in, true, oursOut);
    VipsPeer::thumbnail(in.toLocal8Bit().constData(), 360, 640, vipsOut.constData());

    malloc_trim(0);
    const double baseline = statusMiB("VmRSS:");
    const double oursPeak = peakMiB([&] { oursToFile(in, true, oursOut); });
    const double vipsPeak = peakMiB([&] { VipsPeer::thumbnail(in.toLocal8Bit().constData(), 360, 640, vipsOut.constData()); });

    QList<double> oursMs, vipsMs;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        oursToFile(in, true, oursOut);
        oursMs.append(t.nsecsElapsed() / 1e6);
        t.start();
        VipsPeer::thumbnail(in.toLocal8Bit().constData(), 360, 640, vipsOut.constData());
        vipsMs.append(t.nsecsElapsed() / 1e6);
    }

    // Quality: the decoded files (ours without the turn) against Lanczos-3 of the full photo.
    oursToFile(in, false, oursOut);
    const QImage mine(oursOut);
    const QImage theirs(QString::fromLocal8Bit(vipsOut));
    const QImage reference = lanczos3(QImage(in), mine.size());
    const double oursDb = PhotoSamples::psnr(mine, reference);
    const double vipsDb = theirs.size() == mine.size() ? PhotoSamples::psnr(theirs, reference) : 0;

    const Spread a = spreadOf(oursMs), b = spreadOf(vipsMs);
    std::printf("picture: %dx%d JPEG q92 (%lld bytes), fitted to %dx%d on a %dx%d screen, %d runs\n", size.width(), size.height(),
        QFile(in).size(), mine.width(), mine.height(), screen.width(), screen.height(), runs);
    std::printf("  resident before either runs (Qt, libvips, fonts): %.1f MiB\n", baseline);
    std::printf("  pipeline (decode, fit, turn, JPEG q80): %s, peak RSS %.1f MiB (goal < 80), %.1f MiB over the resident before\n",
        qPrintable(a.text()), oursPeak, oursPeak - baseline);
    std::printf("  libvips thumbnail + JPEG q80:          %s, peak RSS %.1f MiB, %.1f MiB over the resident before, %dx%d\n", qPrintable(b.text()),
        vipsPeak, vipsPeak - baseline, theirs.width(), theirs.height());
    std::printf("  PSNR against Lanczos-3: pipeline %.2f dB (goal >= 33.5), libvips %.2f dB\n", oursDb, vipsDb);
    std::printf("  pipeline / libvips (medians) %.2f, goal < 0.7\n", a.median / b.median);
    return { a.median / b.median, true };
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    if (!VipsPeer::init(argv[0])) {
        std::fprintf(stderr, "libvips did not start\n");
        return 1;
    }
    QTemporaryDir dir;
    TemporaryPhoto::setBaseDirectory(dir.path());
    double worst = 0;
    for (const QSize size : { QSize(4000, 3000), QSize(6000, 4000) }) {
        const SizeResult r = runSize(dir, size, runs);
        if (!r.ok)
            return 1;
        worst = std::max(worst, r.ratio);
    }
    VipsPeer::shutdown();
    std::printf("pipeline / libvips, the larger of the two sizes (goal < 0.7)\n%.2f\n", worst);
    return 0;
}
