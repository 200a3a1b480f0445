/*
 * Walks one running demo window through a table of screens and checks the layout of each. The data
 * function crosses every look (size, dark mode, text scale) with ten situations, and the test
 * function runs once per row. A row sets the look and size, signs in afresh, opens a day, performs
 * an action and compares the presenter's state. Then it saves a picture and measures the named
 * controls. Application and window are shared by the rows, so a row has to set up what it depends
 * on and leave no look or popup behind.
 */
#include "RenderShot.h"
#include "DemoWindow.h"
#include "DesignChecks.h"
#include "DayWindowSession.h"
#include "DemoServer.h"
#include "login/LoginStorage.h"
#include "periods/Clock.h"

#include <QAccessible>
#include <QNetworkAccessManager>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VornixPlugin)

using QuickItems::shown;

// The day screen with demo data in the real window, in every state, at phone, landscape and tablet sizes.
class DayRenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this after each data row, failed ones included, so a row's dark mode and text
    // scale don't leak into the next.
    void cleanup() { DesignChecks::reset(); }
    void rendersEachState_data();
    void rendersEachState();

private:
    DemoWindow m_demo;
    // Holds bare pointers to the application and window that m_demo owns or hands out, so it is of
    // use only after start() has filled them.
    DayWindowSession s;
};

// If the demo fails to start, the session's pointers stay null. Qt Test runs no test function
// after a failed initTestCase(), so no row gets to use them.
void DayRenderTest::initTestCase() { s.start(m_demo); }

void DayRenderTest::cleanupTestCase()
{
    m_demo.stop();
}

void DayRenderTest::rendersEachState_data()
{
    // The values streamed into a row must follow the order and types of these columns, and the
    // QFETCH names in the test must match them.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("assignment");
    // Days counted from the Monday the test finds, not from the start of the period: 1 is Tuesday,
    // 6 is Sunday.
    QTest::addColumn<int>("dayIndex");
    // What is done once the day is open. Empty does nothing, so the state column then tells what
    // the day opens on by itself.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("controls");
    // Names that must not be seen: an item that doesn't exist passes as well as one that exists
    // but isn't shown.
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("textScale");
    for (const DesignChecks::Look& look : DesignChecks::looks()) {
        const QSize size = look.size;
        const bool dark = look.dark;
        // Starts each row's name. The name also becomes the picture's file name, so it has to
        // differ from row to row.
        const QByteArray tag = look.tag;
        // Taylor: 0 Reception (typed In/Out, Monday weeks), 1 Payroll Office (Basic); Jordan: 0 Warehouse (typed Hours),
        // 1 Front Desk (simple In/Out, b1 from Monday), 2 Site Security (Clock, not block-editable).
        QTest::newRow(tag + " in/out list") << size << "taylor" << 0 << 0 << "" << "detail"
                                            << QStringList { "dayHeader", "hoursWorked", "addButton", "timeBlockRow0", "timeBlockRow1",
                                                   "noteButton", "deleteButton", "backButton", "logoutButton" }
                                            << QStringList { "blockEditor" } << dark << look.textScale;
        QTest::newRow(tag + " in/out editor") << size << "taylor" << 0 << 0 << "edit" << "inOut"
                                              << QStringList { "editTimeIn", "editTimeOut", "hourTypeInput", "projectInput",
                                                     "editTime", "hourWheel", "minuteWheel", "halfWheel", "cancelButton", "okButton" }
                                              << QStringList { "editHour", "list", "readOnlyNotice", "lunchTime" } << dark << look.textScale;
        // Touching the hour type field puts the list in the place of the time picker, while the
        // state stays inOut.
        QTest::newRow(tag + " hour type list") << size << "taylor" << 0 << 0 << "hourTypes" << "inOut"
                                               << QStringList { "hourTypeInput", "list", "listRow0", "listRow1", "okButton" }
                                               << QStringList { "editTime", "editHour" } << dark << look.textScale;
        QTest::newRow(tag + " hours editor") << size << "jordan" << 0 << 1 << "edit" << "hours"
                                             << QStringList { "workingHour", "hourTypeInput", "projectInput", "projectInput2", "editHour",
                                                    "durationHourWheel", "durationMinuteWheel", "okButton" }
                                             << QStringList { "editTimeIn", "editTime" } << dark << look.textScale;
        QTest::newRow(tag + " basic editor") << size << "taylor" << 1 << 1 << "regular" << "basic"
                                             << QStringList { "hourTypeInput", "basicRegularHours", "basicOvertimeHours",
                                                    "basicDoubletimeHours", "editHour", "okButton" }
                                             << QStringList { "editTimeIn", "workingHour", "projectInput" } << dark << look.textScale;
        QTest::newRow(tag + " clock list") << size << "jordan" << 2 << 1 << "" << "detail"
                                           << QStringList { "dayHeader", "timeBlockRow0", "noteButton" }
                                           << QStringList { "addButton", "deleteButton" } << dark << look.textScale;
        // Editing a clock block does open an editor, but with the notice and without a picker or
        // list to change anything.
        QTest::newRow(tag + " clock read-only") << size << "jordan" << 2 << 1 << "edit" << "clocks"
                                                << QStringList { "readOnlyNotice", "editTimeIn", "editTimeOut", "okButton" }
                                                << QStringList { "editTime", "editHour", "list" } << dark << look.textScale;
        // No action, yet the expected state is inOut: this assignment's day opens straight in the
        // editor.
        QTest::newRow(tag + " simple in/out") << size << "jordan" << 1 << 0 << "" << "inOut"
                                              << QStringList { "editTimeIn", "editTimeOut", "lunchTime", "editTime", "okButton" }
                                              << QStringList { "hourTypeInput", "projectInput" } << dark << look.textScale;
        // An empty editable day opens on a new block; one that cannot take blocks says it is empty.
        QTest::newRow(tag + " empty day") << size << "jordan" << 2 << 6 << "" << "detail"
                                          << QStringList { "dayHeader", "blocksEmpty" }
                                          << QStringList { "timeBlockRow0", "blockEditor", "addButton" } << dark << look.textScale;
        // The popup lies over the list and is no state of the presenter, so the state is still
        // detail.
        QTest::newRow(tag + " note popup") << size << "taylor" << 0 << 0 << "note" << "detail"
                                           << QStringList { "noteTitle", "noteTA", "noteCancel", "noteClear", "noteSave", "noteClose" }
                                           << QStringList {} << dark << look.textScale;
    }
}

void DayRenderTest::rendersEachState()
{
    QFETCH(QSize, size);
    QFETCH(QString, user);
    QFETCH(int, assignment);
    QFETCH(int, dayIndex);
    QFETCH(QString, action);
    QFETCH(QString, state);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, hidden);
    QFETCH(bool, dark);
    QFETCH(qreal, textScale);
    // Set before the sign-in, so that the views opened below are laid out with this look.
    DesignChecks::use(dark, textScale);
    s.window->resize(size);
    // A window's resize may arrive later than the call; the bounds checked below are taken from
    // the requested size.
    QTRY_COMPARE(s.window->contentItem()->size(), QSizeF(size));
    s.openHome(user, assignment);
    // Monday of the week the seed filled (the Front Desk period starts on a Monday too).
    const int monday = s.home->timesheetDetail().value(0).childText(QStringLiteral("timesheetdetailDate")).isEmpty() ? 0 : [&] {
        // The first Monday wins if the period has several. A date that can't be read has day of
        // week 0 and is passed over; without any Monday the index falls back to 0.
        const XmlRecordList days = s.home->timesheetDetail();
        for (int i = 0; i < days.size(); ++i) {
            if (QDate::fromString(days.at(i).childText(QStringLiteral("timesheetdetailDate")), Qt::ISODate).dayOfWeek() == 1)
                return i;
        }
        return 0;
    }();
    s.openDay(monday + dayIndex);
    if (action == QLatin1String("edit")) {
        s.day->doEditRow(0);
    } else if (action == QLatin1String("hourTypes")) {
        s.day->doEditRow(0);
        s.day->touchField(QStringLiteral("hourTypeInput"));
    } else if (action == QLatin1String("regular")) {
        s.day->doEditRow(0);
        s.day->touchField(QStringLiteral("basicRegularHours"));
    } else if (action == QLatin1String("note")) {
        // Called by name because the function belongs to the QML view, not to the presenter. The
        // popup counts as opened only when its enter transition is over, so the wait keeps a
        // half-faded popup out of the picture.
        QMetaObject::invokeMethod(s.topView(), "doShowNote", Q_ARG(int, 0));
        QTRY_VERIFY(s.topView()->findChild<QObject*>(QStringLiteral("blockNotePopup"))->property("opened").toBool());
    }
    QCOMPARE(s.day->currentState(), state);
    // The editor shows the block as the server sent it, written in the picker's form.
    if (user == QLatin1String("taylor") && assignment == 0 && action == QLatin1String("edit"))
        QCOMPARE(s.day->timeInText(), QStringLiteral("8:30am"));
    QVERIFY(RenderShot::atRest(s.window));

    // Spaces become dashes and slashes go, as a slash would be read as a folder: a name ending in
    // " in/out list" ends in "-inout-list".
    QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).replace(QLatin1Char('/'), QString());
    // Saved ahead of the layout checks, since a failing check returns at once and the picture
    // would be missing just when it is wanted.
    QVERIFY(RenderShot::save(s.window->grabWindow(), s.window, QStringLiteral("day-%1").arg(name)));
    const QStringList cut = DesignChecks::cutTexts(s.window->contentItem());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));

    const QRectF window(QPointF(0, 0), QSizeF(size));
    for (const QString& n : controls) {
        QQuickItem* control = s.item(n);
        QVERIFY2(control && shown(control), qPrintable(n));
        // Reachable: where the screen scrolls, scrolled into sight.
        QVERIFY2(QuickItems::bringIntoView(control), qPrintable(n + QStringLiteral(" taller than its scrolling area")));
        // Measured after the scrolling above, which may have moved the control. The check below
        // trims a pixel from each side, so an edge at -0.5 still counts as inside.
        const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        QVERIFY2(window.contains(box.adjusted(1, 1, -1, -1)), qPrintable(n + QStringLiteral(" outside the window")));
        // A time-block row is 70 high at least, more with larger text.
        if (n.startsWith(QLatin1String("timeBlockRow")))
            QVERIFY2(box.height() >= qRound(70 * textScale), qPrintable(n + QStringLiteral(" is %1 high").arg(box.height())));
        // At least 44 by 44 for what is tapped, chosen by name. The note's title and text area are
        // left out by name; others, such as hourTypeInput or dayHeader, match no pattern and
        // aren't measured here. A new control needs a matching name to be covered.
        if (n.endsWith(QLatin1String("Button")) || n.startsWith(QLatin1String("edit")) || n.startsWith(QLatin1String("basic"))
            || (n.startsWith(QLatin1String("note")) && n != QLatin1String("noteTitle") && n != QLatin1String("noteTA")) || n.endsWith(QLatin1String("Wheel"))
            || n.startsWith(QLatin1String("listRow")) || n.startsWith(QLatin1String("timeBlockRow")))
            QVERIFY2(box.height() >= 44 && box.width() >= 44, qPrintable(n + QStringLiteral(" smaller than a finger")));
    }
    for (const QString& n : hidden) {
        QQuickItem* control = s.item(n);
        QVERIFY2(!control || !shown(control), qPrintable(n + QStringLiteral(" shown")));
    }
    // On a tablet the content keeps to a readable column.
    if (size.width() >= 768 && state != QLatin1String("default")) {
        // The day header stands for the list, the picker area for the editors, as each is looked
        // up only in the states that use it.
        QQuickItem* probe = s.item(state == QLatin1String("detail") ? QStringLiteral("dayHeader") : QStringLiteral("pickerArea"));
        QVERIFY(probe->width() <= 720);
    }
    // The next row uses the same window, so the popup is not left open over its sign-in.
    if (action == QLatin1String("note"))
        QMetaObject::invokeMethod(s.topView()->findChild<QObject*>(QStringLiteral("blockNotePopup")), "close");
}

QTEST_MAIN(DayRenderTest)
#include "tst_dayrender.moc"
