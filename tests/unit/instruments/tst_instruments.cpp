/*
 * Checks three timing probes with exact arithmetic instead of real waiting. Tests emit tick() and
 * layoutUpdated() on FrameTicks objects and move the fixed Clock by whole milliseconds between
 * them, so an expected time or rate can be added up by hand. FrameRateTimer and
 * CreationTimeManager are reached through getInstance() and keep their state from one test to the
 * next, so a test starts its own measurement before it reads a value. The feedback probes are
 * filed by name, and each is given its frame source when it is created.
 */
#include "core/ViewStack.h"
#include "instruments/CreationTimeManager.h"
#include "instruments/FeedbackTimeManager.h"
#include "instruments/FrameRateTimer.h"
#include "instruments/FrameTicks.h"
#include "periods/Clock.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {
// UTC keeps the sums on milliseconds since the epoch free of the machine's time zone and its clock
// changes.
const QDateTime Start(QDate(2015, 1, 7), QTime(9, 0), Qt::UTC);

// Delivers one pointer event straight to the target, with no window and no event loop: sendEvent()
// returns only after the target and its event filters have handled it, so the caller can check the
// effect on the next line.
void sendPointer(QObject* target, QEvent::Type type)
{
    if (type == QEvent::TouchUpdate || type == QEvent::TouchEnd) {
        // Static, so the rows share one registered device instead of adding another on each call.
        static QPointingDevice* device = QTest::createTouchDevice();
        // The state of the point has to agree with the event type: Released for TouchEnd, Updated
        // for TouchUpdate.
        QEventPoint point(1, type == QEvent::TouchEnd ? QEventPoint::Released : QEventPoint::Updated, QPointF(10, 10), QPointF(10, 10));
        QTouchEvent touch(type, device, Qt::NoModifier, { point });
        QCoreApplication::sendEvent(target, &touch);
        return;
    }
    // The argument after the button is the set of buttons still held: the left one during a move,
    // none once it is released.
    QMouseEvent mouse(
        type, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &mouse);
}
}

// The three timing probes driven by a hand-fed frame source and a fixed clock.
class InstrumentsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row, so the clock is back at Start however
    // far the last one moved it.
    void init();
    void pointerDecidesWhetherFramesAreCounted_data();
    void pointerDecidesWhetherFramesAreCounted();
    void tenFramesGiveTenRatesOverElevenTicks();
    void ticksWithinOneMillisecondKeepTheLastRate();
    void newMeasurementRestartsTheCount();
    void creationTimeFollowsViewLayoutAndFrame();
    void creationRestartOverwritesTheStartMark();
    void feedbackRegistryByName();
    void feedbackWaitsForLayoutThenFrame();

private:
    // Lives as long as the test object, because the shared probes are handed its address and go on
    // using it between tests.
    FrameTicks m_ticks;
};

void InstrumentsTest::init()
{
    Clock::instance().setFixedNow(Start);
    FrameRateTimer::getInstance()->setFrameTicks(&m_ticks);
    CreationTimeManager::getInstance()->setFrameTicks(&m_ticks);
}

// A move starts the count and a release only ends the wait, for mouse and touch alike.
void InstrumentsTest::pointerDecidesWhetherFramesAreCounted_data()
{
    QTest::addColumn<QEvent::Type>("event");
    QTest::addColumn<bool>("counts");
    QTest::newRow("mouse move") << QEvent::MouseMove << true;
    QTest::newRow("touch move") << QEvent::TouchUpdate << true;
    QTest::newRow("mouse release") << QEvent::MouseButtonRelease << false;
    QTest::newRow("touch release") << QEvent::TouchEnd << false;
}

void InstrumentsTest::pointerDecidesWhetherFramesAreCounted()
{
    QFETCH(QEvent::Type, event);
    QFETCH(bool, counts);
    FrameRateTimer* timer = FrameRateTimer::getInstance();
    // A rate from an earlier measurement that a mere press must leave alone.
    timer->startTimer(1);
    // The first tick only sets the time mark. The second comes 20 ms later and gives 1 frame / 20
    // ms * 1000 = 50.
    emit m_ticks.tick();
    Clock::instance().advance(20);
    emit m_ticks.tick();
    QCOMPARE(timer->frameRate(), 50.0);

    QQuickItem list;
    // Arms the probe without starting it: frames count only after a move reaches the list.
    timer->timeScroll(10, &list);
    QVERIFY(timer->isWaitingForPointer());
    QCOMPARE(timer->totalFrames(), 10);
    sendPointer(&list, event);
    QVERIFY(!timer->isWaitingForPointer());
    QCOMPARE(timer->isCounting(), counts);

    // A later move of the same press starts nothing once the probe stopped watching.
    sendPointer(&list, QEvent::MouseMove);
    for (int i = 0; i < 3; ++i) {
        Clock::instance().advance(10);
        emit m_ticks.tick();
    }
    // When counting, the first of the three ticks sets the mark and the other two give 2 frames /
    // 20 ms * 1000 = 100. After a release the counter still shows the 2 ticks of the earlier
    // measurement, and its rate of 50 stands.
    QCOMPARE(timer->frameCounter(), counts ? 3u : 2u);
    QCOMPARE(timer->frameRate(), counts ? 100.0 : 50.0);
}

void InstrumentsTest::tenFramesGiveTenRatesOverElevenTicks()
{
    FrameRateTimer* timer = FrameRateTimer::getInstance();
    QSignalSpy rates(timer, &FrameRateTimer::frameRateChanged);
    QQuickItem list;
    timer->timeScroll(10, &list);
    sendPointer(&list, QEvent::MouseMove);

    // A rate needs an interval, so this tick sets previousTime and reports nothing. That is why
    // ten rates take eleven ticks.
    emit m_ticks.tick();
    QCOMPARE(timer->previousTime(), Start);
    QCOMPARE(rates.count(), 0);
    // Interval k lasts k ms, so every rate differs from the one before: 10 intervals over 55 ms at the end.
    for (int k = 1; k <= 10; ++k) {
        // Checked before each tick, so the probe may stop only on the tick that gives the tenth
        // rate.
        QVERIFY(timer->isCounting());
        Clock::instance().advance(k);
        emit m_ticks.tick();
        // The rate is an average since the mark: k frames over 1 + 2 + ... + k ms. For k = 1 it is
        // 1000, for k = 2 it is 2 / 3 * 1000, about 667.
        QCOMPARE(timer->frameRate(), double(k) / (k * (k + 1) / 2.0) * 1000.0);
    }
    QCOMPARE(rates.count(), 10);
    QCOMPARE(timer->frameCounter(), 11u);
    QVERIFY(!timer->isCounting());
    // If this late tick were counted, the rate would fall to 11 / 155 * 1000, about 71.
    Clock::instance().advance(100);
    emit m_ticks.tick();
    QCOMPARE(rates.count(), 10);
    QCOMPARE(timer->frameRate(), 10.0 / 55.0 * 1000.0);
}

void InstrumentsTest::ticksWithinOneMillisecondKeepTheLastRate()
{
    FrameRateTimer* timer = FrameRateTimer::getInstance();
    timer->startTimer(3);
    emit m_ticks.tick();
    // One frame in 25 ms gives 40, a value the second part can recognise as left over.
    Clock::instance().advance(25);
    emit m_ticks.tick();
    QCOMPARE(timer->frameRate(), 40.0);
    // A clock that did not move since the mark: no division by zero, the last rate stands.
    timer->startTimer(3);
    emit m_ticks.tick();
    emit m_ticks.tick();
    QCOMPARE(timer->frameRate(), 40.0);
    QVERIFY(qIsFinite(timer->frameRate()));
}

void InstrumentsTest::newMeasurementRestartsTheCount()
{
    FrameRateTimer* timer = FrameRateTimer::getInstance();
    timer->startTimer(10);
    for (int i = 0; i < 4; ++i) {
        Clock::instance().advance(10);
        emit m_ticks.tick();
    }
    // Restarts with the first measurement unfinished: 4 ticks of the 11 it needs have come.
    timer->startTimer(2);
    QCOMPARE(timer->frameCounter(), 0u);
    // The loop moves the clock before it ticks, so the first tick of the new measurement, and with
    // it the mark, falls 5 ms from now.
    const QDateTime mark = Clock::instance().now().addMSecs(5);
    for (int i = 0; i < 5; ++i) {
        Clock::instance().advance(5);
        emit m_ticks.tick();
    }
    QCOMPARE(timer->previousTime(), mark);
    // Two rates take three ticks, so the last two of the five are ignored. The rate is 2 frames /
    // 10 ms * 1000 = 200.
    QCOMPARE(timer->frameCounter(), 3u);
    QCOMPARE(timer->frameRate(), 200.0);
}

void InstrumentsTest::creationTimeFollowsViewLayoutAndFrame()
{
    CreationTimeManager* probe = CreationTimeManager::getInstance();
    ViewStack stack;
    QSignalSpy changed(probe, &CreationTimeManager::timesChanged);
    probe->startTimer(&stack);
    // Frames before the view was added belong to other work.
    emit m_ticks.layoutUpdated();
    emit m_ticks.tick();
    QCOMPARE(changed.count(), 0);

    Clock::instance().advance(30);
    stack.push(QStringLiteral("SomeView"));
    QCOMPARE(probe->creationTime(), 30);
    Clock::instance().advance(7);
    emit m_ticks.tick(); // a frame before the layout update does not end the measurement
    // The one signal so far came from the push. The early frame added none.
    QCOMPARE(changed.count(), 1);
    Clock::instance().advance(13);
    emit m_ticks.layoutUpdated();
    // Counted from the push, not from the early frame: 7 + 13 = 20.
    QCOMPARE(probe->validationTime(), 20);
    Clock::instance().advance(9);
    emit m_ticks.tick();
    QCOMPARE(probe->renderTime(), 9);
    // The three phases join without gaps: 30 + 20 + 9 = 59.
    QCOMPARE(probe->totalElapsedTime(), 59);
    QCOMPARE(probe->elementAtTime() - probe->startTime(), 30);
    QCOMPARE(probe->updateCompleteTime() - probe->elementAtTime(), 20);
    QVERIFY(!probe->isMeasuring());

    // Once done, later pushes and frames change nothing.
    Clock::instance().advance(100);
    stack.push(QStringLiteral("OtherView"));
    emit m_ticks.layoutUpdated();
    emit m_ticks.tick();
    // One signal for each phase: view added, layout updated, frame drawn.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(probe->totalElapsedTime(), 59);
}

void InstrumentsTest::creationRestartOverwritesTheStartMark()
{
    CreationTimeManager* probe = CreationTimeManager::getInstance();
    ViewStack stack;
    probe->startTimer(&stack);
    Clock::instance().advance(50);
    probe->startTimer(&stack);
    QCOMPARE(probe->startTime(), Start.toMSecsSinceEpoch() + 50);
    Clock::instance().advance(20);
    stack.push(QStringLiteral("SomeView"));
    // Measured from the second start. From the first it would be 50 + 20 = 70.
    QCOMPARE(probe->creationTime(), 20);
    // One measurement, not one per start: the next push is not taken as the view.
    Clock::instance().advance(40);
    stack.push(QStringLiteral("OtherView"));
    // A listener left over from the first start would take this push as its view and change the
    // value.
    QCOMPARE(probe->creationTime(), 20);

    // A restart while the layout is awaited waits for a new view again.
    QVERIFY(probe->isMeasuring());
    probe->startTimer(&stack);
    QSignalSpy changed(probe, &CreationTimeManager::timesChanged);
    Clock::instance().advance(5);
    emit m_ticks.layoutUpdated();
    QCOMPARE(changed.count(), 0);
    stack.push(QStringLiteral("ThirdView"));
    QCOMPARE(probe->creationTime(), 5);
}

void InstrumentsTest::feedbackRegistryByName()
{
    QVERIFY(!FeedbackTimeManager::getInstance(QStringLiteral("never filed")));
    FrameTicks watched;
    FeedbackTimeManager* first = FeedbackTimeManager::createInstance(QStringLiteral("mainEmployeeApplication"), &watched);
    QCOMPARE(FeedbackTimeManager::getInstance(QStringLiteral("mainEmployeeApplication")), first);
    QCOMPARE(first->eventDispatch(), &watched);
    // A lookup without a name does not fall back to some other filed probe. This has to run before
    // the unnamed createInstance() below, which files one.
    QVERIFY(!FeedbackTimeManager::getInstance());

    QPointer<FeedbackTimeManager> replaced = first;
    FeedbackTimeManager* second = FeedbackTimeManager::createInstance(QStringLiteral("mainEmployeeApplication"), &watched);
    QVERIFY(second != first);
    QCOMPARE(FeedbackTimeManager::getInstance(QStringLiteral("mainEmployeeApplication")), second);
    // Deferred deletions run from the event loop, which this test never enters, so they are
    // flushed by hand before checking that the replaced probe is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(replaced.isNull());

    FeedbackTimeManager* byDefault = FeedbackTimeManager::createInstance();
    QCOMPARE(FeedbackTimeManager::getInstance(QStringLiteral("default")), byDefault);
    QCOMPARE(byDefault->eventDispatch(), nullptr);
}

void InstrumentsTest::feedbackWaitsForLayoutThenFrame()
{
    FrameTicks view;
    FrameTicks other;
    FeedbackTimeManager* probe = FeedbackTimeManager::createInstance(QStringLiteral("feedback"), &view);
    QSignalSpy changed(probe, &FeedbackTimeManager::elapsedTimeChanged);
    probe->startTimer();
    Clock::instance().advance(10);
    emit view.tick();
    emit other.layoutUpdated();
    // The frame came before a layout update, and the layout update came from an object this probe
    // does not watch, so neither ends the measurement.
    QCOMPARE(changed.count(), 0);
    Clock::instance().advance(10);
    emit view.layoutUpdated();
    Clock::instance().advance(15);
    emit view.tick();
    // Runs from startTimer() to the first frame after the layout update: 10 + 10 + 15 = 35. The
    // pair of signals that follows finds the probe finished.
    QCOMPARE(probe->elapsedTime(), 35);
    emit view.layoutUpdated();
    emit view.tick();
    QCOMPARE(changed.count(), 1);

    // An object given to startTimer is watched in place of the one the probe was made with.
    probe->startTimer(&other);
    emit view.layoutUpdated();
    emit view.tick();
    QCOMPARE(changed.count(), 1);
    Clock::instance().advance(4);
    emit other.layoutUpdated();
    emit other.tick();
    QCOMPARE(probe->elapsedTime(), 4);

    // Nothing to watch: nothing is measured.
    FeedbackTimeManager* blind = FeedbackTimeManager::createInstance(QStringLiteral("blind"), nullptr);
    blind->startTimer();
    QVERIFY(!blind->isMeasuring());
    QCOMPARE(blind->elapsedTime(), 0);
}

// The pointer events and QQuickItem need a GUI application object, which this main creates.
QTEST_MAIN(InstrumentsTest)
#include "tst_instruments.moc"
