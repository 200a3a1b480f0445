// The cut-label check that every render test runs: it finds each way a text can be cut and lets a
// text that fits, wraps between words or elides marked pass.
#include "DesignChecks.h"

#include <QQuickItem>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <memory>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Each row holds a line of QML and whether its text counts as cut. The one test function places
// that line in a 300 by 200 item, shows it in a real view and passes the view's content item to
// DesignChecks::cutTexts(). Only whether the returned list is empty is judged, so a row doesn't
// pin which kind of cut was reported.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

class CutCheckTest : public QObject {
    Q_OBJECT

private slots:
    void findsWhatIsCut_data();
    void findsWhatIsCut();
};

void CutCheckTest::findsWhatIsCut_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << QByteArray("Label { width: 200; text: 'Short' }") << false;
    QTest::newRow("elided, unmarked") << QByteArray("Label { width: 60; elide: Text.ElideRight; text: 'A rather long label' }") << true;
    // Same width and text as the row before; only the type differs, and that alone makes the
    // elision acceptable.
    QTest::newRow("elided, marked") << QByteArray("ElidedLabel { width: 60; text: 'A rather long label' }") << false;
    QTest::newRow("past its line limit") << QByteArray("Label { width: 100; wrapMode: Text.WordWrap; maximumLineCount: 1; elide: Text.ElideRight; text: 'one two three four five six' }") << true;
    QTest::newRow("wraps between words") << QByteArray("Label { width: 120; wrapMode: Text.WordWrap; text: 'Two short words' }") << false;
    // Text.Wrap breaks inside a word when the word doesn't fit the line, so the label stays within
    // 60 pixels but the word is split.
    QTest::newRow("splits a word") << QByteArray("Label { width: 60; wrapMode: Text.Wrap; text: 'Notifications' }") << true;
    // WordWrap never breaks inside a word, so here the same word runs over the edge instead.
    QTest::newRow("word past the edge") << QByteArray("Label { width: 60; wrapMode: Text.WordWrap; text: 'Notifications' }") << true;
    QTest::newRow("runs past its box") << QByteArray("Label { width: 40; text: 'Overflowing' }") << true;
    QTest::newRow("hidden") << QByteArray("Label { visible: false; width: 40; text: 'Overflowing' }") << false;
}

void CutCheckTest::findsWhatIsCut()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, cut);
    // Declared before the component and the object, so it is destroyed after both of them.
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Vornix\nItem { width: 300; height: 200\n" + text + "\n}", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* root = qobject_cast<QQuickItem*>(object.get());
    // This sets only the visual parent; the unique_ptr still owns the item and deletes it before
    // the view goes.
    root->setParentItem(view.contentItem());
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QStringList found = DesignChecks::cutTexts(view.contentItem());
    // A row with cut set needs a non-empty list, the others an empty one. The message lists what
    // was found, which explains a text reported against expectation.
    QVERIFY2(found.isEmpty() != cut, qPrintable(found.join(QStringLiteral(" | "))));
}

QTEST_MAIN(CutCheckTest)
#include "tst_cutcheck.moc"
