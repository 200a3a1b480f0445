// The attachment picture view as its screens use it: one POST per touch, the busy indicator closed
// on every ending, and a failure said in the picture's area.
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
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

class AttachmentPictureViewTest : public QObject {
    Q_OBJECT

private slots:
    void eachTouchPostsOnce_data();
    void eachTouchPostsOnce();
};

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

void AttachmentPictureViewTest::eachTouchPostsOnce()
{
    QFETCH(QString, link);
    QFETCH(QByteArray, body);
    QFETCH(bool, loaded);
    TestHttpServer server;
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

    for (int touch = 1; touch <= 2; ++touch) {
        // As the screens do: the busy indicator, then the fetch.
        app.showBusyCursor();
        QMetaObject::invokeMethod(view.get(), "load");
        QTRY_VERIFY(!app.isBusy());
        QTest::qWait(50);
        QCOMPARE(int(server.requests().size()), link.isEmpty() ? 0 : touch);
        QCOMPARE(message->property("visible").toBool(), !loaded);
        QCOMPARE(message->property("text").toString(), loaded ? QString() : QStringLiteral("The picture could not be loaded."));
    }
}

QTEST_MAIN(AttachmentPictureViewTest)
#include "tst_attachmentpictureview.moc"
