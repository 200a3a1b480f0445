/*
 * Drives the attachment scripts over HTTP as the signed-in jordan and checks both the answers and
 * what they leave behind. A test builds a picture in memory, posts it as a multipart body, and
 * then reads the timesheet again, lists the stored files or fetches the picture by its link.
 * Uploads go out beside the session: they send its current key but take none from the answer,
 * whereas linking and reading the sheet go through the session and renew it. The refusal tests are
 * table-driven and compare the state after the request with what is expected to remain. Expense
 * ids are looked up by title at run time, so the tests depend on the seeded titles and weeks but
 * not on id values.
 */
#include "../ServerFixture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

// Uploading, linking and serving attachment pictures on the seeded demo data (pinned to Wednesday
// 12 March 2025): jordan's assignment 1 has the in-progress week ending Sat Mar 15 2025 with the
// expenses "Parking downtown" and "Team lunch", and the approved week ending Sat Mar 8 2025.
class TestServerAttachments : public SignedInTestCase {
    Q_OBJECT

public:
    // The base class signs this user in before each test. upload() writes the same name and
    // password out literally, so a change of user has to be made in both places.
    TestServerAttachments()
        : SignedInTestCase(QStringLiteral("jordan"))
    {
    }

private slots:

    void uploadToAnExpenseStoresUnderARandomName();
    void uploadForANewExpenseThenLink();
    void refusedUploadsChangeNothing_data();
    void refusedUploadsChangeNothing();
    void linkRefusals_data();
    void linkRefusals();
    void picturesAreServedOnlyByTheirName();

private:
    // Codes the picture in memory, so no image file has to lie beside the test. The plain variant
    // is a single colour and small; the noisy one is for rows that cut the file.
    static QByteArray jpeg(int w = 60, int h = 80, bool noisy = false)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor(200, 180, 150));
        // Noise makes the coded picture most of the file, so a cut lands inside it.
        for (int y = 0; noisy && y < h; ++y) {
            // The three channels follow different formulas, so neighbouring pixels differ and
            // compress badly. At x = 3, y = 2 the colour is (133, 6, 1): 111 + 22, 3 * 2, and 3 ^
            // 2.
            for (int x = 0; x < w; ++x)
                img.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        }
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "JPEG", 80);
        return bytes;
    }
    // The upload as the client sends it: the file part, then the fields.
    Answer upload(const QByteArray& data, const QString& expenseId, const QString& fileName = "IMG_2025312101530.jpg",
        const QString& periodEnd = "Sat Mar 15 2025", bool withFile = true)
    {
        // The boundary must not occur in the picture's bytes, or the body would be split in the
        // middle of the file.
        const QByteArray boundary = "----testboundary7f3a";
        QByteArray body;
        // Leaving the part out is a different case from sending it with no bytes: empty data with
        // withFile true still yields a part with a file name.
        if (withFile) {
            body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"attachment\"; filename=\"" + fileName.toUtf8()
                + "\"\r\nContent-Type: image/jpeg\r\n\r\n" + data + "\r\n";
        }
        // These are the fields Session::call() would add, spelled out because a multipart body
        // can't go through it. The key is read here, at the moment of sending, so it is the
        // session's latest.
        const Fields fields { { "authenticationKey", m_s->key() }, { "username", "jordan" }, { "password", "demo" },
            { "timezoneOffset", "0" }, { "assignmentId", "1" }, { "periodEndDate", periodEnd }, { "isMobileApp", "yes" },
            { "expenseId", expenseId } };
        for (const auto& [name, value] : fields)
            body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name.toUtf8() + "\"\r\n\r\n" + value.toUtf8() + "\r\n";
        // The closing boundary carries two extra dashes, which mark the end of the multipart body.
        body += "--" + boundary + "--\r\n";
        return m_f->postRaw("demo", "/php/uploadExpenseAttachment.php", "multipart/form-data; boundary=" + boundary, body);
    }
    // Reading the sheet is itself a session call, so it replaces the session's key on success.
    // Take a copy of the key after this call, not before, when a test wants to compare keys.
    Answer sheet(const QString& periodEnd = "Sat Mar 15 2025")
    {
        return m_s->call("timesheetData", { { "assignmentId", "1" }, { "periodEndDate", periodEnd }, { "action", "GetTimeSheet" } });
    }
    QString expenseId(const Answer& a, const QString& title)
    {
        // The title is placed between single quotes in the XPath, so it must not contain an
        // apostrophe. With no match value(0) returns an empty string, which callers can test or
        // send on as "no expense".
        const QStringList ids = a.all(qPrintable(QStringLiteral("//expenseItem[title='%1']/expenseId").arg(title)));
        return ids.value(0);
    }
    // A new QDir reads the folder on each call, and entryList() sorts by name by default, so two
    // results can be compared directly.
    QStringList storedFiles() const { return QDir(m_f->dataDir() + "/attachments").entryList(QDir::Files); }
    int attachmentCount() { return sheet().all("//expenses/expenseAttachments/expenseAttachment").size(); }
};

// Follows one picture through its whole path: upload to an existing expense, the answer's listing,
// the file on disk, the sheet read afterwards, and the bytes served under the link.
void TestServerAttachments::uploadToAnExpenseStoresUnderARandomName()
{
    const QString parking = expenseId(sheet(), "Parking downtown");
    QVERIFY(!parking.isEmpty());
    const QStringList before = storedFiles();
    const QByteArray picture = jpeg();
    // The name climbs out of the folder on purpose. Only its last part may come back as
    // originalName, and the link has to be 32 hex digits plus ".jpg", with nothing of the sent
    // name in it.
    const Answer a = upload(picture, parking, "../../etc/IMG_2025312101530.jpg");
    QCOMPARE(a.errorStatus(), QStringLiteral("okay"));
    const QString id = a.text("expenseAttachmentId");
    QVERIFY(id.toInt() > 0);
    // No key is issued: the client keeps the one it has, which goes on working.
    QVERIFY(a.text("authenticationKey").isEmpty());
    const QString link = a.all(qPrintable(QStringLiteral("/response/expenseAttachments/expenseAttachment[expenseAttachmentId='%1']/link").arg(id))).value(0);
    QVERIFY2(QRegularExpression("^attachments/[0-9a-f]{32}\\.jpg$").match(link).hasMatch(), qPrintable(link));
    QCOMPARE(a.all(qPrintable(QStringLiteral("//expenseAttachment[expenseAttachmentId='%1']/originalName").arg(id))).value(0),
        QStringLiteral("IMG_2025312101530.jpg"));
    QCOMPARE(storedFiles().size(), before.size() + 1);

    // This call still sends the key from before the upload, so its success is what shows that the
    // upload left that key valid.
    const Answer after = sheet();
    QCOMPARE(after.errorStatus(), QStringLiteral("okay"));
    QVERIFY(after.all(qPrintable(QStringLiteral("//expenseItem[expenseId='%1']/attachments/expenseAttachmentId").arg(parking))).contains(id));
    const Answer served = m_f->postRaw("demo", "/" + link.toUtf8(), "application/x-www-form-urlencoded", "isMobileApp=yes");
    QCOMPARE(served.status, 200);
    // The comparison is byte for byte: a server that coded the picture anew would fail here even
    // if it looked the same.
    QCOMPARE(served.body, picture);
}

// Covers the order in which the picture comes first and the expense later: an upload without an
// expense id, then a separate call that ties the two together.
void TestServerAttachments::uploadForANewExpenseThenLink()
{
    const Answer up = upload(jpeg(), "");
    QCOMPARE(up.errorStatus(), QStringLiteral("okay"));
    const QString id = up.text("expenseAttachmentId");
    QCOMPARE(up.all(qPrintable(QStringLiteral("//expenseAttachment[expenseAttachmentId='%1']/expenseId").arg(id))).value(0), QString());
    const QString lunch = expenseId(sheet(), "Team lunch");
    // Copied after sheet() has renewed the key and before the link call replaces it, so the
    // comparison below concerns the link call alone.
    const QString oldKey = m_s->key();
    const Answer linked = m_s->call("updateExpensesAttachment", { { "expenseAttachmentId", id }, { "expenseIds[0]", lunch } });
    QCOMPARE(linked.errorStatus(), QStringLiteral("okay"));
    QVERIFY(!linked.text("authenticationKey").isEmpty() && linked.text("authenticationKey") != oldKey);
    QVERIFY(linked.all(qPrintable(QStringLiteral("//expenses/expenseDetails/expenseItem[expenseId='%1']/attachments/expenseAttachmentId").arg(lunch)))
                .contains(id));
    // Linking again to the same expense is harmless.
    QCOMPARE(m_s->call("updateExpensesAttachment", { { "expenseAttachmentId", id }, { "expenseIds[0]", lunch } }).errorStatus(),
        QStringLiteral("okay"));
}

void TestServerAttachments::refusedUploadsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expense"); // a title of the week, or a literal id
    QTest::addColumn<QString>("periodEnd");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("message");
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        QImage(20, 20, QImage::Format_RGB32).save(&b, "PNG");
    }
    const QString onlyJpeg = "Only JPEG pictures can be attached.";
    QTest::newRow("png named .jpg") << png << "" << "Sat Mar 15 2025" << true << onlyJpeg;
    QTest::newRow("text named .jpg") << QByteArray("hello, not a picture") << "" << "Sat Mar 15 2025" << true << onlyJpeg;
    // Large and noisy, so the cuts below remove picture data and not just header bytes.
    const QByteArray whole = jpeg(400, 300, true);
    // The start of the file stays intact: of 1000 bytes the first 400 are kept. A check of the
    // leading bytes alone would let this through.
    QTest::newRow("jpeg cut at 40%") << whole.left(whole.size() * 4 / 10) << "" << "Sat Mar 15 2025" << true << onlyJpeg;
    // A JPEG closes with the two-byte marker FF D9. Everything before it is present here, so only
    // a look at the end of the file can tell.
    QTest::newRow("jpeg without its last two bytes") << whole.chopped(2) << "" << "Sat Mar 15 2025" << true << onlyJpeg;
    // The escape \xe0 ends because "g" is not a hex digit. Text starting with a letter from a to f
    // would be swallowed into the escape.
    QTest::newRow("jpeg start, garbage after") << QByteArray("\xff\xd8\xff\xe0garbage") << "" << "Sat Mar 15 2025" << true << onlyJpeg;
    QTest::newRow("empty file") << QByteArray() << "" << "Sat Mar 15 2025" << true << "No picture arrived with the upload. Please try again.";
    QTest::newRow("no file part") << jpeg() << "" << "Sat Mar 15 2025" << false << "No picture arrived with the upload. Please try again.";
    // A real JPEG comes first and zeros bring it to more than 11 MB, so the expected message is
    // the one about size and not the one about the format.
    QTest::newRow("over 10 MB") << jpeg() + QByteArray(11 * 1024 * 1024, '\0') << "" << "Sat Mar 15 2025" << true
                                << "The picture is too large to upload: at most 10 MB.";
    // The "#" marks a title to be looked up in the approved week. The id can't be filled in here,
    // because data functions run before init() has started a server.
    QTest::newRow("expense of another week") << jpeg() << "#Packing tape" << "Sat Mar 15 2025" << true
                                             << "The expense of this attachment does not belong to this timesheet.";
    QTest::newRow("expense id not a number") << jpeg() << "12; DROP TABLE attachments" << "Sat Mar 15 2025" << true
                                             << "The expense of this attachment does not belong to this timesheet.";
    QTest::newRow("approved timesheet") << jpeg() << "" << "Sat Mar 8 2025" << true
                                        << "Attachments can be added only while the timesheet is in progress.";
}

// Takes the stored files and the attachment count before the upload and expects both unchanged
// after it, so a refusal that leaves a file or a row behind fails.
void TestServerAttachments::refusedUploadsChangeNothing()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, expense);
    QFETCH(QString, periodEnd);
    QFETCH(bool, withFile);
    QFETCH(QString, message);
    // "#Packing tape" becomes the id of "Packing tape" in the week ending Mar 8. Other values,
    // such as the malformed id, are sent exactly as the row gives them.
    if (expense.startsWith('#'))
        expense = expenseId(sheet("Sat Mar 8 2025"), expense.mid(1));
    const QStringList files = storedFiles();
    const int rows = attachmentCount();
    const Answer a = upload(data, expense, "IMG_1.jpg", periodEnd, withFile);
    QCOMPARE(a.errorStatus(), QStringLiteral("error"));
    QCOMPARE(a.text("errorMessage"), message);
    QCOMPARE(storedFiles(), files);
    QCOMPARE(attachmentCount(), rows);
}

void TestServerAttachments::linkRefusals_data()
{
    QTest::addColumn<QString>("attachment"); // "new" for a fresh upload, else literal
    QTest::addColumn<QString>("expense"); // a title of the week ("#..." of the approved week), or literal
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caller"); // who asks for the link; jordan owns the week
    QTest::newRow("unknown attachment") << "999999" << "Team lunch" << "This attachment no longer exists." << "jordan";
    QTest::newRow("no expense") << "new" << "" << "The expense of this attachment does not belong to this timesheet." << "jordan";
    QTest::newRow("expense of another week") << "new" << "#Packing tape"
                                             << "The expense of this attachment does not belong to this timesheet." << "jordan";
    QTest::newRow("already linked elsewhere") << "linked" << "Team lunch" << "This attachment belongs to another expense." << "jordan";
    QTest::newRow("another employee's attachment, its id known") << "new" << "Team lunch" << "The timesheet was not found." << "sam";
}

// Turns the row's words into real ids, lets the chosen caller ask for the link, and then checks
// through jordan's session that the attachment is linked or unlinked just as before.
void TestServerAttachments::linkRefusals()
{
    QFETCH(QString, attachment);
    QFETCH(QString, expense);
    QFETCH(QString, message);
    QFETCH(QString, caller);
    // Must be noted first, since the word "linked" is overwritten with a real id below.
    const bool linkedBefore = attachment == "linked";
    // Both uploads use jordan's session whoever the caller is, so in the row with sam the
    // attachment belongs to someone else.
    if (attachment == "new")
        attachment = upload(jpeg(), "").text("expenseAttachmentId");
    else if (attachment == "linked")
        attachment = upload(jpeg(), expenseId(sheet(), "Parking downtown")).text("expenseAttachmentId");
    if (expense.startsWith('#'))
        expense = expenseId(sheet("Sat Mar 8 2025"), expense.mid(1));
    else if (!expense.isEmpty())
        expense = expenseId(sheet(), expense);
    Session other(*m_f, "demo", caller);
    Session& asker = caller == QLatin1String("jordan") ? *m_s : other;
    // For jordan the first half is true and the second session never signs in; for another caller
    // the sign-in has to succeed, or the refusal would prove nothing.
    QVERIFY(&asker == m_s.get() || other.signIn());
    const Answer a = asker.call("updateExpensesAttachment", { { "expenseAttachmentId", attachment }, { "expenseIds[0]", expense } });
    QCOMPARE(a.errorStatus(), QStringLiteral("error"));
    QCOMPARE(a.text("errorMessage"), message);
    // The XPath keeps only attachments that have an expense. One linked beforehand must still be
    // listed, a fresh or unknown one must not, and comparing with linkedBefore covers both
    // outcomes.
    QVERIFY(sheet().all("//expenseAttachments/expenseAttachment[expenseId!='']/expenseAttachmentId").contains(attachment) == linkedBefore);
}

// Fetches the stored picture once by its link, then varies one thing at a time; the first 200
// shows that the later 404 answers aren't due to a missing file.
void TestServerAttachments::picturesAreServedOnlyByTheirName()
{
    const Answer up = upload(jpeg(), "");
    const QString link = up.all("//expenseAttachment/link").last();
    const QByteArray form = "application/x-www-form-urlencoded";
    QCOMPARE(m_f->postRaw("demo", "/" + link.toUtf8(), form, "isMobileApp=yes").status, 200);
    QCOMPARE(m_f->postRaw("demo", "/attachments/", form, "").status, 404);
    // This is the default name upload() sent, which must not work as an address for the picture.
    QCOMPARE(m_f->postRaw("demo", "/attachments/IMG_2025312101530.jpg", form, "").status, 404);
    // Adds one digit to the name, making 33 instead of 32, so a near match isn't enough.
    QCOMPARE(m_f->postRaw("demo", "/" + link.toUtf8().replace(".jpg", "0.jpg"), form, "").status, 404);
    // "%2f" is an encoded slash: decoded, the name would lead to the folder above the attachments.
    QCOMPARE(m_f->postRaw("demo", "/attachments/..%2fvornix-demo.sqlite", form, "").status, 404);
    // An empty company sends the plain "localhost" host, under which the same valid link must not
    // be found.
    QCOMPARE(m_f->postRaw("", "/" + link.toUtf8(), form, "").status, 404);
}

// The generated main() sets up a core application, which the network event loops need; QImage
// works without a GUI application.
QTEST_GUILESS_MAIN(TestServerAttachments)
#include "tst_server_attachments.moc"
