#pragma once

#include <QDateTime>
#include <QImage>
#include <QMetaType>
#include <QString>

// A JPEG written for upload, alone in a temporary directory of its own; remove() deletes both.
class TemporaryPhoto {
public:
    TemporaryPhoto() = default;

    // "IMG_" and the year, month, day, hour, minute and second in plain decimal, no leading zeros
    // and no separators, then ".jpg" (5 March 2024 14:07:09 gives IMG_2024351479.jpg).
    [[nodiscard]] static QString fileNameFor(const QDateTime& when);

    // Encodes picture (composed onto black) as JPEG at quality, named for when, in a new
    // temporary directory. On failure nothing is left behind and error says why.
    [[nodiscard]] static TemporaryPhoto write(const QImage& picture, const QDateTime& when, int quality = 80, QString* error = nullptr);
    // Copies bytes that arrived as a stream into a new temporary file of the same naming.
    [[nodiscard]] static TemporaryPhoto writeBytes(const QByteArray& bytes, const QDateTime& when, QString* error = nullptr);
    // A new temporary directory and the path a picture named for when would have in it; for a
    // writer of its own (the camera).
    [[nodiscard]] static TemporaryPhoto reserve(const QDateTime& when, QString* error = nullptr);

    [[nodiscard]] bool isNull() const { return m_filePath.isEmpty(); }
    [[nodiscard]] QString filePath() const { return m_filePath; }
    [[nodiscard]] QString directoryPath() const { return m_directoryPath; }
    [[nodiscard]] QString fileName() const;
    // Deletes the file and its directory; safe to call more than once.
    void remove();

    // Where every temporary directory is made; tests point it elsewhere.
    static void setBaseDirectory(const QString& path);
    [[nodiscard]] static QString baseDirectory();

private:
    QString m_filePath;
    QString m_directoryPath;
};

Q_DECLARE_METATYPE(TemporaryPhoto)
