/*
 * Hands over picture files from a picker shown in QML or from a fixed path. For the picker,
 * start() only raises m_open and signals it; the answer comes back through deliver(), cancel() or
 * fail(). Each of these does nothing unless the picker is open and closes it first, so one start
 * gives at most one answer. m_cameraFile holds the path reserved for a camera shot until one of
 * them settles it.
 */
#include "PhotoSource.h"

#include "CameraDevices.h"
#include "TemporaryPhoto.h"
#include "periods/Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTimer>

QmlPickerSource::QmlPickerSource(Kind kind, QObject* parent)
    : PhotoSource(parent)
    , m_kind(kind)
{
}

// Created on first use, so asking a gallery or chooser source for its availability does not set up
// camera watching. The const_cast only serves to make this object the parent.
CameraDevices& QmlPickerSource::cameraDevices() const
{
    if (!m_cameras) {
        m_cameras = new CameraDevices(const_cast<QmlPickerSource*>(this));
        // A camera plugged in or out while the screen is open changes what the source row says.
        connect(m_cameras, &CameraDevices::changed, this, &PhotoSource::availableChanged);
    }
    return *m_cameras;
}

bool QmlPickerSource::isAvailable() const
{
    switch (m_kind) {
    case Kind::Camera:
        return cameraDevices().count() > 0;
    case Kind::Gallery:
        return fileDialogAvailable() && !QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).isEmpty()
            && QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).exists();
    case Kind::FileChooser:
        return fileDialogAvailable();
    }
    return false;
}

bool QmlPickerSource::fileDialogAvailable()
{
    // Without a native dialog, Qt Quick's own file dialog needs the folder list model; a missing
    // module makes the dialog fail silently (or crash) on open.
    static const bool available = [] {
        // Looked up once per process: a module installed later is not noticed until the next
        // start.
        const QString imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
        return QFileInfo::exists(imports + QStringLiteral("/QtQuick/Dialogs/qmldir"))
            && QFileInfo::exists(imports + QStringLiteral("/Qt/labs/folderlistmodel/qmldir"));
    }();
    return available;
}

QUrl QmlPickerSource::folder() const
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(QDir(pictures).exists() ? pictures : QDir::homePath());
}

void QmlPickerSource::start()
{
    if (m_open)
        return;
    m_open = true;
    emit openChanged();
}

void QmlPickerSource::close()
{
    if (!m_open)
        return;
    m_open = false;
    emit openChanged();
}

void QmlPickerSource::deliver(const QUrl& file)
{
    if (!m_open)
        return;
    // Closed before the signal, so a receiver that calls start() again finds the picker ready to
    // open.
    close();
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // The camera's picture is a copy of ours wherever in our temporary directory it was written.
    const bool copy = !m_cameraFile.isEmpty() && !TemporaryPhoto::adopt(path).isNull();
    // The picture came from elsewhere, so the reserved file is of no use and is deleted here.
    if (!m_cameraFile.isEmpty() && path != m_cameraFile && !copy)
        TemporaryPhoto::adopt(m_cameraFile).remove();
    // Forgotten before picked() goes out: the receiver now answers for the copy, and a later
    // reserveCameraFile() or cancel() must not delete it during decoding.
    m_cameraFile.clear();
    emit picked(path, copy);
}

void QmlPickerSource::cancel()
{
    if (!m_open)
        return;
    close();
    if (!m_cameraFile.isEmpty()) {
        TemporaryPhoto::adopt(m_cameraFile).remove();
        m_cameraFile.clear();
    }
    emit cancelled();
}

void QmlPickerSource::fail(const QString& message)
{
    if (!m_open)
        return;
    close();
    if (!m_cameraFile.isEmpty()) {
        TemporaryPhoto::adopt(m_cameraFile).remove();
        m_cameraFile.clear();
    }
    emit failed(message);
}

// Holds one reservation at a time, deleting the previous one. deliver() flags a picture as a copy
// only if a path was reserved before it.
QString QmlPickerSource::reserveCameraFile()
{
    if (!m_cameraFile.isEmpty())
        TemporaryPhoto::adopt(m_cameraFile).remove();
    m_cameraFile = TemporaryPhoto::reserve(Clock::instance().now()).filePath();
    return m_cameraFile;
}

FilePhotoSource::FilePhotoSource(QString path, bool available, QObject* parent)
    : PhotoSource(parent)
    , m_path(std::move(path))
    , m_available(available)
{
}

void FilePhotoSource::setAvailable(bool on)
{
    if (on == m_available)
        return;
    m_available = on;
    emit availableChanged();
}

void FilePhotoSource::start()
{
    // Counts every call, including those that end as cancelled because the path is empty.
    ++m_starts;
    // Answered from the event loop, as a real chooser is.
    QTimer::singleShot(0, this, [this] {
        if (m_path.isEmpty())
            emit cancelled();
        else
            emit picked(m_path, false);
    });
}
