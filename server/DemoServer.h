#pragma once

#include <QHostAddress>
#include <QObject>
#include <QUrl>
#include <memory>

class Database;
class HttpServer;
struct HttpRequest;
struct HttpResponse;

// The demo timesheet server: every company of one SQLite file, served over HTTP on one port.
class DemoServer : public QObject {
    Q_OBJECT
public:
    explicit DemoServer(QObject* parent = nullptr);
    ~DemoServer() override;

    // The password of the seeded accounts; taken from VORNIX_DEMO_PASSWORD, "demo" when unset.
    void setSeedPassword(const QString& password) { m_seedPassword = password; }
    // Generated submitted timesheets for the demo manager, written at start (for the benchmarks).
    void setBenchTimesheets(int count) { m_benchTimesheets = count; }

    // Opens (and on first start seeds) DIR/vornix-demo.sqlite and listens; port 0 picks a free one.
    bool start(quint16 port, const QString& dataDir, const QHostAddress& address = QHostAddress::LocalHost);
    [[nodiscard]] quint16 port() const;
    // http://localhost:PORT/php/
    [[nodiscard]] QUrl baseUrl() const;
    [[nodiscard]] QString errorString() const { return m_error; }

private:
    bool setAsideOlderData(const QString& file);
    HttpResponse handle(const HttpRequest& request);
    HttpResponse runScript(const QString& script, const HttpRequest& request, qint64 companyId, const QString& companyName);
    HttpResponse serveAttachment(const QByteArray& fileName, qint64 companyId);

    std::unique_ptr<Database> m_db;
    std::unique_ptr<HttpServer> m_http;
    QString m_dataDir;
    QString m_seedPassword;
    int m_benchTimesheets = 0;
    QString m_error;
};
