/*
 * Checks a calendar's model of header and day items, first alone and then through the control that
 * owns it. A test builds a month, with setMonthAndYear on the list or setInitialValue on the
 * control, then sends choices or month steps through it. Signal spies tell apart a rebuilt list,
 * marks moved in place and a date change announced to listeners. Spies are attached after the
 * setup call where that call's own signals must not count. Expected results lean on a clock fixed
 * at Wednesday 7 January 2015, which stands in when the control is given no date.
 */
#include "periods/CalendarDateField.h"
#include "periods/CalendarIList.h"
#include "periods/CalendarIListDay.h"
#include "periods/Clock.h"
#include "periods/Utils.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Months count from 1 here, as in QDate, while setMonthAndYear counts them from 0: noon(2015, 1,
// 7) falls in month 0.
QDateTime noon(int y, int m, int d)
{
    return Utils::localNoon(QDate(y, m, d));
}

// Compares calendar days and ignores the time. Null means the grid does not reach that date, which
// biweeklyPeriodBeforeGrid relies on; a caller that dereferences the result must pick a date
// inside the grid.
CalendarIListDay* cellOf(const CalendarIList& list, const QDate& d)
{
    for (CalendarIListDay* day : list.days()) {
        if (day->date().date() == d)
            return day;
    }
    return nullptr;
}

// Counts marked cells, not days of the period, so the result can be lower than
// selectedDates().size() when the period starts before the grid.
int markedCount(const CalendarIList& list)
{
    int n = 0;
    for (CalendarIListDay* day : list.days())
        n += day->inSelectedRange() ? 1 : 0;
    return n;
}

} // namespace

// The calendar's item list and the control's rules for choices and month steps.
class CalendarControlTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the test slots. Without the fixed clock, the month and week
    // expected for a missing date in initialValueMarksWithoutEvent would follow the real day.
    void initTestCase() { Clock::instance().setFixedNow(noon(2015, 1, 7)); }
    void listContents_data();
    void listContents();
    void listReplacesInOneStep();
    void remarkNotifiesOnlyChangedItems();
    void initialValueMarksWithoutEvent();
    void choiceRules_data();
    void choiceRules();
    void firstChoiceBuildsItsMonth();
    void otherMonthsClearMarks();
    void returningMonthKeepsStoredChoice();
    void neighbouringMonthTapsDoNothing();
    void biweeklyPeriodBeforeGrid();
    void weekOffsetRebuildsHeaders();
    void ownListOnly();
};

// Item counts are seven headers plus whole weeks of days. January from Sunday has 4 leading days,
// and 4 + 31 = 35 fills five weeks exactly, yet 42 cells are expected: a month that ends flush
// with a week gets one more. From Monday it is 3 + 31 = 34, so 35 cells are enough.
void CalendarControlTest::listContents_data()
{
    QTest::addColumn<int>("month0");
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("firstHeader");
    QTest::addColumn<QDate>("firstDay");
    QTest::newRow("january sunday") << 0 << 0 << "weekly" << 49 << "Su" << QDate(2014, 12, 28);
    QTest::newRow("february sunday") << 1 << 0 << "weekly" << 42 << "Su" << QDate(2015, 2, 1);
    // The period type also affects the grid: February from Sunday has 35 day cells for weekly but
    // 42 for b1 and b2.
    QTest::newRow("february b1") << 1 << 0 << "b1" << 49 << "Su" << QDate(2015, 2, 1);
    QTest::newRow("february b2") << 1 << 0 << "b2" << 49 << "Su" << QDate(2015, 2, 1);
    QTest::newRow("january monday") << 0 << 1 << "monthly" << 42 << "Mo" << QDate(2014, 12, 29);
    QTest::newRow("january saturday") << 0 << 6 << "monthly" << 49 << "Sa" << QDate(2014, 12, 27);
}

void CalendarControlTest::listContents()
{
    QFETCH(int, month0);
    QFETCH(int, weekStart);
    QFETCH(QString, type);
    QFETCH(int, items);
    QFETCH(QString, firstHeader);
    QFETCH(QDate, firstDay);
    CalendarIList list;
    list.setMonthAndYear(month0, 2015, QDateTime(), weekStart, type);
    QCOMPARE(list.rowCount(), items);
    QCOMPARE(list.headers().size(), 7);
    QCOMPARE(list.headers().first(), firstHeader);
    // The headers run on from the week start, wrapping from Saturday to Sunday.
    const QStringList names = CalendarIList::daysOfWeek();
    for (int i = 0; i < 7; ++i)
        QCOMPARE(list.headers().at(i), names.at((weekStart + i) % 7));
    // Items 0 to 6 are the header row, so the first day cell is item 7.
    QCOMPARE(list.data(list.index(0), CalendarIList::IsHeaderRole).toBool(), true);
    QCOMPARE(list.data(list.index(7), CalendarIList::IsHeaderRole).toBool(), false);
    // The role hands the cell out as a plain QObject pointer, so the variant is read as that type
    // and then cast down. A failed cast gives null and stops at the QVERIFY.
    auto* first = qobject_cast<CalendarIListDay*>(list.data(list.index(7), CalendarIList::DayRole).value<QObject*>());
    QVERIFY(first);
    QCOMPARE(first->date().date(), firstDay);
    // An invalid date marks nothing here, even in January, which contains the fixed current day.
    // Falling back to that day happens in setInitialValue, not in the list.
    QVERIFY(list.selectedDates().isEmpty());
    QCOMPARE(markedCount(list), 0);
}

void CalendarControlTest::listReplacesInOneStep()
{
    CalendarIList list;
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy replaced(&list, &CalendarIList::contentsReplaced);
    int seenMonth = -1;
    QDateTime seenSelected;
    // Reads the list while the signal is being delivered. If the signal came before the new month
    // and date were stored, the captured values would be wrong; a check after the call could not
    // show that.
    connect(&list, &CalendarIList::contentsReplaced, this, [&] {
        seenMonth = list.month();
        seenSelected = list.selectedDate();
    });
    list.setMonthAndYear(0, 2015, noon(2015, 1, 14), 0, "b2");
    QCOMPARE(resets.count(), 1);
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(seenMonth, 0);
    QCOMPARE(seenSelected, noon(2015, 1, 14));
    QCOMPARE(list.year(), 2015);
    // The b2 period around 14 January is 11 to 24 January. It lies wholly inside the grid, so
    // dates and marks agree at 14.
    QCOMPARE(list.selectedDates().size(), 14);
    QCOMPARE(list.selectedDates().first().date(), QDate(2015, 1, 11));
    QCOMPARE(markedCount(list), 14);
    // 7 January is the fixed current day. It is neither the chosen date nor inside 11 to 24
    // January, so this flag does not follow the choice or the marks.
    QVERIFY(cellOf(list, QDate(2015, 1, 7))->isSelected());
}

void CalendarControlTest::remarkNotifiesOnlyChangedItems()
{
    CalendarIList list;
    list.setMonthAndYear(0, 2015, noon(2015, 1, 7), 0, "weekly");
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy dates(&list, &CalendarIList::selectedDatesChanged);
    // QSignalSpy cannot be copied, hence the shared pointers. The spies are created after the
    // first marking, so they count only what the second one changes.
    QList<QSharedPointer<QSignalSpy>> spies;
    for (CalendarIListDay* day : list.days())
        spies.append(QSharedPointer<QSignalSpy>::create(day, &CalendarIListDay::inSelectedRangeChanged));

    list.setSelectedDateRange(noon(2015, 1, 14), 0, "weekly");
    QCOMPARE(resets.count(), 0);
    QCOMPARE(dates.count(), 1);
    int notified = 0;
    for (const auto& spy : spies)
        notified += spy->count();
    QCOMPARE(notified, 14); // 4..10 leave the period, 11..17 enter it; the rest stay quiet
    QCOMPARE(list.selectedDates().first().date(), QDate(2015, 1, 11));

    // An invalid date leaves the period as it was. A fallback to the fixed day would have moved
    // the start back to 4 January.
    list.setSelectedDateRange(QDateTime(), 0, "weekly");
    QCOMPARE(list.selectedDates().first().date(), QDate(2015, 1, 11));
}

void CalendarControlTest::initialValueMarksWithoutEvent()
{
    CalendarDateField field;
    QSignalSpy event(&field, &CalendarDateField::selectedDateChange);
    // 20 March falls in the second half of the month, 16 to 31, which gives the 16 dates expected
    // below.
    field.setInitialValue(noon(2015, 3, 20), 1, "bimonthly");
    QCOMPARE(event.count(), 0);
    QCOMPARE(field.title(), QStringLiteral("March 2015"));
    QCOMPARE(field.weekOffset(), 1);
    QCOMPARE(field.assignmentWeekType(), QStringLiteral("bimonthly"));
    QCOMPARE(field.selectedDates().size(), 16);
    QCOMPARE(field.list()->headers().first(), QStringLiteral("Mo"));

    CalendarDateField withoutDate;
    // With no date, the fixed day supplies the month and the marked week, but it is not stored as
    // a choice: selectedDate() stays invalid.
    withoutDate.setInitialValue(QDateTime(), 0, "weekly");
    QCOMPARE(withoutDate.title(), QStringLiteral("January 2015"));
    QCOMPARE(withoutDate.selectedDates().first().date(), QDate(2015, 1, 4));
    QVERIFY(!withoutDate.selectedDate().isValid());
}

// Each row starts from a stored choice of 7 January with 4 to 10 January marked. 4 January tests
// the inner edge, while 3 and 11 January are the nearest days outside.
void CalendarControlTest::choiceRules_data()
{
    QTest::addColumn<QDateTime>("choice");
    QTest::addColumn<bool>("raised");
    QTest::addColumn<QDate>("markedFrom");
    QTest::newRow("inside the period") << noon(2015, 1, 9) << false << QDate(2015, 1, 4);
    QTest::newRow("first day of the period") << noon(2015, 1, 4) << false << QDate(2015, 1, 4);
    QTest::newRow("same day other time") << QDateTime(QDate(2015, 1, 7), QTime(23, 50)) << false << QDate(2015, 1, 4);
    QTest::newRow("day after the period") << noon(2015, 1, 11) << true << QDate(2015, 1, 11);
    QTest::newRow("day before the period") << noon(2015, 1, 3) << true << QDate(2014, 12, 28);
}

void CalendarControlTest::choiceRules()
{
    QFETCH(QDateTime, choice);
    QFETCH(bool, raised);
    QFETCH(QDate, markedFrom);
    CalendarDateField field;
    field.setInitialValue(noon(2015, 1, 7), 0, "weekly");
    QSignalSpy event(&field, &CalendarDateField::selectedDateChange);
    QSignalSpy resets(field.list(), &QAbstractItemModel::modelReset);
    field.setSelectedDate(choice);
    // The event depends on leaving the marked period, not on a new date: 9 January is stored
    // without one.
    QCOMPARE(event.count(), raised ? 1 : 0);
    QCOMPARE(field.selectedDates().first().date(), markedFrom);
    QCOMPARE(markedCount(*field.list()), 7);
    QCOMPARE(field.title(), QStringLiteral("January 2015"));
    // Even 3 January, whose week starts on 28 December, fits the grid already built, so the marks
    // move without a reset.
    QCOMPARE(resets.count(), 0);
    // Choosing the stored day again keeps the stored value, so noon remains instead of 23:50.
    if (choice.date() != QDate(2015, 1, 7))
        QCOMPARE(field.selectedDate(), choice);
    else
        QCOMPARE(field.selectedDate(), noon(2015, 1, 7));
}

void CalendarControlTest::firstChoiceBuildsItsMonth()
{
    CalendarDateField field;
    QSignalSpy event(&field, &CalendarDateField::selectedDateChange);
    // No initial value was set, so this choice supplies both the month and the first period. It
    // counts as setup and raises no event.
    field.setSelectedDate(noon(2015, 6, 10));
    QCOMPARE(event.count(), 0);
    QCOMPARE(field.title(), QStringLiteral("June 2015"));
    QCOMPARE(field.selectedDate(), noon(2015, 6, 10));
}

void CalendarControlTest::otherMonthsClearMarks()
{
    CalendarDateField field;
    field.setInitialValue(noon(2015, 1, 7), 0, "b1");
    QSignalSpy event(&field, &CalendarDateField::selectedDateChange);
    // A month step drops the marks and the period's dates but keeps the stored choice, and it
    // raises no event.
    field.nextMonth();
    QCOMPARE(field.title(), QStringLiteral("February 2015"));
    QCOMPARE(markedCount(*field.list()), 0);
    QVERIFY(field.selectedDates().isEmpty());
    QCOMPARE(field.list()->days().size(), 42);
    QCOMPARE(field.selectedDate(), noon(2015, 1, 7));
    QCOMPARE(event.count(), 0);

    field.chooseItem(cellOf(*field.list(), QDate(2015, 2, 10)));
    QCOMPARE(event.count(), 1);
    QCOMPARE(field.selectedDates().first().date(), QDate(2015, 2, 1));
    // The same cell is still in the list after the choice, so choosing within the shown month did
    // not replace the items.
    QCOMPARE(field.selectedItem(), cellOf(*field.list(), QDate(2015, 2, 10)));

    // Stepping across year ends in both directions.
    CalendarDateField december;
    december.setInitialValue(noon(2015, 12, 15), 0, "monthly");
    december.nextMonth();
    QCOMPARE(december.title(), QStringLiteral("January 2016"));
    // Month steps carry into the year: January 2016 less 2 is November 2015, and less 11 more is
    // December 2014.
    december.changeMonth(-2);
    QCOMPARE(december.title(), QStringLiteral("November 2015"));
    december.changeMonth(-11);
    QCOMPARE(december.title(), QStringLiteral("December 2014"));
}

void CalendarControlTest::returningMonthKeepsStoredChoice()
{
    CalendarDateField field;
    field.setInitialValue(noon(2015, 1, 7), 0, "weekly");
    QSignalSpy event(&field, &CalendarDateField::selectedDateChange);
    field.prevMonth();
    field.nextMonth();
    QCOMPARE(field.title(), QStringLiteral("January 2015"));
    QCOMPARE(markedCount(*field.list()), 0);

    // The stored day is recognised before the marks matter, so choosing it again does not bring
    // them back.
    field.chooseItem(cellOf(*field.list(), QDate(2015, 1, 7)));
    QCOMPARE(event.count(), 0);
    QCOMPARE(markedCount(*field.list()), 0);

    // 8 January shares a week with the stored choice, yet the event is raised: the month steps
    // emptied the marked dates, so no period is left for it to be inside.
    field.chooseItem(cellOf(*field.list(), QDate(2015, 1, 8)));
    QCOMPARE(event.count(), 1);
    QCOMPARE(markedCount(*field.list()), 7);
    QCOMPARE(field.selectedDates().first().date(), QDate(2015, 1, 4));
}

void CalendarControlTest::neighbouringMonthTapsDoNothing()
{
    CalendarDateField field;
    field.setInitialValue(noon(2015, 1, 7), 0, "weekly");
    QSignalSpy event(&field, &CalendarDateField::selectedDateChange);
    QSignalSpy stored(&field, &CalendarDateField::selectedDateChanged);
    // Both dates are the end cells of January's 42-day grid, 28 December to 7 February, so real
    // cells are passed and refused for their month.
    field.chooseItem(cellOf(*field.list(), QDate(2014, 12, 28)));
    field.chooseItem(cellOf(*field.list(), QDate(2015, 2, 7)));
    field.chooseItem(nullptr);
    // A cell of a list that was since replaced is no longer a choice either.
    CalendarIListDay* stale = cellOf(*field.list(), QDate(2015, 1, 20));
    field.nextMonth();
    // Only the pointer's value is passed on. The test must not read through it, because the step
    // replaced the list's cells.
    field.chooseItem(stale);
    QCOMPARE(event.count(), 0);
    QCOMPARE(stored.count(), 0);
    QCOMPARE(field.selectedDate(), noon(2015, 1, 7));
}

void CalendarControlTest::biweeklyPeriodBeforeGrid()
{
    CalendarDateField field;
    // The b2 period is 25 January to 7 February, but February's grid starts on the 1st: 14 dates
    // are kept and only 7 have a cell to mark.
    field.setInitialValue(noon(2015, 2, 3), 0, "b2");
    const QList<QDateTime> dates = field.selectedDates();
    QCOMPARE(dates.size(), 14);
    QCOMPARE(dates.first().date(), QDate(2015, 1, 25));
    QVERIFY(!cellOf(*field.list(), dates.first().date()));
    QCOMPARE(markedCount(*field.list()), 7);
}

void CalendarControlTest::weekOffsetRebuildsHeaders()
{
    CalendarDateField field;
    field.setInitialValue(noon(2015, 1, 7), 0, "weekly");
    QSignalSpy event(&field, &CalendarDateField::selectedDateChange);
    // Offset 3 starts weeks on Wednesday. The stored 7 January is then the first day of its own
    // week, so the period moves from 4 to 7 January without an event.
    field.setWeekOffset(3);
    QCOMPARE(field.list()->headers().first(), QStringLiteral("We"));
    QCOMPARE(field.selectedDates().first().date(), QDate(2015, 1, 7));
    QCOMPARE(event.count(), 0);
}

void CalendarControlTest::ownListOnly()
{
    CalendarDateField field;
    CalendarIList other;
    // Setting the property by name must not swap the list, since the control's choices and marks
    // work on its own one.
    field.setProperty("dataProvider", QVariant::fromValue<QObject*>(&other));
    QCOMPARE(field.dataProvider(), field.list());
}

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(CalendarControlTest)
#include "tst_calendarcontrol.moc"
