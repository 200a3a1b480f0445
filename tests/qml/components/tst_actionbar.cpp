// The action bar's title after a view swaps its own controls in and back out (a day's edit mode puts
// Cancel and OK where back and logout stand): the title gets its room back.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

class ActionBarTest : public QObject {
    Q_OBJECT

private slots:
    // Set once, before any test loads QML, because the style cannot change after Controls has been
    // loaded.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    void titleGetsItsRoomBackAfterOwnControls_data();
    void titleGetsItsRoomBackAfterOwnControls();
};

// Each area is swapped alone and then together with the other, as either one can take room from
// the title.
void ActionBarTest::titleGetsItsRoomBackAfterOwnControls_data()
{
    QTest::addColumn<bool>("navigation");
    QTest::addColumn<bool>("action");
    QTest::newRow("both areas") << true << true;
    QTest::newRow("navigation area") << true << false;
    QTest::newRow("action area") << false << true;
}

void ActionBarTest::titleGetsItsRoomBackAfterOwnControls()
{
    QFETCH(bool, navigation);
    QFETCH(bool, action);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls
        import Vornix
        Window {
            width: 360; height: 200; visible: true
            property alias view: page
            ViewBase {
                id: page
                anchors.fill: parent
                title: "My Timesheet"
                showBackButton: true
                property Component wide: Component { Item { width: 140; height: 40 } }
                header: ActionBar { view: page }
            }
        })", QUrl(QStringLiteral("qrc:/actionbar-test.qml")));
    // Declared after the engine and so destroyed before it. The cast gives null if the component
    // failed to load, and errorString then says why.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* view = window->property("view").value<QQuickItem*>();
    auto* title = window->findChild<QQuickItem*>(QStringLiteral("actionBarTitle"));
    QVERIFY(view && title);
    // Measured with the standard controls in place; this is the state the title has to return to.
    const qreal width = title->width();
    const int pixelSize = title->property("font").value<QFont>().pixelSize();
    QVERIFY(width > 0);

    const QVariant wide = view->property("wide");
    // Each swapped area gets an item 140 wide. With both, 280 of the window's 360 are taken, which
    // leaves the title 80 at most.
    if (navigation)
        view->setProperty("navigationContent", wide);
    if (action)
        view->setProperty("actionContent", wide);
    // The title must first be seen to shrink. Otherwise the last comparison could pass before the
    // new controls were ever laid out.
    QTRY_VERIFY(title->width() < width);
    // A null of the component type, so that it can be written to a Component property. setProperty
    // returns false if the property is missing or refuses the value, hence the checks.
    const QVariant none = QVariant::fromValue(static_cast<QQmlComponent*>(nullptr));
    QVERIFY(view->setProperty("navigationContent", none));
    QVERIFY(view->setProperty("actionContent", none));
    QTRY_COMPARE(title->width(), width);
    // Full width alone is not enough: a title that had shrunk its font or wrapped to fit must undo
    // that too.
    QCOMPARE(title->property("font").value<QFont>().pixelSize(), pixelSize);
    QCOMPARE(title->property("lineCount").toInt(), 1);
}

QTEST_MAIN(ActionBarTest)
#include "tst_actionbar.moc"
