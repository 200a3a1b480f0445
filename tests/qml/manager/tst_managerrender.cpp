/*
 * Signs in once to the demo server, then drives the manager's list, status filter, review and
 * reject popup through their presenters or by taps, and checks what the window draws. The tests
 * share one window, one session and the list presenter in m_list; all but the reason popup's own
 * test go back to the list before they act. The _data functions supply sizes, looks and item
 * names, and the matching tests open the screen, wait for rest, save a picture and measure the
 * items. Qt Test runs the slots in the order they are declared, which matters because the last one
 * changes the signed-in user.
 */
#include "Settle.h"
#include "RenderShot.h"
#include "DemoWindow.h"
#include "DemoServer.h"
#include "DesignChecks.h"
#include "QuickItems.h"
#include "core/TapGuard.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "manager/MainManagerApplication.h"
#include "manager/SetTimesheetStatusView.h"
#include "manager/TimeSheetDetailView.h"
#include "periods/Clock.h"

#include <QAccessible>
#include <QDir>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The plugin is linked in statically: without this reference the linker may leave it out, and its
// QML module would not be found at run time.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

using QuickItems::findItem;
using QuickItems::shown;

// Stands in for a popup's owner and keeps what it was handed.
class ReasonRecorder : public QObject {
    Q_OBJECT
public:
    // Invokable so that QML can call it on its owner by name. Each call appends, so a reason
    // handed over twice would show as two entries.
    Q_INVOKABLE void rejectSelectedTimesheets(const QString& reason) { reasons.append(reason); }
    QStringList reasons;
};

// The manager's screens in the real window with the demo team, at phone, landscape and tablet sizes.
class ManagerRenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs after each data row too, so a row's dark scheme or text scale does not leak into the
    // next one.
    void cleanup() { DesignChecks::reset(); }
    void tickingARowShowsTheButtons();
    void anotherStatusRedrawsTheRowsFromTheTop();
    void reasonIsHandedOnAsTyped();
    void secondTapAfterAReviewPanelChangeIsDropped_data();
    void secondTapAfterAReviewPanelChangeIsDropped();
    void rendersEachScreen_data();
    void rendersEachScreen();
    // Last: it signs in as the second manager, whose lists are mostly empty.
    void emptyListsSayWhatToDo_data();
    void emptyListsSayWhatToDo();

private:
    // Searches the visual tree below the content item first, then the window's QObject children,
    // for objects that hang on the window without being found as visual items. Gives null when
    // neither has the name.
    QQuickItem* item(const QString& name) const
    {
        QQuickItem* found = findItem(m_demo.window()->contentItem(), name);
        return found ? found : m_demo.window()->findChild<QQuickItem*>(name);
    }
    // Clicks the centre of the control, mapped to window coordinates at the moment of the call: a
    // control 40 wide whose left edge is at 100 is hit at x 120. The control must not be null and
    // should have stopped moving.
    void tap(QQuickItem* control)
    {
        QTest::mouseClick(m_demo.window(), Qt::LeftButton, {}, control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint());
    }
    // Waits up to 15 seconds for the app. A failed QVERIFY returns from this helper alone: the
    // test is marked as failed, but its caller goes on with the next line.
    void settle()
    {
        QVERIFY(Settle::app(*m_demo.app(), 15000));
    }
    // Brings the shared session back to the list, whatever the test before left open: popups
    // first, then the views above the list.
    void backToList()
    {
        for (QObject* popup : m_demo.window()->findChildren<QObject*>(QStringLiteral("rejectReasonPopup"))) {
            if (popup->property("visible").toBool())
                QMetaObject::invokeMethod(popup, "close");
        }
        QTest::qWait(50);
        // The login view is at index 0 and the list at 1, so depth 2 means that the list is on
        // top. The depth is read again after each step, so a Back that does not remove a view is
        // simply followed by another. Each step settles first, so that the next does not run into
        // a pending request.
        while (m_demo.app()->viewStack()->depth() > 2) {
            m_demo.app()->viewStack()->back();
            settle();
        }
        QTRY_COMPARE(m_list->viewState(), QStringLiteral("main"));
    }

    DemoWindow m_demo;
    // Belongs to the app's view stack, not to the test. It must be fetched again after a new
    // sign-in.
    MainManagerApplication* m_list = nullptr;
    // Set once the second manager is signed in, so that the remaining data rows skip the sign-in.
    bool m_asQuinn = false;
};

void ManagerRenderTest::initTestCase()
{
    // A fixed time, Thursday 8 January 2015 at 10:00, keeps whatever depends on the date the same
    // on each run.
    m_demo.startAt(QDateTime(QDate(2015, 1, 8), QTime(10, 0)));
    // A check that fails inside startAt() ends only startAt(), so the failure has to be asked for
    // here before the app is used.
    if (QTest::currentTestFailed())
        return;
    DemoSignIn::typeLogin(*m_demo.app(), QStringLiteral("morgan"));
    QTRY_COMPARE_WITH_TIMEOUT(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainManagerApplication"), 15000);
    m_list = m_demo.app()->viewStack()->presenterOf<MainManagerApplication>(1);
    settle();
}

void ManagerRenderTest::cleanupTestCase()
{
    m_demo.stop();
}

// Makes eleven rows for each look. The values must follow in the order of the columns. A screen
// that starts with "show" is also the view state expected of the review, except "showNotesNone";
// the controls are object names looked up with item().
void ManagerRenderTest::rendersEachScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("textScale");
    for (const DesignChecks::Look& look : DesignChecks::looks()) {
        const QSize size = look.size;
        const bool dark = look.dark;
        const QByteArray tag = look.tag + ' ';
        QTest::newRow(tag + "list") << size << "list"
                                    << QStringList { "timesheetSummary", "statusButton", "refreshButton", "selectAll", "selectNone", "rowCheck",
                                           "nameLbl", "approveBtn", "rejectBtn" } << dark << look.textScale;
        QTest::newRow(tag + "clock list") << size << "clocklist" << QStringList { "timesheetSummary", "clockLine" } << dark << look.textScale;
        QTest::newRow(tag + "filter") << size << "filter" << QStringList { "statusList", "statusRefresh", "backButton" } << dark << look.textScale;
        QTest::newRow(tag + "reason") << size << "reason" << QStringList { "rejectReason", "btnOK", "btnCancel" } << dark << look.textScale;
        QTest::newRow(tag + "overview") << size << "showTimesheet"
                                        << QStringList { "reviewAssignment", "reviewStatus", "totalHours", "totalExpense", "expensesEntry",
                                               "notesEntry", "reviewApproveBtn", "reviewRejectBtn", "addNoteButton", "backButton" } << dark << look.textScale;
        QTest::newRow(tag + "day") << size << "showDetail" << QStringList { "dayTitle", "hoursWorked", "hoursLbl", "project1Lbl", "noteMarker" } << dark << look.textScale;
        QTest::newRow(tag + "notes") << size << "showNotes" << QStringList { "noteUser", "noteText", "addNoteButton" } << dark << look.textScale;
        // Taylor's timesheet has no notes: the panel says so and what to do.
        QTest::newRow(tag + "notes, none") << size << "showNotesNone" << QStringList { "notesEmpty", "addNoteButton" } << dark << look.textScale;
        QTest::newRow(tag + "expenses") << size << "showExpense" << QStringList { "reviewExpenseList" } << dark << look.textScale;
        QTest::newRow(tag + "attachments") << size << "showAttachmentList" << QStringList { "reviewAttachmentList" } << dark << look.textScale;
        QTest::newRow(tag + "photo") << size << "showPhoto" << QStringList { "reviewPhoto" } << dark << look.textScale;
    }
}

// Each row starts from the list, makes sure of the status, opens its screen, and then goes through
// the same checks: no cut text, controls shown and inside the window, and tap targets large
// enough.
void ManagerRenderTest::rendersEachScreen()
{
    QFETCH(QSize, size);
    QFETCH(QString, screen);
    QFETCH(QStringList, controls);
    QFETCH(bool, dark);
    QFETCH(qreal, textScale);
    DesignChecks::use(dark, textScale);
    m_demo.window()->resize(size);
    backToList();
    ViewStack* stack = m_demo.app()->viewStack();
    const bool clockList = screen == QLatin1String("clocklist");
    // The rows share one list, so a clock list row leaves another status behind; the next row of a
    // different kind sees that the title is not "Submitted" and switches back to the first status.
    if (clockList || m_list->statusTitle() != QLatin1String("Submitted")) {
        stack->push(QStringLiteral("Above"));
        // A status handed to pop() reaches the list as the result of the view above it. The view
        // pushed here only serves to be popped, so the filter screen is not needed for the change.
        stack->pop(QVariant::fromValue(m_list->timesheetStatuses().value(clockList ? 1 : 0)));
        settle();
    }
    if (screen == QLatin1String("list") || screen == QLatin1String("reason")) {
        // Clears ticks left by an earlier row, then ticks the first and the third timesheet: the
        // approve and reject buttons are shown only while something is ticked.
        m_list->setTimesheetSelection(QStringLiteral("None"));
        for (int row : { 0, 2 })
            m_list->processTimesheetCheck(m_list->timesheetList().value(row), true);
    }
    if (screen == QLatin1String("filter")) {
        m_list->showSetStatus();
    } else if (screen == QLatin1String("reason")) {
        QTRY_VERIFY(item(QStringLiteral("rejectBtn")) && shown(item(QStringLiteral("rejectBtn"))));
        // tap() reads the position once, so a button still sliding in could be missed.
        QVERIFY(RenderShot::atRest(m_demo.window()));
        tap(item(QStringLiteral("rejectBtn")));
        QTRY_VERIFY(item(QStringLiteral("rejectReason")));
    } else if (screen.startsWith(QLatin1String("show"))) {
        // The empty notes panel has the same view state as the filled one and differs only in the
        // person. The screen goes by "showNotes" until the state has been compared, then gets its
        // own name back so that its picture does not overwrite the other.
        const bool noNotes = screen == QLatin1String("showNotesNone");
        if (noNotes)
            screen = QStringLiteral("showNotes");
        const QString person = noNotes ? QStringLiteral("Taylor Brooks") : QStringLiteral("Alex Chen");
        int alex = 0;
        // Finds the person by name, so the order of the list does not matter. Without a match the
        // index ends at the size of the list and the check below fails.
        while (alex < m_list->timesheetList().size() && m_list->timesheetList().value(alex).childText(QStringLiteral("name")) != person)
            ++alex;
        QVERIFY(alex < m_list->timesheetList().size());
        m_list->itemDetail(QVariant::fromValue(m_list->timesheetList().value(alex)));
        settle();
        auto* review = stack->presenterOf<TimeSheetDetailView>(2);
        if (screen == QLatin1String("showDetail"))
            review->getTimesheetDate(review->timesheetDetailsData().value(2)); // Tuesday, with a block note
        if (screen == QLatin1String("showNotes"))
            review->viewNotes();
        // The three panels lie behind one another: expenses, then the first expense's attachments,
        // then the first attachment's photo. A deeper screen therefore runs through the steps of
        // those before it.
        if (screen == QLatin1String("showExpense") || screen == QLatin1String("showAttachmentList") || screen == QLatin1String("showPhoto"))
            review->showExpenses();
        if (screen == QLatin1String("showAttachmentList") || screen == QLatin1String("showPhoto"))
            review->editExpense(QVariant::fromValue(review->expenseData().value(0)));
        if (screen == QLatin1String("showPhoto"))
            review->loadAttachment(QVariant::fromValue(review->attachmentList().value(0)));
        settle();
        // "showTimesheet" has no step of its own above: it is the state in which the review opens.
        QCOMPARE(review->viewState(), screen);
        if (noNotes) {
            QCOMPARE(review->noteCount(), 0);
            screen = QStringLiteral("showNotesNone");
        }
    }
    QVERIFY(RenderShot::atRest(m_demo.window()));
    const QImage shot = m_demo.window()->grabWindow();
    // The list at 360 by 640 in dark is saved as "manager-list-360x640-dark". Dark is tested
    // first, so "-large" marks a larger text scale in light.
    QVERIFY(RenderShot::save(shot, m_demo.window(), QStringLiteral("manager-%1-%2x%3%4").arg(screen).arg(size.width()).arg(size.height()).arg(dark ? "-dark" : textScale > 1 ? "-large" : "")));
    const QStringList cut = DesignChecks::cutTexts(m_demo.window()->contentItem());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    const QRectF window(QPointF(0, 0), QSizeF(size));
    for (const QString& name : controls) {
        QQuickItem* control = item(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY2(shown(control), qPrintable(name));
        const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        // One pixel is taken off each side to allow for rounding: in a window 360 wide, a box from
        // -0.5 to 360.5 is measured as 0.5 to 359.5 and passes.
        QVERIFY2(window.contains(box.adjusted(1, 1, -1, -1)), qPrintable(name + QStringLiteral(" outside the window")));
        // The name decides whether a control must offer at least 44 by 44 to a finger:
        // "approveBtn", "backButton" and "selectAll" are measured, a label such as "hoursLbl" is
        // not.
        if (name.endsWith(QLatin1String("Btn")) || name.endsWith(QLatin1String("Button")) || name.startsWith(QLatin1String("select"))
            || name == QLatin1String("rowCheck") || name == QLatin1String("noteMarker"))
            QVERIFY2(box.height() >= 44 && box.width() >= 44, qPrintable(name));
    }
    // The popup may still exist after an earlier row, so it is its visibility that counts, not its
    // absence.
    if (screen != QLatin1String("reason")) {
        for (QObject* popup : m_demo.window()->findChildren<QObject*>(QStringLiteral("rejectReasonPopup")))
            QVERIFY(!popup->property("visible").toBool());
    }
    if (screen.startsWith(QLatin1String("show"))) {
        // The title bar and the review's header leave three quarters of the height to the panel.
        QQuickItem* header = item(QStringLiteral("reviewHeader"));
        QVERIFY(header && shown(header));
        // Measured from the top of the window, so the title bar above the header counts too: at a
        // height of 640 the header must end at 160 or higher.
        const qreal bottom = header->mapToScene(QPointF(0, header->height())).y();
        QVERIFY2(bottom <= size.height() / 4.0, qPrintable(QStringLiteral("the header ends at %1").arg(bottom)));
    }
    // The picture loads in its own time, so its status is polled.
    if (screen == QLatin1String("showPhoto"))
        QTRY_COMPARE(item(QStringLiteral("attachmentPicture"))->property("status").toInt(), 2); // Ready
    if (screen == QLatin1String("showExpense")) {
        // The rows arrive after the list was made: the empty message must not stay above them.
        QQuickItem* list = item(QStringLiteral("reviewExpenseList"));
        QVERIFY(findItem(list, QStringLiteral("expenseRows"))->property("count").toInt() > 0);
        QVERIFY(!shown(findItem(list, QStringLiteral("noExpenseMessage"))));
    }
}

// Two rows for each size in light and in dark: a status without timesheets, and a review without
// expenses.
void ManagerRenderTest::emptyListsSayWhatToDo_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("emptyState");
    QTest::addColumn<bool>("dark");
    for (const bool dark : { false, true })
    for (const QSize size : DesignChecks::sizes()) {
        const QByteArray tag = DesignChecks::tag(size, dark);
        QTest::newRow(tag + "empty status") << size << "list" << "emptyList" << dark;
        QTest::newRow(tag + "review without expenses") << size << "showExpense" << "noExpenseMessage" << dark;
    }
}

// Checks both sides of an empty list: the presenter has no records, and the window shows the
// message that stands in for them.
void ManagerRenderTest::emptyListsSayWhatToDo()
{
    QFETCH(QSize, size);
    QFETCH(QString, screen);
    QFETCH(QString, emptyState);
    QFETCH(bool, dark);
    DesignChecks::useScheme(dark);
    m_demo.window()->resize(size);
    ViewStack* stack = m_demo.app()->viewStack();
    // Only the first row to get here signs in. The flag is set last, so if a step before it fails,
    // the next row tries again.
    if (!m_asQuinn) {
        backToList();
        m_demo.app()->doLogOut();
        QTRY_COMPARE(stack->currentView(), QStringLiteral("Mobile_LoginView"));
        DemoSignIn::typeLogin(*m_demo.app(), QStringLiteral("quinn"));
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentView(), QStringLiteral("MainManagerApplication"), 15000);
        // The old pointer belongs to the first manager's session, which ended with the log-out.
        m_list = stack->presenterOf<MainManagerApplication>(1);
        QVERIFY(m_list);
        settle();
        m_asQuinn = true;
    }
    backToList();
    // Quinn has one submitted timesheet, without expenses, and nothing approved.
    const QString status = screen == QLatin1String("list") ? QStringLiteral("Approved") : QStringLiteral("Submitted");
    // Looks the status up by its title instead of a fixed position, and leaves the list alone when
    // it already has the right one.
    if (m_list->statusTitle() != status) {
        const XmlRecordList statuses = m_list->timesheetStatuses();
        int row = 0;
        while (row < statuses.size() && statuses.at(row).childText(QStringLiteral("title")) != status)
            ++row;
        QVERIFY(row < statuses.size());
        stack->push(QStringLiteral("Above"));
        stack->pop(QVariant::fromValue(statuses.at(row)));
        settle();
        QTRY_COMPARE(m_list->statusTitle(), status);
    }
    if (screen == QLatin1String("list")) {
        QCOMPARE(m_list->timesheetList().size(), 0);
        QVERIFY(!m_list->listEmptyHint().isEmpty());
    } else {
        QVERIFY(!m_list->timesheetList().isEmpty());
        m_list->itemDetail(QVariant::fromValue(m_list->timesheetList().value(0)));
        settle();
        auto* review = stack->presenterOf<TimeSheetDetailView>(2);
        review->showExpenses();
        settle();
        QCOMPARE(review->viewState(), screen);
        QCOMPARE(review->expenseData().size(), 0);
    }
    QVERIFY(RenderShot::atRest(m_demo.window()));
    QVERIFY(RenderShot::save(m_demo.window()->grabWindow(), m_demo.window(),
        QStringLiteral("manager-empty-%1-%2x%3%4").arg(screen).arg(size.width()).arg(size.height()).arg(dark ? "-dark" : "")));
    const QStringList cut = DesignChecks::cutTexts(m_demo.window()->contentItem());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    QQuickItem* empty = item(emptyState);
    QVERIFY2(empty && shown(empty), qPrintable(emptyState));
    // Unlike the controls in rendersEachScreen(), the message gets no pixel of tolerance.
    const QRectF box = empty->mapRectToScene(QRectF(0, 0, empty->width(), empty->height()));
    QVERIFY2(QRectF(QPointF(0, 0), QSizeF(size)).contains(box), qPrintable(emptyState + QStringLiteral(" outside the window")));
}

// Follows a tick both ways: a tap on a row must reach the record and bring up the buttons, and
// None and All must reach the tick drawn in the row.
void ManagerRenderTest::tickingARowShowsTheButtons()
{
    m_demo.window()->resize(QSize(360, 640));
    backToList();
    m_list->setTimesheetSelection(QStringLiteral("None"));
    QVERIFY(RenderShot::atRest(m_demo.window()));
    QVERIFY(!shown(item(QStringLiteral("buttonContainer"))));
    QQuickItem* check = item(QStringLiteral("rowCheck"));
    tap(check);
    QTRY_VERIFY(m_list->showButtonContainer());
    // The first rowCheck found is taken to be that of the first record; this comparison would fail
    // if the tap had ticked another.
    QCOMPARE(m_list->timesheetList().value(0).childText(QStringLiteral("select")), QStringLiteral("true"));
    QTRY_VERIFY(shown(item(QStringLiteral("buttonContainer"))));
    tap(item(QStringLiteral("selectNone")));
    QTRY_VERIFY(!m_list->showButtonContainer());
    // The row's check is looked up again, as the list may have redrawn its rows with other items
    // since the tap.
    QTRY_VERIFY(!item(QStringLiteral("rowCheck"))->property("checked").toBool());
    tap(item(QStringLiteral("selectAll")));
    QTRY_VERIFY(item(QStringLiteral("rowCheck"))->property("checked").toBool());
    m_list->setTimesheetSelection(QStringLiteral("None"));
}

// The rows of the list made before are used again for a new list: every row shown must draw its
// new record, shorter and longer lists included, unticked, from the top.
void ManagerRenderTest::anotherStatusRedrawsTheRowsFromTheTop()
{
    m_demo.window()->resize(QSize(640, 360)); // the longest list does not fit: it was scrolled
    // Runs on every way out, including the early return of a failed check, so the landscape size
    // does not stay behind.
    const auto restore = qScopeGuard([this] { m_demo.window()->resize(QSize(360, 640)); });
    backToList();
    QQuickItem* list = item(QStringLiteral("timesheetList"));
    // Maps the index of each visible row to the name it draws. Children without a nameLbl are no
    // rows, and hidden ones are rows waiting to be used again, so both are passed over.
    auto drawnNames = [list] {
        QMap<int, QString> byIndex;
        const auto rows = list->property("contentItem").value<QQuickItem*>()->childItems();
        for (QQuickItem* row : rows) {
            const int index = row->property("index").toInt();
            if (row->isVisible() && findItem(row, QStringLiteral("nameLbl")))
                byIndex.insert(index, findItem(row, QStringLiteral("nameLbl"))->property("text").toString());
        }
        return byIndex;
    };
    // Changes the status through the filter view, which sits at index 2 above the list, as a user
    // would.
    auto show = [this](const XmlRecord& status) {
        m_list->showSetStatus();
        settle();
        auto* filter = m_demo.app()->viewStack()->presenterOf<SetTimesheetStatusView>(2);
        QVERIFY(filter);
        filter->selectTimesheetStatus(true, QVariant::fromValue(status));
        settle();
        QTRY_COMPARE(m_list->viewState(), QStringLiteral("main"));
    };
    const XmlRecordList statuses = m_list->timesheetStatuses();
    QVERIFY(statuses.size() >= 3);
    QList<int> counts;
    // Going from status 0 to 1 and back to 0 gives one change to a longer list and one to a
    // shorter, whichever of the two is longer. Positions up to 2 are why three statuses are
    // required.
    for (const int position : { 2, 0, 1, 0 }) {
        // Ticks everything and scrolls to the end first, so that a tick or a scroll position
        // carried over to the new list would be seen.
        m_list->setTimesheetSelection(QStringLiteral("All"));
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        show(statuses.at(position));
        const XmlRecordList records = m_list->timesheetList();
        counts.append(int(records.size()));
        QVERIFY(RenderShot::atRest(m_demo.window()));
        const QMap<int, QString> drawn = drawnNames();
        QCOMPARE(drawn.isEmpty(), records.isEmpty());
        // A ListView may move its origin away from 0 as rows come and go, so the top is originY,
        // not 0.
        QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal()); // from the top
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
            // After a change from five records to two, a visible row with index 4 would fail here.
            QVERIFY2(it.key() >= 0 && it.key() < records.size(), qPrintable(QStringLiteral("a row of the old list is left: %1").arg(it.key())));
            QCOMPARE(it.value(), records.at(it.key()).childText(QStringLiteral("name")));
        }
        if (!records.isEmpty())
            QTRY_VERIFY(!item(QStringLiteral("rowCheck"))->property("checked").toBool());
    }
    // Compares the first three visits; the fourth shows the same status as the second. With equal
    // lengths the loop would not test growing and shrinking.
    QVERIFY2(counts.at(0) != counts.at(1) && counts.at(1) != counts.at(2), "the statuses must differ in length");
}

// Creates the popup by itself with a recorder as its owner, so the text can be compared exactly as
// handed over, without a request to the server.
void ManagerRenderTest::reasonIsHandedOnAsTyped()
{
    m_demo.window()->resize(QSize(360, 640));
    ReasonRecorder owner;
    QQmlComponent component(m_demo.engine(), QUrl(QStringLiteral("qrc:/Vornix/qml/manager/RejectReasonView.qml")));
    // The owner is set while the popup is being created, so its bindings find it from the start.
    QObject* popup = component.createWithInitialProperties({ { "owner", QVariant::fromValue<QObject*>(&owner) } });
    QVERIFY2(popup, qPrintable(component.errorString()));
    QQmlEngine::setObjectOwnership(popup, QQmlEngine::JavaScriptOwnership);
    // Turns null when the popup is deleted, so the last check can accept a popup that is gone as
    // well as one that is hidden.
    const QPointer<QObject> guard = popup;
    // This is the visual parent, which places the popup in the window; it is separate from the
    // QObject parent set next.
    popup->setProperty("parent", QVariant::fromValue<QObject*>(m_demo.window()->contentItem()));
    // Owned by the window as the app's dialogs are: a JavaScript-owned object without a parent is the
    // garbage collector's to delete, even while its own handler runs.
    popup->setParent(m_demo.window()->contentItem());
    QMetaObject::invokeMethod(popup, "open");
    auto* content = popup->property("contentItem").value<QQuickItem*>();
    QVERIFY(content);
    QQuickItem* field = findItem(content, QStringLiteral("rejectReason"));
    QQuickItem* ok = findItem(content, QStringLiteral("btnOK"));
    QVERIFY(field && ok);
    QTRY_VERIFY(shown(ok));
    field->setProperty("text", QStringLiteral("  Friday is missing.\n"));
    QTest::qWait(300);
    tap(ok);
    // The leading spaces and the line break must survive, and the list must hold exactly one
    // entry.
    QTRY_COMPARE(owner.reasons, QStringList { QStringLiteral("  Friday is missing.\n") });
    QTRY_VERIFY(!guard || !guard->property("visible").toBool());
}

void ManagerRenderTest::secondTapAfterAReviewPanelChangeIsDropped_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("state");
    QTest::newRow("notes") << "notesEntry" << "showNotes";
    QTest::newRow("expenses") << "expensesEntry" << "showExpense";
}

// Opens a panel with one tap and sends a second to the same point a moment later. The guard must
// count it as dropped, and neither the panel nor the stack may change.
void ManagerRenderTest::secondTapAfterAReviewPanelChangeIsDropped()
{
    QFETCH(QString, entry);
    QFETCH(QString, state);
    m_demo.window()->resize(QSize(360, 640));
    backToList();
    ViewStack* stack = m_demo.app()->viewStack();
    m_list->itemDetail(QVariant::fromValue(m_list->timesheetList().value(0)));
    settle();
    auto* review = stack->presenterOf<TimeSheetDetailView>(2);
    QVERIFY(review);
    QTRY_COMPARE(review->viewState(), QStringLiteral("showTimesheet"));
    QTRY_VERIFY(item(entry) && shown(item(entry)));
    QVERIFY(RenderShot::atRest(m_demo.window()));
    QQuickItem* control = item(entry);
    // Kept from before the first tap, because the control may no longer be there when the second
    // one lands.
    const QPoint at = control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();
    TapGuard* guard = stack->tapGuard();
    // The guard counts over the whole session, so only the difference is compared.
    const int droppedBefore = guard->dropped();
    const int firstPress = QTest::lastMouseTimestamp + 1;
    tap(control);
    QTRY_COMPARE(review->viewState(), state);

    // The second tap of a double tap lands on the panel the first one opened: it is dropped.
    const int second = qMax(firstPress, QTest::lastMouseTimestamp - QTest::mouseDoubleClickInterval) + 150;
    const QPointF global = m_demo.window()->mapToGlobal(QPointF(at));
    // Sent directly because QTest::mouseClick() would stamp it with its own clock, too late to
    // count as a double tap.
    qt_handleMouseEvent(m_demo.window(), at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, second);
    qt_handleMouseEvent(m_demo.window(), at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, second + 60);
    QCoreApplication::processEvents();
    // Sets the clock ahead as QTest does after its own clicks: in the example to 1712. The next
    // click then neither goes back in time nor joins this one as a double click.
    QTest::lastMouseTimestamp = second + 60 + QTest::mouseDoubleClickInterval;
    // Press and release together count as one dropped tap.
    QCOMPARE(guard->dropped(), droppedBefore + 1);
    QCOMPARE(review->viewState(), state);
    // Login, list and review: the second tap opened nothing further.
    QCOMPARE(stack->depth(), 3);
}

QTEST_MAIN(ManagerRenderTest)
#include "tst_managerrender.moc"
