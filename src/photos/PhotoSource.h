#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class CameraDevices;

// Where a still picture comes from: the camera, the gallery or a file chooser, or a file handed
// in by a test or the tour. start() asks for one picture; it ends in picked(), bytesPicked(),
// cancelled() or failed().
class PhotoSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the photo road")
    Q_PROPERTY(bool available READ isAvailable NOTIFY availableChanged)
public:
    using QObject::QObject;

    [[nodiscard]] virtual bool isAvailable() const = 0;
    virtual void start() = 0;

signals:
    // temporaryCopy: the file is the road's to delete once decoded.
    void picked(const QString& path, bool temporaryCopy);
    // A picture that arrived as a stream, complete.
    void bytesPicked(const QByteArray& bytes);
    void cancelled();
    void failed(const QString& message);
    void availableChanged();
};

// A source whose chooser is drawn in QML (the file dialog, the camera's viewfinder): start()
// raises open, and the view answers with deliver() or cancel().
class QmlPickerSource : public PhotoSource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the photo road")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QUrl folder READ folder CONSTANT)
public:
    enum class Kind { Camera, Gallery, FileChooser };
    explicit QmlPickerSource(Kind kind, QObject* parent = nullptr);

    [[nodiscard]] bool isAvailable() const override;
    void start() override;
    [[nodiscard]] bool isOpen() const { return m_open; }
    // The pictures folder for the gallery and the chooser.
    [[nodiscard]] QUrl folder() const;
    // Whether the file dialog of the gallery and the chooser can be shown at all.
    [[nodiscard]] static bool fileDialogAvailable();

    // A chosen file (a URL from the dialog, or the camera's saved file).
    Q_INVOKABLE void deliver(const QUrl& file);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void fail(const QString& message);
    // Where the camera writes its picture: a fresh temporary file, delivered as a copy.
    Q_INVOKABLE QString reserveCameraFile();

signals:
    void openChanged();

private:
    void close();
    // Made on the first question, so nothing multimedia is loaded before a road asks.
    CameraDevices& cameraDevices() const;

    Kind m_kind;
    mutable CameraDevices* m_cameras = nullptr;
    bool m_open = false;
    QString m_cameraFile;
};

// A source that hands in a given file (tests, the tour).
class FilePhotoSource : public PhotoSource {
    Q_OBJECT
public:
    explicit FilePhotoSource(QString path, bool available = true, QObject* parent = nullptr);
    [[nodiscard]] bool isAvailable() const override { return m_available; }
    void setAvailable(bool on);
    void setPath(const QString& path) { m_path = path; }
    void start() override;
    [[nodiscard]] int starts() const { return m_starts; }

private:
    QString m_path;
    bool m_available;
    int m_starts = 0;
};
