#pragma once

#include "DemoServer.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>
#include <memory>
#include <pugixml.hpp>

// One HTTP answer of the demo server, with its XML parsed when it is XML.
struct Answer {
    int status = 0;
    QByteArray body;
    std::shared_ptr<pugi::xml_document> doc = std::make_shared<pugi::xml_document>();
    bool wellFormed = false;

    // Text of a path below the root element, such as "clockIn/clockedIn".
    [[nodiscard]] QString text(const char* path) const;
    [[nodiscard]] QString errorStatus() const { return text("errorStatus"); }
    [[nodiscard]] QStringList all(const char* xpath) const;
};

using Fields = QList<std::pair<QString, QString>>;

// A demo server on a free loopback port over a fresh data folder, and a client for it.
class ServerFixture {
public:
    // Wednesday 12 March 2025, 10:00 local time: the seed is built around it.
    [[nodiscard]] static QDateTime pinnedNow();
    static void pinClock(const QDateTime& at = {});

    bool start();
    bool restart();
    void stop();

    [[nodiscard]] DemoServer* server() const { return m_server.get(); }
    [[nodiscard]] QString dataDir() const { return m_dir.path(); }

    // POSTs form fields (url-encoded, names as given) to /php/<script>.php under the company's host.
    Answer post(const QString& company, const QString& script, const Fields& fields);
    Answer postRaw(const QString& company, const QByteArray& path, const QByteArray& contentType, const QByteArray& body);
    // Sends bytes on a plain socket and returns whatever comes back until the server closes.
    QByteArray rawExchange(const QByteArray& bytes);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DemoServer> m_server;
};

// A signed-in user that sends its key and credentials and takes each success answer's key.
class Session {
public:
    Session(ServerFixture& f, QString company, QString username, QString password = QStringLiteral("demo"));

    [[nodiscard]] bool signIn();
    Answer call(const QString& script, Fields fields);
    [[nodiscard]] QString key() const { return m_key; }
    void setKey(const QString& k) { m_key = k; }

    // The timesheet id of the period holding the day, via GetTimeSheet.
    QString timesheetId(int assignmentId, const QString& periodEndDate);

private:
    ServerFixture& m_f;
    QString m_company;
    QString m_username;
    QString m_password;
    QString m_key;
};

// Base of server tests that need nothing more: the pinned clock and a fresh, started fixture per test.
class ServerTestCase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ServerFixture::pinClock(); }
    void init()
    {
        m_f = std::make_unique<ServerFixture>();
        QVERIFY(m_f->start());
    }
    void cleanup() { m_f.reset(); }

protected:
    std::unique_ptr<ServerFixture> m_f;
};

// Base of server tests that act as one signed-in user of the demo company, afresh for each test.
class SignedInTestCase : public QObject {
    Q_OBJECT

public:
    explicit SignedInTestCase(QString username)
        : m_username(std::move(username))
    {
    }

private slots:
    void initTestCase() { ServerFixture::pinClock(); }
    void init()
    {
        m_f = std::make_unique<ServerFixture>();
        QVERIFY(m_f->start());
        m_s = std::make_unique<Session>(*m_f, QStringLiteral("demo"), m_username);
        QVERIFY(m_s->signIn());
    }
    void cleanup()
    {
        m_s.reset();
        m_f.reset();
    }

protected:
    QString m_username;
    std::unique_ptr<ServerFixture> m_f;
    std::unique_ptr<Session> m_s;
};
