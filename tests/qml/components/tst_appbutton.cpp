// The app's button given less room than its label wants, as a row of buttons sharing a narrow width
// gives it: it lays out without a binding loop and never cuts a word.
#include "QuickItems.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

class AppButtonTest : public QObject {
    Q_OBJECT

private slots:
    // The style has to be in place before the first engine loads Controls.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    void squeezedRowKeepsEveryWord_data();
    void squeezedRowKeepsEveryWord();
};

// Each row is one set of buttons sharing the width. "Submit anyway" is the label that may use two
// lines; the one-word labels must stay on one.
void AppButtonTest::squeezedRowKeepsEveryWord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("the home's actions") << "outlined" << QStringList { "Submit", "Unsubmit", "Delete" };
    QTest::newRow("a dialog's actions, Spanish") << "filled" << QStringList { "Cancelar", "Rechazar" };
    QTest::newRow("the log-out") << "text" << QStringList { "Logout" };
    QTest::newRow("two words wrap between them") << "tonal" << QStringList { "Submit anyway", "Keep" };
}

void AppButtonTest::squeezedRowKeepsEveryWord()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, labels);
    // Set before the engine exists, so a loop reported while the buttons are created counts as
    // well as one during resizing.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Bb]inding loop")));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The kind is written into the source in place of %1, while the labels are set afterwards
    // through the alias to the Repeater's model. A preferred width of 1 with fillWidth makes the
    // buttons share the room evenly, whatever their labels: three buttons in 360 get (360 - 2 * 8)
    // / 3, about 115 each.
    component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Layouts\nimport Vornix\n"
                                     "Window {\n"
                                     " width: 400; height: 200; visible: true\n"
                                     " property real room: 360\n"
                                     " property alias labels: buttons.model\n"
                                     " RowLayout {\n"
                                     "  objectName: 'row'; width: room; spacing: 8\n"
                                     "  Repeater { id: buttons\n"
                                     "   AppButton { required property string modelData; text: modelData; kind: '%1'\n"
                                     "    Layout.fillWidth: true; Layout.preferredWidth: 1 }\n"
                                     "  }\n"
                                     " }\n"
                                     "}\n")
                          .arg(kind)
                          .toUtf8(),
        QUrl(QStringLiteral("qrc:/appbutton-test.qml")));
    std::unique_ptr<QObject> window(component.create());
    QVERIFY2(window, qPrintable(component.errorString()));
    // The buttons come into being here, one for each label.
    window->setProperty("labels", labels);
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow*>(window.get())));
    auto* row = window->findChild<QQuickItem*>(QStringLiteral("row"));
    QVERIFY(row);

    // What is wrong with the row as laid out now: a cut label, a broken word, a label past its button.
    const auto faults = [&]() -> QString {
        // Counts the buttons examined, so that an empty or half-built row is not taken for a good
        // one.
        int seen = 0;
        for (QQuickItem* button : row->childItems()) {
            // The Repeater is itself a child item of the row and is skipped here.
            if (!button->inherits("QQuickAbstractButton"))
                continue;
            QQuickItem* label = QuickItems::findItem(button, QStringLiteral("buttonLabel"));
            if (!label)
                return QStringLiteral("a button without a label");
            ++seen;
            const QString text = label->property("text").toString();
            if (label->property("truncated").toBool())
                return text + QStringLiteral(" cut");
            // A label has no more lines than words.
            if (label->property("lineCount").toInt() > text.split(QLatin1Char(' ')).size())
                return text + QStringLiteral(" broken inside a word");
            // The label's box in the button's own coordinates, where the button spans 0 to its
            // width. The half pixel allowed on the right absorbs rounding. Only label and button
            // are compared, so a button may stay wider than its share of the row.
            const QRectF shown = label->mapRectToItem(button, QRectF(0, 0, label->width(), label->height()));
            if (label->property("contentWidth").toReal() > label->width() + 0.5 || shown.left() < 0 || shown.right() > button->width() + 0.5)
                return text + QStringLiteral(" wider than its button");
        }
        // An empty string means no fault. With three labels and two buttons made so far, the
        // result is "2 buttons".
        return seen == labels.size() ? QString() : QStringLiteral("%1 buttons").arg(seen);
    };
    // From roomy down to far less than the words need: each step lays the row out again.
    for (int room = 360; room >= 60; room -= 10) {
        window->setProperty("room", room);
        // The layout follows a little after the change of width, so the check is repeated until it
        // finds nothing. If it never does, the message gives the fault and the width, such as
        // "Delete cut at 120".
        QTRY_VERIFY2(faults().isEmpty(), qPrintable(QStringLiteral("%1 at %2").arg(faults()).arg(room)));
    }
}

// Generates main(); the .moc include below brings in the meta-object code of the class defined
// above.
QTEST_MAIN(AppButtonTest)
#include "tst_appbutton.moc"
