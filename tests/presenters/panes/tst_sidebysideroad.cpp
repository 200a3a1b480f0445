/*
 * Checks what happens when a row is tapped in a list that stands beside its open detail. The tap
 * is kept pending while the panes signal Back to the view stack. When the detail has left, the
 * list opens the new row, and if it stays, the tap is dropped. The list presenter records the rows
 * it opens, and static switches on the detail decide how its Back behaves. Part of this runs after
 * tapRow() has returned, so the tests wait for the pending state to end.
 */
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewPresenter.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "panes/SideBySide.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

namespace {
// A list that remembers the rows it was asked to open; opening one pushes its detail.
class ListPresenter : public ViewPresenter {
public:
    // Name of the view that openRow() pushes, so it must be set before the first row is opened.
    QString detail;
    QString open;
    QStringList opened;
    [[nodiscard]] QString openRowKey() const override { return open; }
    bool openRow(const QString& key) override
    {
        opened.append(key);
        // Set before the push, so that whatever reacts to the new top view already reads the new
        // key.
        open = key;
        viewStack()->push(detail);
        return true;
    }
};
// A detail whose Back first steps out of an inner panel, or asks before it leaves.
class DetailPresenter : public ViewPresenter {
public:
    // Static, because the stack's factory creates the detail and a test can set these before or
    // after that. They are shared by all tests and are reset in init().
    static inline int innerPanels = 0;
    static inline VornixMobileApp* askOn = nullptr;
    static inline bool holdsInput = false;
    [[nodiscard]] bool holdsUnsavedInput() const override { return holdsInput; }
    // True means that Back was used up and the detail stays for now, false lets the stack pop it.
    // With innerPanels at 2, two calls return true and the third returns false.
    bool onBack() override
    {
        if (askOn) {
            // The answer comes later, so Back reports itself as handled here and the pop happens
            // in the callback, if at all.
            askOn->alert()->ask(QStringLiteral("Leave?"), QStringLiteral("Question"), [this] { viewStack()->pop(); });
            return true;
        }
        if (innerPanels > 0) {
            --innerPanels;
            return true;
        }
        return false;
    }
};
}

// The road of a tap on another row of the list pane, without a window: the detail's Back with
// its rules, then the row; and what ends the road.
class SideBySideRoadTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pairsAndWidth_data();
    void pairsAndWidth();
    void backThenRow_data();
    void backThenRow();
    void questionKeepsTheDetail_data();
    void questionKeepsTheDetail();
    // Qt Test finds the rows by the name of the test plus _data, so sharing rows needs this
    // forwarding slot.
    void unsavedInputAsksBeforeBack_data() { questionKeepsTheDetail_data(); }
    void unsavedInputAsksBeforeBack();

private:
    // Not a slot, so Qt Test does not run it as a test.
    void openPair(const QString& list, const QString& detail);
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    std::unique_ptr<SideBySide> m_panes;
    ListPresenter* m_list = nullptr;
};

void SideBySideRoadTest::init()
{
    m_app = std::make_unique<VornixMobileApp>(&m_network);
    ViewStack* stack = m_app->viewStack();
    // Both names create the same kind of presenter. Whether two views form a pair is thus decided
    // by their names.
    for (const char* list : { "MainManagerApplication", "MainEmployeeApplication" })
        stack->registerView(QString::fromLatin1(list), [this] { return m_list = new ListPresenter; });
    for (const char* detail : { "TimeSheetDetailView", "TimesheetDayDetail" })
        stack->registerView(QString::fromLatin1(detail), [] { return new DetailPresenter; });
    // The view at the bottom. The list then lands at index 1, the value listIndex() has while the
    // pane is shown.
    stack->push(QStringLiteral("Mobile_LoginView"));
    m_panes = std::make_unique<SideBySide>();
    m_panes->setApp(m_app.get());
    m_panes->setWindowWidth(1024);
    // The panes only ask for Back. Without this connection the detail would never leave and a tap
    // could not reach its row.
    connect(m_panes.get(), &SideBySide::backRequested, stack, &ViewStack::back);
    DetailPresenter::innerPanels = 0;
    DetailPresenter::askOn = nullptr;
    DetailPresenter::holdsInput = false;
}

void SideBySideRoadTest::cleanup()
{
    // The panes go first, because they were given a pointer to the app.
    m_panes.reset();
    m_app.reset();
}

// The push creates m_list, so the detail's name can be set only after it. Row "1" stays open, and
// clearing the record leaves just the rows opened by later taps.
void SideBySideRoadTest::openPair(const QString& list, const QString& detail)
{
    m_app->viewStack()->push(list);
    m_list->detail = detail;
    m_list->openRow(QStringLiteral("1"));
    m_list->opened.clear();
}

void SideBySideRoadTest::pairsAndWidth_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("listIndex");
    QTest::newRow("manager at 1024") << "MainManagerApplication" << "TimeSheetDetailView" << 1024 << 1;
    // 840 is the smallest width that shows the pane; the next row, at 839, gets -1.
    QTest::newRow("employee at 840") << "MainEmployeeApplication" << "TimesheetDayDetail" << 840 << 1;
    QTest::newRow("employee at 839") << "MainEmployeeApplication" << "TimesheetDayDetail" << 839 << -1;
    // Both views belong to some pair, but not to the same one.
    QTest::newRow("crossed pair") << "MainManagerApplication" << "TimesheetDayDetail" << 1024 << -1;
    QTest::newRow("home over expenses") << "MainEmployeeApplication" << "EmployeeExpenseView" << 1024 << -1;
}

void SideBySideRoadTest::pairsAndWidth()
{
    QFETCH(QString, list);
    QFETCH(QString, detail);
    QFETCH(int, width);
    QFETCH(int, listIndex);
    m_panes->setWindowWidth(width);
    openPair(list, detail);
    QCOMPARE(m_panes->listIndex(), listIndex);
    // A tap does nothing unless the pane is shown, and never on the open row.
    m_panes->tapRow(QString::fromLatin1(listIndex < 0 ? "2" : "1"));
    QVERIFY(!m_panes->rowPending());
    QCOMPARE(m_app->viewStack()->depth(), 3);
    // The pane follows the width and the stack.
    m_panes->setWindowWidth(1024);
    // The employee pair that was hidden at 839 appears here without being opened again, so the
    // index goes from -1 to 1.
    QCOMPARE(m_panes->listIndex(), SideBySide::pairs(list, detail) ? 1 : -1);
    m_app->viewStack()->push(QStringLiteral("Above"));
    QCOMPARE(m_panes->listIndex(), -1);
}

void SideBySideRoadTest::backThenRow_data()
{
    QTest::addColumn<int>("innerPanels");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Back leaves at once") << 0 << true;
    QTest::newRow("two inner panels first") << 2 << true;
    // After four Backs the road gives up. Ten panels are then down to six, the detail is still
    // there and no row was opened.
    QTest::newRow("a Back that never leaves") << 10 << false;
}

void SideBySideRoadTest::backThenRow()
{
    QFETCH(int, innerPanels);
    QFETCH(bool, opens);
    openPair(QStringLiteral("MainManagerApplication"), QStringLiteral("TimeSheetDetailView"));
    // Becomes null when the detail is deleted, so a new presenter at the same address cannot be
    // taken for the old one.
    QPointer<ViewPresenter> first = m_app->viewStack()->topPresenter();
    DetailPresenter::innerPanels = innerPanels;
    QSignalSpy backs(m_panes.get(), &SideBySide::backRequested);
    m_panes->tapRow(QStringLiteral("2"));
    QTRY_VERIFY(!m_panes->rowPending());
    QCOMPARE(m_list->opened, opens ? QStringList { QStringLiteral("2") } : QStringList());
    QCOMPARE(m_app->viewStack()->depth(), 3);
    // The depth is 3 in either case, since a new detail replaces the old one. Only the identity of
    // the top presenter tells them apart.
    QCOMPARE(m_app->viewStack()->topPresenter() != first.data(), opens);
    QCOMPARE(backs.size(), opens ? innerPanels + 1 : 4);
}

void SideBySideRoadTest::questionKeepsTheDetail_data()
{
    QTest::addColumn<bool>("leave");
    QTest::newRow("the user stays") << false;
    QTest::newRow("the user leaves") << true;
}

void SideBySideRoadTest::questionKeepsTheDetail()
{
    QFETCH(bool, leave);
    openPair(QStringLiteral("MainEmployeeApplication"), QStringLiteral("TimesheetDayDetail"));
    QPointer<ViewPresenter> first = m_app->viewStack()->topPresenter();
    DetailPresenter::askOn = m_app.get();
    m_panes->tapRow(QStringLiteral("2"));
    QTRY_VERIFY(m_app->alert()->isOpen());
    // Gives the event loop time in which a tap wrongly given up, or a further Back, would show.
    QTest::qWait(20);
    QVERIFY(m_panes->rowPending());
    QCOMPARE(m_app->viewStack()->depth(), 3);
    // Cleared before the answer. If another Back followed a decline, the detail would now leave at
    // once and the checks below would fail.
    DetailPresenter::askOn = nullptr;
    leave ? m_app->alert()->doOK() : m_app->alert()->doDecline();
    QTRY_VERIFY(!m_panes->rowPending());
    // Staying keeps the detail and drops the tap; leaving goes on to the row.
    QCOMPARE(m_list->opened, leave ? QStringList { QStringLiteral("2") } : QStringList());
    QCOMPARE(m_app->viewStack()->depth(), 3);
    QCOMPARE(m_app->viewStack()->topPresenter() == first.data(), !leave);
}

void SideBySideRoadTest::unsavedInputAsksBeforeBack()
{
    QFETCH(bool, leave);
    openPair(QStringLiteral("MainEmployeeApplication"), QStringLiteral("TimesheetDayDetail"));
    QPointer<ViewPresenter> first = m_app->viewStack()->topPresenter();
    DetailPresenter::holdsInput = true;
    QSignalSpy backs(m_panes.get(), &SideBySide::backRequested);
    m_panes->tapRow(QStringLiteral("2"));
    // Checked without waiting: here the question comes from the panes before any Back is sent, not
    // from the detail's own Back as in the test above.
    QVERIFY(m_app->alert()->isOpen());
    QCOMPARE(backs.size(), 0);
    leave ? m_app->alert()->doOK() : m_app->alert()->doDecline();
    QTRY_VERIFY(!m_panes->rowPending());
    // Leaving sends a single Back, which the detail lets through as it has no inner panels.
    QCOMPARE(backs.size(), leave ? 1 : 0);
    QCOMPARE(m_list->opened, leave ? QStringList { QStringLiteral("2") } : QStringList());
    QCOMPARE(m_app->viewStack()->topPresenter() == first.data(), !leave);
}

QTEST_GUILESS_MAIN(SideBySideRoadTest)
#include "tst_sidebysideroad.moc"
