// The photo upload: the multipart body, the request layer's guarantees, the answer check, the
// alerts, and the temporary file gone after every ending.
#include "Settle.h"
#include "PhotoSamples.h"
#include "TestHttpServer.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "net/MultipartUpload.h"
#include "net/RequestClient.h"
#include "photos/PhotoUpload.h"
#include "photos/TemporaryPhoto.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// One section of a recorded multipart body. The header values are trimmed and stay empty if the
// header is absent; data holds the raw bytes between the blank line and the next delimiter.
struct Part {
    QByteArray disposition;
    QByteArray contentType;
    QByteArray data;
};

// The parts of a multipart body in their order.
QList<Part> parts(const RecordedRequest& r)
{
    // The boundary is whatever follows "boundary=", nine characters long, up to the end of the
    // header. It must therefore be the last parameter and unquoted. In the body each delimiter
    // carries two extra leading dashes.
    const QByteArray type = r.headers.value("content-type");
    const QByteArray boundary = "--" + type.mid(type.indexOf("boundary=") + 9);
    QList<Part> out;
    qsizetype pos = r.body.indexOf(boundary);
    // A delimiter followed by a line break opens a part. The closing one is followed by two dashes
    // instead, which ends the loop.
    while (pos >= 0 && r.body.mid(pos + boundary.size(), 2) == "\r\n") {
        const qsizetype head = pos + boundary.size() + 2;
        const qsizetype headEnd = r.body.indexOf("\r\n\r\n", head);
        // The line break before a delimiter belongs to the delimiter and not to the data. For an
        // empty field, next equals headEnd + 4, so the length computed below is 0 and the part is
        // still recorded.
        const qsizetype next = r.body.indexOf("\r\n" + boundary, headEnd);
        Part p;
        // Splitting at the newline leaves a carriage return on each line, which trimmed() removes.
        // Names are matched in lower case, but the value is cut from the original line and keeps
        // its case.
        for (const QByteArray& line : r.body.mid(head, headEnd - head).split('\n')) {
            if (line.toLower().startsWith("content-disposition:"))
                p.disposition = line.mid(20).trimmed();
            else if (line.toLower().startsWith("content-type:"))
                p.contentType = line.mid(13).trimmed();
        }
        p.data = r.body.mid(headEnd + 4, next - headEnd - 4);
        out.append(p);
        // Skips the line break so that pos stands on the delimiter again, as the loop condition
        // expects.
        pos = next + 2;
    }
    return out;
}

// A successful answer that also carries a new authentication key, so that a test can tell whether
// the session wrongly takes it over. The attachment id stands both at the top level and inside the
// list.
const QByteArray uploadAnswer = "<response><errorStatus>okay</errorStatus><authenticationKey>key-new</authenticationKey>"
                                "<expenseAttachmentId>77</expenseAttachmentId><expenseAttachments><expenseAttachment>"
                                "<expenseAttachmentId>77</expenseAttachmentId><link>attachments/ab.jpg</link>"
                                "</expenseAttachment></expenseAttachments></response>";
}

// Runs real uploads against a local test server. init gives each test, and each data row, a new
// app session and server, so handlers, timeouts and alerts do not carry over; only the network
// manager and the temporary directory are shared. A test starts a PhotoUpload, waits on its
// signals and then looks at the recorded request, the alert and the busy state. cleanup adds the
// check common to them all, that no temporary photo remains.
class PhotoUploadTest : public QObject {
    Q_OBJECT
private:
    QNetworkAccessManager m_network;
    VornixMobileApp* m_app = nullptr;
    QTemporaryDir m_dir;
    TestHttpServer* m_server = nullptr;

    // The fixed time makes the file name predictable: IMG_2024351479.jpg, which the body test
    // expects in the first part.
    TemporaryPhoto photo() { return TemporaryPhoto::write(PhotoSamples::scene({ 360, 480 }), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))); }
    QStringList leftovers() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    // Ends in "php/"; the upload appends the name of the script, as the path check in the body
    // test shows.
    QString serverPath() const { return m_server->url(QStringLiteral("php/")).toString(); }

private slots:
    void initTestCase() { TemporaryPhoto::setBaseDirectory(m_dir.path()); }
    // The session values set here are the ones expected back as form fields, so changing one means
    // changing the field list too.
    void init()
    {
        m_app = new VornixMobileApp(&m_network);
        m_app->setAuthenticationKey("key-0");
        m_app->setLoginName("jordan");
        m_app->setPassword("secret");
        m_app->setTimezoneOffset("300");
        m_server = new TestHttpServer;
        QVERIFY(m_server->listen());
    }
    // The PhotoUpload objects are locals of the tests and are already destroyed when the app they
    // were built on is deleted. The leftover check comes last, so it also covers files released
    // only at that point.
    void cleanup()
    {
        delete m_server;
        delete m_app;
        QVERIFY(leftovers().isEmpty());
    }

    void sendsTheFileThenTheFieldsInOrder_data()
    {
        QTest::addColumn<QString>("expenseId");
        QTest::newRow("saved expense") << "41";
        // An expense without an id must still send the field with an empty value; leaving it out
        // would change the number of parts.
        QTest::newRow("expense never saved sends an empty id") << "";
    }
    void sendsTheFileThenTheFieldsInOrder()
    {
        QFETCH(QString, expenseId);
        m_server->setHandler([](const RecordedRequest&) { return TestReply::xml(uploadAnswer); });
        PhotoUpload upload(*m_app);
        QSignalSpy uploaded(&upload, &PhotoUpload::uploaded);
        QSignalSpy progress(&upload, &PhotoUpload::progressChanged);
        // The caller turns the busy cursor on before starting, and the upload has to turn it off
        // at the end, which is checked below.
        m_app->showBusyCursor();
        TemporaryPhoto file = photo();
        // The bytes are read before the start because the temporary file is gone once the upload
        // has ended.
        const QByteArray jpeg = [&] {
            QFile f(file.filePath());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QVERIFY(upload.start(serverPath(), file, { "12", "Sat Mar 9 2024", expenseId }));
        QVERIFY(upload.isRunning());
        QVERIFY(uploaded.wait(5000));

        QCOMPARE(m_server->requests().size(), 1);
        const RecordedRequest& r = m_server->requests().first();
        QCOMPARE(r.path, QByteArray("/php/uploadExpenseAttachment.php"));
        QVERIFY(r.headers.value("content-type").startsWith("multipart/form-data; boundary="));
        const QList<Part> sent = parts(r);
        // The file part and eight fields make nine. The file comes first, so field i is found at
        // sent[i + 1].
        QCOMPARE(sent.size(), 9);
        QCOMPARE(sent[0].disposition, QByteArray("form-data; name=\"attachment\"; filename=\"IMG_2024351479.jpg\""));
        QCOMPARE(sent[0].contentType, QByteArray("image/jpeg"));
        QCOMPARE(sent[0].data, jpeg);
        const QList<QPair<QByteArray, QByteArray>> fields = { { "authenticationKey", "key-0" }, { "username", "jordan" },
            { "password", "secret" }, { "timezoneOffset", "300" }, { "assignmentId", "12" }, { "periodEndDate", "Sat Mar 9 2024" },
            { "isMobileApp", "yes" }, { "expenseId", expenseId.toUtf8() } };
        for (int i = 0; i < fields.size(); ++i) {
            QCOMPARE(sent[i + 1].disposition, "form-data; name=\"" + fields[i].first + "\"");
            QCOMPARE(sent[i + 1].data, fields[i].second);
        }
        // The answer goes to the screen as it came; the session keeps its key.
        QCOMPARE(uploaded.first().first().value<ServerAnswer>().root.childText("expenseAttachmentId"), QStringLiteral("77"));
        QCOMPARE(m_app->authenticationKey(), QStringLiteral("key-0"));
        QVERIFY(!m_app->isBusy());
        QVERIFY(!m_app->alert()->isOpen());
        // Progress has to be reported along the way and not just once, and it must finish at
        // exactly 1.0.
        QVERIFY(progress.size() >= 2);
        QCOMPARE(upload.progress(), 1.0);
        QVERIFY(!upload.isRunning());
    }

    // Two groups of failures: the server's own refusal, shown with its message under "Error!" or
    // "Warning!", and broken or unusable answers, which all get the same fixed text under "Error"
    // without the exclamation mark.
    void everyFailureEndsTheSameWay_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        using M = TestReply::Mode;
        const QString ioError = PhotoUpload::uploadErrorMessage();
        QTest::newRow("refused with error") << int(M::Answer) << 200
                                            << QByteArray("<response><errorStatus>error</errorStatus><errorMessage>Only JPEG pictures can be "
                                                          "attached.</errorMessage></response>")
                                            << "Error!" << "Only JPEG pictures can be attached.";
        QTest::newRow("refused with warning")
            << int(M::Answer) << 200
            << QByteArray("<response><errorStatus>warning</errorStatus><errorMessage>Timesheet closed.</errorMessage></response>") << "Warning!"
            << "Timesheet closed.";
        QTest::newRow("HTTP 500") << int(M::Answer) << 500 << QByteArray("<html>oops</html>") << "Error" << ioError;
        // Status 200 alone does not count as success. Here and in the next two rows the body is
        // HTML, empty or cut off, so no usable answer can be read from it.
        QTest::newRow("200 with HTML") << int(M::Answer) << 200 << QByteArray("<!DOCTYPE html><html></html>") << "Error" << ioError;
        QTest::newRow("200 empty") << int(M::Answer) << 200 << QByteArray() << "Error" << ioError;
        QTest::newRow("truncated XML") << int(M::Answer) << 200 << QByteArray("<response><errorStatus>okay</err") << "Error" << ioError;
        QTest::newRow("redirect 307 not followed") << int(M::Answer) << 307 << QByteArray() << "Error" << ioError;
        QTest::newRow("connection closed after the request") << int(M::CloseAfterRequest) << 200 << QByteArray() << "Error" << ioError;
        // The body would mean success if it arrived whole, so the broken connection has to
        // outweigh what has already been received.
        QTest::newRow("closed during the answer") << int(M::CloseDuringBody) << 200 << uploadAnswer << "Error" << ioError;
    }
    void everyFailureEndsTheSameWay()
    {
        QFETCH(int, mode);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(QString, message);
        const QUrl elsewhere = m_server->url("php/other.php");
        // Captures by copy, because the server keeps the handler until cleanup, when the locals of
        // this test no longer exist.
        m_server->setHandler([=](const RecordedRequest&) {
            TestReply reply { .mode = TestReply::Mode(mode), .status = status, .body = body };
            if (status == 307)
                reply.extraHeaders.append({ "Location", elsewhere.toString().toLatin1() });
            return reply;
        });
        PhotoUpload upload(*m_app);
        QSignalSpy finished(&upload, &PhotoUpload::finished);
        QSignalSpy uploaded(&upload, &PhotoUpload::uploaded);
        m_app->showBusyCursor();
        QVERIFY(upload.start(serverPath(), photo(), { "12", "Sat Mar 9 2024", "41" }));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(uploaded.size(), 0);
        QVERIFY(!m_app->isBusy());
        QVERIFY(m_app->alert()->isOpen());
        QCOMPARE(m_app->alert()->msgTitle(), title);
        QCOMPARE(m_app->alert()->msg(), message);
        // One request start shows both that the failed upload was not repeated and that the 307
        // was not followed, since its Location points at this same server.
        QCOMPARE(m_server->requestStarts(), 1);
        QCOMPARE(m_app->authenticationKey(), QStringLiteral("key-0"));
    }

    // A repeated upload could attach the same picture twice, so a connection lost while sending
    // must end in the alert and not in another attempt.
    void droppedDuringTheBodyIsDeliveredOnce()
    {
        m_server->setCloseDuringRequestBody(true);
        PhotoUpload upload(*m_app);
        QSignalSpy finished(&upload, &PhotoUpload::finished);
        // A body large enough to be still on its way when the server hangs up.
        TemporaryPhoto big = TemporaryPhoto::write(PhotoSamples::scene({ 2000, 2000 }), QDateTime::currentDateTime(), 100);
        QVERIFY(upload.start(serverPath(), big, { "12", "Sat Mar 9 2024", "41" }));
        QVERIFY(finished.wait(10000));
        QCOMPARE(m_app->alert()->msg(), PhotoUpload::uploadErrorMessage());
        QVERIFY(Settle::laterRequest(*m_app->requests(), *m_server));
        // Counted after the Settle step and not right after finished, so that a repeat begun once
        // the failure was reported would show up too.
        QCOMPARE(m_server->requestStarts(), 1);
    }

    // The server takes the request and stays silent, so only the one-second timeout can end it.
    // The five-second wait leaves room for a slow machine.
    void deadlineEndsAStalledUpload()
    {
        m_server->setHandler([](const RecordedRequest&) { return TestReply::fault(TestReply::Mode::NoResponse); });
        m_app->requests()->setTimeoutSeconds(1);
        PhotoUpload upload(*m_app);
        QSignalSpy finished(&upload, &PhotoUpload::finished);
        QVERIFY(upload.start(serverPath(), photo(), { "12", "Sat Mar 9 2024", "41" }));
        QVERIFY(finished.wait(5000));
        QCOMPARE(m_app->alert()->msg(), PhotoUpload::uploadErrorMessage());
    }

    // Cancelling reports finished(false) like a failure but opens no alert, because the user asked
    // for it.
    void cancelAbortsQuietly()
    {
        m_server->setHandler([](const RecordedRequest&) { return TestReply::fault(TestReply::Mode::NoResponse); });
        PhotoUpload upload(*m_app);
        QSignalSpy finished(&upload, &PhotoUpload::finished);
        m_app->showBusyCursor();
        QVERIFY(upload.start(serverPath(), photo(), { "12", "Sat Mar 9 2024", "41" }));
        // Waits until the server has seen the request, so that cancel interrupts a transfer under
        // way and not one that is still to begin.
        QTRY_COMPARE(m_server->requestStarts(), 1);
        upload.cancel();
        // Retries the comparison, so it holds whether finished is emitted inside cancel or later
        // from the event loop.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(!m_app->alert()->isOpen());
        QVERIFY(!m_app->isBusy());
        QVERIFY(!upload.isRunning());
    }

    // Deletes the file but not its directory. start must return false with the alert open and the
    // busy cursor off, all before any event loop runs, and without connecting. The directory still
    // has to go, or cleanup fails.
    void uploadThatCannotStart()
    {
        PhotoUpload upload(*m_app);
        TemporaryPhoto gone = photo();
        QFile::remove(gone.filePath());
        m_app->showBusyCursor();
        QVERIFY(!upload.start(serverPath(), gone, { "12", "Sat Mar 9 2024", "41" }));
        QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Error"));
        QCOMPARE(m_app->alert()->msg(), PhotoUpload::cannotStartMessage());
        QVERIFY(!m_app->isBusy());
        QCOMPARE(m_server->connectionCount(), 0);
    }

    // An unescaped quote would end the name early, and a line break would begin a new header line.
    // The quote gets a backslash, while carriage return and newline each become a space, which
    // explains the two spaces in "b  c".
    void boundaryAndNamesCannotBreakTheBody()
    {
        FormFields f;
        f.add("a\"b\r\nc", "v");
        const QByteArray body = MultipartUpload::encode({ "attachment", "x\".jpg", "image/jpeg", "DATA" }, f, "BOUND");
        QVERIFY(body.contains("name=\"attachment\"; filename=\"x\\\".jpg\"\r\n"));
        QVERIFY(body.contains("name=\"a\\\"b  c\"\r\n"));
        // The closing delimiter with its two trailing dashes tells the receiver that no further
        // part follows.
        QVERIFY(body.endsWith("--BOUND--\r\n"));
        QVERIFY(MultipartUpload::newBoundary() != MultipartUpload::newBoundary());
    }
};

// Supplies a main with a QCoreApplication and no GUI, which is enough for the event loop that the
// network and the signal waits need.
QTEST_GUILESS_MAIN(PhotoUploadTest)
#include "tst_photoupload.moc"
