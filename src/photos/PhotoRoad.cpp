/*
 * Leads one new picture from a source to the server. A source answers with a path or with bytes,
 * both end in receiveFile(), and the pipeline's answer fills m_picture and brings up the preview.
 * rotate() has m_picture replaced by a turned one; accept() has it encoded, and onEncoded() starts
 * the upload. receiveFile(), rotate(), accept() and discard() leave m_picture alone while the
 * pipeline is busy, so an answer always meets the state its job was started from.
 */
#include "PhotoRoad.h"

#include "PhotoPipeline.h"
#include "PhotoSource.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "periods/Clock.h"

#include <QGuiApplication>
#include <QScreen>

PhotoRoad::PhotoRoad(VornixMobileApp& app, PhotoRoadHost& host, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_host(host)
    , m_pipeline(new PhotoPipeline(this))
    , m_upload(new PhotoUpload(app, this))
{
    replace(m_camera, new QmlPickerSource(QmlPickerSource::Kind::Camera));
    replace(m_gallery, new QmlPickerSource(QmlPickerSource::Kind::Gallery));
    replace(m_chooser, new QmlPickerSource(QmlPickerSource::Kind::FileChooser));
    connect(m_pipeline, &PhotoPipeline::prepared, this, &PhotoRoad::onPrepared);
    connect(m_pipeline, &PhotoPipeline::turned, this, [this](const QImage& turned) {
        m_picture = turned;
        m_app.closeBusyCursor();
        emit pictureChanged();
    });
    connect(m_pipeline, &PhotoPipeline::encoded, this, &PhotoRoad::onEncoded);
    connect(m_pipeline, &PhotoPipeline::failed, this, &PhotoRoad::onFailed);
    connect(m_upload, &PhotoUpload::runningChanged, this, &PhotoRoad::uploadingChanged);
    connect(m_upload, &PhotoUpload::progressChanged, this, &PhotoRoad::uploadProgressChanged);
    connect(m_upload, &PhotoUpload::uploaded, this, [this](const ServerAnswer& answer) { m_host.uploadAnswered(answer); });
    connect(m_upload, &PhotoUpload::faulted, this, [this] { m_host.uploadFaulted(); });
}

PhotoRoad::~PhotoRoad()
{
    // The pipeline finishes its job first, so a copy being decoded is deleted after it.
    delete m_pipeline;
    m_pipeline = nullptr;
    // Still set when the job ended but its queued answer was never delivered, so neither
    // onPrepared() nor onFailed() has deleted the copy.
    if (!m_decodingCopy.isEmpty())
        TemporaryPhoto::adopt(m_decodingCopy).remove();
}

// Takes ownership of source and frees the one in slot, whose connections go with it. The same
// pointer returns early, since deleting it and then storing it would leave slot dangling. Null is
// allowed and empties the slot, so users of a slot test it first.
void PhotoRoad::replace(PhotoSource*& slot, PhotoSource* source)
{
    if (slot == source)
        return;
    delete slot;
    slot = source;
    if (source) {
        source->setParent(this);
        listen(source);
    }
    emit sourcesChanged();
}

void PhotoRoad::listen(PhotoSource* source)
{
    connect(source, &PhotoSource::picked, this, &PhotoRoad::receiveFile);
    connect(source, &PhotoSource::bytesPicked, this, &PhotoRoad::receiveBytes);
    // Cancelling a source changes nothing.
    connect(source, &PhotoSource::failed, this, [this](const QString& message) { m_app.alert()->error(message, tr("Error")); });
}

// A flag once set stays set even if the device goes away later, which is why takePicture() asks
// the camera again.
void PhotoRoad::prepareSources()
{
    if (!m_cameraReady && m_camera && m_camera->isAvailable())
        m_cameraReady = true;
    if (!m_galleryReady && m_gallery && m_gallery->isAvailable())
        m_galleryReady = true;
}

// False for the chooser, which selectAttachment() starts only when neither camera nor gallery is
// ready.
bool PhotoRoad::ready(PhotoSource* source) const
{
    return source && ((source == m_camera && m_cameraReady) || (source == m_gallery && m_galleryReady));
}

bool PhotoRoad::uploading() const { return m_upload->isRunning(); }

qreal PhotoRoad::uploadProgress() const { return m_upload->progress(); }

bool PhotoRoad::isWorking() const { return m_pipeline->isBusy() || m_upload->isRunning(); }

void PhotoRoad::setScreenSize(const QSize& size)
{
    if (size == m_screenSize)
        return;
    m_screenSize = size;
    emit screenSizeChanged();
}

// Falls back from the size set by the layout to the primary screen, then to a fixed size, so that
// fitting has a size to work with even without a screen.
QSize PhotoRoad::fitScreen() const
{
    if (!m_screenSize.isEmpty())
        return m_screenSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(360, 640);
}

void PhotoRoad::selectAttachment()
{
    if (!m_host.canAddPictures() || isWorking())
        return;
    const bool camera = ready(m_camera);
    const bool gallery = ready(m_gallery);
    if (camera && gallery)
        setPopup(true);
    else if (gallery)
        start(m_gallery);
    else if (camera)
        start(m_camera);
    else if (m_chooser && m_chooser->isAvailable())
        start(m_chooser);
    else
        m_app.alert()->error(tr("Pictures cannot be added on this device: it has no camera and no file chooser."), tr("Error"));
}

void PhotoRoad::setPopup(bool open)
{
    if (open == m_sourcePopupOpen)
        return;
    m_sourcePopupOpen = open;
    emit sourcePopupChanged();
}

void PhotoRoad::takePicture()
{
    setPopup(false);
    // A camera gone since the screen opened: the popup's row says so; nothing starts.
    if (m_camera && m_camera->isAvailable())
        start(m_camera);
}

void PhotoRoad::chooseFromGallery()
{
    setPopup(false);
    start(m_gallery);
}

void PhotoRoad::closeSourcePopup() { setPopup(false); }

void PhotoRoad::start(PhotoSource* source)
{
    if (source)
        source->start();
}

// While a job runs the new picture is dropped, and a temporary copy is deleted at once because no
// later step would know of it.
void PhotoRoad::receiveFile(const QString& path, bool temporaryCopy)
{
    if (m_pipeline->isBusy()) {
        if (temporaryCopy)
            TemporaryPhoto::adopt(path).remove();
        return;
    }
    m_app.showBusyCursor();
    // Remembered so that onPrepared(), onFailed() or the destructor deletes the copy. A file that
    // is not a temporary copy is not recorded here, so it stays on disk.
    if (temporaryCopy)
        m_decodingCopy = path;
    m_pipeline->prepare(path, fitScreen());
}

// Writes the bytes to a temporary file so that they take the same way as a picked path, flagged as
// a copy to delete after decoding.
void PhotoRoad::receiveBytes(const QByteArray& bytes)
{
    QString reason;
    TemporaryPhoto copy = TemporaryPhoto::writeBytes(bytes, Clock::instance().now(), &reason);
    if (copy.isNull()) {
        m_app.alert()->error(PhotoUpload::cannotStartMessage(), tr("Error"));
        return;
    }
    receiveFile(copy.filePath(), true);
}

void PhotoRoad::onPrepared(const QImage& picture)
{

    if (!m_decodingCopy.isEmpty()) {
        TemporaryPhoto::adopt(m_decodingCopy).remove();
        m_decodingCopy.clear();
    }
    m_picture = picture;
    m_app.closeBusyCursor();
    emit pictureChanged();
    m_host.showPreview();
}

// Answers for preparing, turning and encoding alike. m_picture is not touched, so a failed turn
// leaves the preview as it was, and m_decodingCopy is set only when it was a temporary copy's
// decoding that failed.
void PhotoRoad::onFailed(const QString& message)
{
    if (!m_decodingCopy.isEmpty()) {
        TemporaryPhoto::adopt(m_decodingCopy).remove();
        m_decodingCopy.clear();
    }
    m_app.closeBusyCursor();
    m_app.alert()->error(message, tr("Error"));
}

void PhotoRoad::rotate()
{
    if (m_picture.isNull() || m_pipeline->isBusy())
        return;
    m_app.showBusyCursor();
    m_pipeline->turn(m_picture);
}

void PhotoRoad::accept()
{
    if (m_picture.isNull() || m_pipeline->isBusy())
        return;
    m_host.showUploading();
    m_app.showBusyCursor();
    m_pipeline->encode(m_picture, Clock::instance().now());
}

// Refused during a job, since a turn answered afterwards would put the dropped picture back into
// m_picture.
void PhotoRoad::discard()
{
    if (m_picture.isNull() || m_pipeline->isBusy())
        return;
    m_picture = QImage();
    emit pictureChanged();
    m_host.showUploading();
}

// Clearing m_picture also makes rotate(), accept() and discard() return early until another
// picture has been prepared.
void PhotoRoad::onEncoded(TemporaryPhoto photo)
{
    // The picture in preparation lives until its upload starts.
    m_picture = QImage();
    emit pictureChanged();
    // The upload's own modal progress, with its cancel, takes over from the busy indicator.
    if (m_upload->start(m_uploadServerPath.isEmpty() ? m_host.uploadServerPath() : m_uploadServerPath, photo, m_host.uploadTarget()))
        m_app.closeBusyCursor();
}

void PhotoRoad::cancelUpload() { m_upload->cancel(); }
