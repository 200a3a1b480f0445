#pragma once

#include "PhotoUpload.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

class PhotoPipeline;
#include "PhotoSource.h"
class VornixMobileApp;

// What the road of a new picture needs of the screen it runs on (the expense screen).
class PhotoRoadHost {
public:
    virtual ~PhotoRoadHost() = default;
    [[nodiscard]] virtual bool canAddPictures() const = 0;
    // The server path the upload script is appended to.
    [[nodiscard]] virtual QString uploadServerPath() const = 0;
    [[nodiscard]] virtual PhotoUpload::Expense uploadTarget() const = 0;
    // The preview with its turn and accept controls ("rotateImage").
    virtual void showPreview() = 0;
    // The attachment list ("uploadPhoto"), while the upload runs or after a discarded preview.
    virtual void showUploading() = 0;
    // A success answer of the upload: the screen's bookkeeping attaches it.
    virtual void uploadAnswered(const ServerAnswer& answer) = 0;
    // A transport fault ended the upload: the screen may read again what it shows.
    virtual void uploadFaulted() { }
};

// The road of a new picture: the choice of a source, decoding and fitting to the screen, the
// preview and its quarter turns, JPEG encoding and the upload with its progress. The heavy steps
// run off the interface thread while the busy indicator shows; one picture at a time.
class PhotoRoad : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its screen")
    Q_PROPERTY(QImage picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(bool sourcePopupOpen READ sourcePopupOpen NOTIFY sourcePopupChanged)
    Q_PROPERTY(PhotoSource* camera READ camera NOTIFY sourcesChanged)
    Q_PROPERTY(PhotoSource* gallery READ gallery NOTIFY sourcesChanged)
    Q_PROPERTY(PhotoSource* chooser READ chooser NOTIFY sourcesChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY uploadingChanged)
    Q_PROPERTY(qreal uploadProgress READ uploadProgress NOTIFY uploadProgressChanged)
    // The screen's size in layout units; the picture is fitted to it.
    Q_PROPERTY(QSize screenSize READ screenSize WRITE setScreenSize NOTIFY screenSizeChanged)
public:
    PhotoRoad(VornixMobileApp& app, PhotoRoadHost& host, QObject* parent = nullptr);
    ~PhotoRoad() override;

    // Replaces a source before the sources are set up (tests, the tour); the road owns it.
    void setCamera(PhotoSource* source) { replace(m_camera, source); }
    void setGallery(PhotoSource* source) { replace(m_gallery, source); }
    void setChooser(PhotoSource* source) { replace(m_chooser, source); }
    // Sends uploads to serverPath instead of the screen's (the tour's peer that never answers,
    // to show an upload under way); empty goes back to the screen's.
    void setUploadServerPath(const QString& serverPath) { m_uploadServerPath = serverPath; }
    // Sets up each available source once, the first time the screen becomes active with it.
    void prepareSources();

    [[nodiscard]] QImage picture() const { return m_picture; }
    [[nodiscard]] bool sourcePopupOpen() const { return m_sourcePopupOpen; }
    [[nodiscard]] PhotoSource* camera() const { return m_camera; }
    [[nodiscard]] PhotoSource* gallery() const { return m_gallery; }
    [[nodiscard]] PhotoSource* chooser() const { return m_chooser; }
    [[nodiscard]] bool uploading() const;
    [[nodiscard]] qreal uploadProgress() const;
    [[nodiscard]] QSize screenSize() const { return m_screenSize; }
    void setScreenSize(const QSize& size);
    [[nodiscard]] bool isWorking() const;
    [[nodiscard]] PhotoPipeline* pipeline() const { return m_pipeline; }

    // The add control of the attachment list.
    Q_INVOKABLE void selectAttachment();
    // The source popup's choices; each closes it.
    Q_INVOKABLE void takePicture();
    Q_INVOKABLE void chooseFromGallery();
    Q_INVOKABLE void closeSourcePopup();
    // The preview's controls.
    Q_INVOKABLE void rotate();
    Q_INVOKABLE void accept();
    // Drops the picture in preview (its temporary copy is already gone) and returns to the list.
    Q_INVOKABLE void discard();
    Q_INVOKABLE void cancelUpload();
    // A picture from any source; a temporary copy is deleted once decoded.
    void receiveFile(const QString& path, bool temporaryCopy);
    void receiveBytes(const QByteArray& bytes);

signals:
    void pictureChanged();
    void sourcePopupChanged();
    void sourcesChanged();
    void uploadingChanged();
    void uploadProgressChanged();
    void screenSizeChanged();

private:
    void replace(PhotoSource*& slot, PhotoSource* source);
    void listen(PhotoSource* source);
    void start(PhotoSource* source);
    void setPopup(bool open);
    void onPrepared(const QImage& picture);
    void onEncoded(TemporaryPhoto photo);
    void onFailed(const QString& message);
    [[nodiscard]] bool ready(PhotoSource* source) const;
    [[nodiscard]] QSize fitScreen() const;

    VornixMobileApp& m_app;
    PhotoRoadHost& m_host;
    PhotoPipeline* m_pipeline;
    PhotoUpload* m_upload;
    PhotoSource* m_camera = nullptr;
    PhotoSource* m_gallery = nullptr;
    PhotoSource* m_chooser = nullptr;
    bool m_cameraReady = false;
    bool m_galleryReady = false;
    bool m_sourcePopupOpen = false;
    QImage m_picture;
    QString m_decodingCopy; // a temporary copy being decoded, deleted afterwards
    QSize m_screenSize;
    QString m_uploadServerPath;
};
