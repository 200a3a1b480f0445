/*
 * Binds an HTTP listener to one SQLite data file and answers requests from it. start() comes
 * first: it opens the database, moves an outdated file aside, seeds, and then listens, so handle()
 * can rely on m_db. handle() turns the Host label into a company id and picks a script or an
 * attachment by path prefix. That id, 0 when no company is named, goes with the request and limits
 * what it may reach. Failures inside runScript() become XML envelopes, while routing failures are
 * plain-text HTTP errors.
 */
#include "DemoServer.h"

#include "http/FormData.h"
#include "http/HttpServer.h"
#include "scripts/Scripts.h"
#include "scripts/Sessions.h"
#include "scripts/XmlAnswer.h"
#include "storage/Database.h"
#include "storage/Schema.h"
#include "storage/Seed.h"
#include "storage/SeedManager.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

const QByteArray scriptPrefix = "/php/";
const QByteArray attachmentPrefix = "/attachments/";

HttpResponse errorAnswer(const QString& message, const QString& status = QStringLiteral("error"))
{
    // The HTTP status stays 200 even for an error; the failure shows in the envelope's status.
    return { 200, "text/xml; charset=utf-8", XmlAnswer::envelope(status, message, {}, {}) };
}

// The company label of a Host header: the first label when the name has more labels than "localhost".
QString companyLabel(const QByteArray& hostHeader)
{
    QString host = QString::fromLatin1(hostHeader).trimmed().toLower();
    if (host.startsWith(QLatin1Char('['))) // an IPv6 literal never names a company
        return {};
    // Drops the port, so "acme.localhost:8080" becomes "acme.localhost".
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0)
        host.truncate(colon);
    // A full name may end in a dot. Left in place, "localhost." would split into two labels and be
    // taken for a company.
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    if (QHostAddress(host).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        return {};
    const QStringList labels = host.split(QLatin1Char('.'));
    return labels.size() > 1 ? labels.first() : QString();
}

} // namespace

DemoServer::DemoServer(QObject* parent)
    : QObject(parent)
    , m_seedPassword(
          qEnvironmentVariableIsSet("VORNIX_DEMO_PASSWORD") ? qEnvironmentVariable("VORNIX_DEMO_PASSWORD") : QStringLiteral("demo"))
{
}

// Defined here because the unique_ptr members need the complete Database and HttpServer types.
// Members go in reverse order of declaration, so m_http is destroyed before the m_db its handler
// uses.
DemoServer::~DemoServer() = default;

bool DemoServer::start(quint16 port, const QString& dataDir, const QHostAddress& address)
{
    // Absolute, so that attachment paths built later do not depend on the working directory.
    m_dataDir = QDir(dataDir).absolutePath();
    if (!QDir().mkpath(m_dataDir + QStringLiteral("/attachments"))) {
        m_error = QStringLiteral("cannot create %1").arg(m_dataDir);
        return false;
    }
    const QString file = m_dataDir + QStringLiteral("/vornix-demo.sqlite");
    m_db = std::make_unique<Database>();
    if (!m_db->open(file, &m_error))
        return false;
    try {
        if (!setAsideOlderData(file))
            return false;
        // The order matters: tables before rows, and the version mark only after seeding, so a
        // seed that throws never reaches markCurrent().
        Schema::create(*m_db);
        Seed::ensure(*m_db, m_dataDir, m_seedPassword);
        Schema::markCurrent(*m_db);
        SeedManager::addBenchTimesheets(*m_db, m_seedPassword, m_benchTimesheets);
    } catch (const StorageError& e) {
        m_error = QString::fromUtf8(e.what());
        return false;
    }
    m_http = std::make_unique<HttpServer>([this](const HttpRequest& r) { return handle(r); });
    if (!m_http->listen(address, port)) {
        m_error = m_http->errorString();
        // The error text is copied first, since it comes from the object dropped here. With m_http
        // empty, port() reports 0 again.
        m_http.reset();
        return false;
    }
    return true;
}

// Returns true when the open database can be used as it is or has been replaced by a new file. If
// the rename fails, the database stays closed and m_error says why.
bool DemoServer::setAsideOlderData(const QString& file)
{
    // A file without tables is brand new, not old, whatever version it reports.
    const bool seeded = m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")).toLongLong() > 0;
    const int version = Schema::versionOf(*m_db);
    if (!seeded || version >= Schema::Version)
        return true;
    // A file made by an older server lacks tables, accounts or rules this one relies on: keep it
    // beside the new one rather than serve half a demo.
    m_db->close();
    const QString kept = file + QStringLiteral(".v%1.old").arg(version);
    // QFile::rename() does not overwrite, so an earlier copy kept for the same version has to go
    // first.
    QFile::remove(kept);
    if (!QFile::rename(file, kept)) {
        m_error = QStringLiteral("cannot set aside the older data file %1").arg(file);
        return false;
    }
    // SQLite finds these side files by the database's name, so they must move along with it and
    // not stay beside the new file. They are often absent, hence the ignored results.
    for (const QString& suffix : { QStringLiteral("-wal"), QStringLiteral("-shm") }) {
        QFile::remove(kept + suffix);
        QFile::rename(file + suffix, kept + suffix);
    }
    qWarning("The data file was made by an older demo server; kept as %s, a new one is seeded.", qPrintable(kept));
    return m_db->open(file, &m_error);
}

quint16 DemoServer::port() const { return m_http ? m_http->port() : 0; }

// The host is "localhost" whatever address start() was given; only the port varies.
QUrl DemoServer::baseUrl() const { return QUrl(QStringLiteral("http://localhost:%1/php/").arg(port())); }

HttpResponse DemoServer::handle(const HttpRequest& request)
{
    QByteArray path = request.path;
    // Routing ignores the query: "/php/a.php?x=1" is handled as "/php/a.php".
    const qsizetype query = path.indexOf('?');
    if (query >= 0)
        path.truncate(query);

    const QString label = companyLabel(request.header("host"));
    qint64 companyId = 0;
    QString companyName;
    if (!label.isEmpty()) {
        QSqlQuery q = m_db->exec(QStringLiteral("SELECT id, name FROM companies WHERE name = ?"), { label });
        if (!q.next())
            return HttpResponse::plain(404, "Unknown company\n");
        companyId = q.value(0).toLongLong();
        companyName = q.value(1).toString();
    }
    // This applies to attachments too, which are also fetched with POST.
    if (request.method != "POST")
        return HttpResponse::plain(405, "POST only\n");

    if (path.startsWith(attachmentPrefix)) {
        if (companyId == 0)
            return HttpResponse::plain(404, "Not found\n");
        return serveAttachment(path.mid(attachmentPrefix.size()), companyId);
    }
    if (path.startsWith(scriptPrefix) && path.endsWith(".php")) {
        // Cuts the prefix and the four characters of ".php": "/php/abc.php" gives "abc". The two
        // cannot overlap, because the prefix ends in a slash, so the length is never negative.
        const QString script = QString::fromUtf8(path.mid(scriptPrefix.size(), path.size() - scriptPrefix.size() - 4));
        return runScript(script, request, companyId, companyName);
    }
    return HttpResponse::plain(404, "Not found\n");
}

HttpResponse DemoServer::runScript(const QString& script, const HttpRequest& request, qint64 companyId, const QString& companyName)
{
    const ScriptEntry* entry = Scripts::find(script);
    // The name comes from the request, so it is shortened to 100 characters and passed through
    // clean() before being echoed.
    if (!entry)
        return errorAnswer(QStringLiteral("Unknown request: %1.php").arg(XmlAnswer::clean(script.left(100))));
    if (companyId == 0 && !entry->bareHostAllowed)
        return errorAnswer(QStringLiteral("Please sign in through your company's address."));

    FormData form;
    if (!form.parse(request.header("content-type"), request.body))
        return errorAnswer(QStringLiteral("The request could not be read."));

    ScriptContext ctx { *m_db, form, { companyId, companyName }, m_dataDir };
    try {
        // Runs before the script, so a refusal thrown here keeps the script from starting.
        if (entry->needsKey)
            Sessions::authenticate(ctx);
        const ScriptResult result = entry->run(ctx);
        // A whole document goes out without an envelope, so it cannot carry a new key even if
        // issueKey is set.
        if (result.wholeDocument)
            return { 200, result.contentType, result.body };
        const QString key = result.issueKey ? Sessions::issueKey(*m_db, ctx.sessionId) : QString();
        return { 200, result.contentType, XmlAnswer::envelope(QStringLiteral("okay"), {}, key, result.body) };
    } catch (const ScriptRefusal& r) {
        return errorAnswer(r.message(), r.status());
    } catch (const std::exception& e) {
        // The cause goes to the log only; the client gets a general message.
        qWarning("demo server: %s failed: %s", qPrintable(script), e.what());
        return errorAnswer(QStringLiteral("The server could not complete the request. Please try again."));
    }
}

HttpResponse DemoServer::serveAttachment(const QByteArray& fileName, qint64 companyId)
{
    // Stored names are random hex; anything else (dots, slashes, encodings) is simply not found.
    static const QRegularExpression valid(QStringLiteral("^[0-9a-f]{32}\\.jpg$"));
    const QString name = QString::fromLatin1(fileName);
    if (!valid.match(name).hasMatch())
        return HttpResponse::plain(404, "Not found\n");
    // An attachment has no company of its own: it is traced through its timesheet and assignment
    // to the employee, whose company counts.
    const QVariant owner = m_db->scalar(QStringLiteral("SELECT u.company_id FROM attachments x JOIN timesheets t ON t.id = x.timesheet_id "
                                                       "JOIN assignments a ON a.id = t.assignment_id JOIN users u ON u.id = a.employee_id "
                                                       "WHERE x.file_name = ?"),
        { name });
    // An unknown file and another company's file get the same answer, so the reply does not reveal
    // that the file exists.
    if (owner.isNull() || owner.toLongLong() != companyId)
        return HttpResponse::plain(404, "Not found\n");
    QFile f(m_dataDir + QStringLiteral("/attachments/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return HttpResponse::plain(404, "Not found\n");
    return { 200, "image/jpeg", f.readAll() };
}
