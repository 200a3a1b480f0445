/*
 * Runs one attachment upload at a time. start() takes over the photo, reads it whole into memory
 * and passes it with the form fields to MultipartUpload, whose signals then lead to onAnswer(),
 * onFault() or end(). m_photo is removed on each of these paths before finished() is emitted, so a
 * listener must not expect the file to be there.
 */
#include "PhotoUpload.h"

#include "core/Mobile_LoggingAlert.h"
#include "core/ResponseEnvelope.h"
#include "core/VornixMobileApp.h"
#include "net/FormFields.h"
#include "net/MultipartUpload.h"

#include <QFile>

QString PhotoUpload::uploadErrorMessage() { return tr("Error occurred when trying to upload an attachment."); }

QString PhotoUpload::cannotStartMessage() { return tr("Unable to upload file."); }

PhotoUpload::PhotoUpload(VornixMobileApp& app, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_upload(new MultipartUpload(app.requests(), this))
{
    connect(m_upload, &MultipartUpload::progress, this, [this](qint64 sent, qint64 total) {
        // The casts keep the fraction: 512 of 2048 bytes gives 0.25, where whole-number division
        // would give 0.
        m_progress = qreal(sent) / qreal(total);
        emit progressChanged();
    });
    connect(m_upload, &MultipartUpload::answered, this, &PhotoUpload::onAnswer);
    connect(m_upload, &MultipartUpload::failed, this, &PhotoUpload::onFault);
    connect(m_upload, &MultipartUpload::cancelled, this, [this] { end(false); });
}

// Covers destruction in mid-upload; after a normal ending the paths are already cleared and this
// does nothing.
PhotoUpload::~PhotoUpload() { m_photo.remove(); }

bool PhotoUpload::isRunning() const { return m_upload->isRunning(); }

bool PhotoUpload::start(const QString& serverPath, TemporaryPhoto photo, const Expense& expense)
{
    // The photo belongs to this call even when it is refused, so it is deleted here. The running
    // upload and its m_photo stay untouched, and neither an alert nor finished() follows.
    if (isRunning()) {
        photo.remove();
        return false;
    }
    m_photo = photo;
    QFile file(m_photo.filePath());
    QByteArray data;
    // A file that cannot be opened leaves data empty, which the check before sending treats like
    // an empty file.
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    file.close();

    FormFields fields;
    fields.addCommon(m_app)
        .addTimezone(m_app)
        .add(QStringLiteral("assignmentId"), expense.assignmentId)
        .add(QStringLiteral("periodEndDate"), expense.periodEndDate)
        .addMobile()
        .add(QStringLiteral("expenseId"), expense.expenseId);
    const MultipartUpload::FilePart part { QStringLiteral("attachment"), m_photo.fileName(), QByteArrayLiteral("image/jpeg"), data };
    const QUrl url(serverPath + QStringLiteral("uploadExpenseAttachment.php"));
    m_progress = 0;
    emit progressChanged();
    // MultipartUpload::start() is reached only with bytes and a valid URL. finished(false) is
    // emitted before this function returns, so listeners have to be connected beforehand.
    if (data.isEmpty() || !url.isValid() || !m_upload->start(url, part, fields)) {
        m_photo.remove();
        m_app.closeBusyCursor();
        m_app.alert()->error(cannotStartMessage(), tr("Error"));
        emit finished(false);
        return false;
    }
    emit runningChanged();
    return true;
}

void PhotoUpload::cancel() { m_upload->cancel(); }

void PhotoUpload::end(bool ok)
{
    m_photo.remove();
    m_app.closeBusyCursor();
    emit runningChanged();
    emit finished(ok);
}

void PhotoUpload::onAnswer(const ServerAnswer& answer)
{
    m_photo.remove();
    // The upload's answer keeps the session's key; a refusal shows the server's own message.
    const bool ok = ResponseEnvelope::accept(m_app, answer, ResponseEnvelope::Key::Keep);
    emit runningChanged();
    if (ok)
        emit uploaded(answer);
    emit finished(ok);
}

void PhotoUpload::onFault(const RequestFault&)
{
    // The file is gone and finished(false) is out before the alert and faulted(); a listener to
    // finished() alone cannot tell a fault from a cancellation.
    end(false);
    m_app.alert()->error(uploadErrorMessage(), tr("Error"));
    emit faulted();
}
