/*
 * Runs a demo server inside the test process and talks to it as a client over loopback HTTP. Form
 * fields are encoded into a body, posted under the company's host name, and the reply is parsed
 * into an Answer that tests query by path or XPath. Session sits on top: signing in yields a key,
 * and later calls send the current key and take over the next one. Each network wait spins a local
 * event loop, which also lets a server living in the same thread do its work. The server must be
 * started before anything is posted.
 */
#include "ServerFixture.h"

#include "periods/Clock.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace {

constexpr int deadlineMs = 20'000;

// Waits for a signal with a generous deadline, so a broken server fails the test instead of hanging it.
template <typename Obj, typename Sig> void waitFor(Obj* o, Sig sig)
{
    QEventLoop loop;
    QObject::connect(o, sig, &loop, &QEventLoop::quit);
    // The timer ends the loop without reporting a failure, so a caller goes on with whatever state
    // it has. With the loop as context object, the timer can't fire into a loop that is already
    // gone.
    QTimer::singleShot(deadlineMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// Brackets stay literal, so a name such as "expenseIds[0]" arrives as written, while "&" and "="
// inside a value are escaped and can't split the form.
QByteArray encode(const QString& s) { return QUrl::toPercentEncoding(s, "[]"); }

} // namespace

QString Answer::text(const char* path) const
{
    // A path that doesn't exist gives a null node whose child_value() is "", so a missing element
    // and an empty one both read as an empty string.
    return QString::fromUtf8(doc->document_element().first_element_by_path(path).child_value());
}

QStringList Answer::all(const char* xpath) const
{
    QStringList out;
    for (const pugi::xpath_node& n : doc->select_nodes(xpath))
        out.append(QString::fromUtf8(n.node().child_value()));
    return out;
}

QDateTime ServerFixture::pinnedNow() { return QDateTime(QDate(2025, 3, 12), QTime(10, 0), Qt::LocalTime); }

// A default-constructed QDateTime is invalid, so calling this without an argument pins the
// standard moment.
void ServerFixture::pinClock(const QDateTime& at) { Clock::instance().setFixedNow(at.isValid() ? at : pinnedNow()); }

bool ServerFixture::start()
{
    // The data folder belongs to the fixture and not to the server, so a restart opens the same
    // folder again. Port 0 lets the system choose, so the port must be asked for anew after each
    // start.
    m_server = std::make_unique<DemoServer>();
    return m_dir.isValid() && m_server->start(0, m_dir.path());
}

bool ServerFixture::restart()
{
    stop();
    return start();
}

void ServerFixture::stop() { m_server.reset(); }

Answer ServerFixture::post(const QString& company, const QString& script, const Fields& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields)
        body += (body.isEmpty() ? "" : "&") + encode(name) + '=' + encode(value);
    return postRaw(company, "/php/" + script.toUtf8() + ".php", "application/x-www-form-urlencoded", body);
}

Answer ServerFixture::postRaw(const QString& company, const QByteArray& path, const QByteArray& contentType, const QByteArray& body)
{
    const quint16 port = m_server->port();
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port) + QString::fromUtf8(path)));
    const QString host = company.isEmpty() ? QStringLiteral("localhost") : company + QStringLiteral(".localhost");
    request.setRawHeader("Host", QStringLiteral("%1:%2").arg(host).arg(port).toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QNetworkReply* reply = nam.post(request, body);
    waitFor(reply, &QNetworkReply::finished);
    Answer a;
    // Without an HTTP answer the attribute is an invalid variant, which gives status 0.
    a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    a.body = reply->readAll();
    // A body that isn't XML, such as a picture, only leaves wellFormed false; status and body
    // remain usable.
    a.wellFormed = static_cast<bool>(a.doc->load_buffer(a.body.constData(), a.body.size()));
    reply->deleteLater();
    return a;
}

QByteArray ServerFixture::rawExchange(const QByteArray& bytes)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_server->port());
    waitFor(&socket, &QTcpSocket::connected);
    socket.write(bytes);
    QByteArray received;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    // A socket that has already closed won't emit disconnected again, and waiting for it would use
    // up the whole deadline.
    if (socket.state() == QAbstractSocket::ConnectedState)
        waitFor(&socket, &QTcpSocket::disconnected);
    received += socket.readAll();
    return received;
}

Session::Session(ServerFixture& f, QString company, QString username, QString password)
    : m_f(f)
    , m_company(std::move(company))
    , m_username(std::move(username))
    , m_password(std::move(password))
{
}

bool Session::signIn()
{
    const Answer a = m_f.post(m_company, QStringLiteral("login"),
        { { "username", m_username }, { "password", m_password }, { "company", m_company }, { "isMobileApp", "yes" } });
    m_key = a.text("authenticationKey");
    return a.text("loginresults") == QLatin1String("yes");
}

Answer Session::call(const QString& script, Fields fields)
{
    // Prepending in reverse puts authenticationKey first, then username, password and the caller's
    // fields.
    fields.prepend({ QStringLiteral("password"), m_password });
    fields.prepend({ QStringLiteral("username"), m_username });
    fields.prepend({ QStringLiteral("authenticationKey"), m_key });
    fields.append(std::pair { QStringLiteral("isMobileApp"), QStringLiteral("yes") });
    const Answer a = m_f.post(m_company, script, fields);
    // A refused call leaves the current key in place, so the session can carry on after an
    // expected error.
    if (a.errorStatus() != QLatin1String("error") && a.errorStatus() != QLatin1String("warning"))
        m_key = a.text("authenticationKey");
    return a;
}

QString Session::timesheetId(int assignmentId, const QString& periodEndDate)
{
    return call(QStringLiteral("timesheetData"),
        { { "assignmentId", QString::number(assignmentId) }, { "periodEndDate", periodEndDate }, { "action", "GetTimeSheet" } })
        .text("timesheetid");
}
