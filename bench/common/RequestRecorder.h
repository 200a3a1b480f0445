#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QNetworkAccessManager>

// One HTTP request as it went on the wire: enough to send it again.
struct RecordedRequest {
    QByteArray method = "POST";
    QByteArray path; // with the query, e.g. "/php/login.php"
    QByteArray host; // the Host header, e.g. "demo.localhost:8080"
    QByteArray contentType;
    QByteArray body;
    // Microseconds since the recorder was cleared: when the app sent it and when its answer ended.
    qint64 sentUs = -1;
    qint64 finishedUs = -1;
};

// A network access manager that notes every request the app sends through it, in order, and then
// sends it as usual. Hand it to VornixMobileApp in place of a plain QNetworkAccessManager, run the
// road once, and take requests() for a ReplayClient.
class RequestRecorder : public QNetworkAccessManager {
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    [[nodiscard]] const QList<RecordedRequest>& requests() const { return m_requests; }
    void clear()
    {
        m_requests.clear();
        m_clock.start();
    }
    // Microseconds since the last clear().
    [[nodiscard]] qint64 nowUs() const { return m_clock.isValid() ? m_clock.nsecsElapsed() / 1000 : -1; }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    QList<RecordedRequest> m_requests;
    QElapsedTimer m_clock;
};
