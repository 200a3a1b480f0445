/*
 * Makes and deletes the temporary JPEGs. write() and writeBytes() both begin with reserve(), which
 * creates a uniquely named directory but only works out the file's path; they then fill the file,
 * or remove everything and return a null photo. An object is just two paths: copies refer to the
 * same file and no destructor deletes it, so whoever holds the photo last has to call remove().
 */
#include "TemporaryPhoto.h"

#include "ImageResizer.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {
QString& base()
{
    // One path for the whole process, constructed on first use; while it is empty, baseDirectory()
    // answers with the system's temporary directory.
    static QString path;
    return path;
}
}

void TemporaryPhoto::setBaseDirectory(const QString& path) { base() = path; }

QString TemporaryPhoto::baseDirectory() { return base().isEmpty() ? QDir::tempPath() : base(); }

QString TemporaryPhoto::fileNameFor(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return QStringLiteral("IMG_%1%2%3%4%5%6.jpg").arg(d.year()).arg(d.month()).arg(d.day()).arg(t.hour()).arg(t.minute()).arg(t.second());
}

QString TemporaryPhoto::fileName() const { return QFileInfo(m_filePath).fileName(); }

TemporaryPhoto TemporaryPhoto::reserve(const QDateTime& when, QString* error)
{
    QTemporaryDir dir(baseDirectory() + QStringLiteral("/vornix-photo-XXXXXX"));
    if (!dir.isValid()) {
        if (error)
            *error = dir.errorString();
        return {};
    }
    // Without this the directory would be deleted when dir goes out of scope at the return,
    // leaving the photo with a path into nothing.
    dir.setAutoRemove(false);
    TemporaryPhoto photo;
    photo.m_directoryPath = dir.path();
    photo.m_filePath = dir.filePath(fileNameFor(when));
    return photo;
}

TemporaryPhoto TemporaryPhoto::write(const QImage& picture, const QDateTime& when, int quality, QString* error)
{
    TemporaryPhoto photo = reserve(when, error);
    if (photo.isNull())
        return {};
    QImageWriter writer(photo.m_filePath, "jpeg");
    writer.setQuality(quality);
    // JPEG has no alpha: what is transparent is written as the black the turn draws on.
    const QImage opaque = picture.hasAlphaChannel() ? ImageResizer::onBlack(picture) : picture;
    // A null picture is noticed only after reserve() has made the directory, so this failure also
    // has to go through remove().
    if (picture.isNull() || !writer.write(opaque)) {
        if (error)
            *error = picture.isNull() ? QStringLiteral("no picture") : writer.errorString();
        photo.remove();
        return {};
    }
    return photo;
}

TemporaryPhoto TemporaryPhoto::writeBytes(const QByteArray& bytes, const QDateTime& when, QString* error)
{
    TemporaryPhoto photo = reserve(when, error);
    if (photo.isNull())
        return {};
    QFile f(photo.m_filePath);
    // Unbuffered, so a full disk shows in the count write() returns and not in a later flush; a
    // short write counts as a failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(bytes) != bytes.size()) {
        if (error)
            *error = f.errorString();
        f.close();
        photo.remove();
        return {};
    }
    return photo;
}

void TemporaryPhoto::remove()
{
    if (!m_filePath.isEmpty())
        QFile::remove(m_filePath);
    // Only the directory this object made, never a path handed in from elsewhere.
    if (!m_directoryPath.isEmpty() && QFileInfo(m_directoryPath).fileName().startsWith(QLatin1String("vornix-photo-")))
        QDir(m_directoryPath).removeRecursively();
    // Clearing the paths makes the object null and a second call harmless. Other copies keep their
    // paths.
    m_filePath.clear();
    m_directoryPath.clear();
}
