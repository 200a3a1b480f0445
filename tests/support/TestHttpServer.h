#pragma once

#include "net/FormFields.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QSet>
#include <QUrl>
#include <functional>

class QTcpSocket;

// One request as the test server read it.
struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QByteArray host;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    FormFields fields;

    // The script the request asked for: the last piece of its path.
    [[nodiscard]] QString script() const { return QString::fromLatin1(path.mid(path.lastIndexOf('/') + 1)); }
};

// How the server treats one request: a normal answer or one of the faults a real network shows.
struct TestReply {
    enum class Mode {
        Answer,
        CloseAfterRequest,
        HalfCloseAfterRequest,
        CloseDuringBody, // announces the body, sends half of it, closes
        ResetDuringBody,
        NoResponse, // reads the request and never answers
        StallBeforeHeaders, // as NoResponse, under another name for readability
        Drip, // sends the answer one byte at a time, slowly
        DripBody, // sends the head and the first byte of the body at once, then the rest one byte at a time
        EndlessBody, // keeps sending a body that never ends
        Hold, // answers only when the test calls releaseHeld, so tests choose the order of answers
    };
    enum class Framing { ContentLength, Chunked, CloseDelimited };

    Mode mode = Mode::Answer;
    Framing framing = Framing::ContentLength;
    int status = 200;
    QByteArray contentType = "text/xml";
    QByteArray body {};
    QList<QPair<QByteArray, QByteArray>> extraHeaders {};
    int dripIntervalMs = 100;

    static TestReply xml(const QByteArray& body) { return TestReply { .body = body }; }
    static TestReply fault(Mode mode) { return TestReply { .mode = mode }; }
};

// A scripted HTTP/1.1 server on 127.0.0.1 that records every request and answers by a handler.
class TestHttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<TestReply(const RecordedRequest&)>;

    explicit TestHttpServer(QObject* parent = nullptr);
    bool listen();
    // Serves HTTPS with the PEM certificate and key files given.
    bool listenTls(const QString& certificateFile, const QString& keyFile);
    [[nodiscard]] quint16 port() const { return m_server->serverPort(); }
    // http://127.0.0.1:PORT/ followed by path.
    [[nodiscard]] QUrl url(const QString& path = {}) const;

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Answers scripts by name from a table of XML bodies; unknown scripts get an empty envelope.
    void setAnswers(const QMap<QString, QByteArray>& answers);

    [[nodiscard]] const QList<RecordedRequest>& requests() const { return m_requests; }
    [[nodiscard]] QList<RecordedRequest> requestsFor(const QString& script) const;
    // Connections accepted, so tests can see whether anything connected at all.
    [[nodiscard]] int connectionCount() const { return m_connections; }
    void clear() { m_requests.clear(); }
    // Drops every connection as soon as it is accepted, before a byte is read.
    void setCloseAtStart(bool on) { m_closeAtStart = on; }
    // Drops a connection once a request's headers are read, while its body is still coming.
    void setCloseDuringRequestBody(bool on) { m_closeDuringRequestBody = on; }
    // Bytes written as soon as a connection is accepted (garbage for a TLS client).
    void setGreeting(const QByteArray& bytes) { m_greeting = bytes; }
    // Answers the oldest request held by Mode::Hold; false when none is waiting.
    bool releaseHeld(const TestReply& reply);
    [[nodiscard]] int heldCount() const { return int(m_held.size()); }
    // Requests to this path are answered but not recorded: a test's later event to anchor on (Settle.h).
    static constexpr const char* MarkerPath = "/marker";
    [[nodiscard]] int markersSeen() const { return m_markers; }
    // Requests whose headers arrived, complete or not.
    [[nodiscard]] int requestStarts() const { return m_requestStarts; }

signals:
    void requestReceived(const RecordedRequest& request);

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const TestReply& reply);

    QTcpServer* m_server;
    Handler m_handler;
    QList<RecordedRequest> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    int m_connections = 0;
    bool m_closeAtStart = false;
    bool m_closeDuringRequestBody = false;
    QByteArray m_greeting;
    int m_requestStarts = 0;
    QSet<QTcpSocket*> m_started;
    QList<QPointer<QTcpSocket>> m_held;
    int m_markers = 0;
};
