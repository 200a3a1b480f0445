// The photo road's views in a real window at phone, phone-sideways and tablet sizes: the source
// popup, the preview with its rotate and upload controls, the upload's progress with its cancel;
// driven by taps, with their touch targets and accessible names checked.
#include "DesignChecks.h"
#include "RenderShot.h"
#include "PhotoSamples.h"
#include "QuickItems.h"
#include "TestHttpServer.h"
#include "core/VornixMobileApp.h"
#include "photos/PhotoRoad.h"
#include "photos/PhotoSource.h"
#include "photos/TemporaryPhoto.h"

#include <QAccessible>
#include <QDir>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Each data row builds its own server, app, road and QML window, then takes the same picture from
// the gallery twice: the first is rotated, uploaded and cancelled in mid-upload, the second is
// cancelled on the preview. Host logs the road's callbacks as words, and the order of events is
// read from that list. The steps share the road, the window and the log, so each one relies on the
// state left by the step before it. Temporary photos go to a folder of the test's own, which must
// be empty after both endings.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

namespace {
// The callbacks only append a word and never touch the window, so the test sets previewShown
// itself once "preview" is logged. The list is not cleared between the picks, and later checks
// compare its whole history.
struct Host : PhotoRoadHost {
    QString serverPath;
    QStringList calls;
    bool canAddPictures() const override { return true; }
    QString uploadServerPath() const override { return serverPath; }
    PhotoUpload::Expense uploadTarget() const override { return { "12", "Sat Mar 9 2024", "41" }; }
    void showPreview() override { calls << "preview"; }
    void showUploading() override { calls << "uploading"; }
    void uploadAnswered(const ServerAnswer&) override { calls << "answered"; }
};

// The road is null while the scene loads and is set from C++ afterwards. The bindings on Metrics
// pass on the window's size and the text scale, so the test's resize reaches the layout too.
const char* const scene = R"(
import QtQuick
import QtQuick.Controls
import Vornix

ApplicationWindow {
    id: window
    visible: true
    property PhotoRoad road: null
    property bool previewShown: false
    Binding { target: Metrics; property: "windowWidth"; value: window.width }
    Binding { target: Metrics; property: "windowHeight"; value: window.height }
    Binding { target: Metrics; property: "textScale"; value: Appearance.textScale }
    PhotoPreview {
        anchors.fill: parent
        visible: window.previewShown
        road: window.road
    }
    SelectHowToGetImage { road: window.road }
    UploadProgressPopup { road: window.road }
}
)";
}

class PhotoViews : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_photo;
    QNetworkAccessManager m_network;

    // Clicks the item's centre, mapped to the scene, so an item nested in a popup is hit where it
    // is drawn. A failed check returns from this helper only: the click is skipped and the failure
    // recorded, but the caller runs on.
    static void tap(QQuickWindow* w, QQuickItem* item)
    {
        QVERIFY2(item && QuickItems::shown(item), "control not shown");
        QVERIFY2(item->isEnabled(), qPrintable(item->objectName() + " disabled"));
        QTest::mouseClick(w, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    // Both sides must be at least 44, so a control of 120x40 fails on its height alone. The name
    // is for the case where the item was not found and has no objectName to report.
    static void touchTarget(QQuickItem* item, const char* name = "")
    {
        QVERIFY2(item, name);
        QVERIFY2(item->width() >= 44 && item->height() >= 44, qPrintable(QStringLiteral("%1 is %2x%3").arg(item->objectName()).arg(item->width()).arg(item->height())));
    }
    // Found in the scene and visible: a closed popup's items leave the scene.
    static bool onScreen(QQuickItem* root, const char* name)
    {
        QQuickItem* item = QuickItems::findItem(root, QString::fromLatin1(name));
        return item && QuickItems::shown(item);
    }
    // The picture is saved before the texts are checked, so a look with cut texts still leaves its
    // image behind.
    void shoot(QQuickWindow* w, const QString& name)
    {
        QVERIFY(RenderShot::save(w->grabWindow(), w, name));
        const QStringList cut = DesignChecks::cutTexts(w->contentItem());
        QVERIFY2(cut.isEmpty(), qPrintable(name + QStringLiteral(": ") + cut.join(QStringLiteral(" | "))));
    }

private slots:
    void initTestCase()
    {
        // The style has to be chosen before the first engine loads Qt Quick Controls.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QDir().mkpath(m_dir.filePath("tmp"));
        TemporaryPhoto::setBaseDirectory(m_dir.filePath("tmp"));
        // The source picture lies beside tmp, not in it, so the checks for an empty folder do not
        // count it.
        m_photo = m_dir.filePath("receipt.jpg");
        QFile f(m_photo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is flushed and closed when f goes out of scope, before any row reads it.
        f.write(PhotoSamples::jpeg(PhotoSamples::photo({ 3000, 4000 })));
    }

    void roadInTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<qreal>("textScale");
        for (const DesignChecks::Look& look : DesignChecks::looks())
            QTest::newRow(look.tag) << look.size << look.dark << look.textScale;
    }
    // Runs after each row, even one that failed partway, so the look is reset there too.
    void cleanup() { DesignChecks::reset(); }
    void roadInTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        QFETCH(qreal, textScale);
        DesignChecks::use(dark, textScale);
        // The tag ends up in the picture names, so a tag such as "a b" becomes "a-b".
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        TestHttpServer server;
        QVERIFY(server.listen());
        // The server takes the request and never answers, so the upload cannot finish by itself
        // and is still running when its cancel is tapped.
        server.setHandler([](const RecordedRequest&) { return TestReply::fault(TestReply::Mode::NoResponse); });
        VornixMobileApp app(&m_network);
        Host host;
        host.serverPath = server.url("php/").toString();
        PhotoRoad road(app, host);
        // The pointer is kept to switch the camera's availability later. Its path can be empty
        // because only the gallery is ever picked.
        auto* camera = new FilePhotoSource({}, true);
        road.setCamera(camera);
        road.setGallery(new FilePhotoSource(m_photo, true));
        road.setScreenSize(size);
        road.prepareSources();

        // Declared after the road and so destroyed before it: the window's bindings do not outlive
        // the object they read.
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.loadData(scene);
        QVERIFY(!engine.rootObjects().isEmpty());
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        window->resize(size);
        window->setProperty("road", QVariant::fromValue(&road));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* root = window->contentItem();

        // The source popup, with the camera offered, then with the camera gone.
        road.selectAttachment();
        QTRY_VERIFY(QuickItems::shown(QuickItems::findItem(root, "sourceGallery")));
        for (const char* name : { "sourceCamera", "sourceGallery", "sourceCancel" })
            touchTarget(QuickItems::findItem(root, name), name);
        // The popup's own item, a dialog on the accessibility bus, has the popup's title as its name.
        QObject* sourcePopup = window->findChild<QObject*>(QStringLiteral("selectHowToGetImage"));
        QVERIFY(sourcePopup);
        QAccessibleInterface* outer = QAccessible::queryAccessibleInterface(sourcePopup->property("contentItem").value<QQuickItem*>()->parentItem());
        QVERIFY(outer);
        QCOMPARE(outer->text(QAccessible::Name), QStringLiteral("Add a Receipt Photo"));
        // Lets the popup come to rest before the picture is taken.
        QTest::qWait(300);
        shoot(window, "photo-source-" + tag);
        camera->setAvailable(false);
        // The button must stay in the scene and be disabled, not vanish, since the result of the
        // search is used directly.
        QTRY_VERIFY(!QuickItems::findItem(root, "sourceCamera")->isEnabled());
        shoot(window, "photo-source-nocamera-" + tag);
        camera->setAvailable(true);
        // Closed by the Escape key, it tells the road, and opens again on the next add.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!road.sourcePopupOpen());
        // Waiting for the items to leave matters: otherwise the check after the next add could
        // pass on the popup still closing.
        QTRY_VERIFY(!onScreen(root, "sourceGallery"));
        road.selectAttachment();
        QTRY_VERIFY(QuickItems::shown(QuickItems::findItem(root, "sourceGallery")));

        // Gallery: the picture is decoded, fitted and previewed.
        tap(window, QuickItems::findItem(root, "sourceGallery"));
        QTRY_VERIFY(!road.sourcePopupOpen());
        QTRY_COMPARE(host.calls, QStringList { "preview" });
        window->setProperty("previewShown", true);
        QTRY_VERIFY(QuickItems::shown(QuickItems::findItem(root, "acceptButton")));
        for (const char* name : { "rotateButton", "acceptButton" })
            touchTarget(QuickItems::findItem(root, name), name);
        const QSize before = road.picture().size();
        // One fitting side is enough. The unscaled 3000 by 4000 would fail on a screen narrower
        // than 3000 and lower than 4000.
        QVERIFY(before.height() <= size.height() || before.width() <= size.width());
        QTest::qWait(200);
        shoot(window, "photo-preview-" + tag);
        tap(window, QuickItems::findItem(root, "rotateButton"));
        // A quarter turn swaps the sides, so 600x800 would become 800x600.
        QTRY_COMPARE(road.picture().size(), before.transposed());
        // The new size alone does not tell that the app is idle, and the tap on accept has to wait
        // for that.
        QTRY_VERIFY(!app.isBusy());
        QTest::qWait(200);
        shoot(window, "photo-preview-turned-" + tag);

        // Upload: the progress shows over everything, and its cancel stops it.
        tap(window, QuickItems::findItem(root, "acceptButton"));
        QTRY_VERIFY(road.uploading());
        QTRY_VERIFY(QuickItems::shown(QuickItems::findItem(root, "uploadCancel")));
        QQuickItem* cancel = QuickItems::findItem(root, "uploadCancel");
        touchTarget(cancel, "uploadCancel");
        QTest::qWait(200);
        shoot(window, "photo-uploading-" + tag);
        tap(window, cancel);
        QTRY_VERIFY(!road.uploading());
        // No "answered" may appear: a cancelled upload reports no answer to the host.
        QCOMPARE(host.calls, (QStringList { "preview", "uploading" }));
        QVERIFY(QDir(m_dir.filePath("tmp")).isEmpty());

        // Cancel on the preview drops the picture and goes back to the attachments, uploading nothing.
        road.selectAttachment();
        QTRY_VERIFY(QuickItems::shown(QuickItems::findItem(root, "sourceGallery")));
        tap(window, QuickItems::findItem(root, "sourceGallery"));
        // previewShown is still true from the first pick, so the preview's controls cannot tell
        // whether this pick has arrived. The third word in the log does.
        QTRY_COMPARE(host.calls, (QStringList { "preview", "uploading", "preview" }));
        QTRY_VERIFY(QuickItems::shown(QuickItems::findItem(root, "previewCancel")));
        touchTarget(QuickItems::findItem(root, "previewCancel"), "previewCancel");
        // The control being shown is not enough for the tap: it must be enabled, the road must be
        // done working and the source popup must be out of the way.
        QTRY_VERIFY(QuickItems::findItem(root, "previewCancel")->isEnabled());
        QTRY_VERIFY(!road.isWorking());
        QTRY_VERIFY(!onScreen(root, "sourceGallery"));
        // Every popup gone (the source popup closes with a transition), then a tap.
        const auto popupShown = [window] {
            // QQuickPopup has no public header, so it is matched by class name. A popup stays
            // visible until its exit transition ends.
            for (QObject* popup : window->findChildren<QObject*>())
                if (popup->inherits("QQuickPopup") && popup->property("visible").toBool())
                    return true;
            return false;
        };
        QTRY_VERIFY(!popupShown());
        tap(window, QuickItems::findItem(root, "previewCancel"));
        QTRY_VERIFY(road.picture().isNull());
        // The cancel logs a second "uploading" although nothing is sent, so the log alone cannot
        // prove that no upload began; the next check does.
        QCOMPARE(host.calls, (QStringList { "preview", "uploading", "preview", "uploading" }));
        QVERIFY(!road.uploading());
        QVERIFY(QDir(m_dir.filePath("tmp")).isEmpty());
    }
};

QTEST_MAIN(PhotoViews)
#include "tst_photoviews.moc"
