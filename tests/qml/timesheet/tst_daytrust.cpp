// The day editor's OK in the real window, tapped as a user taps it: a refused save keeps what was
// typed, and the second tap of a double tap does not land on the Logout the first one uncovers.
#include "DayWindowSession.h"
#include "DemoWindow.h"
#include "core/TapGuard.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

using QuickItems::shown;

class DayTrustTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { s.start(m_demo); }
    void cleanupTestCase() { m_demo.stop(); }
    void refusedSaveKeepsTheEditor();
    void secondTapOfADoubleTapIsDropped();
    void failedRereadOffersTryAgain();

private:
    [[nodiscard]] QPoint centreOf(const QString& name) const;
    [[nodiscard]] bool tap(const QString& name);
    [[nodiscard]] bool popupShown() const;
    void openBlock(int weekday);

    DemoWindow m_demo;
    DayWindowSession s;
};

QPoint DayTrustTest::centreOf(const QString& name) const
{
    QQuickItem* item = s.item(name);
    if (!item || !shown(item))
        return {};
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A popup still on screen, fading out included, takes the next tap.
bool DayTrustTest::popupShown() const
{
    for (QObject* o : s.window->findChildren<QObject*>())
        if (o->inherits("QQuickPopup") && o->property("visible").toBool())
            return true;
    return false;
}

bool DayTrustTest::tap(const QString& name)
{
    if (!QQuickTest::qWaitForPolish(s.window))
        return false;
    // An alert is open before its button is on screen: wait for the control itself.
    if (!QTest::qWaitFor([&] { return !centreOf(name).isNull(); }, 10000))
        return false;
    const QPoint at = centreOf(name);
    QTest::mouseClick(s.window, Qt::LeftButton, {}, at, 50);
    return true;
}

// Taylor's Reception: typed In/Out, each weekday 8:30am to 12:00pm first; its first block in the editor.
void DayTrustTest::openBlock(int weekday)
{
    s.openHome(QStringLiteral("taylor"), 0);
    int index = 0;
    const XmlRecordList days = s.home->timesheetDetail();
    for (int i = 0; i < days.size(); ++i) {
        if (QDate::fromString(days.at(i).childText(QStringLiteral("timesheetdetailDate")), Qt::ISODate).dayOfWeek() == weekday)
            index = i;
    }
    s.openDay(index);
    QTest::qWait(350); // the push slides in
    QVERIFY(tap(QStringLiteral("timeBlockRow0")));
    QTRY_VERIFY(s.day->editing());
    QVERIFY(tap(QStringLiteral("editTimeOut")));
    QTRY_COMPARE(s.day->currentField(), QStringLiteral("editTimeOut"));
}

void DayTrustTest::refusedSaveKeepsTheEditor()
{
    openBlock(3);
    const int blocks = int(s.day->dp().size());
    s.day->timeChanged(7, 0, QStringLiteral("am"));
    QVERIFY(tap(QStringLiteral("okButton")));
    s.settle();
    QTRY_VERIFY(s.app->alert()->isOpen());
    QCOMPARE(s.app->alert()->msgTitle(), QStringLiteral("Error!"));
    QCOMPARE(s.app->alert()->msg(), QStringLiteral("The time out 7:00am is before the time in 8:30am."));
    QVERIFY(tap(QStringLiteral("alertOk")));
    QTRY_VERIFY(!s.app->alert()->isOpen());

    // The editor is still there with what was typed; the list below is the server's day.
    QCOMPARE(s.day->currentState(), QStringLiteral("inOut"));
    QTRY_VERIFY(shown(s.item(QStringLiteral("okButton"))));
    QCOMPARE(s.day->timeOutText(), QStringLiteral("7:00am"));
    QCOMPARE(s.day->dp().value(0).childText(QStringLiteral("checkout")), QStringLiteral("12:00pm"));

    // Mended and sent again: the server keeps the typed block, in place of its own.
    QTRY_VERIFY(!popupShown());
    QVERIFY(tap(QStringLiteral("editTimeOut")));
    QTRY_COMPARE(s.day->currentField(), QStringLiteral("editTimeOut"));
    s.day->timeChanged(11, 45, QStringLiteral("am"));
    QVERIFY(tap(QStringLiteral("okButton")));
    s.settle();
    QVERIFY(!s.app->alert()->isOpen());
    QTRY_COMPARE(s.day->currentState(), QStringLiteral("detail"));
    QCOMPARE(int(s.day->dp().size()), blocks);
    QCOMPARE(s.day->dp().value(0).childText(QStringLiteral("checkin")), QStringLiteral("8:30am"));
    QCOMPARE(s.day->dp().value(0).childText(QStringLiteral("checkout")), QStringLiteral("11:45am"));
}

void DayTrustTest::secondTapOfADoubleTapIsDropped()
{
    openBlock(4);
    s.day->timeChanged(11, 30, QStringLiteral("am"));
    const QPoint ok = centreOf(QStringLiteral("okButton"));
    QVERIFY(!ok.isNull());
    TapGuard* guard = s.app->viewStack()->tapGuard();
    const int droppedBefore = guard->dropped();
    const int firstPress = QTest::lastMouseTimestamp + 1;
    QVERIFY(tap(QStringLiteral("okButton")));
    // The save and its reloads come back, and the list shows Logout where OK was.
    QTRY_COMPARE(s.day->currentState(), QStringLiteral("detail"));
    s.settle();
    QTRY_VERIFY(shown(s.item(QStringLiteral("logoutButton"))));
    QVERIFY(s.item(QStringLiteral("logoutButton"))->contains(s.item(QStringLiteral("logoutButton"))->mapFromScene(ok)));

    // The second tap, 150 ms after the first press, is dropped.
    const int second = qMax(firstPress, QTest::lastMouseTimestamp - QTest::mouseDoubleClickInterval) + 150;
    const QPointF global = s.window->mapToGlobal(QPointF(ok));
    qt_handleMouseEvent(s.window, ok, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, second);
    qt_handleMouseEvent(s.window, ok, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, second + 60);
    QCoreApplication::processEvents();
    QTest::lastMouseTimestamp = second + 60 + QTest::mouseDoubleClickInterval;
    QCOMPARE(guard->dropped(), droppedBefore + 1);
    QTest::qWait(300);
    QCOMPARE(s.app->viewStack()->currentView(), QStringLiteral("TimesheetDayDetail"));

    // A tap later than the interval is a tap of its own: Logout works.
    QVERIFY(tap(QStringLiteral("logoutButton")));
    QTRY_COMPARE(s.app->viewStack()->depth(), 1);
}

void DayTrustTest::failedRereadOffersTryAgain()
{
    openBlock(4);
    s.day->timeChanged(11, 30, QStringLiteral("am"));
    // The save is cut off, and so is the read after it: nothing answers.
    const QString path = s.app->phpPath();
    s.app->setPhpPath(QStringLiteral("http://127.0.0.1:1/php/"));
    QVERIFY(tap(QStringLiteral("okButton")));
    QTRY_VERIFY_WITH_TIMEOUT(s.app->alert()->isOpen(), 15000);
    QVERIFY(tap(QStringLiteral("alertOk")));
    QTRY_VERIFY_WITH_TIMEOUT(s.day->rereadRetry()->offered(), 15000);
    QTRY_VERIFY(s.app->alert()->isOpen());
    QVERIFY(tap(QStringLiteral("alertOk")));
    QTRY_VERIFY(!s.app->alert()->isOpen());
    s.app->setPhpPath(path);
    s.settle();
    QVERIFY(!s.app->alert()->isOpen());
    QCOMPARE(s.day->currentState(), QStringLiteral("inOut"));
    QCOMPARE(s.day->timeOutText(), QStringLiteral("11:30am"));

    QTRY_VERIFY(!popupShown());
    QQuickItem* retry = nullptr;
    QList<QQuickItem*> todo { s.window->contentItem() };
    while (!todo.isEmpty() && !retry) {
        QQuickItem* it = todo.takeFirst();
        if (it->objectName() == QLatin1String("rereadRetryButton") && shown(it))
            retry = it;
        todo += it->childItems();
    }
    QVERIFY2(retry, "no way to try again is shown");
    QCOMPARE(retry->property("text").toString(), QStringLiteral("Try again"));
    const QRectF box = retry->mapRectToScene(QRectF(0, 0, retry->width(), retry->height()));
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(s.window->size())).contains(box));
    QVERIFY(box.height() >= 44 && box.width() >= 44);
    QVERIFY(RenderShot::save(s.window->grabWindow(), s.window, QStringLiteral("day-reread-failed")));
    QTest::mouseClick(s.window, Qt::LeftButton, {}, box.center().toPoint(), 50);
    QTRY_VERIFY(!s.day->rereadRetry()->offered());
    s.settle();
    QTRY_VERIFY(!shown(retry));
    // Read again, the editor untouched and nothing sent twice.
    QVERIFY(!s.app->alert()->isOpen());
    QCOMPARE(s.day->currentState(), QStringLiteral("inOut"));
    QCOMPARE(s.day->timeOutText(), QStringLiteral("11:30am"));
}

QTEST_MAIN(DayTrustTest)
#include "tst_daytrust.moc"
