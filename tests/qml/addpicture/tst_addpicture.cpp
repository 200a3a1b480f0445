// "Add a Picture" in the real window, against the demo server, with the app's own sources: a tap on
// the button opens the file chooser, a file picked through it reaches the preview.
#include "DemoWindow.h"
#include "PhotoSamples.h"
#include "QuickItems.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "expenses/EmployeeExpensePM.h"
#include "periods/Clock.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

using QuickItems::findItem;
using QuickItems::shown;

class AddPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tapOpensTheChooser();

private:
    void tap(QQuickItem* target);
    [[nodiscard]] QQuickItem* shownItem(const QString& name) const;
    [[nodiscard]] QObject* shownDialog() const;
    [[nodiscard]] QQuickItem* button(const QString& text) const;
    [[nodiscard]] QQuickItem* fileRow(const QString& fileName) const;

    DemoWindow m_demo;
    MainEmployeePM* m_home = nullptr;
};

void AddPictureTest::initTestCase()
{
    m_demo.startAt(QDateTime(QDate(2015, 1, 8), QTime(10, 0)));
    if (QTest::currentTestFailed())
        return;
    m_home = DemoSignIn::asEmployee(*m_demo.app(), QStringLiteral("jordan"), 0);
    QVERIFY(m_home);
    QTRY_VERIFY_WITH_TIMEOUT(!m_demo.app()->isBusy(), 15000);
}

void AddPictureTest::cleanupTestCase() { m_demo.stop(); }

QQuickItem* AddPictureTest::shownItem(const QString& name) const
{
    std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* at) -> QQuickItem* {
        if (at->objectName() == name && shown(at))
            return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = walk(child))
                return found;
        return nullptr;
    };
    return walk(m_demo.window()->contentItem());
}

// A shown button of the dialog, by its label.
QQuickItem* AddPictureTest::button(const QString& text) const
{
    std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* at) -> QQuickItem* {
        if (at->inherits("QQuickAbstractButton") && at->property("text").toString() == text && shown(at))
            return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = walk(child))
                return found;
        return nullptr;
    };
    return walk(m_demo.window()->contentItem());
}

// The dialog's row of one file.
QQuickItem* AddPictureTest::fileRow(const QString& fileName) const
{
    QQuickItem* list = shownItem(QStringLiteral("fileDialogListView"));
    if (!list)
        return nullptr;
    std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* at) -> QQuickItem* {
        if (at->property("file").toUrl().fileName() == fileName && shown(at))
            return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = walk(child))
                return found;
        return nullptr;
    };
    return walk(list);
}

void AddPictureTest::tap(QQuickItem* target)
{
    QVERIFY(target);
    // The pause outlasts the tap guard; a list that reloads meanwhile remakes its rows, so a row
    // that is gone is looked up again by its name.
    const QString name = target->objectName();
    const QPointer<QQuickItem> kept(target);
    QTest::qWait(400);
    QQuickItem* now = kept ? kept.data() : name.isEmpty() ? nullptr : shownItem(name);
    QVERIFY2(now, qPrintable(name + QStringLiteral(" is gone")));
    QTest::mouseClick(m_demo.window(), Qt::LeftButton, {}, now->mapToScene(QPointF(now->width() / 2, now->height() / 2)).toPoint());
}

// The chooser's own dialog, shown: Qt Quick's file dialog is a popup in the window's overlay.
QObject* AddPictureTest::shownDialog() const
{
    for (QObject* o : m_demo.window()->findChildren<QObject*>())
        if (o->inherits("QQuickFileDialog") && o->property("visible").toBool())
            return o;
    return nullptr;
}

void AddPictureTest::tapOpensTheChooser()
{
    QTemporaryDir pictures;
    QFile receipt(pictures.filePath(QStringLiteral("receipt.jpg")));
    QVERIFY(receipt.open(QIODevice::WriteOnly));
    receipt.write(PhotoSamples::jpeg(PhotoSamples::photo({ 900, 1200 })));
    receipt.close();

    m_home->doExpensesTab();
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("EmployeeExpenseView"));
    auto* pm = m_demo.app()->viewStack()->presenterOf<EmployeeExpensePM>(3);
    QTRY_COMPARE(pm->viewState(), QStringLiteral("showExpense"));
    QTRY_VERIFY(shownItem(QStringLiteral("expenseRow0")));
    tap(shownItem(QStringLiteral("expenseRow0")));
    QTRY_COMPARE(pm->viewState(), QStringLiteral("editExpense"));
    QTRY_VERIFY(shownItem(QStringLiteral("attachmentRow")));
    tap(shownItem(QStringLiteral("attachmentRow")));
    QTRY_COMPARE(pm->viewState(), QStringLiteral("uploadPhoto"));
    QVERIFY(!shownDialog());

    // No camera here: the tap on the real button opens the file chooser.
    QTRY_VERIFY(shownItem(QStringLiteral("addAttachmentButton")));
    tap(shownItem(QStringLiteral("addAttachmentButton")));
    QObject* dialog = nullptr;
    QTRY_VERIFY((dialog = shownDialog()));
    QTRY_VERIFY(shownItem(QStringLiteral("fileDialogListView")));

    // Cancel in the chooser returns to the attachment list.
    QQuickItem* cancel = button(QStringLiteral("Cancel"));
    QVERIFY(cancel);
    tap(cancel);
    QTRY_VERIFY(!shownDialog());
    QCOMPARE(pm->viewState(), QStringLiteral("uploadPhoto"));
    QVERIFY(shown(shownItem(QStringLiteral("addAttachmentButton"))));

    // Again, and a file picked through the dialog reaches the preview.
    tap(shownItem(QStringLiteral("addAttachmentButton")));
    QTRY_VERIFY((dialog = shownDialog()));
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(pictures.path()));
    QQuickItem* file = nullptr;
    QTRY_VERIFY((file = fileRow(QStringLiteral("receipt.jpg"))));
    tap(file);
    QQuickItem* open = button(QStringLiteral("Open"));
    QVERIFY(open);
    tap(open);
    QTRY_VERIFY(!shownDialog());
    QTRY_COMPARE_WITH_TIMEOUT(pm->viewState(), QStringLiteral("rotateImage"), 15000);
    QTRY_VERIFY(!m_demo.app()->isBusy());
    QTRY_VERIFY(shownItem(QStringLiteral("acceptButton")));
    QVERIFY(m_demo.app()->openAlerts().isEmpty());
}

QTEST_MAIN(AddPictureTest)
#include "tst_addpicture.moc"
