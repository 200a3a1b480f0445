// The road of a new picture: which source opens, the busy indicator around each step, the
// preview and its turns, the upload handed to the screen, and what a bad picture leaves.
#include "PhotoSamples.h"
#include "TestHttpServer.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "photos/PhotoDecoder.h"
#include "photos/PhotoRoad.h"
#include "photos/PhotoSource.h"
#include "photos/TemporaryPhoto.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Plays the screen. Each callback adds a word to one list, so a test can compare which calls came
// and in what order.
struct Host : PhotoRoadHost {
    bool canAdd = true;
    // Set by the tests that start a local server, before the picture gets as far as the upload.
    QString serverPath;
    QString expenseId = "41";
    QStringList calls;
    QList<ServerAnswer> answers;
    bool canAddPictures() const override { return canAdd; }
    QString uploadServerPath() const override { return serverPath; }
    PhotoUpload::Expense uploadTarget() const override { return { "12", "Sat Mar 9 2024", expenseId }; }
    void showPreview() override { calls << "preview"; }
    void showUploading() override { calls << "uploading"; }
    void uploadAnswered(const ServerAnswer& a) override
    {
        calls << "answered";
        answers << a;
    }
};
}

class PhotoRoadTest : public QObject {
    Q_OBJECT
private:
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    QString m_portrait;
    VornixMobileApp* m_app = nullptr;
    Host* m_host = nullptr;
    PhotoRoad* m_road = nullptr;
    FilePhotoSource* m_camera = nullptr;
    FilePhotoSource* m_gallery = nullptr;
    FilePhotoSource* m_chooser = nullptr;

    // Looks in the tmp subfolder alone, so the sample files kept beside it do not count as
    // leftovers.
    QStringList leftovers() const { return QDir(m_dir.filePath("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private slots:
    void initTestCase()
    {
        QDir().mkpath(m_dir.filePath("tmp"));
        // Sends temporary photos to the folder that leftovers() reads. Otherwise cleanup() would
        // check a place where nothing is written.
        TemporaryPhoto::setBaseDirectory(m_dir.filePath("tmp"));
        m_portrait = m_dir.filePath("portrait.jpg");
        QFile f(m_portrait);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(PhotoSamples::jpeg(PhotoSamples::scene({ 3000, 4000 })));
    }
    void init()
    {
        m_app = new VornixMobileApp(&m_network);
        m_host = new Host;
        // The road works on the app and the host, so both are made before it and deleted after it.
        m_road = new PhotoRoad(*m_app, *m_host);
        // The sample of 3000 x 4000 comes out at 360 x 480 with this screen: the long side shrinks
        // to 480, and 3000 * 480 / 4000 is 360.
        m_road->setScreenSize({ 320, 480 });
        m_camera = new FilePhotoSource(m_portrait);
        m_gallery = new FilePhotoSource(m_portrait);
        m_chooser = new FilePhotoSource(m_portrait);
        m_road->setCamera(m_camera);
        m_road->setGallery(m_gallery);
        m_road->setChooser(m_chooser);
    }
    void cleanup()
    {
        delete m_road;
        delete m_host;
        delete m_app;
        // Runs after every test and once the road is gone, so a temporary copy left by any of them
        // makes that test fail.
        QVERIFY(leftovers().isEmpty());
    }

    void sourceByAvailability_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("gallery");
        QTest::addColumn<bool>("chooser");
        QTest::addColumn<QString>("opens");
        // The chooser is available here and in the next two rows as well, yet it opens only when
        // camera and gallery are both missing.
        QTest::newRow("both: the source popup") << true << true << true << "popup";
        QTest::newRow("gallery only: the gallery") << false << true << true << "gallery";
        QTest::newRow("camera only: the camera") << true << false << true << "camera";
        QTest::newRow("neither: the file chooser") << false << false << true << "chooser";
        QTest::newRow("nothing at all: a message") << false << false << false << "message";
    }
    void sourceByAvailability()
    {
        QFETCH(bool, camera);
        QFETCH(bool, gallery);
        QFETCH(bool, chooser);
        QFETCH(QString, opens);
        m_camera->setAvailable(camera);
        m_gallery->setAvailable(gallery);
        m_chooser->setAvailable(chooser);
        // Without a path a source counts its start but delivers no picture, which is how a
        // cancelled choice looks to the road.
        m_camera->setPath({});
        m_gallery->setPath({});
        m_chooser->setPath({});
        // Availability has to be set before this call, as it decides which sources are set up.
        m_road->prepareSources();
        m_road->selectAttachment();
        QCOMPARE(m_road->sourcePopupOpen(), opens == "popup");
        // The three counters together show that the expected source started once and the others
        // not at all.
        QCOMPARE(m_camera->starts(), opens == "camera" ? 1 : 0);
        QCOMPARE(m_gallery->starts(), opens == "gallery" ? 1 : 0);
        QCOMPARE(m_chooser->starts(), opens == "chooser" ? 1 : 0);
        // A tap never does nothing: with no source at all, a message says why.
        QCOMPARE(m_app->alert()->isOpen(), opens == "message");
        if (opens == "message")
            QVERIFY(m_app->alert()->msg().contains("no camera and no file chooser"));
        // A cancelled source changes nothing.
        QTest::qWait(20);
        QVERIFY(m_host->calls.isEmpty());
        QVERIFY(!m_app->isBusy());
    }

    void sourcesAreSetUpWhenFirstAvailable()
    {
        // A source that appears while the screen is active is set up at its next activation.
        m_camera->setAvailable(false);
        // The gallery is started below. Without a path it brings no picture that could interfere
        // with the second selection.
        m_gallery->setPath({});
        m_road->prepareSources();
        m_camera->setAvailable(true);
        m_road->selectAttachment();
        // The camera is available by now but was not when the sources were prepared, so the
        // gallery still counts as the only one and opens directly.
        QVERIFY(!m_road->sourcePopupOpen());
        QCOMPARE(m_gallery->starts(), 1);
        m_road->prepareSources();
        m_road->selectAttachment();
        QVERIFY(m_road->sourcePopupOpen());
    }

    void popupChoicesCloseIt()
    {
        m_road->prepareSources();
        m_road->selectAttachment();
        QVERIFY(m_road->sourcePopupOpen());
        // The camera went away since: the row says so and nothing starts.
        m_camera->setAvailable(false);
        // Availability is asked again at the moment of the choice, not taken from when the popup
        // opened.
        m_road->takePicture();
        QVERIFY(!m_road->sourcePopupOpen());
        QCOMPARE(m_camera->starts(), 0);
        m_road->selectAttachment();
        m_road->closeSourcePopup();
        QVERIFY(!m_road->sourcePopupOpen());
        QCOMPARE(m_gallery->starts(), 0);
    }

    void nothingWhileTheTimesheetCannotBeEdited()
    {
        // The sources are left ready for use, so the host's refusal is the one thing that stops
        // the selection.
        m_host->canAdd = false;
        m_road->prepareSources();
        m_road->selectAttachment();
        QVERIFY(!m_road->sourcePopupOpen());
        QCOMPARE(m_chooser->starts() + m_gallery->starts() + m_camera->starts(), 0);
    }

    void pictureToUploadedAnswer()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        // Answers any request with a success and attachment id 9, which is looked for again in
        // what the host receives.
        server.setHandler([](const RecordedRequest&) {
            return TestReply::xml("<response><errorStatus>okay</errorStatus><expenseAttachmentId>9</expenseAttachmentId></response>");
        });
        m_host->serverPath = server.url("php/").toString();
        m_gallery->setAvailable(true);
        m_camera->setAvailable(false);
        m_road->prepareSources();
        m_road->selectAttachment();
        QTRY_VERIFY(m_app->isBusy());
        QTRY_COMPARE(m_host->calls, QStringList { "preview" });
        QVERIFY(!m_app->isBusy());
        QCOMPARE(m_road->picture().size(), QSize(360, 480));

        m_road->rotate();
        // Checked without waiting: the indicator must be on as soon as rotate() returns, while the
        // turned picture arrives later.
        QVERIFY(m_app->isBusy());
        // A quarter turn swaps the sides, from 360 x 480 to 480 x 360.
        QTRY_COMPARE(m_road->picture().size(), QSize(480, 360));
        QVERIFY(!m_app->isBusy());

        m_road->accept();
        QCOMPARE(m_host->calls, (QStringList { "preview", "uploading" }));
        QVERIFY(m_app->isBusy());
        // Between accept() and the request lies more work, so uploading() need not be true at
        // once. The local server can also answer between two polls, and then the third call counts
        // instead.
        QTRY_VERIFY(m_road->uploading() || m_host->calls.size() == 3);
        QTRY_COMPARE(m_host->calls, (QStringList { "preview", "uploading", "answered" }));
        QCOMPARE(m_host->answers.first().root.childText("expenseAttachmentId"), QStringLiteral("9"));
        // Once the answer is in, the road lets go of the picture.
        QVERIFY(m_road->picture().isNull());
        QVERIFY(!m_app->isBusy());
        QVERIFY(!m_road->uploading());
        // One accepted picture makes exactly one request, and the turn before it sends none.
        QCOMPARE(server.requests().size(), 1);
    }

    void badPictureIsRefusedAndNothingUploaded()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        m_host->serverPath = server.url("php/").toString();
        // The name looks like a picture but the content is text, so the refusal has to come from
        // decoding and not from the file name.
        const QString junk = m_dir.filePath("receipt.jpg");
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture");
        // Closed before the road reads it, so that the text is really on disk.
        f.close();
        m_chooser->setPath(junk);
        m_camera->setAvailable(false);
        m_gallery->setAvailable(false);
        m_road->prepareSources();
        m_road->selectAttachment();
        QTRY_VERIFY(m_app->alert()->isOpen());
        QCOMPARE(m_app->alert()->msg(), PhotoDecoder::unreadableMessage());
        QCOMPARE(m_app->alert()->msgTitle(), QStringLiteral("Error"));
        QVERIFY(!m_app->isBusy());
        QVERIFY(m_host->calls.isEmpty());
        QVERIFY(m_road->picture().isNull());
        // Counts connections and not requests, so even an upload that was merely begun would show.
        QCOMPARE(server.connectionCount(), 0);
        QVERIFY(QFile::exists(junk)); // the user's own file is never deleted
    }

    void cameraCopyIsDeletedOnceDecoded()
    {
        TemporaryPhoto copy = TemporaryPhoto::reserve(QDateTime::currentDateTime());
        // QFile::copy does not overwrite, so this also relies on the reserved path having no file
        // yet.
        QVERIFY(QFile::copy(m_portrait, copy.filePath()));
        // The flag marks the file as a temporary one that the road deletes after decoding. The
        // chooser's file in the test above stays where it is.
        m_road->receiveFile(copy.filePath(), true);
        QTRY_COMPARE(m_host->calls, QStringList { "preview" });
        QVERIFY(!QFile::exists(copy.filePath()));
        QVERIFY(QFile::exists(m_portrait));
    }

    void streamedPictureGoesThroughATemporaryCopy()
    {
        QFile f(m_portrait);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes come without a file. The preview has the same size as from a file, and
        // cleanup() checks that no temporary copy remains.
        m_road->receiveBytes(f.readAll());
        QTRY_COMPARE(m_host->calls, QStringList { "preview" });
        QCOMPARE(m_road->picture().size(), QSize(360, 480));
    }
};

// Unlike the guiless form, this creates a GUI application when Qt Gui is linked.
QTEST_MAIN(PhotoRoadTest)
#include "tst_photoroad.moc"
