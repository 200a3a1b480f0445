/*
 * An inline QML window with the calendar and one day row is loaded, resized and given mouse input,
 * then judged by properties, signal counts and grabbed pixels. The clock is pinned to 7 January
 * 2015 once, and one VornixMobileApp serves the whole run, while init() and cleanup() make and
 * drop an engine with its window around every row. Cells are addressed by index throughout: 0 to 6
 * are the weekday headers, and 7 + n is the day n days after 28 December 2014 as long as January
 * is shown.
 */
#include "DesignChecks.h"
#include "RenderShot.h"
#include "core/VornixMobileApp.h"
#include "periods/CalendarDateField.h"
#include "periods/Clock.h"
#include "periods/Utils.h"

#include <QDirIterator>
#include <cmath>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML module is registered only if its plugin is named like this; the scene's
// "import Vornix" depends on it.
Q_IMPORT_QML_PLUGIN(VornixPlugin)

namespace {

// The Binding elements feed the window's size and the text scale into the shared Metrics, so a
// resize or a scale set by a test reaches whatever reads Metrics. The window's lastItem keeps what
// the row's itemClicked passes on, for dayRowRaisesItsRecord() to read.
const char* const scene = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vornix

// Themed as the app's window is, so the dark scheme shows as it does there.
ApplicationWindow {
    id: window
    visible: true
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.textOnSurface
    color: Theme.ground
    property var lastItem: null
    Binding { target: Metrics; property: "windowWidth"; value: window.width }
    Binding { target: Metrics; property: "windowHeight"; value: window.height }
    Binding { target: Metrics; property: "textScale"; value: Appearance.textScale }
    Column {
        width: parent.width
        CalendarDateFieldSkin {
            objectName: "calendar"
            width: parent.width
        }
        DayListRow {
            objectName: "row"
            width: parent.width
            timesheetdetailDateFormatted: "Wed 01/14/15 with a note long enough to be cut off at the right"
            totalHours: "8.00"
            record: ({ day: "2015-01-14" })
            onItemClicked: item => window.lastItem = item
        }
    }
}
)";

} // namespace

// The calendar and the day row as a user sees and touches them, at phone and tablet sizes.
class CalendarRenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rendersMonthWithMarks_data();
    void rendersMonthWithMarks();
    void marksKeepTheirTextReadable_data();
    void marksKeepTheirTextReadable();
    void tapsChooseOnlyDaysOfTheMonth();
    void swipesStepMonths_data();
    void swipesStepMonths();
    void secondStepWhileBusyIsIgnored();
    void disabledIsHalfOpaque();
    void dayRowRaisesItsRecord();

private:
    QQuickItem* cellAt(int index) const;
    QPoint centreOf(QQuickItem* item) const;
    void settle();
    void drag(QPoint from, QPoint to);

    // Declared before m_app, which is given a pointer to it: members are destroyed in reverse
    // order, so the network manager goes last.
    QNetworkAccessManager m_network;
    std::unique_ptr<VornixMobileApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // This and the two pointers below are looked up in the current scene by init() and own
    // nothing. They hold for one row only, since cleanup() drops the engine.
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_skin = nullptr;
    CalendarDateField* m_field = nullptr;
};

void CalendarRenderTest::initTestCase()
{
    // Qt Quick Controls takes its style when the first control is loaded, so this has to come
    // before any scene.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    Clock::instance().setFixedNow(Utils::localNoon(QDate(2015, 1, 7)));
    m_app = std::make_unique<VornixMobileApp>(&m_network);

    bool found = false;
    for (QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        // Matching the end of the path leaves the resource prefix open. If the arrow is absent,
        // the failed check below makes QTest skip all test functions.
        if (path.endsWith(QLatin1String("assets/images/next.png"))) {
            qInfo("arrow resource at %s", qPrintable(path));
            found = true;
        }
    }
    QVERIFY(found);
}

// Runs before every data row, so months stepped or days chosen in one row don't carry over to the
// next.
void CalendarRenderTest::init()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The module's QML types (the shared Metrics among them) are found from the resource root, as in the app.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    // The scene comes from the string; the URL only serves as its base for resolving relative
    // names. A scene that fails to load leaves no root object, which the size check catches.
    m_engine->loadData(scene, QUrl(QStringLiteral("qrc:/Vornix/qml/calendar/RenderScene.qml")));
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    m_skin = m_window->findChild<QQuickItem*>(QStringLiteral("calendar"));
    QVERIFY(m_skin);
    m_field = m_skin->property("field").value<CalendarDateField*>();
    QVERIFY(m_field);
    // 14 January under b2 makes 11 to 24 January the marked period, which the pixel and tap tests
    // count on.
    m_field->setInitialValue(Utils::localNoon(QDate(2015, 1, 14)), 0, QStringLiteral("b2"));
}

void CalendarRenderTest::cleanup()
{
    DesignChecks::reset();
    // The engine owns the window it loaded and deletes it here, hence the null pointer after it.
    m_engine.reset();
    m_window = nullptr;
}

// Returns headers and days in the grid's child order. Other children of the grid are left out by
// asking whether the isHeader property exists, not whether it is true, as day cells carry it too.
// An index past the last cell gives null, which the tests also use to check how many cells there
// are.
QQuickItem* CalendarRenderTest::cellAt(int index) const
{
    auto* grid = m_window->findChild<QQuickItem*>(QStringLiteral("calendarGrid"));
    QList<QQuickItem*> cells;
    for (QQuickItem* child : grid->childItems()) {
        if (child->property("isHeader").isValid())
            cells.append(child);
    }
    return index < cells.size() ? cells.at(index) : nullptr;
}

// Scene coordinates are the window's own, which is what the QTest mouse calls expect. The item
// must not be null.
QPoint CalendarRenderTest::centreOf(QQuickItem* item) const
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Pumps events until the skin's changing flag drops, and returns at once if no step is running. A
// step still running after 50 rounds fails the check, but that returns only from this helper, not
// from the calling test.
void CalendarRenderTest::settle()
{
    // The month step runs on a later turn of the event loop; a bounded number of turns is plenty.
    for (int i = 0; i < 50 && m_skin->property("changing").toBool(); ++i)
        QCoreApplication::processEvents();
    QVERIFY(!m_skin->property("changing").toBool());
}

// Moves in ten even steps, so the skin sees a travelling pointer and not just a press and a
// distant release. For a move of (160, 10) the first step is at (16, 1), the fifth at (80, 5) and
// the tenth at the release point.
void CalendarRenderTest::drag(QPoint from, QPoint to)
{
    QTest::mousePress(m_window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(m_window, from + (to - from) * step / 10);
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, to);
}

void CalendarRenderTest::rendersMonthWithMarks_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("textScale");
    QTest::addColumn<bool>("dark");
    for (const bool dark : { false, true }) {
        for (const QSize size : DesignChecks::sizes())
            QTest::newRow(DesignChecks::tag(size, dark).trimmed()) << size << qreal(1.0) << dark;
    }
    // Larger text is tried at one phone size, in the light scheme only.
    QTest::newRow("360x640 large text") << QSize(360, 640) << DesignChecks::largeText << false;
}

void CalendarRenderTest::rendersMonthWithMarks()
{
    QFETCH(QSize, size);
    QFETCH(qreal, textScale);
    QFETCH(bool, dark);
    DesignChecks::useTextScale(textScale);
    DesignChecks::useScheme(dark);
    // As the application does once laid out: 25 pixel cells below 768 pixels of width.
    m_app->applyWindowWidth(size.width());
    m_window->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_window->findChild<QQuickItem*>(QStringLiteral("monthTitle"))->property("text").toString(), QStringLiteral("January 2015"));

    // All pixel checks below read this one image, so they judge the same frame.
    const QImage shot = m_window->grabWindow();
    // The image is in device pixels: at a ratio of 2, a 360x640 window gives 720x1280. Positions
    // from the scene are therefore multiplied by the ratio before a pixel is read.
    QCOMPARE(shot.size(), size * m_window->devicePixelRatio());
    QVERIFY(RenderShot::save(shot, m_window, QStringLiteral("calendar-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))));
    const QStringList cut = DesignChecks::cutTexts(m_window->contentItem());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));

    // 7 headers, then 28 Dec 2014 onwards: 7 Jan is today, 11 to 24 Jan the b2 period, 28 Jan outside it.
    QCOMPARE(cellAt(0)->property("label").toString(), QStringLiteral("Su"));
    // Cell 48 is 41 days after 28 December, so its 7 is 7 February. With no cell 49, the grid is
    // exactly 7 headers and 42 days.
    QCOMPARE(cellAt(48)->property("label").toString(), QStringLiteral("7"));
    QVERIFY(!cellAt(49));
    const auto sample = [&](int index) {
        QQuickItem* cell = cellAt(index);
        // Left of the label, inside the today circle where there is one.
        const qreal radius = (qMin(cell->width(), cell->height()) - 6) / 2;
        // In a cell 25 high and wider than that, the radius is (25 - 6) / 2 = 9.5, so the sample
        // lies 5.7 pixels left of the centre.
        const QPoint p = cell->mapToScene(QPointF(cell->width() / 2 - radius * 0.6, cell->height() / 2)).toPoint();
        return shot.pixelColor(p * m_window->devicePixelRatio());
    };
    const QColor today = sample(7 + 10);
    // 23 days after 28 December is 20 January, well inside the period and neither today nor the
    // selected day.
    const QColor period = sample(7 + 23);
    const QColor plain = sample(7 + 31);
    // Today in the brand's highlight, a plain day on the window's ground (near white, or near black in dark).
    QVERIFY2(today.red() > 120 && today.red() > today.green() + 40 && today.red() > today.blue() + 40, qPrintable(today.name()));
    if (dark)
        QVERIFY2(plain.red() < 60 && plain.green() < 60 && plain.blue() < 60, qPrintable(plain.name()));
    else
        QVERIFY2(plain.red() > 230 && plain.green() > 230 && plain.blue() > 230, qPrintable(plain.name()));
    // The period's days take the brand's container tint: a red cast, plainly apart from a plain day.
    QVERIFY2(period.red() > period.green() + 20 && qAbs(period.red() - plain.red()) + qAbs(period.green() - plain.green()) + qAbs(period.blue() - plain.blue()) > 40,
        qPrintable(period.name()));
    // The weekday headers and today's number are readable on their grounds in either scheme.
    const auto contrast = [&](QQuickItem* cell, QPointF groundAt) {
        // Gives the highest contrast that any pixel of the cell reaches against the colour at
        // groundAt. The highest is taken because the smoothed edges of a glyph blend with the
        // ground and would pull an average down. The scan stays 3 device pixels inside the cell's
        // edges.
        const qreal ratio = m_window->devicePixelRatio();
        const QRectF r = cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
        const QColor ground = shot.pixelColor((cell->mapToScene(groundAt) * ratio).toPoint());
        // 1 is the ratio of a colour to itself, the lowest there is.
        qreal best = 1;
        for (int y = int(r.top() * ratio) + 3; y < int(r.bottom() * ratio) - 3; ++y) {
            for (int x = int(r.left() * ratio) + 3; x < int(r.right() * ratio) - 3; ++x)
                best = qMax(best, DesignChecks::contrastRatio(ground, shot.pixelColor(x, y)));
        }
        return best;
    };
    QQuickItem* todayCell = cellAt(7 + 10);
    const qreal todayRadius = (qMin(todayCell->width(), todayCell->height()) - 6) / 2;
    // The header's ground is read one pixel in from the left edge at mid-height, away from the
    // label; today's is read inside its circle, at the point sample() uses.
    QVERIFY2(contrast(cellAt(0), QPointF(1, cellAt(0)->height() / 2)) >= 3, "weekday header");
    QVERIFY2(contrast(todayCell, QPointF(todayCell->width() / 2 - todayRadius * 0.6, todayCell->height() / 2)) >= 3, "today");
    // The application's cell height, grown with larger text.
    QCOMPARE(cellAt(7)->height(), qreal(qRound((size.width() < 768 ? 25 : 50) * textScale)));
    // The app outlives this row, so the width is set to 768 again, where cells are 50 pixels high,
    // for the tests that follow.
    m_app->applyWindowWidth(768);
}

void CalendarRenderTest::marksKeepTheirTextReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The weekday band and the today mark each keep their text apart from their ground in both schemes.
void CalendarRenderTest::marksKeepTheirTextReadable()
{
    QFETCH(bool, dark);
    DesignChecks::useScheme(dark);
    // The relative luminance of the web accessibility guidelines: each channel is made linear,
    // then weighted by how bright it looks. Black gives 0 and white 1.
    const auto luminance = [](const QColor& c) {
        const auto lin = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    // Header "Su" and today, 7 January.
    for (const int index : { 0, 7 + 10 }) {
        QQuickItem* cell = cellAt(index);
        QVERIFY(cell);
        QColor ground;
        QColor text;
        // Takes the colours the items declare instead of grabbed pixels, so text smoothing plays
        // no part. Hidden rectangles are passed over, as a mark that isn't shown is no ground; of
        // several visible ones the last child counts.
        for (QQuickItem* child : cell->childItems()) {
            if (child->inherits("QQuickText"))
                text = child->property("color").value<QColor>();
            else if (child->isVisible() && child->inherits("QQuickRectangle"))
                ground = child->property("color").value<QColor>();
        }
        // If the cell's children change type and nothing matches, the colours stay invalid and the
        // test stops here instead of comparing them.
        QVERIFY(ground.isValid() && text.isValid());
        const qreal a = luminance(ground) + 0.05;
        const qreal b = luminance(text) + 0.05;
        // The lighter colour is divided by the darker, so one check serves dark text on light and
        // light on dark. White on black would give 1.05 / 0.05 = 21.
        const qreal contrast = qMax(a, b) / qMin(a, b);
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("cell %1: %2 on %3").arg(index).arg(text.name(), ground.name())));
    }
}

void CalendarRenderTest::tapsChooseOnlyDaysOfTheMonth()
{
    m_window->resize(360, 640);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QSignalSpy event(m_field, &CalendarDateField::selectedDateChange);

    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(cellAt(7 + 2))); // 30 Dec 2014
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(cellAt(3))); // a header
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(cellAt(7 + 20))); // 17 Jan, inside the period
    // None of the three clicks raises the event: the first two choose nothing, and 17 January lies
    // in the period already marked, so only the selected day moves.
    QCOMPARE(event.count(), 0);
    QCOMPARE(m_field->selectedDate().date(), QDate(2015, 1, 17));

    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(cellAt(7 + 31))); // 28 Jan
    QCOMPARE(event.count(), 1);
    // 28 January is past the period's end on the 24th, so the marks move on to the next one, whose
    // first day is 11 + 14 = 25 January. That change of period is what raises the single event.
    QCOMPARE(m_field->selectedDates().first().date(), QDate(2015, 1, 25));
    QCOMPARE(cellAt(7 + 31)->property("inPeriod").toBool(), true);
    // The old period loses its marks in the same step.
    QCOMPARE(cellAt(7 + 20)->property("inPeriod").toBool(), false);
}

void CalendarRenderTest::swipesStepMonths_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QString>("title");
    // A swipe to the right goes back a month and one to the left goes forward. The small movement
    // along the other axis must not count.
    QTest::newRow("right") << QPoint(160, 10) << "December 2014";
    QTest::newRow("left") << QPoint(-160, -10) << "February 2015";
    QTest::newRow("down") << QPoint(0, 150) << "February 2015";
    // Up and down both step forward, so the direction of a vertical swipe makes no difference.
    QTest::newRow("up") << QPoint(10, -150) << "February 2015";
    // 12 pixels is too little for a swipe, so the month stays.
    QTest::newRow("too short") << QPoint(12, 0) << "January 2015";
}

void CalendarRenderTest::swipesStepMonths()
{
    QFETCH(QPoint, move);
    QFETCH(QString, title);
    m_window->resize(360, 640);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QSignalSpy busy(m_app.get(), &VornixMobileApp::busyChanged);
    QSignalSpy event(m_field, &CalendarDateField::selectedDateChange);

    // The drag starts on 14 January, the day already selected.
    const QPoint from = centreOf(cellAt(7 + 17));
    drag(from, from + move);
    settle();
    QCOMPARE(m_field->title(), title);
    // Stepping to another month must not pass for choosing a day.
    QCOMPARE(event.count(), 0);
    QVERIFY(!m_app->isBusy());
    // A step turns busy on and off again, which is two signals; a drag too short to step must not
    // touch it at all.
    QCOMPARE(busy.count(), title == QLatin1String("January 2015") ? 0 : 2);
}

void CalendarRenderTest::secondStepWhileBusyIsIgnored()
{
    m_window->resize(360, 640);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto* next = m_window->findChild<QQuickItem*>(QStringLiteral("nextMonth"));
    auto* previous = m_window->findChild<QQuickItem*>(QStringLiteral("previousMonth"));
    // 44 pixels each way is the least size this test accepts for a finger to hit the arrow.
    QVERIFY(next->width() >= 44 && next->height() >= 44);
    // Two requests before the event loop turns: the second arrives while the first still runs.
    QMetaObject::invokeMethod(m_skin, "changeMonth", Q_ARG(int, 1));
    QMetaObject::invokeMethod(m_skin, "changeMonth", Q_ARG(int, 1));
    // The app is busy as soon as the call returns, although the step itself waits for the event
    // loop; this is what turns the second request away.
    QVERIFY(m_app->isBusy());
    settle();
    QVERIFY(!m_app->isBusy());
    // February and not March: the second request was dropped, not queued.
    QCOMPARE(m_field->title(), QStringLiteral("February 2015"));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(next));
    settle();
    QCOMPARE(m_field->title(), QStringLiteral("March 2015"));
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(previous));
        // Each step has to finish before the next click, or that click would be ignored as the
        // second request was. From March the three clicks give February, January and December.
        settle();
    }
    QCOMPARE(m_field->title(), QStringLiteral("December 2014"));
    QVERIFY(m_field->selectedDates().isEmpty());
    // Stepping through months changes what is shown, not what is selected, so 14 January is still
    // held.
    QCOMPARE(m_field->selectedDate().date(), QDate(2015, 1, 14));
}

void CalendarRenderTest::disabledIsHalfOpaque()
{
    QCOMPARE(m_skin->opacity(), 1.0);
    m_skin->setEnabled(false);
    // Read in the same turn of the event loop, so the opacity has to change at once; a fade would
    // still report a value near 1.
    QCOMPARE(m_skin->opacity(), 0.5);
}

void CalendarRenderTest::dayRowRaisesItsRecord()
{
    m_window->resize(360, 640);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto* row = m_window->findChild<QQuickItem*>(QStringLiteral("row"));
    auto* hours = row->findChild<QQuickItem*>(QStringLiteral("totalHours"));
    QVERIFY(hours);
    // The hours take a fifth of the row inside its margins.
    QCOMPARE(hours->width(), hours->parentItem()->width() / 5);
    // Without this, a row collapsed to zero width would pass the check above, as 0 equals 0 / 5.
    QVERIFY(hours->parentItem()->width() > row->width() / 2);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(row));
    // The record set in the scene comes back through itemClicked. Before the click lastItem is
    // null, so a tap that raised nothing would give an empty day and fail.
    QCOMPARE(m_window->property("lastItem").toMap().value(QStringLiteral("day")).toString(), QStringLiteral("2015-01-14"));
    for (QQuickItem* child : row->findChildren<QQuickItem*>()) {
        if (child->inherits("QQuickImage"))
            QCOMPARE(child->property("status").toInt(), 1); // Image.Ready: the arrow asset was found
    }
}

QTEST_MAIN(CalendarRenderTest)
#include "tst_calendarrender.moc"
