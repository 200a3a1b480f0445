#include "../timesheet/DayWindowSession.h"
#include "DemoServer.h"
#include "DemoWindow.h"
#include "DesignChecks.h"
#include "manager/MainManagerApplication.h"
#include "manager/TimeSheetDetailView.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

using QuickItems::findItem;
using QuickItems::shown;

namespace {
QRectF box(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
}

// List and detail side by side at the expanded width, in the real window: the panes, a tap on
// another row of the list pane, and a turn of the tablet that keeps every view and what was typed.
class SideBySideTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { DesignChecks::reset(); }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("AppShell|ListPane|ViewBase|Main.*Application"))); }
    void managerListBesideReview();
    void homeBesideDayKeepsTypingAcrossTurns();

private:
    void resize(const QSize& size)
    {
        s.window->resize(size);
        QTRY_COMPARE(s.window->contentItem()->size(), QSizeF(size));
        QVERIFY(QQuickTest::qWaitForPolish(s.window));
    }
    [[nodiscard]] QQuickItem* pane() const { return findItem(s.window->contentItem(), QStringLiteral("listPane")); }
    // The view in the list pane, null when there is none.
    [[nodiscard]] QQuickItem* paneView() const
    {
        QQuickItem* p = pane();
        if (!p || !shown(p))
            return nullptr;
        const QList<QQuickItem*> holders = p->childItems();
        for (QQuickItem* holder : holders) {
            if (!holder->childItems().isEmpty())
                return holder->childItems().constFirst();
        }
        return nullptr;
    }
    // No request out and nothing over the window, the busy indicator's fade included.
    void settle() const
    {
        s.settle();
        const QList<QQuickItem*> top = s.window->contentItem()->childItems();
        const auto overlay = std::find_if(top.cbegin(), top.cend(), [](const QQuickItem* i) { return QByteArray(i->metaObject()->className()) == "QQuickOverlay"; });
        QVERIFY(overlay != top.cend());
        const auto nothingShown = [overlay] {
            const QList<QQuickItem*> items = (*overlay)->childItems();
            return std::none_of(items.cbegin(), items.cend(), [](const QQuickItem* i) { return i->isVisible(); });
        };
        QTRY_VERIFY(nothingShown());
    }
    void tapAt(const QPointF& scenePoint) { QTest::mouseClick(s.window, Qt::LeftButton, {}, scenePoint.toPoint()); }
    // The row of a list whose key property holds key, found among the list's rows.
    [[nodiscard]] QQuickItem* row(QQuickItem* list, const char* keyProperty, const QString& key) const
    {
        const QList<QQuickItem*> rows = list->property("contentItem").value<QQuickItem*>()->childItems();
        for (QQuickItem* r : rows) {
            if (r->property(keyProperty).toString() == key)
                return r;
        }
        return nullptr;
    }
    // The panes in light and dark: a picture of each when asked for, and no text cut in either.
    void shoot(const QString& name) const
    {
        const QString dir = qEnvironmentVariable("VORNIX_PANE_SHOTS");
        for (const bool dark : { false, true }) {
            DesignChecks::useScheme(dark);
            QVERIFY(QQuickTest::qWaitForPolish(s.window));
            if (!dir.isEmpty())
                s.window->grabWindow().save(dir + QLatin1Char('/') + name + (dark ? QStringLiteral("-dark") : QString()) + QStringLiteral(".png"));
            const QStringList cut = DesignChecks::cutTexts(s.window->contentItem());
            QVERIFY2(cut.isEmpty(), qPrintable(name + QStringLiteral(": ") + cut.join(QStringLiteral(" | "))));
        }
        DesignChecks::useScheme(false);
    }

    DemoWindow m_demo;
    DayWindowSession s;
};

void SideBySideTest::initTestCase() { s.start(m_demo); }

void SideBySideTest::cleanupTestCase() { m_demo.stop(); }

void SideBySideTest::managerListBesideReview()
{
    resize(QSize(1024, 768));
    ViewStack* stack = s.app->viewStack();
    stack->popToFirst();
    QTRY_COMPARE(stack->depth(), 1);
    settle();
    QVERIFY(RenderShot::atRest(s.window));
    DemoSignIn::typeLogin(*s.app, QStringLiteral("morgan"));
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentView(), QStringLiteral("MainManagerApplication"), 15000);
    auto* list = stack->presenterOf<MainManagerApplication>(1);
    settle();
    QTRY_COMPARE(list->viewState(), QStringLiteral("main"));
    QVERIFY(RenderShot::atRest(s.window));
    const XmlRecordList records = list->timesheetList();
    QVERIFY(records.size() >= 2);
    const QString first = records.at(0).childText(QStringLiteral("timesheetId"));
    const QString second = records.at(1).childText(QStringLiteral("timesheetId"));

    // One view fills the window until a row is opened.
    QVERIFY(!paneView());
    QQuickItem* listView = s.topView();
    QQuickItem* rows = findItem(listView, QStringLiteral("timesheetList"));
    QVERIFY(rows);
    QTRY_VERIFY(row(rows, "paneRowKey", first));
    tapAt(box(row(rows, "paneRowKey", first)).center());
    QTRY_COMPARE(stack->currentView(), QStringLiteral("TimeSheetDetailView"));
    settle();

    // The list beside the review: the same view, its rows shown though the list is in "default".
    QCOMPARE(list->viewState(), QStringLiteral("default"));
    QTRY_COMPARE(paneView(), listView);
    QVERIFY(shown(rows));
    const QRectF listBox = box(listView);
    const QRectF reviewBox = box(s.topView());
    QCOMPARE(listBox.left(), 0.0);
    QVERIFY2(listBox.width() >= 320 && listBox.width() <= 480, qPrintable(QString::number(listBox.width())));
    QVERIFY(reviewBox.left() >= listBox.right());
    QCOMPARE(reviewBox.right(), 1024.0);
    QTRY_VERIFY(shown(findItem(s.topView(), QStringLiteral("reviewAssignment"))));
    // The open row is marked in the pane.
    QVERIFY(row(rows, "paneRowKey", first)->property("open").toBool());
    QVERIFY(!row(rows, "paneRowKey", second)->property("open").toBool());
    shoot(QStringLiteral("manager-1024x768"));

    // The pane is inert: a tap on the open row, or on the status bar above the rows, changes nothing.
    auto* review = stack->presenterOf<TimeSheetDetailView>(2);
    tapAt(box(row(rows, "paneRowKey", first)).center());
    tapAt(box(findItem(listView, QStringLiteral("statusButton"))).center());
    QTest::qWait(100);
    QVERIFY(!s.app->isBusy());
    QCOMPARE(stack->depth(), 3);
    QCOMPARE(stack->presenterOf<TimeSheetDetailView>(2), review);

    // A tap on another row: the review leaves by its Back (the list reloads), then the row opens.
    QPointer<TimeSheetDetailView> firstReview(review);
    tapAt(box(row(rows, "paneRowKey", second)).center());
    QTRY_VERIFY_WITH_TIMEOUT(!firstReview, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(stack->depth(), 3, 10000);
    QCOMPARE(stack->currentView(), QStringLiteral("TimeSheetDetailView"));
    settle();
    QCOMPARE(QString::number(stack->presenterOf<TimeSheetDetailView>(2)->currentTimesheetId()), second);
    QCOMPARE(list->openRowKey(), second);
    // The list is still the view it was, back in its pane, marking the new row.
    QTRY_COMPARE(paneView(), listView);
    QTRY_VERIFY(row(rows, "paneRowKey", second)->property("open").toBool());
    QVERIFY(!row(rows, "paneRowKey", first)->property("open").toBool());

    // Back from the review gives the window to the list again.
    stack->back();
    QTRY_COMPARE(stack->depth(), 2);
    settle();
    QTRY_VERIFY(!paneView());
    QTRY_COMPARE(s.topView(), listView);
    QVERIFY(!row(rows, "paneRowKey", second)->property("open").toBool());
    QCOMPARE(box(listView), QRectF(0, box(listView).top(), 1024, box(listView).height()));
}

void SideBySideTest::homeBesideDayKeepsTypingAcrossTurns()
{
    resize(QSize(1024, 768));
    s.openHome(QStringLiteral("taylor"), 0);
    QQuickItem* home = s.topView();
    const XmlRecordList days = s.home->timesheetDetail();
    QVERIFY(days.size() >= 3);
    s.openDay(0);
    settle();
    QTRY_COMPARE(paneView(), home);
    QQuickItem* dayView = s.topView();
    QVERIFY(box(dayView).left() >= box(home).right());
    QQuickItem* dayRows = findItem(home, QStringLiteral("dayList"));
    QVERIFY(shown(dayRows));
    shoot(QStringLiteral("employee-1024x768"));

    // Typing a time, not yet taken: the tablet turns to portrait (one view) and back.
    QVERIFY(QQuickTest::qWaitForPolish(s.window));
    tapAt(box(s.item(QStringLiteral("timeBlockRow0"))).center());
    QTRY_VERIFY(s.day->editing());
    tapAt(box(s.item(QStringLiteral("typedTimeText"))).center());
    QQuickItem* field = s.item(QStringLiteral("typedTimeField"));
    QTRY_VERIFY(field->hasActiveFocus());
    for (const QChar c : QStringLiteral("4:45 pm"))
        QTest::keyClick(s.window, c.toLatin1());
    resize(QSize(768, 1024));
    QTRY_VERIFY(!paneView());
    QCOMPARE(s.topView(), dayView);
    QCOMPARE(box(dayView).width(), 768.0);
    QVERIFY(!shown(home));
    QCOMPARE(field->property("text").toString(), QStringLiteral("4:45 pm"));
    resize(QSize(1024, 768));
    QTRY_COMPARE(paneView(), home);
    QCOMPARE(s.topView(), dayView);
    QVERIFY(field->hasActiveFocus());
    QCOMPARE(field->property("text").toString(), QStringLiteral("4:45 pm"));
    QTest::keyClick(s.window, Qt::Key_Return);
    QCOMPARE(s.day->timeInText(), QStringLiteral("4:45pm"));

    // A tap on another day while the block is being edited asks first: staying keeps the editor
    // with what was typed; leaving runs the day's Back (editor, then screen), then opens the day.
    QPointer<TimesheetDayDetailPM> firstDay(s.day);
    const QString other = days.at(2).childText(QStringLiteral("timesheetdetailId"));
    QQuickItem* otherRow = row(dayRows, "paneRowKey", other);
    QVERIFY(otherRow);
    tapAt(box(otherRow).center());
    QTRY_VERIFY(s.app->alert()->isOpen());
    QCOMPARE(s.app->alert()->msgTitle(), QCoreApplication::translate("SideBySide", "Unsaved Changes"));
    s.app->alert()->doDecline();
    QTest::qWait(100);
    QCOMPARE(s.app->viewStack()->topPresenter(), firstDay.data());
    QVERIFY(s.day->editing());
    QCOMPARE(s.day->timeInText(), QStringLiteral("4:45pm"));
    settle();
    tapAt(box(otherRow).center());
    QTRY_VERIFY(s.app->alert()->isOpen());
    s.app->alert()->doOK();
    QTRY_VERIFY_WITH_TIMEOUT(!firstDay, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(s.app->viewStack()->currentView(), QStringLiteral("TimesheetDayDetail"), 10000);
    settle();
    QCOMPARE(s.home->timesheetDetailId(), other);
    QTRY_COMPARE(paneView(), home);
}

QTEST_MAIN(SideBySideTest)
#include "tst_sidebyside.moc"
