// The busy blocker: it takes what reaches it only while blocking, and turning it on or off asks the
// window for no frame (an answer landing while a frame is drawn waits for that frame).
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

namespace {
// Counts the window's frame requests: each one is an UpdateRequest event about 5 ms later.
class UpdateRequests : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};
}

class InputBlockerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_window.reset(); }
    void takesInputOnlyWhileBlocking_data();
    void takesInputOnlyWhileBlocking();
    void turningItOnOrOffAsksForNoFrame();

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_blocker = nullptr;
    QObject* m_beneath = nullptr;
};

void InputBlockerTest::init()
{
    QQmlComponent component(&m_engine);
    component.setData(R"(
        import QtQuick
        import Vornix
        Window {
            width: 200; height: 200; visible: true
            MouseArea {
                objectName: "beneath"
                property int presses: 0
                property int wheels: 0
                anchors.fill: parent
                onPressed: presses++
                onWheel: wheels++
            }
            Rectangle { width: 20; height: 20; color: "green" }
            InputBlocker { objectName: "blocker"; anchors.fill: parent }
        })", QUrl());
    m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_blocker = m_window->findChild<QQuickItem*>(QStringLiteral("blocker"));
    m_beneath = m_window->findChild<QObject*>(QStringLiteral("beneath"));
    QVERIFY(m_blocker && m_beneath);
}

void InputBlockerTest::takesInputOnlyWhileBlocking_data()
{
    QTest::addColumn<bool>("blocking");
    QTest::newRow("blocking") << true;
    QTest::newRow("not blocking") << false;
}

void InputBlockerTest::takesInputOnlyWhileBlocking()
{
    QFETCH(bool, blocking);
    m_blocker->setProperty("blocking", blocking);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(100, 100));
    QPoint at(100, 100);
    QWheelEvent wheel(at, m_window->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window.get(), &wheel);
    QCOMPARE(m_beneath->property("presses").toInt(), blocking ? 0 : 1);
    QCOMPARE(m_beneath->property("wheels").toInt(), blocking ? 0 : 1);
}

void InputBlockerTest::turningItOnOrOffAsksForNoFrame()
{
    UpdateRequests requests;
    m_window->installEventFilter(&requests);
    // A change that is drawn asks for one, so the count would see the blocker's.
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    m_window->contentItem()->childItems().at(1)->setProperty("color", QColor(Qt::red));
    QVERIFY(frames.wait());
    QTRY_VERIFY(requests.count > 0);
    requests.count = 0;
    for (bool on : { true, false, true, false })
        m_blocker->setProperty("blocking", on);
    // The platform's frame timer is 5 ms: ten of them without a request.
    QTest::qWait(50);
    QCOMPARE(requests.count, 0);
}

QTEST_MAIN(InputBlockerTest)
#include "tst_inputblocker.moc"
