/*
 * Checks the period and calendar-grid arithmetic in Utils, the day items those grids hold, and the
 * clock that decides which day is today. The clock is shared by all tests: it is read once as the
 * environment left it, then pinned to noon on 7 January 2015, and a test that moves it must pin it
 * there again. Written-out dates and an independent parity formula anchor the period ranges first.
 * The sweeps over whole years then check periods and grids against those ranges and against
 * general rules such as unbroken days and full weeks.
 */
#include "periods/CalendarIListDay.h"
#include "periods/Clock.h"
#include "periods/Utils.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// Noon stays clear of clock changes in the night hours, so the calendar day is the same whatever
// the zone does.
QDateTime noon(int y, int m, int d)
{
    return Utils::localNoon(QDate(y, m, d));
}

int weekdayOf(const QDate& d)
{
    // Qt counts Monday as 1 to Sunday as 7. The remainder turns Sunday into 0 and leaves Saturday
    // at 6, the same numbering as weekStart.
    return d.dayOfWeek() % 7;
}

// The type names are matched exactly, including case. Crossed with the seven week starts they give
// the 35 rows shared by the tiling and whole-year grid tests.
const QStringList periodTypes { QStringLiteral("weekly"), QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("bimonthly"),
    QStringLiteral("monthly") };

} // namespace

// Pay periods and month grids, checked in whatever zone TZ names.
class PeriodsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedNowFromEnvironment();
    void periodOfDate_data();
    void periodOfDate();
    void biweeklyParityIsZoneFree_data();
    void biweeklyParityIsZoneFree();
    void periodsHoldTheirDayAndTile_data();
    void periodsHoldTheirDayAndTile();
    void monthlyEndsOnLastDayAcrossClockChange();
    void gridExamples_data();
    void gridExamples();
    void gridsOverWholeYears_data();
    void gridsOverWholeYears();
    void gridMarks();
    void dayItemIdentity();
    void maxDateOfMonth_data();
    void maxDateOfMonth();

private:
    // Both fields are filled in initTestCase before it pins the clock, because
    // fixedNowFromEnvironment could no longer see the environment's value afterwards.
    bool m_fixedAtStart = false;
    QDate m_todayAtStart;
};

void PeriodsTest::initTestCase()
{
    // The clock's first use: what the environment said, before the tests pin the day themselves.
    m_fixedAtStart = Clock::instance().isFixed();
    m_todayAtStart = Clock::instance().today();
    // gridMarks relies on this day: it expects today in the January 2015 grid and not in the
    // February one.
    Clock::instance().setFixedNow(noon(2015, 1, 7));
}

void PeriodsTest::fixedNowFromEnvironment()
{
    if (!qEnvironmentVariableIsSet("VORNIX_FIXED_NOW"))
        QSKIP("VORNIX_FIXED_NOW is not set for this run");
    QVERIFY(m_fixedAtStart);
    // Only the first ten characters, the yyyy-MM-dd part, are compared; the time of day in the
    // variable doesn't matter here.
    QCOMPARE(m_todayAtStart, QDate::fromString(qEnvironmentVariable("VORNIX_FIXED_NOW").left(10), Qt::ISODate));

    // A fixed clock stands still until it is moved.
    Clock::instance().setFixedNow(QDateTime(QDate(2015, 1, 7), QTime(23, 0)));
    QCOMPARE(Clock::instance().now(), QDateTime(QDate(2015, 1, 7), QTime(23, 0)));
    // Two hours in milliseconds, which carries 23:00 on the 7th to 01:00 on the 8th, so the day
    // must change with it.
    Clock::instance().advance(2LL * 3600 * 1000);
    QCOMPARE(Clock::instance().today(), QDate(2015, 1, 8));
    Clock::instance().clearFixedNow();
    QVERIFY(!Clock::instance().isFixed());
    // clearFixedNow let the clock run with real time again, so the day the later tests count on is
    // put back.
    Clock::instance().setFixedNow(noon(2015, 1, 7));
}

void PeriodsTest::periodOfDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");

    // The three days separate the two biweekly phases: the 7th and 14th share a b1 period but not
    // a b2 one, while the 14th and 18th share a b2 period but not a b1 one. The 18th also falls in
    // the second half of the month.
    const QDate jan7(2015, 1, 7), jan14(2015, 1, 14), jan18(2015, 1, 18);
    struct Row {
        QDate date;
        const char* type;
        QDate start;
        QDate end;
    };
    const QList<Row> worked {
        { jan7, "weekly", { 2015, 1, 4 }, { 2015, 1, 10 } },
        { jan7, "b1", { 2015, 1, 4 }, { 2015, 1, 17 } },
        { jan7, "b2", { 2014, 12, 28 }, { 2015, 1, 10 } },
        { jan7, "bimonthly", { 2015, 1, 1 }, { 2015, 1, 15 } },
        { jan7, "monthly", { 2015, 1, 1 }, { 2015, 1, 31 } },
        { jan14, "weekly", { 2015, 1, 11 }, { 2015, 1, 17 } },
        { jan14, "b1", { 2015, 1, 4 }, { 2015, 1, 17 } },
        { jan14, "b2", { 2015, 1, 11 }, { 2015, 1, 24 } },
        { jan14, "bimonthly", { 2015, 1, 1 }, { 2015, 1, 15 } },
        { jan14, "monthly", { 2015, 1, 1 }, { 2015, 1, 31 } },
        { jan18, "weekly", { 2015, 1, 18 }, { 2015, 1, 24 } },
        { jan18, "b1", { 2015, 1, 18 }, { 2015, 1, 31 } },
        { jan18, "b2", { 2015, 1, 11 }, { 2015, 1, 24 } },
        { jan18, "bimonthly", { 2015, 1, 16 }, { 2015, 1, 31 } },
        { jan18, "monthly", { 2015, 1, 1 }, { 2015, 1, 31 } },
    };
    for (const Row& r : worked)
        QTest::addRow("%s %s", qPrintable(r.date.toString(Qt::ISODate)), r.type) << r.date << 0 << QString::fromLatin1(r.type) << r.start << r.end;

    // Every day of one week must lead to the same range, so an error at either edge shows up. The
    // next loop does the same for the fourteen days of a b1 period.
    for (int day = 4; day <= 10; ++day)
        QTest::addRow("weekly sunday start, jan %d", day) << QDate(2015, 1, day) << 0 << "weekly" << QDate(2015, 1, 4) << QDate(2015, 1, 10);
    for (int day = 4; day <= 17; ++day)
        QTest::addRow("b1 sunday start, jan %d", day) << QDate(2015, 1, day) << 0 << "b1" << QDate(2015, 1, 4) << QDate(2015, 1, 17);
    // With weeks starting on Monday, Sunday the 11th lies six days into its week, so the period
    // starts on the 5th and ends on the 11th itself.
    QTest::newRow("weekly monday start, sunday is last") << QDate(2015, 1, 11) << 1 << "weekly" << QDate(2015, 1, 5) << QDate(2015, 1, 11);
    // 2 January 2015 is a Friday, six days after Saturday, so the period starts in the previous
    // year.
    QTest::newRow("weekly saturday start over new year") << QDate(2015, 1, 2) << 6 << "weekly" << QDate(2014, 12, 27) << QDate(2015, 1, 2);
    QTest::newRow("bimonthly 15th") << QDate(2015, 1, 15) << 0 << "bimonthly" << QDate(2015, 1, 1) << QDate(2015, 1, 15);
    QTest::newRow("bimonthly leap february") << QDate(2016, 2, 16) << 0 << "bimonthly" << QDate(2016, 2, 16) << QDate(2016, 2, 29);
    QTest::newRow("bimonthly 31st") << QDate(2015, 3, 31) << 0 << "bimonthly" << QDate(2015, 3, 16) << QDate(2015, 3, 31);
    // Month-based periods ignore the week start: 3 here changes nothing.
    QTest::newRow("monthly february") << QDate(2015, 2, 10) << 3 << "monthly" << QDate(2015, 2, 1) << QDate(2015, 2, 28);
    // A type that isn't known gives two invalid dates, not a fallback period; the invalid start
    // tells periodOfDate to expect an empty day list.
    QTest::newRow("wrong case") << QDate(2015, 1, 7) << 0 << "Weekly" << QDate() << QDate();
    QTest::newRow("empty type") << QDate(2015, 1, 7) << 0 << "" << QDate() << QDate();
    QTest::newRow("other text") << QDate(2015, 1, 7) << 0 << "biweekly" << QDate() << QDate();
}

void PeriodsTest::periodOfDate()
{
    QFETCH(QDate, date);
    QFETCH(int, weekStart);
    QFETCH(QString, type);
    QFETCH(QDate, start);
    QFETCH(QDate, end);

    // Any time of the day must give the same period.
    for (const QTime& time : { QTime(0, 5), QTime(12, 0), QTime(23, 55) }) {
        const QList<QDateTime> range = Utils::setPotentialSelectedDateRange(QDateTime(date, time), weekStart, type);
        // The list has two entries, start and end, even for an unknown type, where both dates are
        // invalid.
        QCOMPARE(range.size(), 2);
        QCOMPARE(range.at(0).date(), start);
        QCOMPARE(range.at(1).date(), end);
    }
    const QList<QDateTime> days = Utils::periodDays(noon(date.year(), date.month(), date.day()), weekStart, type);
    if (!start.isValid()) {
        QVERIFY(days.isEmpty());
        return;
    }
    // Both ends belong to the period: from the 4th to the 10th is 6 days apart but 7 entries.
    QCOMPARE(days.size(), start.daysTo(end) + 1);
    QCOMPARE(days.first(), Utils::localNoon(start));
    QCOMPARE(days.last(), Utils::localNoon(end));
}

void PeriodsTest::biweeklyParityIsZoneFree_data()
{
    QTest::addColumn<int>("weekStart");
    for (int s : { 0, 1, 2, 5, 6 })
        QTest::addRow("week start %d", s) << s;
}

void PeriodsTest::biweeklyParityIsZoneFree()
{
    QFETCH(int, weekStart);
    // The parity a zone at UTC sees, from the day number alone.
    const auto evenAtUtc = [](const QDate& w) {
        // Seconds from the start of 1970 to noon of the day. Two weeks are 1209600 seconds, and
        // the first 604800 of them mark an even week. 4 January 2015 is day 16439, which leaves 3
        // days after whole fortnights, so it is even; 11 January leaves 10, so it is odd. The
        // swept years lie after 1970, so the remainder is never negative.
        const qint64 t = QDate(1970, 1, 1).daysTo(w) * 86400 + 43200;
        return t % 1209600 < 604800;
    };
    for (QDate d(2013, 1, 1); d <= QDate(2017, 12, 31); d = d.addDays(1)) {
        // Steps back to the first day of the week holding d, since parity belongs to the week and
        // not to the single day.
        const QDate w = d.addDays(-Utils::weekOffsetOf(Utils::localNoon(d), weekStart));
        const QDate b1Start = Utils::setPotentialSelectedDateRange(Utils::localNoon(d), weekStart, QStringLiteral("b1")).at(0).date();
        // An even week opens a b1 period. An odd week is its second half, so the period began
        // seven days earlier: 11 January leads back to the 4th.
        const QDate expected = evenAtUtc(w) ? w : w.addDays(-7);
        // Compared by hand so that a failure names the day of the sweep it happened on.
        if (b1Start != expected)
            QFAIL(qPrintable(QStringLiteral("b1 period of %1 starts %2, expected %3").arg(d.toString(Qt::ISODate), b1Start.toString(Qt::ISODate), expected.toString(Qt::ISODate))));
    }
}

void PeriodsTest::periodsHoldTheirDayAndTile_data()
{
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<QString>("type");
    for (int s = 0; s < 7; ++s) {
        for (const QString& type : periodTypes)
            QTest::addRow("%d %s", s, qPrintable(type)) << s << type;
    }
}

void PeriodsTest::periodsHoldTheirDayAndTile()
{
    QFETCH(int, weekStart);
    QFETCH(QString, type);
    // Shortest and longest length in days, both ends included. The second half of February 2015
    // has 13 days and that of a 31-day month has 16.
    const QMap<QString, QPair<int, int>> lengths { { "weekly", { 7, 7 } }, { "b1", { 14, 14 } }, { "b2", { 14, 14 } },
        { "bimonthly", { 13, 16 } }, { "monthly", { 28, 31 } } };

    for (QDate d(2015, 1, 1); d <= QDate(2016, 12, 31); d = d.addDays(1)) {
        const QList<QDateTime> days = Utils::periodDays(Utils::localNoon(d), weekStart, type);
        const QString where = d.toString(Qt::ISODate);
        QVERIFY2(days.size() >= lengths[type].first && days.size() <= lengths[type].second, qPrintable(where));
        bool holds = false;
        for (int i = 0; i < days.size(); ++i) {
            // Every entry is the next calendar day at local noon, whatever the clocks did that night.
            QVERIFY2(days.at(i).time() == QTime(12, 0), qPrintable(where));
            if (i > 0)
                QVERIFY2(days.at(i - 1).date().daysTo(days.at(i).date()) == 1, qPrintable(where));
            holds = holds || days.at(i).date() == d;
        }
        QVERIFY2(holds, qPrintable(where));
        // Every day of the period yields this same period, and the day after it starts the next one.
        const QList<QDateTime> range = Utils::setPotentialSelectedDateRange(days.last(), weekStart, type);
        // Compares date and time together, so both functions must also agree on local noon.
        QCOMPARE(range.at(0), days.first());
        const QDate after = days.last().date().addDays(1);
        // The following day must be the first day of its own period, which rules out both a gap
        // and an overlap between neighbours.
        QCOMPARE(Utils::setPotentialSelectedDateRange(Utils::localNoon(after), weekStart, type).at(0).date(), after);
    }
    // The check reads both phases itself, so it runs only on the b1 rows, once for each week
    // start.
    if (type == QLatin1String("b1")) {
        // The two biweekly phases always share exactly one week.
        for (QDate d(2015, 1, 1); d <= QDate(2015, 12, 31); d = d.addDays(1)) {
            const QDate b1 = Utils::setPotentialSelectedDateRange(Utils::localNoon(d), weekStart, "b1").at(0).date();
            const QDate b2 = Utils::setPotentialSelectedDateRange(Utils::localNoon(d), weekStart, "b2").at(0).date();
            // Either phase may start first: on 7 January b2 began a week before b1, on 14 January
            // a week after it.
            QCOMPARE(qAbs(b1.daysTo(b2)), 7);
        }
    }
}

void PeriodsTest::monthlyEndsOnLastDayAcrossClockChange()
{
    // 31 March 2024 is a Sunday: Europe moves to summer time that night.
    for (const QDate& d : { QDate(2024, 3, 1), QDate(2024, 3, 30), QDate(2024, 3, 31) }) {
        const QList<QDateTime> range = Utils::setPotentialSelectedDateRange(Utils::localNoon(d), 0, "monthly");
        QCOMPARE(range.at(0).date(), QDate(2024, 3, 1));
        QCOMPARE(range.at(1).date(), QDate(2024, 3, 31));
        // An end reached by adding fixed 24-hour spans would be off by an hour after the change,
        // so the time is checked too.
        QCOMPARE(range.at(1).time(), QTime(12, 0));
    }
    QCOMPARE(Utils::periodDays(noon(2024, 3, 31), 0, "monthly").size(), 31);
    // Days whose night has a clock change elsewhere: New York, Lord Howe, Berlin autumn.
    for (const QDate& d : { QDate(2024, 3, 10), QDate(2024, 4, 7), QDate(2024, 10, 6), QDate(2024, 10, 27), QDate(2024, 11, 3) }) {
        const QList<QDateTime> days = Utils::periodDays(Utils::localNoon(d), 0, "weekly");
        QCOMPARE(days.size(), 7);
        QCOMPARE(days.first().date(), d);
        QCOMPARE(days.first().date().daysTo(days.last().date()), 6);
    }
}

void PeriodsTest::gridExamples_data()
{
    QTest::addColumn<int>("year");
    // Months count from 0, so 0 is January, while QDate counts from 1.
    QTest::addColumn<int>("month0");
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // January 2015 starts on a Thursday, so the fifth row ends exactly on the 31st. A grid goes on
    // until its last cell lies outside the month, hence a sixth row and 42 cells.
    QTest::newRow("jan 2015 sunday") << 2015 << 0 << 0 << "weekly" << 42 << QDate(2014, 12, 28) << QDate(2015, 2, 7);
    // February 2015 fills four rows exactly, so a fifth, wholly in March, is added by the same
    // rule.
    QTest::newRow("feb 2015 sunday") << 2015 << 1 << 0 << "monthly" << 35 << QDate(2015, 2, 1) << QDate(2015, 3, 7);
    QTest::newRow("mar 2015 sunday") << 2015 << 2 << 0 << "bimonthly" << 35 << QDate(2015, 3, 1) << QDate(2015, 4, 4);
    QTest::newRow("jan 2015 monday") << 2015 << 0 << 1 << "weekly" << 35 << QDate(2014, 12, 29) << QDate(2015, 2, 1);
    // The biweekly types get six rows even where five would do, as the previous February row
    // shows.
    QTest::newRow("feb 2015 b1 full") << 2015 << 1 << 0 << "b1" << 42 << QDate(2015, 2, 1) << QDate(2015, 3, 14);
    // An unknown type still gives a grid, sized as for the types that aren't biweekly.
    QTest::newRow("unknown type stops early") << 2015 << 1 << 0 << "Weekly" << 35 << QDate(2015, 2, 1) << QDate(2015, 3, 7);
}

void PeriodsTest::gridExamples()
{
    QFETCH(int, year);
    QFETCH(int, month0);
    QFETCH(int, weekStart);
    QFETCH(QString, type);
    QFETCH(int, cells);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    // The cells are children of owner and are deleted with it, so it must outlive every use of
    // grid.
    QObject owner;
    const QList<CalendarIListDay*> grid = Utils::createDatesForMonth(year, month0, weekStart, QDateTime(), type, &owner);
    QCOMPARE(grid.size(), cells);
    QCOMPARE(grid.first()->date().date(), first);
    QCOMPARE(grid.last()->date().date(), last);
    QCOMPARE(grid.first()->parent(), &owner);
}

void PeriodsTest::gridsOverWholeYears_data()
{
    // Both tests fetch the same two columns, so they share one table.
    periodsHoldTheirDayAndTile_data();
}

void PeriodsTest::gridsOverWholeYears()
{
    QFETCH(int, weekStart);
    QFETCH(QString, type);
    // Matches b1 and b2 by their length; bimonthly also starts with b but isn't biweekly.
    const bool biweekly = type.startsWith(QLatin1Char('b')) && type.size() == 2;
    for (int year = 2015; year <= 2016; ++year) {
        for (int m = 0; m < 12; ++m) {
            // Declared inside the loop so that each month's cells are freed before the next grid
            // is made.
            QObject owner;
            const QList<CalendarIListDay*> grid = Utils::createDatesForMonth(year, m, weekStart, Utils::localNoon(QDate(year, m + 1, 10)), type, &owner);
            const QString where = QStringLiteral("%1-%2").arg(year).arg(m + 1);
            QVERIFY2(biweekly ? grid.size() == 42 : (grid.size() == 35 || grid.size() == 42), qPrintable(where));
            QCOMPARE(weekdayOf(grid.first()->date().date()), weekStart);
            // The last cell closes a week: with a Saturday start, 6, it falls on (6 + 6) % 7 = 5,
            // a Friday.
            QCOMPARE(weekdayOf(grid.last()->date().date()), (weekStart + 6) % 7);
            // Cell 6 ends the first row. If it fell before the 1st, the grid would open with a row
            // wholly in the previous month.
            QVERIFY2(grid.at(6)->date().date() >= QDate(year, m + 1, 1), qPrintable(where));
            QVERIFY2(!grid.last()->currentMonth(), qPrintable(where));
            // A grid that could have stopped a row earlier would end inside the month or one row past it.
            if (!biweekly)
                QVERIFY2(grid.at(grid.size() - 8)->currentMonth(), qPrintable(where));
            const QList<QDateTime> range = Utils::setPotentialSelectedDateRange(Utils::localNoon(QDate(year, m + 1, 10)), weekStart, type);
            for (int i = 0; i < grid.size(); ++i) {
                const QDate x = grid.at(i)->date().date();
                QCOMPARE(grid.at(i)->date().time(), QTime(12, 0));
                if (i > 0)
                    QCOMPARE(grid.at(i - 1)->date().date().daysTo(x), 1);
                // A grid spans at most 42 days, so the month number alone tells its cells apart;
                // the same month of another year cannot appear.
                QCOMPARE(grid.at(i)->currentMonth(), x.month() == m + 1);
                // Both ends count, and cells outside the month are marked too when the period
                // reaches them.
                QCOMPARE(grid.at(i)->inSelectedRange(), x >= range.at(0).date() && x <= range.at(1).date());
            }
        }
    }
}

void PeriodsTest::gridMarks()
{
    QObject owner;
    // p outside the month still marks its period where it reaches into the grid.
    QList<CalendarIListDay*> grid = Utils::createDatesForMonth(2015, 1, 0, noon(2015, 1, 28), "b2", &owner);
    int marked = 0;
    int today = 0;
    for (CalendarIListDay* day : grid) {
        marked += day->inSelectedRange() ? 1 : 0;
        // isSelected marks the clock's current day, not the day passed in as selected.
        today += day->isSelected() ? 1 : 0;
    }
    QCOMPARE(marked, 7); // b2 period 25 Jan to 7 Feb: only its second week is in the February grid
    QCOMPARE(today, 0); // today (7 Jan) is not in the February grid

    // Without a selected day no cell is in range, yet today is still marked. The first grid's
    // cells stay with owner until the test ends.
    grid = Utils::createDatesForMonth(2015, 0, 0, QDateTime(), "weekly", &owner);
    QStringList todays;
    for (CalendarIListDay* day : grid) {
        QVERIFY(!day->inSelectedRange());
        if (day->isSelected())
            todays.append(day->date().date().toString(Qt::ISODate));
    }
    QCOMPARE(todays, QStringList { "2015-01-07" });

    const QList<QDateTime> days = Utils::periodDays(noon(2015, 2, 1), 0, "b2");
    QCOMPARE(days.size(), 14);
    // The day list isn't cut to the month: the period of 1 February keeps its first week in
    // January.
    QCOMPARE(days.first().date(), QDate(2015, 1, 25));
}

void PeriodsTest::dayItemIdentity()
{
    CalendarIListDay day(noon(2015, 1, 5), true, false, false);
    QCOMPARE(day.uid(), QStringLiteral("201505"));
    QCOMPARE(day.dateLabel(), QStringLiteral("5"));
    // Writing through the property system must not change the identity.
    day.setProperty("uid", QStringLiteral("other"));
    QCOMPARE(day.uid(), QStringLiteral("201505"));

    QSignalSpy selected(&day, &CalendarIListDay::isSelectedChanged);
    QSignalSpy inRange(&day, &CalendarIListDay::inSelectedRangeChanged);
    // Setting a value the item already has must stay silent. The two counts are added, and neither
    // can be negative, so 0 means no signal from either.
    day.setIsSelected(false);
    day.setInSelectedRange(false);
    QCOMPARE(selected.count() + inRange.count(), 0);
    day.setIsSelected(true);
    day.setInSelectedRange(true);
    // The repeated true adds no second signal, so the count below stays at 1.
    day.setInSelectedRange(true);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(inRange.count(), 1);

    // Identities stay apart within every grid, also where month and day digits run together.
    QObject owner;
    for (int m = 0; m < 12; ++m) {
        QSet<QString> uids;
        const QList<CalendarIListDay*> grid = Utils::createDatesForMonth(2015, m, 0, QDateTime(), "b1", &owner);
        for (CalendarIListDay* d : grid)
            uids.insert(d->uid());
        // A set keeps equal texts once, so matching sizes prove that no two cells of a grid share
        // an identity.
        QCOMPARE(uids.size(), grid.size());
    }
}

void PeriodsTest::maxDateOfMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month0");
    QTest::addColumn<int>("last");
    QTest::newRow("feb leap") << 2016 << 1 << 29;
    QTest::newRow("feb") << 2015 << 1 << 28;
    // A century year is a leap year only when divisible by 400, so 1900 has 28 days and 2000 has
    // 29.
    QTest::newRow("feb 1900") << 1900 << 1 << 28;
    QTest::newRow("feb 2000") << 2000 << 1 << 29;
    QTest::newRow("december") << 2015 << 11 << 31;
    QTest::newRow("april") << 2015 << 3 << 30;
    // Where clocks go forward this month is 743 hours long, and dividing that by 24 without
    // rounding up would give 30.
    QTest::newRow("march with clock change") << 2024 << 2 << 31;
}

void PeriodsTest::maxDateOfMonth()
{
    QFETCH(int, year);
    QFETCH(int, month0);
    QFETCH(int, last);
    QCOMPARE(Utils::getMaxDateOfMonth(year, month0), last);
}

QTEST_GUILESS_MAIN(PeriodsTest)
#include "tst_periods.moc"
