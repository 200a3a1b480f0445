// The busy blocker: while active, input reaches only what is stacked above it, and a press begun
// before it ends as usual.
#include "core/InputBlocker.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

namespace {
// Under the blocker a list-like area that counts presses, hovers and wheels; above it a small button.
const QByteArray scene = R"(
import QtQuick
import QtQuick.Controls
Item {
    id: root
    width: 200; height: 200
    property int presses: 0
    property int releases: 0
    property int hovers: 0
    property int wheels: 0
    property int abovePresses: 0
    property int popupPresses: 0
    MouseArea {
        objectName: "under"
        anchors.fill: parent
        hoverEnabled: true
        onPressed: parent.presses++
        onReleased: parent.releases++
        onPositionChanged: if (!pressed) parent.hovers++
        onWheel: parent.wheels++
    }
    Item { objectName: "blockerSlot"; anchors.fill: parent }
    MouseArea {
        objectName: "above"
        x: 150; y: 150; width: 50; height: 50
        onPressed: parent.abovePresses++
    }
    // Opened once and closed, it leaves the popups' overlay over the whole window.
    Popup {
        objectName: "popup"
        x: 0; y: 0; width: 60; height: 60
        padding: 0
        closePolicy: Popup.NoAutoClose
        enter: null
        exit: null
        MouseArea {
            anchors.fill: parent
            onPressed: root.popupPresses++
        }
    }
}
)";
}

class InputBlockerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void inputFollowsTheBlocker_data();
    void inputFollowsTheBlocker();
    void pressBegunBeforeEndsAsUsual();

private:
    // Reads a counter of the scene's root item by its name. A name the scene lacks reads as 0, so
    // it must match the QML property exactly.
    int count(const char* name) const { return m_root->property(name).toInt(); }
    void wheelAt(QPoint at);

    // Shared by the tests; declared ahead of the window so that it is destroyed after it.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_root = nullptr;
    // Not owned through this pointer; init makes a new one for each test or data row.
    InputBlocker* m_blocker = nullptr;
};

// Builds a new window and scene each time, so the counters start at 0 and the blocker's earlier
// state is gone.
void InputBlockerTest::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(200, 200);
    QQmlComponent component(&m_engine);
    component.setData(scene, QUrl());
    m_root = qobject_cast<QQuickItem*>(component.create());
    // create() gives null when the QML does not load; the component then holds the reason.
    QVERIFY2(m_root, qPrintable(component.errorString()));
    // The item parent places the scene in the window so that it is shown and gets input. The
    // object parent on the next line is separate and gives the window ownership.
    m_root->setParentItem(m_window->contentItem());
    m_root->setParent(m_window.get());
    // The slot is declared between the two mouse areas, and later siblings stack higher, so it
    // lies over "under" and beneath "above".
    m_blocker = new InputBlocker(m_root->findChild<QQuickItem*>(QStringLiteral("blockerSlot")));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Deletes the scene along with the window that owns it.
void InputBlockerTest::cleanup() { m_window.reset(); }

void InputBlockerTest::wheelAt(QPoint at)
{
    // An angle of -120 is one notch of an ordinary wheel, turned down; no button is held.
    QWheelEvent wheel(at, m_window->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window.get(), &wheel);
}

void InputBlockerTest::inputFollowsTheBlocker_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("under"); // presses, hovers and wheels that reach the area under it
    QTest::addColumn<int>("above");
    QTest::addColumn<bool>("popupOpen");
    QTest::addColumn<int>("popup");
    // The point (80, 80) lies outside both the small button, which starts at 150, and the popup,
    // which ends at 60.
    QTest::newRow("off: under") << false << QPoint(80, 80) << 1 << 0 << false << 0;
    QTest::newRow("off: above") << false << QPoint(175, 175) << 0 << 1 << false << 0;
    QTest::newRow("on: under") << true << QPoint(80, 80) << 0 << 0 << false << 0;
    // The popup covers 0 to 60 both ways, so (30, 30) tests the place where it was.
    QTest::newRow("on: under, where a closed popup was") << true << QPoint(30, 30) << 0 << 0 << false << 0;
    QTest::newRow("on: above still takes its press") << true << QPoint(175, 175) << 0 << 1 << false << 0;
    QTest::newRow("on: an open popup takes its press") << true << QPoint(30, 30) << 0 << 0 << true << 1;
}

void InputBlockerTest::inputFollowsTheBlocker()
{
    QFETCH(bool, active);
    QFETCH(QPoint, at);
    QFETCH(int, under);
    QFETCH(int, above);
    QFETCH(bool, popupOpen);
    QFETCH(int, popup);
    QObject* popupObject = m_root->findChild<QObject*>(QStringLiteral("popup"));
    // Opened in all rows, even those that want it closed, because the first opening is what brings
    // in the overlay.
    QMetaObject::invokeMethod(popupObject, "open");
    if (!popupOpen)
        QMetaObject::invokeMethod(popupObject, "close");
    // The blocker is switched on only once the popup has reached the state the row asks for.
    QTRY_COMPARE(popupObject->property("visible").toBool(), popupOpen);
    m_blocker->setActive(active);
    // A move to where the pointer already is may count as no change. Starting one pixel off makes
    // the second move a real one.
    QTest::mouseMove(m_window.get(), at + QPoint(1, 1));
    QTest::mouseMove(m_window.get(), at);
    // Comes after the moves, as the scene counts hovers only while no button is down.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at);
    wheelAt(at);
    QCOMPARE(count("presses"), under);
    // A wheel over an item above that takes none goes on beneath, so only a wheel over the area counts.
    if (above == 0 && popup == 0)
        QCOMPARE(count("wheels"), under);
    // Nor does a hover over the item above, which takes none, stop there unless the blocker is on.
    if (popup == 0)
        QCOMPARE(count("hovers") > 0, !active);
    QCOMPARE(count("abovePresses"), above);
    QCOMPARE(count("popupPresses"), popup);
}

void InputBlockerTest::pressBegunBeforeEndsAsUsual()
{
    auto* under = m_root->findChild<QQuickItem*>(QStringLiteral("under"));
    // The popup was never opened in this test, so the press goes to the large area.
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(under->property("pressed").toBool());
    // Switched on in the middle of the press. The area must still get the release, or it would
    // stay pressed.
    m_blocker->setActive(true);
    QTest::mouseMove(m_window.get(), QPoint(60, 60));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(60, 60));
    QVERIFY(!under->property("pressed").toBool());
    QCOMPARE(count("releases"), 1);
    // A new press at the same place is stopped, so the count stays at the 1 from before.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(count("presses"), 1);
}

// A window needs a GUI application, which the guiless main does not set up.
QTEST_MAIN(InputBlockerTest)
#include "tst_inputblocker.moc"
