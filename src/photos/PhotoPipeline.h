#pragma once

#include "TemporaryPhoto.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QThreadPool>
#include <functional>
#include <optional>

// Runs the heavy steps of a picture (decode and fit, quarter turn, JPEG encoding) on a worker
// thread, one job at a time, and answers on the thread that owns it, so the interface keeps
// drawing meanwhile. The results are those of the same steps run in place.
class PhotoPipeline : public QObject {
    Q_OBJECT
public:
    explicit PhotoPipeline(QObject* parent = nullptr);
    // Waits for a running job; a file encoded but not yet handed over is deleted.
    ~PhotoPipeline() override;

    [[nodiscard]] bool isBusy() const { return m_busy; }
    void setMaxPixels(qint64 pixels) { m_maxPixels = pixels; }

    // Each returns false, doing nothing, while another job runs.
    bool prepare(const QString& path, const QSize& screen);
    bool turn(const QImage& picture);
    bool encode(const QImage& picture, const QDateTime& when);

signals:
    void prepared(const QImage& picture);
    void turned(const QImage& picture);
    // The receiver owns the file from here on and must remove() it.
    void encoded(const TemporaryPhoto& photo);
    void failed(const QString& message);

private:
    struct Outcome {
        QImage picture;
        TemporaryPhoto photo;
        QString error;
    };
    bool run(std::function<Outcome()> job, void (PhotoPipeline::*done)(const QImage&));
    void finish();

    QThreadPool m_pool;
    QMutex m_mutex;
    std::optional<Outcome> m_outcome; // written by the worker, taken on this object's thread
    void (PhotoPipeline::*m_done)(const QImage&) = nullptr;
    bool m_busy = false;
    qint64 m_maxPixels;
};
