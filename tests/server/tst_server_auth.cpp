/*
 * Drives a running demo server through sign-in and signed calls and checks which keys, passwords
 * and texts it accepts. A Session holds one user's credentials and current key; a successful call
 * returns a fresh key, and tests swap keys with setKey() to replay old, made-up or borrowed ones.
 * Time limits are tested by advancing the shared Clock, which pinClock() puts back afterwards. The
 * last tests stop and restart the server on the same data directory to see what it keeps.
 */
#include "ServerFixture.h"

#include "periods/Clock.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Sign-in, the rotating session keys, lockout and what survives a restart.
class TestServerAuth : public ServerTestCase {
    Q_OBJECT

private slots:
    void keyRotation_data();
    void keyRotation();
    void keyBinding_data();
    void keyBinding();
    void idleSessionExpires();
    void lockout();
    void forgotPasswordSaysTheSame();
    void textStoredVerbatim_data();
    void textStoredVerbatim();
    void dataKeptAcrossRestart();
    void olderDataFileIsSetAside();
};

// Each step sends key number n (0 is the sign-in key, then one per success answer in order;
// -1 a made-up key, -2 no key) and expects success or refusal.
using Steps = QList<std::pair<int, bool>>;

// The rule behind the rows: sending a key back retires the keys issued before it, while that key
// and later ones stay valid. A client that lost an answer can therefore repeat its call with the
// key it still has.
void TestServerAuth::keyRotation_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::newRow("sign-in key works twice while no newer key came back") << Steps { { 0, true }, { 0, true } };
    QTest::newRow("each new key works") << Steps { { 0, true }, { 1, true }, { 2, true } };
    QTest::newRow("key older than one sent back is refused") << Steps { { 0, true }, { 1, true }, { 0, false } };
    // Key 0 is sent twice and brings keys 1 and 2. Sending key 2 then retires key 1, although key
    // 1 was never used.
    QTest::newRow("key issued after the newest sent back still works") << Steps { { 0, true }, { 0, true }, { 2, true }, { 1, false } };
    QTest::newRow("the newest sent-back key keeps working") << Steps { { 0, true }, { 1, true }, { 1, true }, { 0, false } };
    QTest::newRow("made-up key refused, then the real one works") << Steps { { -1, false }, { 0, true } };
    QTest::newRow("missing key refused") << Steps { { -2, false } };
}

void TestServerAuth::keyRotation()
{
    QFETCH(Steps, steps);
    Session s(*m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    // Position in this list is the key number used in the steps: the sign-in key is 0, and each
    // success appends one. A step may therefore only name a key that earlier successes have
    // already produced.
    QStringList keys { s.key() };
    for (const auto& [n, ok] : steps) {
        // Set before each call, so the step decides which key goes out, whatever key the session
        // held before.
        s.setKey(n >= 0 ? keys.at(n) : n == -1 ? QStringLiteral("0123abcd") : QString());
        const Answer a = s.call("getEmployeeAssignments", {});
        QCOMPARE(a.errorStatus(), ok ? QStringLiteral("okay") : QStringLiteral("error"));
        if (ok) {
            // A success must bring a key not seen before in this session, or the numbering of the
            // steps would no longer be clear.
            QVERIFY(!keys.contains(a.text("authenticationKey")));
            keys.append(a.text("authenticationKey"));
        } else {
            // A refusal must not hand out a key, only a message.
            QCOMPARE(a.text("authenticationKey"), QString());
            QVERIFY(!a.text("errorMessage").isEmpty());
        }
    }
}

void TestServerAuth::keyBinding_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ok");
    QTest::newRow("own key, own credentials") << "demo"
                                              << "jordan"
                                              << "demo" << true;
    QTest::newRow("right key, wrong password") << "demo"
                                               << "jordan"
                                               << "nope" << false;
    QTest::newRow("key of another user") << "demo"
                                         << "sam"
                                         << "demo" << false;
    QTest::newRow("key taken to another company") << "acme"
                                                  << "jordan"
                                                  << "demo" << false;
}

// The second session never signs in: it sends its own company, user name and password along with
// jordan's key. The key must fit all of them, and the first row shows that the borrowed key does
// work when they match.
void TestServerAuth::keyBinding()
{
    QFETCH(QString, company);
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(bool, ok);
    Session jordan(*m_f, "demo", "jordan");
    QVERIFY(jordan.signIn());
    Session other(*m_f, company, username, password);
    other.setKey(jordan.key());
    QCOMPARE(other.call("getEmployeeAssignments", {}).errorStatus(), ok ? QStringLiteral("okay") : QStringLiteral("error"));
}

void TestServerAuth::idleSessionExpires()
{
    Session s(*m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    // With the calls 23 and then 25 hours apart, the idle limit is bracketed from both sides. The
    // second advance adds to the first, so the clock ends 48 hours after sign-in.
    Clock::instance().advance(23LL * 3600 * 1000);
    QCOMPARE(s.call("getEmployeeAssignments", {}).errorStatus(), QStringLiteral("okay"));
    Clock::instance().advance(25LL * 3600 * 1000);
    const Answer a = s.call("getEmployeeAssignments", {});
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
    // the moved clock would carry over into later tests.
    ServerFixture::pinClock();
    QCOMPARE(a.text("errorMessage"), QStringLiteral("Your session has expired. Please sign in again."));
}

void TestServerAuth::lockout()
{
    // Posts the login directly instead of using Session::signIn(), because the wording of the
    // answer matters here and not just success or failure.
    const auto attempt = [&](const QString& password) {
        return m_f->post("demo", "login", { { "username", "jordan" }, { "password", password }, { "company", "demo" } });
    };
    // The first four failures get the ordinary message; the lock and its notice come with the
    // fifth.
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(attempt("wrong").text("errorMessage"), QStringLiteral("Invalid username or password."));
    const Answer fifth = attempt("wrong");
    QCOMPARE(fifth.text("loginresults"), QStringLiteral("no"));
    QVERIFY(fifth.text("errorMessage").contains("15 minutes"));

    // Locked even with the right password; other users are not.
    QCOMPARE(attempt("demo").text("loginresults"), QStringLiteral("no"));
    Session sam(*m_f, "demo", "sam");
    QVERIFY(sam.signIn());

    // One minute more than the 15 announced, so the lock has surely run out.
    Clock::instance().advance(16 * 60 * 1000);
    QCOMPARE(attempt("demo").text("loginresults"), QStringLiteral("yes"));
    ServerFixture::pinClock();
}

// The answer for an unknown user has to equal that for a real one byte for byte, or it would
// reveal which accounts exist. Since the bodies are equal, checking the form of one covers both.
void TestServerAuth::forgotPasswordSaysTheSame()
{
    const Answer existing
        = m_f->post("demo", "forgotPassword", { { "username", "jordan" }, { "company", "demo" }, { "isMobileApp", "yes" } });
    const Answer missing
        = m_f->post("demo", "forgotPassword", { { "username", "nobody" }, { "company", "demo" }, { "isMobileApp", "yes" } });
    QCOMPARE(existing.status, 200);
    QVERIFY(existing.wellFormed);
    QCOMPARE(QString::fromUtf8(existing.doc->document_element().name()), QStringLiteral("div"));
    QCOMPARE(existing.body, missing.body);
}

void TestServerAuth::textStoredVerbatim_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("SQL") << "'; DROP TABLE notes; --"
                         << "'; DROP TABLE notes; --";
    QTest::newRow("markup") << "<b>5 & 6</b> \"quoted\""
                            << "<b>5 & 6</b> \"quoted\"";
    QTest::newRow("blanks and unicode kept") << "  Überstunden ✓ "
                                             << "  Überstunden ✓ ";
    // XML 1.0 does not allow U+0007 even as a character reference, so the character has to be
    // dropped for the answer to stay well-formed. The escape ends before "!", which is not a hex
    // digit.
    QTest::newRow("control character dropped, answer stays XML") << QStringLiteral("bell\x07!") << "bell!";
}

void TestServerAuth::textStoredVerbatim()
{
    QFETCH(QString, note);
    QFETCH(QString, readBack);
    Session s(*m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    const QString ts = s.timesheetId(1, "Sat Mar 15 2025");
    const Answer a = s.call("addTimesheetNote", { { "timesheetId", ts }, { "timezoneOffset", "0" }, { "note", note } });
    QVERIFY(a.wellFormed);
    QCOMPARE(a.errorStatus(), QStringLiteral("okay"));
    // New notes come last in the list, so last() is the one just added.
    QCOMPARE(a.all("/response/notes/note/text").last(), readBack);
    // The table is still there and still holds the earlier note.
    const Answer again
        = s.call("timesheetData", { { "assignmentId", "1" }, { "periodEndDate", "Sat Mar 15 2025" }, { "action", "GetTimeSheet" } });
    // One note was there before and one was added. The count can be 2 in every row only if each
    // row starts from fresh data.
    QCOMPARE(again.all("/response/notes/note/text").size(), 2);

    // Quotes in the user name and password must be taken as plain text; if they became part of the
    // SQL, the condition would always be true and the sign-in would succeed.
    Session injected(*m_f, "demo", "jordan' OR '1'='1", "x' OR '1'='1");
    QVERIFY(!injected.signIn());
}

void TestServerAuth::dataKeptAcrossRestart()
{
    Session s(*m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    const QString ts = s.timesheetId(1, "Sat Mar 15 2025");
    QCOMPARE(s.call("addTimesheetNote", { { "timesheetId", ts }, { "note", "kept" } }).errorStatus(), QStringLiteral("okay"));
    const QString heldKey = s.key();

    QVERIFY(m_f->restart());
    // The key survives too, and the seed is not written a second time.
    s.setKey(heldKey);
    const Answer list = s.call("getEmployeeAssignments", {});
    QCOMPARE(list.errorStatus(), QStringLiteral("okay"));
    // The exact list also catches a repeated seed, which would add to it or change the ids.
    QCOMPARE(list.all("/response/assignments/assignment/assignmentId"), QStringList({ "1", "2", "3" }));
    const Answer sheet
        = s.call("timesheetData", { { "assignmentId", "1" }, { "periodEndDate", "Sat Mar 15 2025" }, { "action", "GetTimeSheet" } });
    QCOMPARE(sheet.all("/response/notes/note/text").last(), QStringLiteral("kept"));
}

void TestServerAuth::olderDataFileIsSetAside()
{
    // The server has to be down before the test opens and changes its data file.
    m_f->stop();
    const QString file = m_f->dataDir() + QStringLiteral("/vornix-demo.sqlite");
    {
        // What a server from before the last seed change left: no version mark, and no taylor.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Lets the user row be deleted even though other rows may still refer to it.
        QVERIFY(q.exec(QStringLiteral("PRAGMA foreign_keys=OFF")));
        QVERIFY(q.exec(QStringLiteral("DELETE FROM users WHERE username = 'taylor'")));
        // SQLite keeps this number in the file itself, and 0 is also what a file has when nobody
        // ever set it. It comes back in the ".v0.old" name checked below.
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 0")));
        db.close();
    }
    // Must come after the block above: Qt requires that no QSqlDatabase or QSqlQuery still uses a
    // connection when it is removed, and both go out of scope there.
    QSqlDatabase::removeDatabase(QStringLiteral("older"));

    QVERIFY(m_f->start());
    QVERIFY(QFile::exists(file + QStringLiteral(".v0.old")));
    // Taylor was deleted from the old file, so a successful sign-in shows that the server created
    // and seeded a new one.
    QVERIFY(Session(*m_f, "demo", "taylor").signIn());

    // A current file is kept as it is on the next start.
    Session s(*m_f, "demo", "jordan");
    QVERIFY(s.signIn());
    const QString ts = s.timesheetId(1, "Sat Mar 15 2025");
    QCOMPARE(s.call("addTimesheetNote", { { "timesheetId", ts }, { "note", "still here" } }).errorStatus(), QStringLiteral("okay"));
    QVERIFY(m_f->restart());
    QVERIFY(s.signIn());
    const Answer sheet
        = s.call("timesheetData", { { "assignmentId", "1" }, { "periodEndDate", "Sat Mar 15 2025" }, { "action", "GetTimeSheet" } });
    QCOMPARE(sheet.all("/response/notes/note/text").last(), QStringLiteral("still here"));
}

QTEST_GUILESS_MAIN(TestServerAuth)
#include "tst_server_auth.moc"
