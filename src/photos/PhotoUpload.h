#pragma once

#include "TemporaryPhoto.h"
#include "net/ServerAnswer.h"

#include <QObject>
#include <QPointer>

class MultipartUpload;
class VornixMobileApp;
struct RequestFault;

// Sends a prepared photo to "uploadExpenseAttachment.php" as the file part "attachment" with the
// session's and the expense's fields, shows what went wrong, and deletes the temporary file and
// its directory whatever the outcome.
class PhotoUpload : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
public:
    struct Expense {
        QString assignmentId;
        QString periodEndDate; // already in the request date-text form
        QString expenseId; // empty for an expense never saved
    };

    explicit PhotoUpload(VornixMobileApp& app, QObject* parent = nullptr);
    ~PhotoUpload() override;

    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] qreal progress() const { return m_progress; }

    // Takes photo over. False when the upload cannot be started ("Unable to upload file." shown,
    // the file already deleted).
    bool start(const QString& serverPath, TemporaryPhoto photo, const Expense& expense);
    // Aborts a running upload; nothing is attached and nothing shown.
    Q_INVOKABLE void cancel();

    static QString uploadErrorMessage();
    static QString cannotStartMessage();

signals:
    // A success answer (its key is not taken): the screen's bookkeeping runs from here.
    void uploaded(const ServerAnswer& answer);
    // Every ending, after the file is gone: uploaded, refused, failed or cancelled.
    void finished(bool uploaded);
    // The upload ended in a transport fault: the server may have stored and linked the picture.
    void faulted();
    void runningChanged();
    void progressChanged();

private:
    void end(bool ok);
    void onAnswer(const ServerAnswer& answer);
    void onFault(const RequestFault& fault);

    VornixMobileApp& m_app;
    MultipartUpload* m_upload;
    TemporaryPhoto m_photo;
    qreal m_progress = 0;
};
