#include "RequestClient.h"

#include "LocalhostNames.h"
#include "OneShotBody.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTimer>

namespace {
constexpr int TooLargeCode = RequestFault::TooLargeCode;
constexpr int TimedOutCode = RequestFault::TimedOutCode;
constexpr int BadStatusCode = RequestFault::BadStatusCode;
constexpr int BadDocumentCode = RequestFault::BadDocumentCode;

bool isLocal(const QUrl& url)
{
    return url.isLocalFile() || url.scheme() == QLatin1String("qrc") || url.scheme().isEmpty();
}
}

RequestClient::RequestClient(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent)
    , m_network(network)
{
}

void RequestClient::post(
    const QUrl& url, const FormFields& fields, QObject* context, const AnswerHandler& onAnswer, Faults faults, const FaultHandler& onFault)
{
    QNetworkRequest request = LocalhostNames::requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const QByteArray body = fields.encoded();
    send(url, request, &body, context, [this, url, faults, onAnswer, onFault](const QByteArray& answer, const std::optional<RequestFault>& fault) {
        if (fault) {
            deliverFault(*fault, faults, onFault);
            return;
        }
        QString reason;
        const auto parsed = ServerAnswer::parse(answer, url, &reason);
        if (!parsed) {
            deliverFault(RequestFault { url, BadDocumentCode, QStringLiteral("Answer is not a valid XML document"), reason, answer }, faults, onFault);
            return;
        }
        if (onAnswer)
            onAnswer(*parsed);
    });
}

void RequestClient::postForBytes(
    const QUrl& url, const FormFields& fields, QObject* context, const BytesHandler& onAnswer, Faults faults, const FaultHandler& onFault)
{
    QNetworkRequest request = LocalhostNames::requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const QByteArray body = fields.encoded();
    send(url, request, &body, context, [this, faults, onAnswer, onFault](const QByteArray& answer, const std::optional<RequestFault>& fault) {
        if (fault)
            deliverFault(*fault, faults, onFault);
        else if (onAnswer)
            onAnswer(answer);
    });
}

void RequestClient::loadDocument(const QUrl& location, QObject* context, const AnswerHandler& onAnswer, const FaultHandler& onFault)
{
    auto finish = [this, location, onAnswer, onFault](const QByteArray& body, const std::optional<RequestFault>& fault) {
        if (fault) {
            deliverFault(*fault, Faults::Ignore, onFault);
            return;
        }
        QString reason;
        const auto parsed = ServerAnswer::parse(body, location, &reason);
        if (!parsed)
            deliverFault(RequestFault { location, BadDocumentCode, QStringLiteral("Not a valid XML document"), reason, body }, Faults::Ignore, onFault);
        else if (onAnswer)
            onAnswer(*parsed);
    };
    if (!isLocal(location)) {
        send(location, LocalhostNames::requestFor(location), nullptr, context, finish);
        return;
    }
    // Local documents are read at once but answered from the event loop, like any other request.
    const QString path = location.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + location.path() : location.toLocalFile();
    QFile file(path.isEmpty() ? location.toString() : path);
    std::optional<RequestFault> fault;
    QByteArray body;
    if (!file.open(QIODevice::ReadOnly))
        fault = RequestFault { location, int(file.error()), QStringLiteral("Cannot read the document"), file.errorString(), {} };
    else if (file.size() > m_maxAnswerBytes)
        fault = RequestFault { location, TooLargeCode, QStringLiteral("Document too large"), {}, {} };
    else
        body = file.readAll();
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    QTimer::singleShot(0, this, [finish, body, fault, guard, hadContext] {
        if (hadContext && !guard)
            return;
        finish(body, fault);
    });
}

QNetworkReply* RequestClient::send(const QUrl& url, QNetworkRequest request, const QByteArray* body, QObject* context, const Completion& done)
{
    // Redirects are faults: a POST with credentials never follows one to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(m_timeoutSeconds * 1000);
    // Naming the encoding ourselves turns Qt's own inflating off: a compressed answer then arrives as
    // it was sent and counts against the size cap as such. Inflated by Qt, a small body can grow
    // past the cap inside its network thread, where neither the cap nor an abort reaches.
    request.setRawHeader("Accept-Encoding", "identity");

    QNetworkReply* reply = nullptr;
    if (body) {
        // Without a rewindable body Qt cannot silently re-send the POST after a dropped connection.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        auto* device = new OneShotBody(*body);
        reply = m_network->post(request, device);
        device->setParent(reply);
    } else {
        reply = m_network->get(request);
    }
    // Bounds what Qt reads ahead of readyRead, so the size cap also bounds memory. Qt 6.4 starts a
    // POST from the event loop and drops a size set before that start, so it is set again right
    // after it: before the body is handed over, and Qt reads no answer while writing the body.
    reply->setReadBufferSize(m_readBufferBytes);
    if (body)
        QMetaObject::invokeMethod(reply, [reply, bytes = m_readBufferBytes] { reply->setReadBufferSize(bytes); }, Qt::QueuedConnection);
    // That start, and the size after it, run now rather than after whatever the event loop takes
    // first (a frame can be due): the request is handed to Qt's network thread at once.
    QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);

    // Pieces are kept apart and joined once at the end: growing one array would copy it at every
    // doubling and hold two copies at the peak.
    struct State {
        QList<QByteArray> pieces;
        qint64 size = 0;
        bool tooLarge = false;
        bool timedOut = false;
        // Checked before taking, so what is held never passes the cap.
        void take(QNetworkReply* reply, qint64 cap)
        {
            if (tooLarge || !reply->isOpen())
                return;
            if (size + reply->bytesAvailable() > cap) {
                tooLarge = true;
                pieces.clear();
                size = 0;
                return;
            }
            QByteArray piece = reply->readAll();
            size += piece.size();
            if (!piece.isEmpty())
                pieces.append(std::move(piece));
        }
        [[nodiscard]] QByteArray joined() const
        {
            if (pieces.size() == 1)
                return pieces.first();
            QByteArray all;
            all.reserve(size);
            for (const QByteArray& piece : pieces)
                all += piece;
            return all;
        }
    };
    auto state = std::make_shared<State>();
    const qint64 cap = m_maxAnswerBytes;
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;

    // Until its bytes are on the wire (or it ends without that), the request counts as unsent.
    countUnsent(1);
    auto sent = std::make_shared<bool>(false);
    auto leave = [this, sent] {
        if (!*sent) {
            *sent = true;
            countUnsent(-1);
        }
    };
    connect(reply, &QNetworkReply::requestSent, this, leave);
    connect(reply, &QNetworkReply::finished, this, leave);

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply, state] {
        state->timedOut = true;
        reply->abort();
    });
    deadline->start(m_timeoutSeconds * 1000);

    connect(reply, &QNetworkReply::readyRead, reply, [reply, state, cap] {
        if (state->tooLarge)
            return;
        state->take(reply, cap);
        if (state->tooLarge)
            reply->abort();
    });
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, state, cap] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > cap && !state->tooLarge) {
            state->tooLarge = true;
            reply->abort();
        }
    });
    ++m_inFlight;
    connect(reply, &QNetworkReply::finished, this, [this, reply, state, url, done, guard, hadContext, cap] {
        // Counted down once the handler has run, so a request it starts overlaps this one.
        const QPointer<RequestClient> self(this);
        const auto landed = qScopeGuard([self] {
            if (self)
                --self->m_inFlight;
        });
        reply->deleteLater();
        state->take(reply, cap);
        if (hadContext && !guard)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray returned = state->tooLarge ? QByteArray() : state->joined();
        if (state->tooLarge) {
            done({}, RequestFault { url, TooLargeCode, QStringLiteral("Answer too large"), {}, {} });
        } else if (state->timedOut) {
            done({}, RequestFault { url, TimedOutCode, QStringLiteral("Request timed out"), {}, returned });
        } else if (reply->error() != QNetworkReply::NoError) {
            done({}, RequestFault { url, int(reply->error()), reply->errorString(), status ? QStringLiteral("HTTP %1").arg(status) : QString(), returned });
        } else if (url.scheme().startsWith(QLatin1String("http")) && (status < 200 || status >= 300)) {
            const QString location = reply->header(QNetworkRequest::LocationHeader).toUrl().toString();
            done({}, RequestFault { url, BadStatusCode, QStringLiteral("Unexpected HTTP status %1").arg(status), location, returned });
        } else {
            done(returned, std::nullopt);
        }
    });
    return reply;
}

void RequestClient::countUnsent(int change)
{
    const bool was = sending();
    m_unsent += change;
    if (sending() != was)
        emit sendingChanged();
}

void RequestClient::deliverFault(const RequestFault& fault, Faults faults, const FaultHandler& local)
{
    if (local)
        local(fault);
    if (faults == Faults::Report && m_faultHandler)
        m_faultHandler(fault);
}

QNetworkReply* RequestClient::sendBody(const QUrl& url, const QNetworkRequest& request, const QByteArray& body, QObject* context, const Completion& done)
{
    return send(url, request, &body, context, done);
}
