/*
 * Drives the employee home of a running demo app in one window and checks what is drawn, what can
 * be touched and what a screen reader would find. One DemoWindow and one MainEmployeePM, set up in
 * initTestCase(), serve all the tests, so a test that changes the period or the view puts it back
 * before it ends. A test sets the window size, brings up its assignment with openAssignment(),
 * moves the presenter or clicks, and then measures live items in scene coordinates. settle() and
 * RenderShot::atRest() stand between an action and a measurement, because positions read during a
 * transition would be wrong.
 */
#include "Settle.h"
#include "RenderShot.h"
#include "DemoWindow.h"
#include "DemoServer.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/AppConstants.h"
#include "core/Mobile_LoggingAlert.h"
#include "startup/AppStartup.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "periods/Clock.h"

#include <functional>
#include <QAccessible>
#include <QFile>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "DesignChecks.h"
#include "QuickItems.h"

// A statically linked QML module has to be referenced by the executable; without this the plugin
// can be left out of the link and the import of its types fails at run time.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

namespace {
using QuickItems::findItem;
using QuickItems::shown;

}

// The employee home in the real window with demo data, at phone and tablet sizes, in each state.
class EmployeeRenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // QTest calls this after each test function and each data row, also after a failed one, so the
    // look a row set with DesignChecks::use() is reset even when a check returned early.
    void cleanup() { DesignChecks::reset(); }
    void rendersEachState_data();
    void rendersEachState();
    void clockLineActsOnlyWhileClockingIsAllowed();
    void daysInSight_data();
    void daysInSight();
    void approvedTimesheetKeepsNoActionBand();
    void outcomeWordShows();
    void firstLoadFailureOffersRetry_data();
    void firstLoadFailureOffersRetry();

private:
    // Asks findItem() under the window's content item first, then searches the QObject tree, where
    // an item may be owned without hanging below the content item. The result may be a hidden
    // item, so callers ask shown() separately, and it is null when neither search knows the name.
    QQuickItem* item(const QString& name) const
    {
        QQuickItem* found = findItem(m_demo.window()->contentItem(), name);
        return found ? found : m_demo.window()->findChild<QQuickItem*>(name);
    }
    void openAssignment(int row);
    void calendarInSight(const QRectF& window) const;
    void settle();

    DemoWindow m_demo;
    // Taken once at sign-in and not owned here. openAssignment() leaves the home and enters it
    // again while the tests go on using this pointer, so they count on the presenter outliving
    // that trip.
    MainEmployeePM* m_pm = nullptr;
};

void EmployeeRenderTest::initTestCase()
{
    // The tests expect fixed facts, such as an approved sheet in the period before, so the start
    // time is a constant and not today.
    m_demo.startAt(QDateTime(QDate(2015, 1, 8), QTime(10, 0)));
    // A failed check inside a helper returns only from that helper, so the result has to be asked
    // for here before app() is used.
    if (QTest::currentTestFailed())
        return;
    // If this stays null, initTestCase() fails and QTest runs none of the test functions, which
    // use m_pm without looking.
    m_pm = DemoSignIn::asEmployee(*m_demo.app(), QStringLiteral("jordan"), 0);
    QVERIFY(m_pm);
    settle();
}

void EmployeeRenderTest::cleanupTestCase()
{
    m_demo.stop();
}

// A wait that runs out marks the test as failed but returns only from here; the caller goes on
// until one of its own checks stops it.
void EmployeeRenderTest::settle()
{
    QVERIFY(Settle::app(*m_demo.app(), 15000));
}

// Does nothing when the assignment is already open, judged by its name. Otherwise it goes back to
// the selection and chooses the row there. It expects a home from which one back() reaches
// SelectAssignmentView; from the notes, back() only returns to "detail", which is why the tests
// end in that state.
void EmployeeRenderTest::openAssignment(int row)
{
    if (m_pm->employeeAssignment() == m_pm->assignmentDataObj().value(row).childText(QStringLiteral("name")))
        return;
    m_demo.app()->viewStack()->back();
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("SelectAssignmentView"));
    m_demo.app()->viewStack()->presenterOf<SelectAssignmentPM>(3)->selectAssignment(row);
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    // settle() waits for the app and atRest() for the picture; callers read positions right after
    // this, so both must be done.
    QVERIFY(RenderShot::atRest(m_demo.window()));
}

// The open calendar shows whole as it opens, with no scroll left to the user, and no scroll bar
// over any of its columns.
void EmployeeRenderTest::calendarInSight(const QRectF& window) const
{
    QQuickItem* calendar = item(QStringLiteral("calendar"));
    QVERIFY(calendar && shown(calendar));
    // Scene coordinates let the calendar be compared with the window and with items elsewhere in
    // the tree.
    const QRectF box = calendar->mapRectToScene(QRectF(0, 0, calendar->width(), calendar->height()));
    QVERIFY2(window.contains(box), "the calendar is not whole in the window");
    for (QQuickItem* p = calendar->parentItem(); p; p = p->parentItem()) {
        // QQuickFlickable is a private Qt class, so it is asked for by name. A Flickable that does
        // not clip draws its content beyond its own edges and hides nothing, so only the clipping
        // ones must hold the whole calendar.
        if (p->inherits("QQuickFlickable") && p->clip())
            QVERIFY2(p->mapRectToScene(QRectF(0, 0, p->width(), p->height())).contains(box),
                qPrintable(p->objectName() + QStringLiteral(" shows only part of the calendar")));
    }
    QQuickItem* grid = item(QStringLiteral("calendarGrid"));
    QVERIFY(grid);
    // Half a pixel comes off each side, so that a bar that merely touches the grid through
    // rounding does not count. With the grid ending at 300 and a bar starting at 299.7, the
    // shrunken edge is 299.5 and they do not meet.
    const QRectF cells = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height())).adjusted(0.5, 0.5, -0.5, -0.5);
    // Visits the visible items level by level. A hidden item is dropped together with its
    // children, which cannot be seen either.
    QList<QQuickItem*> todo { m_demo.window()->contentItem() };
    while (!todo.isEmpty()) {
        QQuickItem* it = todo.takeFirst();
        if (!it->isVisible())
            continue;
        // A bar without width or height draws nothing, so it cannot cover a column.
        if (it->inherits("QQuickScrollBar") && it->width() > 0 && it->height() > 0)
            QVERIFY2(!it->mapRectToScene(QRectF(0, 0, it->width(), it->height())).intersects(cells), "a scroll bar lies over the calendar");
        todo += it->childItems();
    }
}

// Crosses each look with eight situations. Assignment 0 is the one with hours and 2 the one with a
// clock. "state" is mostly a view state of the presenter, but "emptyPeriod" and
// "setTimeAfterReturn" exist only in this test: they name a way to get somewhere, and
// rendersEachState() maps them back to real states.
void EmployeeRenderTest::rendersEachState_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("assignment");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("textScale");
    // Object names expected in the ordinary rows. The row without a timesheet lists its own,
    // leaving out the totals and the notes tab.
    const QStringList base { "employeeName", "periodText", "tsStatus", "totalHours", "totalExpenses", "calendarTab", "notesTab", "backButton" };
    for (const DesignChecks::Look& look : DesignChecks::looks()) {
        const QSize size = look.size;
        const bool dark = look.dark;
        const QByteArray tag = look.tag;
        QTest::newRow(tag + " hours detail") << size << 0 << "detail" << base + QStringList { "previousPeriod", "nextPeriod", "submitButton", "deleteButton" } << dark << look.textScale;
        QTest::newRow(tag + " hours calendar") << size << 0 << "setTime" << base + QStringList { "calendar", "nextPeriod" } << dark << look.textScale;
        QTest::newRow(tag + " hours notes") << size << 0 << "showNotes" << base + QStringList { "notesList", "addNoteButton" } << dark << look.textScale;
        // The next period has no timesheet yet: the day list says so and what to do.
        QTest::newRow(tag + " hours no timesheet") << size << 0 << "emptyPeriod"
                                                   << QStringList { "employeeName", "periodText", "tsStatus", "calendarTab", "backButton", "daysEmpty", "createButton" }
                                                   << dark << look.textScale;
        QTest::newRow(tag + " clock notes, none yet") << size << 2 << "showNotes" << base + QStringList { "notesEmpty", "addNoteButton" } << dark << look.textScale;
        QTest::newRow(tag + " clock detail") << size << 2 << "detail" << base + QStringList { "clockLine", "clockButton", "serverTime" } << dark << look.textScale;
        // The calendar of a clock assignment: where it takes the days' pane, the clock line moves aside.
        QTest::newRow(tag + " clock calendar") << size << 2 << "setTime" << base + QStringList { "calendar", "clockLine" } << dark << look.textScale;
        // Declining a confirmation with the calendar open comes back to the open calendar.
        QTest::newRow(tag + " hours calendar after return") << size << 0 << "setTimeAfterReturn"
                                                            << base + QStringList { "calendar", "nextPeriod", "submitButton" } << dark << look.textScale;
    }
}

// Applies the look and size, opens the assignment, walks to the state, and checks the picture
// before the single controls. That order matters, because bringing a control into view scrolls the
// page and would change the picture. The end leads back to "detail", where the next row starts.
void EmployeeRenderTest::rendersEachState()
{
    QFETCH(QSize, size);
    QFETCH(int, assignment);
    QFETCH(QString, state);
    QFETCH(QStringList, controls);
    QFETCH(bool, dark);
    QFETCH(qreal, textScale);
    DesignChecks::use(dark, textScale);
    m_demo.window()->resize(size);
    openAssignment(assignment);
    if (state == QLatin1String("setTime")) {
        m_pm->doSetTime();
        QTRY_COMPARE(m_pm->viewState(), state);
    } else if (state == QLatin1String("showNotes")) {
        m_pm->doNotesTab();
        QTRY_COMPARE(m_pm->viewState(), state);
    } else if (state == QLatin1String("emptyPeriod")) {
        // The presenter stays in "detail" here; what tells this case apart is the period without a
        // timesheet, seen by the plus icon and a filled hint.
        m_pm->changePeriod(1);
        settle();
        QTRY_VERIFY(m_pm->showPlusIcon());
        QVERIFY(!m_pm->daysEmptyHint().isEmpty());
    } else if (state == QLatin1String("setTimeAfterReturn")) {
        m_pm->doSetTime();
        QTRY_COMPARE(m_pm->viewState(), QStringLiteral("setTime"));
        // Opens the confirmation as a view above the home. It is popped below with ANSWER_DENY, so
        // the timesheet is still there for the following rows.
        m_pm->deleteTimesheetConfirm();
        QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("AlertNotificationView"));
        QVERIFY(RenderShot::atRest(m_demo.window()));
        m_demo.app()->viewStack()->pop(QVariant(AppConstants::ANSWER_DENY));
        settle();
        QTRY_COMPARE(m_pm->viewState(), QStringLiteral("setTime"));
    }
    QVERIFY(RenderShot::atRest(m_demo.window()));
    // Turns the test's own names into the state the view must report: "setTimeAfterReturn" gives
    // "setTime", "emptyPeriod" gives "detail", and "showNotes" stays as it is.
    const QString shownState = state == QLatin1String("setTimeAfterReturn") ? QStringLiteral("setTime")
        : state == QLatin1String("emptyPeriod")                              ? QStringLiteral("detail")
                                                                             : state;
    QQuickItem* view = item(QStringLiteral("mainEmployeeView"));
    QVERIFY(view);
    // The branches above waited for the presenter; this makes sure that the QML view has followed
    // it.
    QCOMPARE(view->state(), shownState);
    const QImage shot = m_demo.window()->grabWindow();
    // The name carries the whole case: assignment 0 in "detail" at 360 by 640 in the dark scheme
    // gives employee-0-detail-360x640-dark. Dark is asked first, so "-large" marks only light rows
    // with a text scale above 1.
    QVERIFY(RenderShot::save(shot, m_demo.window(), QStringLiteral("employee-%1-%2-%3x%4%5").arg(assignment).arg(state).arg(size.width()).arg(size.height()).arg(dark ? "-dark" : textScale > 1 ? "-large" : "")));
    const QStringList cut = DesignChecks::cutTexts(m_demo.window()->contentItem());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    const QRectF window(QPointF(0, 0), QSizeF(size));
    // Must come before the loop below, whose scrolling could bring a half-hidden calendar into
    // sight and let it pass.
    if (shownState == QLatin1String("setTime"))
        calendarInSight(window);
    for (const QString& name : controls) {
        QQuickItem* control = item(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY2(shown(control), qPrintable(name));
        // Reachable: on a short window the page or the side pane scrolls it into sight.
        QVERIFY2(QuickItems::bringIntoView(control), qPrintable(name + QStringLiteral(" taller than its scrolling area")));
        // Measured after the scrolling, since the position from before it would be out of date.
        const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        QVERIFY2(window.contains(box), qPrintable(name + QStringLiteral(" outside the window")));
        // Which controls are touch targets follows from the end of their names: "submitButton",
        // "nextPeriod" and "notesTab" must measure at least 44 both ways, while "periodText" is
        // only read.
        const bool touched = name.endsWith(QLatin1String("Button")) || name.endsWith(QLatin1String("Period")) || name.endsWith(QLatin1String("Tab"));
        if (touched)
            QVERIFY2(box.height() >= 44 && box.width() >= 44, qPrintable(name));
        // What a screen reader finds: a role, and a plain-text name.
        if (touched || name.startsWith(QLatin1String("total")) || name == QLatin1String("tsStatus") || name == QLatin1String("employeeName")
            || name == QLatin1String("periodText")) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(a, qPrintable(name));
            QVERIFY2(a->role() != QAccessible::NoRole, qPrintable(name));
            const QString spoken = a->text(QAccessible::Name);
            // A "<" in the name would mean that rich-text markup is handed to the screen reader
            // along with the words.
            QVERIFY2(!spoken.trimmed().isEmpty() && !spoken.contains(QLatin1Char('<')), qPrintable(name + QStringLiteral(": ") + spoken));
        }
    }
    // One filled button: the screen's main action (on a clock assignment, the clock control).
    if (state == QLatin1String("detail")) {
        QStringList filled;
        // Collects the visible items whose "kind" is "filled"; items without that property give an
        // empty string and drop out. It is a std::function because the lambda has to call itself.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (!i->isVisible())
                return;
            if (i->property("kind").toString() == QLatin1String("filled"))
                filled << i->objectName();
            for (QQuickItem* child : i->childItems())
                walk(child);
        };
        walk(view);
        // Comparing the whole list demands both that there is exactly one filled button and that
        // it is the right one.
        QCOMPARE(filled, QStringList { assignment == 2 ? QStringLiteral("clockButton") : QStringLiteral("submitButton") });
    }
    // The marked tab takes the accent colour, the others their rest colours (dark: their counterparts,
    // the accent still apart from the rest).
    const QString marked = shownState == QLatin1String("setTime") ? QStringLiteral("calendar") : state == QLatin1String("showNotes") ? QStringLiteral("notes") : QString();
    // The expenses tab is not the marked one in any state of this test, so its background gives
    // the rest colour. Light rows compare with the exact constants; dark rows only ask that the
    // marked tab differs from this one. In "detail" no tab is marked, as the name stays empty.
    const QColor rest = item(QStringLiteral("expensesTabBackground"))->property("color").value<QColor>();
    for (const QString& tab : { QStringLiteral("calendar"), QStringLiteral("expenses"), QStringLiteral("notes") }) {
        QQuickItem* bg = item(tab + QStringLiteral("TabBackground"));
        QVERIFY(bg);
        const QColor colour = bg->property("color").value<QColor>();
        if (!dark)
            QCOMPARE(colour, tab == marked ? AppConstants::ACCENT_COLOR : AppConstants::HIGHLIGHT_COLOR);
        else if (tab == marked)
            QVERIFY(colour != rest);
    }
    if (state == QLatin1String("detail") && assignment == 0)
        QVERIFY(!shown(item(QStringLiteral("clockLine"))));
    // Undoes what the state changed. From the notes, back() returns to "detail" within the home,
    // but from the calendar it leaves for the selection, so the assignment has to be chosen again.
    if (state == QLatin1String("emptyPeriod")) {
        m_pm->changePeriod(-1);
    } else if (state != QLatin1String("detail")) {
        m_demo.app()->viewStack()->back();
        if (shownState == QLatin1String("setTime")) {
            QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("SelectAssignmentView"));
            m_demo.app()->viewStack()->presenterOf<SelectAssignmentPM>(3)->selectAssignment(assignment);
            QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
        }
    }
    settle();
    QTRY_COMPARE(m_pm->viewState(), QStringLiteral("detail"));
}

// Clicks the clock button in an approved period and expects nothing to come of it. The click goes
// through the window and not through the presenter, so it is the control itself that has to hold
// it back.
void EmployeeRenderTest::clockLineActsOnlyWhileClockingIsAllowed()
{
    m_demo.window()->resize(QSize(360, 640));
    openAssignment(2);
    QQuickItem* button = item(QStringLiteral("clockButton"));
    QVERIFY(button->isEnabled());
    m_pm->changePeriod(-1); // the approved half-month before
    settle();
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("approved"));
    QVERIFY(!m_pm->canClock());
    // The button is the item found before the period changed; its enabled state follows the
    // presenter through QML and may lag a little, hence the retry.
    QTRY_VERIFY(!button->isEnabled());
    const int before = int(m_demo.app()->openAlerts().size());
    QTest::mouseClick(m_demo.window(), Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    // That nothing happens cannot be waited for, so a fixed pause gives a wrongly started request
    // or alert the time to show up.
    QTest::qWait(100);
    QVERIFY(!m_demo.app()->isBusy());
    QCOMPARE(int(m_demo.app()->openAlerts().size()), before);
    m_pm->changePeriod(1);
    settle();
}

void EmployeeRenderTest::daysInSight_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<int>("rows");
    // A phone shows a whole week once its header has scrolled away; wider windows put the days beside it.
    QTest::newRow("phone, scrolled") << QSize(360, 640) << true << 7;
    QTest::newRow("landscape") << QSize(640, 360) << false << 4;
    QTest::newRow("tablet") << QSize(768, 1024) << false << 7;
}

// Counts the day rows that lie wholly in the visible area and compares them with the row's
// minimum; more rows than asked for are fine.
void EmployeeRenderTest::daysInSight()
{
    QFETCH(QSize, size);
    QFETCH(bool, scrolled);
    QFETCH(int, rows);
    m_demo.window()->resize(size);
    openAssignment(0);
    QTRY_COMPARE(m_pm->viewState(), QStringLiteral("detail"));
    QTest::qWait(200);
    auto* list = qobject_cast<QQuickItem*>(item(QStringLiteral("dayList")));
    QVERIFY(list);
    // With fewer than seven days in the list the phone and tablet rows could not reach their
    // count, whatever the layout does.
    QVERIFY(list->property("count").toInt() >= 7);
    QQuickItem* scroller = item(QStringLiteral("homeScroller"));
    QVERIFY(scroller);
    // Goes to the end of the page: a content height of 1000 in a scroller 560 high gives a
    // contentY of 440.
    if (scrolled)
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
    QTest::qWait(100);
    // Rows fully inside the part of the window the days are drawn in.
    QQuickItem* area = shown(scroller) ? scroller : list;
    // Where homeScroller is not shown, the list itself bounds what can be seen.
    const QRectF sight = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
    auto* content = list->property("contentItem").value<QQuickItem*>();
    int inSight = 0;
    for (QQuickItem* row : content->childItems()) {
        // The list's content item can hold more than day rows. property() gives an invalid value
        // for a name the item lacks, which sorts the others out.
        if (!row->property("timesheetdetailDateFormatted").isValid() || !row->isVisible())
            continue;
        // A row cut at the edge is not contained and so does not count.
        if (sight.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height()))))
            ++inSight;
    }
    QVERIFY2(inSight >= rows, qPrintable(QString::number(inSight)));
    // The window is shared, so the page goes back to its top for the tests that follow.
    scroller->setProperty("contentY", 0);
}

// Measures the status panel while the sheet is in progress, then again in the approved period,
// where the actions must be gone.
void EmployeeRenderTest::approvedTimesheetKeepsNoActionBand()
{
    m_demo.window()->resize(QSize(360, 640));
    openAssignment(2);
    QTRY_COMPARE(m_pm->viewState(), QStringLiteral("detail"));
    QQuickItem* panel = item(QStringLiteral("statusPanel"));
    const qreal inProgress = panel->height();
    QVERIFY(shown(item(QStringLiteral("timesheetActions"))));
    m_pm->changePeriod(-1); // the approved half-month before
    settle();
    QCOMPARE(m_pm->tsStatus(), QStringLiteral("approved"));
    QTRY_VERIFY(!shown(item(QStringLiteral("timesheetActions"))));
    // The status shows its own label and colour, and the panel gives the buttons' room back.
    QQuickItem* status = item(QStringLiteral("tsStatus"));
    // Looked up through the translation context, so the comparison also holds when a translation
    // is loaded.
    QCOMPARE(status->property("text").toString(), QCoreApplication::translate("StatusStyle", "Approved"));
    QVERIFY(status->property("color").value<QColor>() != QColor(QStringLiteral("#1565C0")));
    // Hiding the buttons is not enough, the layout has to close up: a panel that was 200 high may
    // now be at most 160.
    QTRY_VERIFY(panel->height() <= inProgress - 40); // once laid out again
    m_pm->changePeriod(1);
    settle();
}

void EmployeeRenderTest::firstLoadFailureOffersRetry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("360x640") << QSize(360, 640);
    QTest::newRow("640x360") << QSize(640, 360);
    QTest::newRow("768x1024") << QSize(768, 1024);
}

// Pushes a second home above the shared one, lets its first load fail, and recovers through the
// button on the screen. m_pm stays below on the stack and must be in "detail" again once the
// second home is popped.
void EmployeeRenderTest::firstLoadFailureOffersRetry()
{
    QFETCH(QSize, size);
    m_demo.window()->resize(size);
    ViewStack* stack = m_demo.app()->viewStack();
    const int depth = stack->depth();
    // A home opened while nothing answers: its first load fails.
    const QString path = m_demo.app()->phpPath();
    // Has to be changed before the push, as the new home loads when it opens.
    m_demo.app()->setPhpPath(QStringLiteral("http://127.0.0.1:1/php/"));
    stack->push(QStringLiteral("MainEmployeeApplication"),
        QVariantList { AppConstants::SET_ASSIGNMENT_VIEW, QVariant::fromValue(m_pm->assignmentDataObj()),
            QVariant::fromValue(m_pm->assignmentDataObj().value(0)) });
    // The depth was read before the push, so as an index from zero it points at the view just
    // added.
    auto* fresh = stack->presenterOf<MainEmployeePM>(depth);
    QVERIFY(fresh);
    QTRY_VERIFY_WITH_TIMEOUT(fresh->canRetry(), 15000);
    QTRY_VERIFY(m_demo.app()->alert()->isOpen());
    m_demo.app()->alert()->doOK();
    // The working path must be back before the tap below repeats the load.
    m_demo.app()->setPhpPath(path);
    QVERIFY(RenderShot::atRest(m_demo.window()));
    // Two homes are on the stack and both may hold a button of this name. item() could return the
    // hidden one, so this search accepts only a shown one.
    QQuickItem* retry = nullptr;
    QList<QQuickItem*> todo { m_demo.window()->contentItem() };
    while (!todo.isEmpty() && !retry) {
        QQuickItem* it = todo.takeFirst();
        if (it->objectName() == QLatin1String("retryButton") && shown(it))
            retry = it;
        todo += it->childItems();
    }
    QVERIFY2(retry, "no way to try again is shown");
    const QImage shot = m_demo.window()->grabWindow();
    QVERIFY(RenderShot::save(shot, m_demo.window(), QStringLiteral("employee-first-load-failed-%1x%2").arg(size.width()).arg(size.height())));
    const QRectF box = retry->mapRectToScene(QRectF(0, 0, retry->width(), retry->height()));
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(box));
    QVERIFY(box.height() >= 44 && box.width() >= 44);
    // The way on works: the server answers again and the period comes.
    QTest::mouseClick(m_demo.window(), Qt::LeftButton, {}, box.center().toPoint());
    settle();
    // The retry offer has to go away once the load succeeds, and the period text and the state
    // show that data really came.
    QTRY_VERIFY(!fresh->canRetry());
    QVERIFY(!fresh->headerTimePeriod().isEmpty());
    QTRY_COMPARE(fresh->viewState(), QStringLiteral("detail"));
    stack->pop();
    settle();
    QTRY_COMPARE(m_pm->viewState(), QStringLiteral("detail"));
}

// Raises the outcome by its name on the presenter, without submitting a sheet, and follows the
// message from appearing to being tapped away.
void EmployeeRenderTest::outcomeWordShows()
{
    m_demo.window()->resize(QSize(360, 640));
    openAssignment(0);
    QQuickItem* bar = item(QStringLiteral("snackbar"));
    QVERIFY(bar);
    QVERIFY(!shown(bar));
    QMetaObject::invokeMethod(m_pm, "timesheetOutcome", Q_ARG(QString, QStringLiteral("Timesheet submitted")));
    QTRY_VERIFY(shown(bar));
    QCOMPARE(item(QStringLiteral("snackbarText"))->property("text").toString(), QStringLiteral("Timesheet submitted"));
    const QRectF box = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    QVERIFY(QRectF(0, 0, 360, 640).contains(box));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar);
    // The role marks the bar as a message for assistive technology, and the name has to carry the
    // same words as the screen.
    QCOMPARE(a->role(), QAccessible::AlertMessage);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Timesheet submitted"));
    // A tap puts it away.
    QTest::mouseClick(m_demo.window(), Qt::LeftButton, {}, box.center().toPoint());
    QTRY_VERIFY(!shown(bar));
}

// The class is declared in a .cpp file, so the output of moc must be included after it or its
// meta-object is missing at link time.
QTEST_MAIN(EmployeeRenderTest)
#include "tst_employeerender.moc"
