#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>

// One HTTP request as it went on the wire: enough to send it again.
struct RecordedRequest {
    QByteArray method = "POST";
    QByteArray path; // with the query, e.g. "/php/login.php"
    QByteArray host; // the Host header, e.g. "demo.localhost:8080"
    QByteArray contentType;
    QByteArray body;
};

// A network access manager that notes every request the app sends through it, in order, and then
// sends it as usual. Hand it to VornixMobileApp in place of a plain QNetworkAccessManager, run the
// road once, and take requests() for a ReplayClient.
class RequestRecorder : public QNetworkAccessManager {
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    [[nodiscard]] const QList<RecordedRequest>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    QList<RecordedRequest> m_requests;
};
