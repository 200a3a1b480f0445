#pragma once

#include "FormFields.h"
#include "RequestFault.h"
#include "ServerAnswer.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Sends the app's requests: a POST of form fields that reaches the server at most once, under an
// overall deadline, answered by one well-formed XML document under a size cap.
class RequestClient : public QObject {
    Q_OBJECT
    // Some request has been handed to the network but has not left yet.
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
public:
    using AnswerHandler = std::function<void(const ServerAnswer&)>;
    using BytesHandler = std::function<void(const QByteArray&)>;
    using FaultHandler = std::function<void(const RequestFault&)>;
    enum class Faults { Report, Ignore };

    static constexpr qint64 DefaultMaxAnswerBytes = qint64(16) * 1024 * 1024;
    // What Qt's network thread may read ahead of the size check; without a bound it buffers all.
    static constexpr qint64 ReadBufferBytes = qint64(64) * 1024;

    explicit RequestClient(QNetworkAccessManager* network, QObject* parent = nullptr);

    void setTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds; }
    void setMaxAnswerBytes(qint64 bytes) { m_maxAnswerBytes = bytes; }
    // 0 leaves Qt's default (no bound); kept settable so a benchmark can show the difference.
    void setReadBufferBytes(qint64 bytes) { m_readBufferBytes = bytes; }
    // Where transport faults of Faults::Report requests go (the application's fault handler).
    void setFaultHandler(FaultHandler handler) { m_faultHandler = std::move(handler); }
    [[nodiscard]] QNetworkAccessManager* network() const { return m_network; }
    [[nodiscard]] bool sending() const { return m_unsent > 0; }
    // Requests handed to the network whose answer or fault has not been handled yet.
    [[nodiscard]] int inFlight() const { return m_inFlight; }

    // The answer is dropped when context is destroyed before it arrives. onFault, when given, also
    // hears of a transport fault (before it is reported), so a sender can put its own state back.
    void post(const QUrl& url, const FormFields& fields, QObject* context, const AnswerHandler& onAnswer, Faults faults = Faults::Report,
        const FaultHandler& onFault = {});
    // Faults reported, and onFault told first.
    void post(const QUrl& url, const FormFields& fields, QObject* context, const AnswerHandler& onAnswer, const FaultHandler& onFault)
    {
        post(url, fields, context, onAnswer, Faults::Report, onFault);
    }
    // Same road for an answer that is not XML (a picture, a text).
    void postForBytes(const QUrl& url, const FormFields& fields, QObject* context, const BytesHandler& onAnswer, Faults faults = Faults::Report,
        const FaultHandler& onFault = {});
    // Loads a document from a local file, a resource or an http(s) URL; faults go to onFault only.
    void loadDocument(const QUrl& location, QObject* context, const AnswerHandler& onAnswer, const FaultHandler& onFault);

signals:
    void sendingChanged();

public:
    // The road every request takes (one delivery, deadline, no redirect, size cap) for a sender
    // that builds its own body, such as a multipart upload; the reply is returned for its upload
    // progress and abort. done hears the body or the fault, never both.
    using Completion = std::function<void(const QByteArray& body, const std::optional<RequestFault>& fault)>;
    QNetworkReply* sendBody(const QUrl& url, const QNetworkRequest& request, const QByteArray& body, QObject* context, const Completion& done);

private:
    void countUnsent(int change);
    QNetworkReply* send(const QUrl& url, QNetworkRequest request, const QByteArray* body, QObject* context, const Completion& done);
    void deliverFault(const RequestFault& fault, Faults faults, const FaultHandler& local = {});

    QNetworkAccessManager* m_network;
    FaultHandler m_faultHandler;
    int m_timeoutSeconds = 60;
    qint64 m_maxAnswerBytes = DefaultMaxAnswerBytes;
    int m_unsent = 0;
    int m_inFlight = 0;
    qint64 m_readBufferBytes = ReadBufferBytes;
};
