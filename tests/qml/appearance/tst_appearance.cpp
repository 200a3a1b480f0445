// The colour scheme and type factor as the views read them: the QML singleton is the one the
// start-up sets, and Theme's roles read back as the colours they name in both schemes.
#include "components/Appearance.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>
#include <limits>
#include <memory>

// The cases drive the process-wide Appearance singleton from C++ and read the outcome either
// straight back from it or through a small QML object that make() compiles against the Vornix
// module. The _data functions supply the rows, and each row runs its test function once. The
// singleton outlives the single rows and QML engines, so whatever a case sets has to be put back
// before the next one starts.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this after every row, also after a failed one, so a row that switched to dark
    // can't colour the next.
    void cleanup() { Appearance::instance()->setDark(false); }
    void qmlSeesTheStartupsInstance();
    void rolesReadBackInEachScheme_data();
    void rolesReadBackInEachScheme();
    void schemeChoice_data();
    void schemeChoice();
    void textScaleIsBounded_data();
    void textScaleIsBounded();

private:
    // Compiles the body under the two imports and hands the object to the caller, whose engine has
    // to outlive it. A compile error is logged and gives null, so callers check the result before
    // reading properties.
    std::unique_ptr<QObject> make(QQmlEngine& engine, const QByteArray& body)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Vornix\n" + body, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning("%s", qPrintable(component.errorString()));
        return object;
    }
};

void AppearanceTest::qmlSeesTheStartupsInstance()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    Appearance::instance()->setDark(true);
    auto object = make(engine, "QtObject { property QtObject shared: Appearance; property bool dark: Theme.dark }");
    QVERIFY(object);
    // Pointers are compared, so a second Appearance made for QML would fail here even if it held
    // equal values.
    QCOMPARE(object->property("shared").value<QObject*>(), Appearance::instance());
    QVERIFY(object->property("dark").toBool());
    // The same object is read again, so its property turns false only if the change is notified
    // and the Theme.dark binding runs anew.
    Appearance::instance()->setDark(false);
    QVERIFY(!object->property("dark").toBool());
}

void AppearanceTest::rolesReadBackInEachScheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QByteArray>("role");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("light text on primary") << false << QByteArray("textOnPrimary") << QColor("#FFFFFF");
    QTest::newRow("dark text on primary") << true << QByteArray("textOnPrimary") << QColor("#680014");
    QTest::newRow("light text on surface") << false << QByteArray("textOnSurface") << QColor("#231919");
    QTest::newRow("dark text on surface") << true << QByteArray("textOnSurface") << QColor("#F0DEDD");
    QTest::newRow("dark surface") << true << QByteArray("surface") << QColor("#1A1111");
    QTest::newRow("light error text") << false << QByteArray("textOnError") << QColor("#FFFFFF");
}

void AppearanceTest::rolesReadBackInEachScheme()
{
    QFETCH(bool, dark);
    QFETCH(QByteArray, role);
    QFETCH(QColor, expected);
    Appearance::instance()->setDark(dark);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The role is spliced into the source as an identifier, so each row has to name a property of
    // Theme exactly.
    auto object = make(engine, "QtObject { property color shown: Theme." + role + " }");
    QVERIFY(object);
    QCOMPARE(object->property("shown").value<QColor>(), expected);
}

void AppearanceTest::schemeChoice_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("after");
    // The two known names start from the opposite scheme, so a choice that did nothing would fail.
    QTest::newRow("dark") << false << "dark" << true;
    QTest::newRow("light") << true << "light" << false;
    // For a name that isn't known, before and after are equal: the call has to leave either scheme
    // as it was.
    QTest::newRow("unknown keeps dark") << true << "purple" << true;
    QTest::newRow("unknown keeps light") << false << "" << false;
}

void AppearanceTest::schemeChoice()
{
    QFETCH(bool, before);
    QFETCH(QString, choice);
    QFETCH(bool, after);
    Appearance::instance()->setDark(before);
    Appearance::instance()->chooseScheme(choice);
    QCOMPARE(Appearance::instance()->dark(), after);
}

void AppearanceTest::textScaleIsBounded_data()
{
    QTest::addColumn<qreal>("given");
    QTest::addColumn<qreal>("kept");
    QTest::newRow("1.3") << 1.3 << 1.3;
    QTest::newRow("too small") << 0.1 << Appearance::minimumTextScale;
    // Finite values beyond a limit are held at that limit: 0.1 becomes the minimum and 9.0 the
    // maximum.
    QTest::newRow("too large") << 9.0 << Appearance::maximumTextScale;
    QTest::newRow("nan") << std::numeric_limits<qreal>::quiet_NaN() << 1.0;
    // Infinity isn't treated as a very large number: like NaN it gives the neutral 1.0, not the
    // maximum.
    QTest::newRow("inf") << std::numeric_limits<qreal>::infinity() << 1.0;
}

void AppearanceTest::textScaleIsBounded()
{
    QFETCH(qreal, given);
    QFETCH(qreal, kept);
    Appearance::instance()->setTextScale(given);
    QCOMPARE(Appearance::instance()->textScale(), kept);
    Appearance::instance()->setTextScale(1.0);
}

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
