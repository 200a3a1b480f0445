/*
 * Drives the assignment list through a real view stack and checks what it hands to its neighbours.
 * Opened from the sign-in, a tap pushes the home screen with the choice. Opened from the home
 * screen, a tap or Back pops the list and returns the choice to the home already there. Recorder
 * presenters take the place of both neighbours and keep the returned values, which the tests
 * compare with the data they put in. Positions on the stack matter throughout: the sign-in is at
 * index 0 and later views follow in the order they are pushed.
 */
#include "assignments/SelectAssignmentPM.h"
#include "core/AppConstants.h"
#include "core/Mobile_LoggingAlert.h"
#include "startup/ViewRegistry.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "periods/Clock.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

namespace {
// Stands for the sign-in view and the home screen: keeps what it is handed back.
class RecorderPM : public ViewPresenter {
public:
    // Tells no returned value from an empty one: a QVariant without content is still recorded, and
    // the logout check relies on that.
    void onActivated(const std::optional<QVariant>& returned) override
    {
        if (returned)
            answers.append(*returned);
    }
    QVariantList answers;
};

// Ids start at 101 and names at 1, so the element at index 2 has id 103 and the name "Assignment
// 3".
XmlRecordList assignments(int count)
{
    XmlRecord root = XmlRecord::createDocument(QStringLiteral("assignments"));
    for (int i = 1; i <= count; ++i) {
        XmlRecord a = root.appendChild(QStringLiteral("assignment"));
        a.setChildText(QStringLiteral("assignmentId"), QString::number(100 + i));
        a.setChildText(QStringLiteral("name"), QStringLiteral("Assignment %1").arg(i));
    }
    return root.all(QStringLiteral("assignment"));
}

// Builds the three-part value used in both directions: the view constant, the whole list and the
// chosen entry.
QVariantList setAssignment(const XmlRecordList& list, const XmlRecord& entry)
{
    return { AppConstants::SET_ASSIGNMENT_VIEW, QVariant::fromValue(list), QVariant::fromValue(entry) };
}

// The entry of a handed-back value, compared as the very record.
bool sameAnswer(const QVariant& got, const QVariantList& expected)
{
    // A value that is not a list turns into an empty one, and the size check then stops the
    // comparison before at() is reached.
    const QVariantList list = got.toList();
    return list.size() == 3 && list.at(0) == expected.at(0) && list.at(1).value<XmlRecordList>() == expected.at(1).value<XmlRecordList>()
        && list.at(2).value<XmlRecord>() == expected.at(2).value<XmlRecord>();
}
}

// The assignment list opened from the sign-in and from the home screen.
class SelectAssignmentPMTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void fromHomeHandsTheChoiceBack_data();
    void fromHomeHandsTheChoiceBack();
    void fromSignInPushesTheHomeAndTimesIt();
    void threeAssignmentRoad();

private:
    // Takes the stack index, since the list can be on the stack twice, as in
    // threeAssignmentRoad().
    SelectAssignmentPM* listAt(int index) const { return m_app->viewStack()->presenterOf<SelectAssignmentPM>(index); }

    // Declared before the application, so it is destroyed after it.
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    // One entry for every home screen created, so its size shows whether a road built a second
    // one.
    QList<RecorderPM*> m_homes;
    RecorderPM* m_signIn = nullptr;
};

void SelectAssignmentPMTest::init()
{
    // The clock stands still unless a test advances it, which makes the measured times exact.
    Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 7), QTime(9, 0), Qt::UTC));
    m_homes.clear();
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    registerViews(*m_app);
    ViewStack* stack = m_app->viewStack();
    // Registered after registerViews(), and the tests count on the recorders being created for
    // these two names.
    stack->registerView(QStringLiteral("SignIn"), [this] { return m_signIn = new RecorderPM; });
    // The comma expression stores the new presenter first and then returns that same one to the
    // stack.
    stack->registerView(QStringLiteral("MainEmployeeApplication"), [this] { return m_homes.append(new RecorderPM), m_homes.last(); });
    stack->push(QStringLiteral("SignIn"));
}

void SelectAssignmentPMTest::fromHomeHandsTheChoiceBack_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    // -1: the device's Back key; -2: a row that does not exist, then Back.
    QTest::addColumn<int>("tapped");
    // An index into the list, not an id. For Back it equals current, because the entry is kept.
    QTest::addColumn<int>("returned");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("transition");
    QTest::newRow("another row") << 3 << 1 << 2 << 2 << "left" << ViewStack::SlideLeft;
    QTest::newRow("the current row again") << 3 << 1 << 1 << 1 << "left" << ViewStack::SlideLeft;
    QTest::newRow("back keeps the entry") << 3 << 1 << -1 << 1 << "left" << ViewStack::SlideLeft;
    QTest::newRow("back with one assignment") << 1 << 0 << -1 << 0 << "left" << ViewStack::SlideLeft;
    QTest::newRow("a row out of range") << 2 << 0 << -2 << 0 << "left" << ViewStack::SlideLeft;
    // The direction handed over when the list opens decides the slide when it closes.
    QTest::newRow("returning to the right") << 3 << 0 << 2 << 2 << "right" << ViewStack::SlideRight;
}

// The stack holds the sign-in, the home and the list, so a depth of 3 means the list is still open
// and 2 that it has closed.
void SelectAssignmentPMTest::fromHomeHandsTheChoiceBack()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, tapped);
    QFETCH(int, returned);
    QFETCH(QString, direction);
    QFETCH(QString, transition);
    ViewStack* stack = m_app->viewStack();
    const XmlRecordList list = assignments(count);
    stack->push(QStringLiteral("MainEmployeeApplication"), setAssignment(list, list.first()));
    // The home screen sends a copy of its entry, not the list's own element.
    stack->push(QStringLiteral("SelectAssignmentView"), SelectAssignmentPM::viewDataFor(list, direction, list.at(current).deepCopy()),
        ViewStack::SlideRight);
    SelectAssignmentPM* pm = listAt(2);
    QVERIFY(pm->openedFromHome());
    // The entry was passed as a deep copy, so the row has to be found by its content and not by
    // identity.
    QCOMPARE(pm->currentRow(), current);
    QCOMPARE(pm->assignments()->rowCount(), count);
    QCOMPARE(pm->assignments()->textAt(count - 1, QStringLiteral("name")), QStringLiteral("Assignment %1").arg(count));

    QSignalSpy popped(stack, &ViewStack::popped);
    if (tapped == -2) {
        // Tries the first row past the end and the one before the start. Neither may close the
        // list.
        pm->selectAssignment(count);
        pm->selectAssignment(-1);
        QCOMPARE(stack->depth(), 3);
    }
    if (tapped >= 0)
        pm->selectAssignment(tapped);
    else
        stack->back();
    QCOMPARE(stack->depth(), 2);
    // One pop exactly: a second one would have taken the home screen away as well.
    QCOMPARE(popped.count(), 1);
    QCOMPARE(popped.first().at(1).toString(), transition);
    RecorderPM* home = m_homes.first();
    QCOMPARE(home->answers.size(), 1);
    const QVariantList answer = home->answers.first().toList();
    QCOMPARE(answer.value(0).toString(), AppConstants::SET_ASSIGNMENT_VIEW);
    QCOMPARE(answer.value(1).value<XmlRecordList>(), list);
    // With returned at 2 this expects id 103.
    QCOMPARE(answer.value(2).value<XmlRecord>().childText(QStringLiteral("assignmentId")), QString::number(101 + returned));
    // A second tap during the slide away does not reach the home screen's own stack entry.
    pm->selectAssignment(0);
    QCOMPARE(stack->depth(), 2);
    QCOMPARE(home->answers.size(), 1);
}

// Covers the way in from the sign-in: the push of the home, its two time stamps, and the logout
// question on Back.
void SelectAssignmentPMTest::fromSignInPushesTheHomeAndTimesIt()
{
    ViewStack* stack = m_app->viewStack();
    const XmlRecordList list = assignments(3);
    stack->push(QStringLiteral("SelectAssignmentView"), SelectAssignmentPM::viewDataFor(list, QStringLiteral("left")));
    SelectAssignmentPM* pm = listAt(1);
    QVERIFY(!pm->openedFromHome());
    // No current entry was handed over, so no row is marked.
    QCOMPARE(pm->currentRow(), -1);

    const qint64 tap = Clock::instance().now().toMSecsSinceEpoch();
    // Runs before the list's own handler: the added view's time is taken at that report, not at the tap.
    connect(
        stack, &ViewStack::elementAdded, this, [] { Clock::instance().advance(6); }, Qt::SingleShotConnection);
    QSignalSpy pushed(stack, &ViewStack::pushed);
    pm->selectAssignment(1);
    QCOMPARE(m_app->pushTime, tap);
    // The single-shot handler moved the clock by 6 ms during the push, so this differs from the
    // time of the tap.
    QCOMPARE(m_app->elementAddTime, tap + 6);
    QCOMPARE(pushed.count(), 1);
    QCOMPARE(pushed.first().at(0).toString(), QStringLiteral("MainEmployeeApplication"));
    QCOMPARE(pushed.first().at(3).toString(), ViewStack::SlideLeft);
    QVERIFY(sameAnswer(stack->dataAt(2), setAssignment(list, list.at(1))));
    QCOMPARE(stack->viewAt(1), QStringLiteral("SelectAssignmentView"));

    // Only the first added view is timed.
    Clock::instance().advance(100);
    stack->push(QStringLiteral("Other"));
    // The clock is now at tap + 106, so a second timing would show here.
    QCOMPARE(m_app->elementAddTime, tap + 6);

    // Back on the list from the sign-in asks first; No stays, Yes logs out to the sign-in.
    stack->pop();
    stack->pop();
    QCOMPARE(stack->currentView(), QStringLiteral("SelectAssignmentView"));
    // Drops what was recorded so far, so the last check sees the logout's answer alone.
    m_signIn->answers.clear();
    stack->back();
    QCOMPARE(stack->depth(), 2);
    QVERIFY(m_app->alert()->isOpen());
    QCOMPARE(m_app->alert()->msg(), QStringLiteral("Do you want to log out?"));
    QCOMPARE(m_app->alert()->okLabel(), QStringLiteral("Yes"));
    QCOMPARE(m_app->alert()->declineLabel(), QStringLiteral("No"));
    m_app->alert()->doDecline();
    QCOMPARE(stack->depth(), 2);
    QVERIFY(m_signIn->answers.isEmpty());
    // Declining closed the question, so Back has to ask again before Yes can be given.
    stack->back();
    m_app->alert()->doOK();
    QCOMPARE(stack->depth(), 1);
    // One answer without content: the sign-in was returned to, with nothing handed over.
    QCOMPARE(m_signIn->answers, QVariantList { QVariant() });
}

// Goes from the sign-in through the list to the home, opens the list again from there and picks
// another row.
void SelectAssignmentPMTest::threeAssignmentRoad()
{
    ViewStack* stack = m_app->viewStack();
    const XmlRecordList list = assignments(3);
    stack->push(QStringLiteral("SelectAssignmentView"), SelectAssignmentPM::viewDataFor(list, QStringLiteral("left")));
    listAt(1)->selectAssignment(1);
    QCOMPARE(stack->currentView(), QStringLiteral("MainEmployeeApplication"));
    QCOMPARE(m_homes.size(), 1);
    RecorderPM* home = m_homes.first();

    // Back on the home: it offers the list again with its current assignment.
    const XmlRecord current = stack->dataAt(2).toList().at(2).value<XmlRecord>();
    stack->push(QStringLiteral("SelectAssignmentView"), SelectAssignmentPM::viewDataFor(list, QStringLiteral("left"), current),
        ViewStack::SlideRight);
    // Index 3 is the second list, above the sign-in, the first list and the home. It marks row 1,
    // the choice made in the first.
    QCOMPARE(listAt(3)->currentRow(), 1);
    listAt(3)->selectAssignment(2);

    QCOMPARE(stack->depth(), 3);
    // The second choice goes back to the same home presenter. Pushing a new home would raise the
    // depth and the number of homes.
    QCOMPARE(stack->presenterAt(2), home);
    QCOMPARE(m_homes.size(), 1);
    QCOMPARE(home->answers.size(), 1);
    QVERIFY(sameAnswer(home->answers.first(), setAssignment(list, list.at(2))));
}

QTEST_GUILESS_MAIN(SelectAssignmentPMTest)
#include "tst_selectassignmentpm.moc"
