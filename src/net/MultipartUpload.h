#pragma once

#include "FormFields.h"
#include "RequestFault.h"
#include "ServerAnswer.h"

#include <QObject>
#include <QPointer>

class QNetworkReply;
class RequestClient;

// One multipart/form-data POST of a file and form fields, sent on the request layer's road: at
// most one delivery, the overall deadline, no redirect followed, the answer's size cap; with
// upload progress and a cancel that aborts it. The answer must be one XML document.
class MultipartUpload : public QObject {
    Q_OBJECT
public:
    struct FilePart {
        QString fieldName;
        QString fileName;
        QByteArray contentType;
        QByteArray data;
    };
    static constexpr qint64 DefaultMaxFileBytes = qint64(10) * 1024 * 1024;

    explicit MultipartUpload(RequestClient* client, QObject* parent = nullptr);
    ~MultipartUpload() override;

    void setMaxFileBytes(qint64 bytes) { m_maxFileBytes = bytes; }
    [[nodiscard]] bool isRunning() const { return !m_reply.isNull(); }

    // The file part first, then the fields in their order. False, sending nothing, while another
    // upload runs or when the file is empty or over the size limit.
    bool start(const QUrl& url, const FilePart& file, const FormFields& fields);
    // Aborts a running upload; it ends with cancelled(), not failed().
    void cancel();

    // The body and its boundary; names and file names have their quotes and line breaks escaped.
    [[nodiscard]] static QByteArray encode(const FilePart& file, const FormFields& fields, const QByteArray& boundary);
    [[nodiscard]] static QByteArray newBoundary();

signals:
    void progress(qint64 sent, qint64 total);
    void answered(const ServerAnswer& answer);
    void failed(const RequestFault& fault);
    void cancelled();

private:
    RequestClient* m_client;
    QPointer<QNetworkReply> m_reply;
    qint64 m_maxFileBytes = DefaultMaxFileBytes;
    bool m_cancelling = false;
    bool m_destroying = false;
};
