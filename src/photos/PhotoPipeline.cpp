#include "PhotoPipeline.h"

#include "ImageResizer.h"
#include "PhotoDecoder.h"
#include "PhotoUpload.h"

#include <QCoreApplication>
#include <QMutexLocker>

PhotoPipeline::PhotoPipeline(QObject* parent)
    : QObject(parent)
    , m_maxPixels(PhotoDecoder::DefaultMaxPixels)
{
    m_pool.setMaxThreadCount(1);
}

PhotoPipeline::~PhotoPipeline()
{
    m_pool.waitForDone();
    if (m_outcome)
        m_outcome->photo.remove();
}

bool PhotoPipeline::prepare(const QString& path, const QSize& screen)
{
    const qint64 maxPixels = m_maxPixels;
    return run(
        [path, screen, maxPixels] {
            PhotoDecoder::Result r = PhotoDecoder::decodeAndFit(path, screen, maxPixels);
            return Outcome { r.image, {}, r.error };
        },
        &PhotoPipeline::prepared);
}

bool PhotoPipeline::turn(const QImage& picture)
{
    return run(
        [picture] {
            const QImage turned = ImageResizer::quarterTurn(picture);
            // A turn that could not be drawn (no memory for it) keeps the picture as it was.
            return turned.isNull() ? Outcome { {}, {}, QCoreApplication::translate("PhotoPipeline", "The picture could not be turned. Please try again.") } : Outcome { turned, {}, {} };
        },
        &PhotoPipeline::turned);
}

bool PhotoPipeline::encode(const QImage& picture, const QDateTime& when)
{
    return run(
        [picture, when] {
            QString reason;
            TemporaryPhoto photo = TemporaryPhoto::write(picture, when, 80, &reason);
            if (photo.isNull())
                return Outcome { {}, {}, PhotoUpload::cannotStartMessage() };
            return Outcome { {}, photo, {} };
        },
        nullptr);
}

bool PhotoPipeline::run(std::function<Outcome()> job, void (PhotoPipeline::*done)(const QImage&))
{
    if (m_busy)
        return false;
    m_busy = true;
    m_done = done;
    m_pool.start([this, job = std::move(job)] {
        Outcome outcome = job();
        {
            QMutexLocker lock(&m_mutex);
            m_outcome = std::move(outcome);
        }
        // Queued to this object: the destructor waits for the worker, so the object is alive here,
        // and a call still queued when it goes is dropped with it (the file is removed there).
        QMetaObject::invokeMethod(this, &PhotoPipeline::finish, Qt::QueuedConnection);
    });
    return true;
}

void PhotoPipeline::finish()
{
    Outcome outcome;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_outcome)
            return;
        outcome = std::move(*m_outcome);
        m_outcome.reset();
    }
    m_busy = false;
    if (!outcome.error.isEmpty())
        emit failed(outcome.error);
    else if (m_done)
        emit(this->*m_done)(outcome.picture);
    else
        emit encoded(outcome.photo);
}
