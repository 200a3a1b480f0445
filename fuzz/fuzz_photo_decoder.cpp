// Picture files through the photo decoder: each is decoded and fitted or refused with a message.
#include "photos/PhotoDecoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    // A small pixel cap keeps each run short; the refusal rules are the same at any cap.
    const PhotoDecoder::Result r = PhotoDecoder::decodeAndFit(path, QSize(360, 640), 4'000'000);
    if (r.image.isNull() == r.error.isEmpty())
        __builtin_trap(); // either a picture or a message, never both or neither
    return 0;
}
