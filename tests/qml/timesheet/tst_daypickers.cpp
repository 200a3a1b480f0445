#include "RenderShot.h"
#include "DemoWindow.h"
#include "DayWindowSession.h"
#include "DemoServer.h"
#include "login/LoginStorage.h"
#include "periods/Clock.h"
#include "timesheet/TimePickerState.h"

#include <QAccessible>
#include <QNetworkAccessManager>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

using QuickItems::shown;

namespace {
QRectF box(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
}

// The time and duration pickers, the list and the block-note popup, driven by taps, drags and keys in the real window.
class DayPickersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void timePickerAndList_data();
    void timePickerAndList();
    void durationPickerAndNote_data();
    void durationPickerAndNote();
    void typedTimeWheelAndFlick();

private:
    [[nodiscard]] bool tap(const QString& name);
    [[nodiscard]] bool wheelSettled(const QString& wheel) const;
    void drag(const QString& wheel, qreal rows);
    void openFirstBlock(const QString& user, int assignment, const QSize& size, int weekday);
    void typeText(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(s.window, c.toLatin1());
    }

    DemoWindow m_demo;
    DayWindowSession s;
};

void DayPickersTest::initTestCase() { s.start(m_demo); }

void DayPickersTest::cleanupTestCase()
{
    m_demo.stop();
}

void DayPickersTest::init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("Polish loop|TimesheetDayDetail|Picker|TimeBlockRow"))); }

bool DayPickersTest::tap(const QString& name)
{
    if (!QQuickTest::qWaitForPolish(s.window))
        return false;
    QQuickItem* item = s.item(name);
    if (!item || !shown(item))
        return false;
    const QPointF c = box(item).center();
    if (!QRectF(QPointF(0, 0), QSizeF(s.window->size())).contains(c))
        return false;
    QTest::mouseClick(s.window, Qt::LeftButton, {}, c.toPoint(), 50);
    return true;
}

bool DayPickersTest::wheelSettled(const QString& wheel) const
{
    QQuickItem* w = s.item(wheel);
    const auto* current = w ? w->property("currentItem").value<QQuickItem*>() : nullptr;
    return current && qAbs(box(current).center().y() - box(w).center().y()) < 1.0 && !w->property("moving").toBool();
}

// Drags a wheel by a number of rows: up (positive) turns it to later values.
void DayPickersTest::drag(const QString& wheel, qreal rows)
{
    QQuickItem* w = s.item(wheel);
    QVERIFY(w);
    const QRectF b = box(w);
    const qreal rowHeight = b.height() / 3;
    const QPoint start = b.center().toPoint();
    QTest::mousePress(s.window, Qt::LeftButton, {}, start);
    // Event times advance with the delays, so the wheel sees a finger's slow drag, not a fling.
    const int steps = 24;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(s.window, start - QPoint(0, int(rows * rowHeight * i / steps)), 20);
    QTest::mouseRelease(s.window, Qt::LeftButton, {}, start - QPoint(0, int(rows * rowHeight)), 300);
    QTRY_VERIFY_WITH_TIMEOUT(wheelSettled(wheel), 5000);
}

void DayPickersTest::openFirstBlock(const QString& user, int assignment, const QSize& size, int weekday)
{
    s.window->resize(size);
    QTRY_COMPARE(s.window->contentItem()->size(), QSizeF(size));
    s.openHome(user, assignment);
    int monday = 0;
    const XmlRecordList days = s.home->timesheetDetail();
    for (int i = 0; i < days.size(); ++i) {
        if (QDate::fromString(days.at(i).childText(QStringLiteral("timesheetdetailDate")), Qt::ISODate).dayOfWeek() == weekday)
            monday = i;
    }
    s.openDay(monday);
    QVERIFY(RenderShot::atRest(s.window));
    QVERIFY(tap(QStringLiteral("timeBlockRow0")));
    QTRY_VERIFY(s.day->editing());
}

void DayPickersTest::timePickerAndList_data()
{
    QTest::addColumn<QSize>("size");
    // A day of its own for each size: the server keeps what the one before saved.
    QTest::addColumn<int>("weekday");
    QTest::newRow("360x640") << QSize(360, 640) << 1;
    QTest::newRow("640x360") << QSize(640, 360) << 2;
    QTest::newRow("768x1024") << QSize(768, 1024) << 4;
}

void DayPickersTest::timePickerAndList()
{
    QFETCH(QSize, size);
    QFETCH(int, weekday);
    // Taylor's Reception: typed In/Out, each weekday 8:30am to 12:00pm first.
    openFirstBlock(QStringLiteral("taylor"), 0, size, weekday);
    QCOMPARE(s.day->currentField(), QStringLiteral("editTimeIn"));
    QTRY_VERIFY(wheelSettled(QStringLiteral("hourWheel")));
    QCOMPARE(s.item(QStringLiteral("hourWheel"))->property("currentIndex").toInt(), 7);

    // A tap on the row below the middle: 9.
    QVERIFY(tap(QStringLiteral("hourWheelRow8")));
    QCOMPARE(s.day->timeInText(), QStringLiteral("9:30am"));
    QTRY_VERIFY(wheelSettled(QStringLiteral("hourWheel")));
    // PM by a tap, then back with the keyboard.
    QVERIFY(tap(QStringLiteral("halfWheelRow1")));
    QCOMPARE(s.day->timeInText(), QStringLiteral("9:30pm"));
    QTRY_VERIFY(wheelSettled(QStringLiteral("halfWheel")));
    QTest::keyClick(s.window, Qt::Key_Up);
    QCOMPARE(s.day->timeInText(), QStringLiteral("9:30am"));
    // A drag of two rows on the minutes.
    QVERIFY(s.item(QStringLiteral("minuteWheel")));
    drag(QStringLiteral("minuteWheel"), 1);
    // Upwards to later minutes; how far a drag turns it is the wheel's own feel.
    const int minute = s.item(QStringLiteral("minuteWheel"))->property("currentIndex").toInt();
    QVERIFY2(minute > 30 && minute < 40, qPrintable(QString::number(minute)));
    QCOMPARE(s.day->timeInText(), QStringLiteral("9:%1am").arg(minute));

    // Time out: the picker follows the field.
    QVERIFY(tap(QStringLiteral("editTimeOut")));
    QCOMPARE(s.item(QStringLiteral("editLbl"))->property("text").toString(), QStringLiteral("Set Time Out"));
    QTRY_VERIFY(wheelSettled(QStringLiteral("hourWheel")));
    QCOMPARE(s.item(QStringLiteral("hourWheel"))->property("currentIndex").toInt(), 11);
    QCOMPARE(s.item(QStringLiteral("halfWheel"))->property("currentIndex").toInt(), 1);
    QCOMPARE(s.day->timeInText(), QStringLiteral("9:%1am").arg(minute));

    // The hour type from the list.
    QVERIFY(tap(QStringLiteral("hourTypeInput")));
    QTRY_VERIFY(shown(s.item(QStringLiteral("list"))));
    QVERIFY(!shown(s.item(QStringLiteral("editTime"))));
    QVERIFY(tap(QStringLiteral("listRow1")));
    QCOMPARE(s.day->selectedHoursTypeName(), QStringLiteral("Training"));
    QCOMPARE(s.item(QStringLiteral("hourTypeInputValue"))->property("text").toString(), QStringLiteral("Training"));

    // OK saves; the list shows the saved block.
    QVERIFY(tap(QStringLiteral("okButton")));
    s.settle();
    QTRY_COMPARE(s.day->currentState(), QStringLiteral("detail"));
    QCOMPARE(s.day->dp().value(0).childText(QStringLiteral("checkin")), QStringLiteral("9:%1am").arg(minute));
    QTRY_VERIFY(shown(s.item(QStringLiteral("timeBlockRow0"))));
    QVERIFY(s.item(QStringLiteral("timeBlockRow0"))->property("rowText").toString().startsWith(QStringLiteral("Training Hours:")));
}

void DayPickersTest::durationPickerAndNote_data() { timePickerAndList_data(); }

void DayPickersTest::durationPickerAndNote()
{
    QFETCH(QSize, size);
    QFETCH(int, weekday);
    // Jordan's Warehouse Operations: typed Hours, 8:00 on Monday, Tuesday and Thursday.
    openFirstBlock(QStringLiteral("jordan"), 0, size, weekday);
    QCOMPARE(s.day->currentField(), QStringLiteral("workingHour"));
    QTRY_VERIFY(wheelSettled(QStringLiteral("durationHourWheel")));
    QVERIFY(tap(QStringLiteral("durationHourWheelRow7")));
    QCOMPARE(s.day->workingHourText(), QStringLiteral("7:00"));
    QTRY_VERIFY(wheelSettled(QStringLiteral("durationHourWheel")));
    drag(QStringLiteral("durationMinuteWheel"), -1.5);
    // Downwards from 00 wraps round to the last minutes.
    const int minute = s.item(QStringLiteral("durationMinuteWheel"))->property("currentIndex").toInt();
    QVERIFY2(minute >= 50 && minute <= 59, qPrintable(QString::number(minute)));
    QCOMPARE(s.day->workingHourText(), QStringLiteral("7:%1").arg(minute));
    // The arrow keys turn the wheel that has the focus, the hours one since its tap.
    QVERIFY(s.item(QStringLiteral("durationHourWheel"))->hasActiveFocus());
    QTest::keyClick(s.window, Qt::Key_Up);
    QCOMPARE(s.day->workingHourText(), QStringLiteral("6:%1").arg(minute));
    QVERIFY(tap(QStringLiteral("okButton")));
    s.settle();
    QTRY_COMPARE(s.day->currentState(), QStringLiteral("detail"));
    QCOMPARE(s.day->dp().value(0).childText(QStringLiteral("hours")), QStringLiteral("6"));
    QCOMPARE(s.day->dp().value(0).childText(QStringLiteral("minutes")), QString::number(minute));

    // The note: typed, cleared, cancelled; then saved.
    // The reloaded list settles before the next tap, as a user's next tap would come.
    QVERIFY(RenderShot::atRest(s.window));
    QVERIFY(tap(QStringLiteral("noteButton")));
    QObject* popup = s.topView()->findChild<QObject*>(QStringLiteral("blockNotePopup"));
    QTRY_VERIFY(popup->property("opened").toBool());
    const QStringList days { "", "Mon 01/05/2015", "Tue 01/06/2015", "", "Thu 01/08/2015" };
    QCOMPARE(s.item(QStringLiteral("noteTitle"))->property("text").toString(), QStringLiteral("Block Note for \n") + days.at(weekday));
    QVERIFY(tap(QStringLiteral("noteTA")));
    typeText(QStringLiteral("Dock"));
    QCOMPARE(s.item(QStringLiteral("noteTA"))->property("text").toString(), QStringLiteral("Dock"));
    QVERIFY(tap(QStringLiteral("noteClear")));
    QCOMPARE(s.item(QStringLiteral("noteTA"))->property("text").toString(), QString());
    QVERIFY(tap(QStringLiteral("noteCancel")));
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(s.day->dp().value(0).childText(QStringLiteral("note")), QString());
    QVERIFY(tap(QStringLiteral("noteButton")));
    QTRY_VERIFY(popup->property("opened").toBool());
    QVERIFY(tap(QStringLiteral("noteTA")));
    typeText(QStringLiteral("Dock 4"));
    QVERIFY(tap(QStringLiteral("noteSave")));
    QTRY_VERIFY(!popup->property("visible").toBool());
    s.settle();
    QCOMPARE(s.day->dp().value(0).childText(QStringLiteral("note")), QStringLiteral("Dock 4"));
    QTRY_VERIFY(s.item(QStringLiteral("noteMark"))->property("filled").toBool());
}

void DayPickersTest::typedTimeWheelAndFlick()
{
    openFirstBlock(QStringLiteral("taylor"), 0, QSize(360, 640), 3);
    QTRY_VERIFY(wheelSettled(QStringLiteral("hourWheel")));
    QCOMPARE(s.day->timeInText(), QStringLiteral("8:30am"));

    // Typed: a 12-hour time; then one that reads as no time keeps it, with a hint.
    QCOMPARE(s.item(QStringLiteral("typedTimeText"))->property("text").toString(), QStringLiteral("8:30 AM"));
    QVERIFY(tap(QStringLiteral("typedTimeText")));
    QTRY_VERIFY(s.item(QStringLiteral("typedTimeField"))->hasActiveFocus());
    typeText(QStringLiteral("5:15 pm"));
    QTest::keyClick(s.window, Qt::Key_Return);
    QCOMPARE(s.day->timeInText(), QStringLiteral("5:15pm"));
    QTRY_VERIFY(wheelSettled(QStringLiteral("hourWheel")));
    QCOMPARE(s.item(QStringLiteral("hourWheel"))->property("currentIndex").toInt(), 4);
    QCOMPARE(s.item(QStringLiteral("halfWheel"))->property("currentIndex").toInt(), 1);
    QVERIFY(!shown(s.item(QStringLiteral("typedTimeField"))));
    QVERIFY(tap(QStringLiteral("typedTimeText")));
    typeText(QStringLiteral("9.30"));
    QTest::keyClick(s.window, Qt::Key_Return);
    QTRY_VERIFY(shown(s.item(QStringLiteral("typedTimeHint"))));
    QCOMPARE(s.day->timeInText(), QStringLiteral("5:15pm"));
    // 24-hour: "9:30" is the morning.
    QTest::keyClick(s.window, Qt::Key_A, Qt::ControlModifier);
    typeText(QStringLiteral("9:30"));
    QTest::keyClick(s.window, Qt::Key_Return);
    QCOMPARE(s.day->timeInText(), QStringLiteral("9:30am"));
    QVERIFY(!shown(s.item(QStringLiteral("typedTimeHint"))));

    // The mouse wheel: one notch down is the next hour, two up the hour before the last.
    QQuickItem* hours = s.item(QStringLiteral("hourWheel"));
    const QPointF at = box(hours).center();
    const auto turn = [&](int notches) {
        QWheelEvent e(at, s.window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
            false);
        QCoreApplication::sendEvent(s.window, &e);
    };
    turn(-1);
    QCOMPARE(s.day->timeInText(), QStringLiteral("10:30am"));
    turn(2);
    QCOMPARE(s.day->timeInText(), QStringLiteral("8:30am"));
    QTRY_VERIFY(wheelSettled(QStringLiteral("hourWheel")));

    // A flick of the minutes: the wheel runs on after the finger has left, and the time follows it.
    QQuickItem* minutes = s.item(QStringLiteral("minuteWheel"));
    const QRectF b = box(minutes);
    const QPoint start = b.center().toPoint() + QPoint(0, int(b.height() / 3));
    QTest::mousePress(s.window, Qt::LeftButton, {}, start);
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(s.window, start - QPoint(0, 12 * i), 8);
    QTest::mouseRelease(s.window, Qt::LeftButton, {}, start - QPoint(0, 72), 8);
    QVERIFY(minutes->property("moving").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(wheelSettled(QStringLiteral("minuteWheel")), 8000);
    const int minute = minutes->property("currentIndex").toInt();
    // The finger went a row and a half; the momentum carries it well beyond.
    const qreal fingerRows = 72 / (b.height() / 3);
    QVERIFY2((minute - 30 + 60) % 60 >= fingerRows + 3, qPrintable(QString::number(minute)));
    QCOMPARE(s.day->timeInText(), QStringLiteral("8:%1am").arg(TimePickerState::minuteLblFunc(minute)));
}

QTEST_MAIN(DayPickersTest)
#include "tst_daypickers.moc"
