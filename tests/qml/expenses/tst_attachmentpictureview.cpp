// The attachment picture view as its screens use it: one POST per touch, the busy indicator closed
// on every ending, and a failure said in the picture's area.
#include "DesignChecks.h"
#include "QuickItems.h"
#include "TestHttpServer.h"
#include "core/VornixMobileApp.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// The QML in these tests is given as inline text, so "import Vornix" resolves only if the static
// plugin is linked in here.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

class AttachmentPictureViewTest : public QObject {
    Q_OBJECT

private slots:
    void eachTouchPostsOnce_data();
    void eachTouchPostsOnce();
    void groundIsDarkInBothSchemes_data();
    void groundIsDarkInBothSchemes();
};


// Three endings of a load: a picture, bytes that do not decode, and no link at all. The last row
// still carries a valid JPEG, so its failure can only come from the empty link.
void AttachmentPictureViewTest::eachTouchPostsOnce_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("loaded");
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "JPEG");
    QTest::newRow("a picture") << "attachments/a.jpg" << jpeg << true;
    QTest::newRow("not a picture") << "attachments/b.jpg" << QByteArray("not a picture") << false;
    QTest::newRow("empty link") << "" << jpeg << false;
}

// Builds its own server, app and view for each row, so the request count starts at zero. Locals
// are destroyed in reverse order, so the view and the engine are gone before the app and the
// server.
void AttachmentPictureViewTest::eachTouchPostsOnce()
{
    QFETCH(QString, link);
    QFETCH(QByteArray, body);
    QFETCH(bool, loaded);
    TestHttpServer server;
    // Gives the same bytes to any request under an image content type, so the row that is not a
    // picture fails in decoding and not by its type.
    server.setHandler([body](const RecordedRequest&) { return TestReply { .contentType = "image/jpeg", .body = body }; });
    QVERIFY(server.listen());
    QNetworkAccessManager network;
    VornixMobileApp app(&network);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vornix\nAttachmentPictureView { width: 300; height: 400 }", QUrl());
    std::unique_ptr<QObject> view(component.create());
    QVERIFY2(view, qPrintable(component.errorString()));
    view->setProperty("imageBase", server.url(QStringLiteral("")).toString().chopped(1));
    view->setProperty("link", link);
    QQuickItem* message = QuickItems::findItem(qobject_cast<QQuickItem*>(view.get()), QStringLiteral("pictureMessage"));
    QVERIFY(message);

    // The second touch shows that loading can be repeated: the count must go from 1 to 2, neither
    // staying nor jumping.
    for (int touch = 1; touch <= 2; ++touch) {
        // As the screens do: the busy indicator, then the fetch.
        app.showBusyCursor();
        QMetaObject::invokeMethod(view.get(), "load");
        QTRY_VERIFY(!app.isBusy());
        // The busy state may end before a surplus request arrives; the pause lets one be counted.
        QTest::qWait(50);
        QCOMPARE(int(server.requests().size()), link.isEmpty() ? 0 : touch);
        QCOMPARE(message->property("visible").toBool(), !loaded);
        QCOMPARE(message->property("text").toString(), loaded ? QString() : QStringLiteral("The picture could not be loaded."));
    }
}

void AttachmentPictureViewTest::groundIsDarkInBothSchemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// A picture reads best on a dark ground, and the message in its place must read on that ground.
void AttachmentPictureViewTest::groundIsDarkInBothSchemes()
{
    QFETCH(bool, dark);
    DesignChecks::useScheme(dark);
    QNetworkAccessManager network;
    VornixMobileApp app(&network);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vornix\n"
                      "Window { width: 300; height: 400; visible: true; AttachmentPictureView { objectName: 'view'; anchors.fill: parent } }",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QObject* view = window->findChild<QObject*>(QStringLiteral("view"));
    // No link was set, so the load should end in the message whose contrast is measured below.
    QMetaObject::invokeMethod(view, "load");
    QQuickItem* message = QuickItems::findItem(window->contentItem(), QStringLiteral("pictureMessage"));
    QTRY_VERIFY(message && message->isVisible());

    const QImage shot = window->grabWindow();
    const qreal ratio = window->devicePixelRatio();
    // The grab is in device pixels: at a ratio of 2 the point (3, 3) becomes pixel (6, 6). A spot
    // near the corner shows the ground without text.
    const QColor ground = shot.pixelColor(QPoint(3, 3) * ratio);
    QVERIFY2(DesignChecks::luminance(ground) < 0.05, qPrintable(ground.name()));
    const QRectF text = message->mapRectToScene(QRectF(0, 0, message->width(), message->height()));
    // The edges of the letters are blended with the ground, so the lightest pixel in the box
    // stands for the text colour.
    qreal lightest = 0;
    for (int y = int(text.top() * ratio); y < int(text.bottom() * ratio); ++y) {
        for (int x = int(text.left() * ratio); x < int(text.right() * ratio); ++x)
            lightest = qMax(lightest, DesignChecks::luminance(shot.pixelColor(x, y)));
    }
    // This is the WCAG contrast ratio for light text. White on a ground of luminance 0.01 gives
    // 1.05 / 0.06 = 17.5; on a ground of 0.05 the text would need at least 0.40.
    QVERIFY2((lightest + 0.05) / (DesignChecks::luminance(ground) + 0.05) >= 4.5, "the message does not read on the ground");
    DesignChecks::reset();
}

QTEST_MAIN(AttachmentPictureViewTest)
#include "tst_attachmentpictureview.moc"
