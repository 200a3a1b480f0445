#pragma once

#include <QObject>

class QQmlEngine;

// How many cameras the device has. Asked of Qt Multimedia through its QML module, so the app
// loads that library (and the audio libraries behind it) only once a photo road asks, not at start.
class CameraDevices : public QObject {
    Q_OBJECT
public:
    explicit CameraDevices(QObject* parent = nullptr);
    ~CameraDevices() override;

    // -1 when Qt Multimedia cannot be loaded.
    [[nodiscard]] int count() const;

signals:
    // A camera plugged in or out.
    void changed();

private:
    QQmlEngine* m_ownEngine = nullptr;
    QObject* m_devices = nullptr;
};
