/*
 * Plays a user's way through the expense screen in one demo session: adding, choosing, typing,
 * looking at pictures, deleting, and opening weeks that are read-only or empty. The steps are
 * built on tap(), which finds a shown item, scrolls it into sight, waits for rest and clicks in
 * the window. openExpenses() goes from the home to the list and fetches the presenter into
 * m_expenses, which must happen before the form or the rows are read. Session, window and saved
 * expenses carry over from row to row, so row counts are compared with the count at the start and
 * each test returns to the home in the current week.
 */
#include "Settle.h"
#include "RenderShot.h"
#include "DesignChecks.h"
#include "DemoWindow.h"
#include "DemoServer.h"
#include "DesignChecks.h"
#include "QuickItems.h"
#include "assignments/SelectAssignmentPM.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/ViewStack.h"
#include "core/VornixMobileApp.h"
#include "employee/MainEmployeePM.h"
#include "expenses/AttachmentPicture.h"
#include "expenses/EmployeeExpensePM.h"
#include "login/LoginStorage.h"
#include "login/LoginViewPM.h"
#include "periods/Clock.h"

#include <QAccessible>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

using QuickItems::findItem;
using QuickItems::shown;

namespace {
// Sends one key click per character to the window, where the focused item receives it. toLatin1()
// gives 0 for anything outside Latin-1, so the text must stay within that range.
void typeText(QWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}
}

// The expense screen in the real window against the demo server, driven by taps and typing.
class ExpenseViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs after a failed row too, so a dark scheme or a large text scale does not reach the next
    // one.
    void cleanup() { DesignChecks::reset(); }
    void roadsAtEachSize_data();
    void roadsAtEachSize();
    void choiceKeepsItsRowInSight_data();
    void choiceKeepsItsRowInSight();

private:
    [[nodiscard]] QQuickItem* item(const QString& name) const;
    void reveal(QQuickItem* target);
    void tap(const QString& name);
    void typeInto(const QString& name, const QString& text);
    void shoot(const QString& state);
    void checkControls(const QStringList& names);
    [[nodiscard]] int chooserCount() const;
    void settle();
    void answerAlert(bool ok);
    void openExpenses();
    void closeSheetIfShown();
    void leaveForm();
    [[nodiscard]] bool sheetShown() const;
    [[nodiscard]] QRectF sceneBox(const QString& name) const;
    // -1 says that no expense screen has been opened, which differs from 0 for an empty week.
    [[nodiscard]] int rowCount() const { return m_expenses ? m_expenses->expenseModel()->rowCount() : -1; }

    DemoWindow m_demo;
    MainEmployeePM* m_home = nullptr;
    // Belongs to the screen that openExpenses() opened last. It is fetched anew on each opening
    // and set to null when a test has left the screen for good.
    EmployeeExpensePM* m_expenses = nullptr;
    QSize m_size;
    // The data row's name with dashes for spaces; shoot() puts it into the file name.
    QString m_shotTag;
};

void ExpenseViewTest::initTestCase()
{
    // Thursday 8 January 2015: the weekly period of 4 to 10 January is in progress.
    m_demo.startAt(QDateTime(QDate(2015, 1, 8), QTime(10, 0)));
    // startAt() can fail in checks of its own without ending this function, and app() is needed
    // next.
    if (QTest::currentTestFailed())
        return;
    m_home = DemoSignIn::asEmployee(*m_demo.app(), QStringLiteral("jordan"), 0);
    QVERIFY(m_home);
    settle();
}

void ExpenseViewTest::cleanupTestCase()
{
    m_demo.stop();
}

// Walks the visual tree depth first and stops at the first shown match. A hidden match is only
// remembered and returned if no shown one turns up, so a result does not prove visibility; without
// a match it is null.
QQuickItem* ExpenseViewTest::item(const QString& name) const
{
    // The shown one of that name: views popped earlier may linger in the scene.
    QQuickItem* first = nullptr;
    std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* at) -> QQuickItem* {
        if (at->objectName() == name) {
            if (shown(at))
                return at;
            if (!first)
                first = at;
        }
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = walk(child))
                return found;
        return nullptr;
    };
    QQuickItem* found = walk(m_demo.window()->contentItem());
    return found ? found : first;
}

// Scrolls the form or list that holds the item until the item is in sight, as a user would.
void ExpenseViewTest::reveal(QQuickItem* target)
{
    for (QQuickItem* p = target->parentItem(); p; p = p->parentItem()) {
        // Only the nearest Flickable is moved, as the return at the end of the loop body shows;
        // outer ones stay as they are.
        if (!p->inherits("QQuickFlickable"))
            continue;
        auto* content = p->property("contentItem").value<QQuickItem*>();
        // In the coordinates of the content item the box can be compared directly with contentY.
        const QRectF box = target->mapRectToItem(content, QRectF(0, 0, target->width(), target->height()));
        const qreal y = p->property("contentY").toReal();
        if (box.top() < y || box.bottom() > y + p->height()) {
            const qreal maxY = qMax(0.0, p->property("contentHeight").toReal() - p->height());
            // Puts the item 8 below the top edge, within the range of the scroll. For an item at
            // 500 in a view 400 high with 900 of content, maxY is 500 and contentY becomes 492; an
            // item at 700 would be held at 500. Content shorter than the view gives 0.
            p->setProperty("contentY", qBound(0.0, box.top() - 8, maxY));
            QTest::qWait(50);
        }
        return;
    }
}

// The order is the point: find, scroll, pause, wait for rest, and only then work out the centre. A
// position taken earlier could belong to a place the item has already left.
void ExpenseViewTest::tap(const QString& name)
{
    QQuickItem* target = nullptr;
    // The assignment sits inside the retried expression, so each attempt looks the item up again
    // and the last one found is used.
    QTRY_VERIFY2((target = item(name)) && shown(target), qPrintable(name));
    reveal(target);
    // A pause first, so that two taps are never read as a double tap; and nothing still slides.
    QTest::qWait(250);
    QVERIFY(RenderShot::atRest(m_demo.window()));
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    // A click outside the window would reach nothing, and the test would then fail at a later step
    // that is hard to trace back.
    QVERIFY2(QRectF(QPointF(0, 0), QSizeF(m_demo.window()->size())).contains(centre), qPrintable(name + QStringLiteral(" off screen")));
    QTest::mouseClick(m_demo.window(), Qt::LeftButton, {}, centre.toPoint());
    QTest::qWait(60);
}

// Replaces the text of a field. The tap must bring the focus first, as the keys go to whatever has
// it; selecting all and deleting then clears what was there.
void ExpenseViewTest::typeInto(const QString& name, const QString& text)
{
    tap(name);
    QQuickItem* field = item(name);
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(m_demo.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_demo.window(), Qt::Key_Backspace);
    typeText(m_demo.window(), text);
    QTest::qWait(30);
}

void ExpenseViewTest::settle()
{
    QVERIFY(Settle::app(*m_demo.app(), 15000));
    // Checks the busy state itself as well, because callers tap right after this.
    QTRY_VERIFY_WITH_TIMEOUT(!m_demo.app()->isBusy(), 15000);
}

// The question may open some time after the click that raised it, so this waits for one and then
// answers the last in the list, with OK for true and decline for false.
void ExpenseViewTest::answerAlert(bool ok)
{
    QTRY_VERIFY(!m_demo.app()->openAlerts().isEmpty());
    auto* alert = qobject_cast<Mobile_LoggingAlert*>(m_demo.app()->openAlerts().constLast());
    QVERIFY(alert);
    if (ok)
        alert->doOK();
    else
        alert->doDecline();
    QTest::qWait(50);
}

// Takes a picture and is a check as well: any cut text on the screen fails the test under the name
// of the state.
void ExpenseViewTest::shoot(const QString& state)
{
    QVERIFY(RenderShot::atRest(m_demo.window()));
    const QImage shot = m_demo.window()->grabWindow();
    QVERIFY(RenderShot::save(shot, m_demo.window(), QStringLiteral("expense-%1-%2").arg(state, m_shotTag)));
    const QStringList cut = DesignChecks::cutTexts(m_demo.window()->contentItem());
    QVERIFY2(cut.isEmpty(), qPrintable(state + QStringLiteral(": ") + cut.join(QStringLiteral(" | "))));
}

// Searches by QObject ownership, since a file dialog is not an item and the walk in item() would
// not meet it. The private class is matched by its name.
int ExpenseViewTest::chooserCount() const
{
    int count = 0;
    const auto objects = m_demo.window()->findChildren<QObject*>();
    for (const QObject* o : objects)
        count += o->inherits("QQuickFileDialog") ? 1 : 0;
    return count;
}

// Each control is scrolled into sight before it is measured, so they need not all fit at once.
// Only the height has a minimum here.
void ExpenseViewTest::checkControls(const QStringList& names)
{
    const QRectF window(QPointF(0, 0), QSizeF(m_demo.window()->size()));
    for (const QString& name : names) {
        QQuickItem* control = item(name);
        QVERIFY2(control && shown(control), qPrintable(name));
        reveal(control);
        const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        QVERIFY2(window.contains(box), qPrintable(name + QStringLiteral(" outside the window")));
        QVERIFY2(box.height() >= 44, qPrintable(name + QStringLiteral(" is too small to touch")));
    }
}

// Waits in stages: the view is on the stack, its presenter is there, the list state is reached,
// and the transition has ended. Taps sent before the last of these could land on a screen still
// moving.
void ExpenseViewTest::openExpenses()
{
    m_home->doExpensesTab();
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("EmployeeExpenseView"));
    m_expenses = m_demo.app()->viewStack()->presenterOf<EmployeeExpensePM>(3);
    QVERIFY(m_expenses);
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("showExpense"));
    // The screen is built once its requests have left and then slides in: wait until it stands.
    std::function<QQuickItem*(QQuickItem*)> findStack = [&findStack](QQuickItem* root) -> QQuickItem* {
        if (root->inherits("QQuickStackView"))
            return root;
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = findStack(child))
                return found;
        }
        return nullptr;
    };
    QQuickItem* stack = findStack(m_demo.window()->contentItem());
    QVERIFY(stack);
    QTRY_VERIFY(!stack->property("busy").toBool());
}

// Looks for a QObject, as item() walks only visual items. A sheet that does not exist counts as
// closed.
bool ExpenseViewTest::sheetShown() const
{
    const QObject* sheet = m_demo.window()->findChild<QObject*>(QStringLiteral("choiceSheet"));
    return sheet && sheet->property("opened").toBool();
}

// A missing item gives a null rectangle. contains() refuses that, and the caller checks the panel
// for emptiness, so a missing item cannot pass as well placed.
QRectF ExpenseViewTest::sceneBox(const QString& name) const
{
    QQuickItem* target = item(name);
    return target ? target->mapRectToScene(QRectF(0, 0, target->width(), target->height())) : QRectF();
}

// A phone held sideways shows the list as a sheet over the rows; its Done closes it.
void ExpenseViewTest::closeSheetIfShown()
{
    // With the inline list there is no sheet and nothing to do, which lets the same steps run at
    // each size.
    if (!sheetShown())
        return;
    tap(QStringLiteral("choiceSheetDone"));
    QTRY_VERIFY(!sheetShown());
}

// From the form back to the home, dropping what was typed.
void ExpenseViewTest::leaveForm()
{
    // Both screens name their button "backButton", so the list state must be reached before the
    // second tap, or that tap could hit the form's button again.
    tap(QStringLiteral("backButton"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("showExpense"));
    tap(QStringLiteral("backButton"));
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    m_expenses = nullptr;
}

void ExpenseViewTest::choiceKeepsItsRowInSight_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("sheet");
    // Only a phone held sideways lacks the room to show the category row under the list.
    for (const bool dark : { false, true })
        for (const QSize size : DesignChecks::sizes())
            QTest::newRow(DesignChecks::tag(size, dark).trimmed()) << size << dark << (size == QSize(640, 360));
}

// The row being chosen stays in sight: under the inline list where there is room, else above a
// bottom sheet whose choices apply at once and which Done or Escape closes.
void ExpenseViewTest::choiceKeepsItsRowInSight()
{
    QFETCH(QSize, size);
    QFETCH(bool, dark);
    QFETCH(bool, sheet);
    DesignChecks::useScheme(dark);
    m_size = size;
    m_demo.window()->resize(size);
    // A resize takes effect through the event loop, so the layout is not measured until the
    // content has the new size.
    QTRY_COMPARE(m_demo.window()->contentItem()->size(), QSizeF(size));
    QVERIFY(RenderShot::atRest(m_demo.window()));
    openExpenses();
    tap(QStringLiteral("addExpenseButton"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("editExpense"));
    tap(QStringLiteral("categoryRow"));
    QTRY_COMPARE(m_expenses->form()->formState(), QStringLiteral("showList"));
    // The form state is "showList" with either layout; only the sheet tells them apart.
    QTRY_COMPARE(sheetShown(), sheet);
    QVERIFY(RenderShot::atRest(m_demo.window()));
    shoot(QStringLiteral("choice-category") + (dark ? QStringLiteral("-dark") : QString()));
    const QStringList cut = DesignChecks::cutTexts(m_demo.window()->contentItem());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));

    // The row shows whole in the window, clear of the list or the sheet.
    const QRectF window(QPointF(0, 0), QSizeF(size));
    const QRectF row = sceneBox(QStringLiteral("categoryRow"));
    QVERIFY2(window.contains(row), "the category row is out of sight");
    // The two layouts use different items for the choices, so the one that must stay clear of the
    // row depends on the size.
    const QRectF panel = sheet ? sceneBox(QStringLiteral("choiceSheetPanel")) : sceneBox(QStringLiteral("expenseChoiceList"));
    QVERIFY(!panel.isEmpty());
    QVERIFY2(!panel.intersects(row), "the category row is covered");
    // The sheet has to stand on the lower edge of the window; rounding takes up fractions from the
    // layout.
    if (sheet)
        QCOMPARE(qRound(panel.bottom()), size.height());

    // A choice applies at once and shows in the row; the list stays open.
    const QString before = m_expenses->form()->categoryName();
    // Has to be a category other than the one shown so far, or the next check could not tell that
    // the tap worked.
    tap(QStringLiteral("choice2"));
    QVERIFY(m_expenses->form()->categoryName() != before);
    // The choice must agree in three places: the name in the form, the record being edited and the
    // value shown in the row.
    QCOMPARE(m_expenses->form()->selectedExpense().childText(QStringLiteral("serviceName")), m_expenses->form()->categoryName());
    QCOMPARE(item(QStringLiteral("categoryRow"))->property("value").toString(), m_expenses->form()->categoryName());
    QCOMPARE(m_expenses->form()->formState(), QStringLiteral("showList"));
    QCOMPARE(sheetShown(), sheet);
    if (sheet) {
        // Done closes the sheet and keeps the choice.
        const QString chosen = m_expenses->form()->categoryName();
        tap(QStringLiteral("choiceSheetDone"));
        QTRY_VERIFY(!sheetShown());
        QCOMPARE(m_expenses->form()->formState(), QStringLiteral("default"));
        QCOMPARE(m_expenses->form()->categoryName(), chosen);
        // Escape closes it too, and goes no further back than the sheet.
        tap(QStringLiteral("projectRow"));
        QTRY_VERIFY(sheetShown());
        QTest::qWait(250);
        QTest::keyClick(m_demo.window(), Qt::Key_Escape);
        QTRY_VERIFY(!sheetShown());
        // The form must drop back to "default" while the screen stays in "editExpense"; a key that
        // went past the sheet would have left the form.
        QCOMPARE(m_expenses->form()->formState(), QStringLiteral("default"));
        QCOMPARE(m_expenses->viewState(), QStringLiteral("editExpense"));
        QVERIFY(!m_expenses->form()->projectName().isEmpty());
    }
    // The expense was not saved, so the next row finds the same list.
    leaveForm();
}

void ExpenseViewTest::roadsAtEachSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("textScale");
    for (const DesignChecks::Look& look : DesignChecks::looks())
        QTest::newRow(look.tag) << look.size << look.dark << look.textScale;
}

// One long walk for each look, with steps that build on each other: the expense saved first is
// later opened and deleted, and the weeks before are visited last.
void ExpenseViewTest::roadsAtEachSize()
{
    QFETCH(QSize, size);
    QFETCH(bool, dark);
    QFETCH(qreal, textScale);
    DesignChecks::use(dark, textScale);
    m_size = size;
    m_shotTag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    m_demo.window()->resize(size);
    QTRY_COMPARE(m_demo.window()->contentItem()->size(), QSizeF(size));
    QVERIFY(RenderShot::atRest(m_demo.window()));
    const QString totalBefore = m_home->totalExpenses();
    openExpenses();
    // The road's gallery has its file chooser ready on the screen (made through a Loader).
    QTRY_VERIFY(chooserCount() > 0);
    // Counts are relative because each pass leaves its mileage entry behind. Starting from 3, the
    // count goes to 4 with the garage, to 5 with the mileage and back to 4 after the delete, so
    // the next pass starts from 4.
    const int before = rowCount();
    QVERIFY(before >= 3);

    checkControls({ QStringLiteral("addExpenseButton"), QStringLiteral("addMileageButton"), QStringLiteral("expenseRow0") });
    QVERIFY(shown(item(QStringLiteral("attachmentMark"))));
    shoot(QStringLiteral("list"));

    // A new expense, typed and chosen by taps.
    tap(QStringLiteral("addExpenseButton"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("editExpense"));
    checkControls({ QStringLiteral("dateRow"), QStringLiteral("projectRow"), QStringLiteral("categoryRow"), QStringLiteral("attachmentRow"),
        QStringLiteral("doneButton") });
    shoot(QStringLiteral("form-new"));
    tap(QStringLiteral("dateRow"));
    QTRY_COMPARE(m_expenses->form()->formState(), QStringLiteral("showDate"));
    shoot(QStringLiteral("form-date"));
    // No day is tapped: opening the row is enough to show the demo's current day, month first. The
    // saved record further down holds the same day as 2015-01-08.
    QCOMPARE(m_expenses->form()->selectedExpense().childText(QStringLiteral("dateFormat")), QStringLiteral("01/08/2015"));
    tap(QStringLiteral("categoryRow"));
    QTRY_COMPARE(m_expenses->form()->formState(), QStringLiteral("showList"));
    tap(QStringLiteral("choice1"));
    QCOMPARE(m_expenses->form()->categoryName(), QStringLiteral("Parking"));
    shoot(QStringLiteral("form-category"));
    // An open sheet lies over the rows and would take the next tap; an inline list may stay open.
    closeSheetIfShown();
    tap(QStringLiteral("projectRow"));
    // No choice is tapped here either: the project must read "Receiving" once its row has been
    // opened.
    QTRY_COMPARE(m_expenses->form()->projectName(), QStringLiteral("Receiving"));
    shoot(QStringLiteral("form-project"));
    closeSheetIfShown();
    typeInto(QStringLiteral("descriptionField"), QStringLiteral("Garage near client"));
    QTRY_VERIFY(m_expenses->form()->slidUp());
    shoot(QStringLiteral("form-typing"));
    // A "." typed in the whole part goes on to the cents and is not entered.
    typeInto(QStringLiteral("amountField"), QStringLiteral("1,018."));
    // The focus has to arrive by itself, because the cents are typed next without a tap.
    QTRY_VERIFY(item(QStringLiteral("amountFractionField"))->hasActiveFocus());
    QCOMPARE(item(QStringLiteral("amountField"))->property("text").toString(), QStringLiteral("1,018"));
    typeText(m_demo.window(), QStringLiteral("40"));
    QCOMPARE(m_expenses->form()->decimalAmount(), QStringLiteral("40"));
    tap(QStringLiteral("doneButton"));
    settle();
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("showExpense"));
    QCOMPARE(rowCount(), before + 1);
    // Starts as a null record and stays null if no title matches. What was typed into the
    // description field comes back as "title".
    XmlRecord saved;
    for (const XmlRecord& r : m_expenses->expenseBlocksData())
        if (r.childText(QStringLiteral("title")) == QLatin1String("Garage near client"))
            saved = r;
    QVERIFY(!saved.isNull());
    // The two fields are joined again: "1,018" and "40" become "1,018.40", with the thousands
    // comma kept.
    QCOMPARE(saved.childText(QStringLiteral("amount")), QStringLiteral("1,018.40"));
    QCOMPARE(saved.childText(QStringLiteral("date")), QStringLiteral("2015-01-08"));

    // A mileage entry: the amount follows the miles at the assignment's rate.
    shoot(QStringLiteral("list-after-save"));
    tap(QStringLiteral("addMileageButton"));
    QTRY_COMPARE(m_expenses->title(), QStringLiteral("Mileage"));
    QVERIFY(!item(QStringLiteral("descriptionField")) || !shown(item(QStringLiteral("descriptionField"))));
    tap(QStringLiteral("dateRow"));
    typeInto(QStringLiteral("milesField"), QStringLiteral("10"));
    QTest::keyClick(m_demo.window(), Qt::Key_Return);
    QTRY_VERIFY(item(QStringLiteral("milesFractionField"))->hasActiveFocus());
    typeText(m_demo.window(), QStringLiteral("5"));
    // 10 and 5 tenths make 10.5 miles, and 6.09 for them means 0.58 a mile. The cents must keep
    // their leading zero, as "9" would read as 90.
    QCOMPARE(m_expenses->form()->amount(), QStringLiteral("6"));
    QCOMPARE(m_expenses->form()->decimalAmount(), QStringLiteral("09"));
    shoot(QStringLiteral("form-mileage"));
    tap(QStringLiteral("doneButton"));
    settle();
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("showExpense"));
    QCOMPARE(rowCount(), before + 2);

    // The seeded lunch has two pictures: its attachments and one picture.
    int lunch = -1;
    // The row is looked up by its title, since the entries just added may have moved it.
    for (int i = 0; i < rowCount(); ++i)
        if (m_expenses->expenseBlocksData().at(i).childText(QStringLiteral("title")) == QLatin1String("Team lunch"))
            lunch = i;
    QVERIFY(lunch >= 0);
    tap(QStringLiteral("expenseRow%1").arg(lunch));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("editExpense"));
    shoot(QStringLiteral("form-edit"));
    tap(QStringLiteral("attachmentRow"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("uploadPhoto"));
    QCOMPARE(m_expenses->title(), QStringLiteral("Expense Attachment(s)"));
    checkControls({ QStringLiteral("attachmentRow0"), QStringLiteral("deleteAttachmentButton") });
    shoot(QStringLiteral("attachments"));
    tap(QStringLiteral("attachmentRow0"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("showAttachment"));
    // The cast to the C++ type gives access to the loading status and the decoded size, which tell
    // more than a visible item would.
    auto* picture = qobject_cast<AttachmentPicture*>(item(QStringLiteral("attachmentPicture")));
    QVERIFY(picture);
    QTRY_COMPARE(picture->status(), AttachmentPicture::Ready);
    // A picture that is ready must also have ended the busy state, or the screen would stay
    // blocked.
    QVERIFY(!m_demo.app()->isBusy());
    QCOMPARE(picture->pictureSize(), QSize(240, 320));
    shoot(QStringLiteral("picture"));
    // Goes back one level at a time, from the picture to the attachments, the form and the list.
    // Each state is awaited, since these screens share the name of the back button.
    tap(QStringLiteral("backButton"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("uploadPhoto"));
    tap(QStringLiteral("backButton"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("editExpense"));
    tap(QStringLiteral("backButton"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("showExpense"));

    int garage = -1;
    for (int i = 0; i < rowCount(); ++i)
        if (m_expenses->expenseBlocksData().at(i).childText(QStringLiteral("title")) == QLatin1String("Garage near client"))
            garage = i;
    QVERIFY(garage >= 0);
    // Each road leaves its mileage behind: the list may have to scroll to the row.
    QMetaObject::invokeMethod(item(QStringLiteral("expenseRows")), "positionViewAtIndex", Q_ARG(int, garage), Q_ARG(int, 2 /* ListView.Contain */));

    // The new expense has no pictures yet: its list says so and points at the add control.
    tap(QStringLiteral("expenseRow%1").arg(garage));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("editExpense"));
    tap(QStringLiteral("attachmentRow"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("uploadPhoto"));
    checkControls({ QStringLiteral("noAttachmentMessage"), QStringLiteral("addAttachmentButton") });
    QVERIFY(!item(QStringLiteral("attachmentRow0")) || !shown(item(QStringLiteral("attachmentRow0"))));
    shoot(QStringLiteral("attachments-empty"));
    tap(QStringLiteral("backButton"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("editExpense"));
    tap(QStringLiteral("backButton"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("showExpense"));

    // Deleting the new expense after the "Warning" question; declining first changes nothing.
    QMetaObject::invokeMethod(item(QStringLiteral("expenseRows")), "positionViewAtIndex", Q_ARG(int, garage), Q_ARG(int, 2 /* ListView.Contain */));
    // A list creates its rows as they come near the visible part, so after the scroll the row may
    // take a moment to exist.
    QQuickItem* rowItem = nullptr;
    QTRY_VERIFY((rowItem = item(QStringLiteral("expenseRow%1").arg(garage))));
    QVERIFY(rowItem);
    reveal(rowItem);
    // Searched inside this row, because the other rows have a control of the same name.
    QQuickItem* del = findItem(rowItem, QStringLiteral("groupToDelete"));
    QVERIFY(del && shown(del));
    // Used for both clicks: declining leaves the list as it was, so the control is still in the
    // same place.
    const QPointF at = del->mapToScene(QPointF(del->width() / 2, del->height() / 2));
    // This click does not go through tap(), so it needs its own pause to stay apart from the one
    // before.
    QTest::qWait(250);
    QTest::mouseClick(m_demo.window(), Qt::LeftButton, {}, at.toPoint());
    answerAlert(false);
    QCOMPARE(m_expenses->viewState(), QStringLiteral("showExpense"));
    QCOMPARE(rowCount(), before + 2);
    QTest::qWait(250);
    QTest::mouseClick(m_demo.window(), Qt::LeftButton, {}, at.toPoint());
    shoot(QStringLiteral("delete-question"));
    answerAlert(true);
    settle();
    QCOMPARE(rowCount(), before + 1);
    QCOMPARE(m_expenses->viewState(), QStringLiteral("showExpense"));

    // Back to the home, which shows the new total.
    tap(QStringLiteral("backButton"));
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    // The garage expense is gone again, so the change in the total comes from the mileage entry.
    QTRY_VERIFY(m_home->totalExpenses() != totalBefore);

    // The approved week before: rows without add or delete controls; a tap opens the expense read-only.
    m_home->changePeriod(-1);
    settle();
    openExpenses();
    // openExpenses() has fetched the presenter for this week, so the count no longer refers to the
    // week before the change.
    QCOMPARE(rowCount(), 1);
    QVERIFY(!shown(item(QStringLiteral("addExpenseButton"))));
    QVERIFY(!shown(item(QStringLiteral("noExpenseMessage"))));
    QVERIFY(!shown(findItem(item(QStringLiteral("expenseRow0")), QStringLiteral("groupToDelete"))));
    QVERIFY(shown(item(QStringLiteral("attachmentMark"))));
    shoot(QStringLiteral("list-read-only"));
    tap(QStringLiteral("expenseRow0"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("editExpense"));
    QVERIFY(!item(QStringLiteral("doneButton")) || !shown(item(QStringLiteral("doneButton"))));
    tap(QStringLiteral("dateRow"));
    // The tap on the date must have no effect: in an editable week the same tap leads to
    // "showDate".
    QCOMPARE(m_expenses->form()->formState(), QStringLiteral("default"));
    shoot(QStringLiteral("form-read-only"));
    tap(QStringLiteral("attachmentRow"));
    QTRY_COMPARE(m_expenses->viewState(), QStringLiteral("uploadPhoto"));
    QVERIFY(!shown(item(QStringLiteral("deleteAttachmentButton"))));
    // Three levels back to the home; tap() waits for a shown button and for rest, so no state is
    // awaited in between.
    tap(QStringLiteral("backButton"));
    tap(QStringLiteral("backButton"));
    tap(QStringLiteral("backButton"));
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();

    // The rejected week before that has no expenses.
    m_home->changePeriod(-1);
    settle();
    openExpenses();
    QCOMPARE(rowCount(), 0);
    QVERIFY(shown(item(QStringLiteral("noExpenseMessage"))));
    shoot(QStringLiteral("list-empty"));
    tap(QStringLiteral("backButton"));
    QTRY_COMPARE(m_demo.app()->viewStack()->currentView(), QStringLiteral("MainEmployeeApplication"));
    settle();
    // Two steps forward undo the two steps back, each settled before the next, so the following
    // row starts in the current week.
    m_home->changePeriod(1);
    settle();
    m_home->changePeriod(1);
    settle();
    m_expenses = nullptr;
}

QTEST_MAIN(ExpenseViewTest)
#include "tst_expenseview.moc"
