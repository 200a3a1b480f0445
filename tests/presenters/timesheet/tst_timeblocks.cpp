/*
 * Runs cases through the block functions, the block list model and the time picker, and compares
 * the texts, times and signals that come out. Blocks go in as small XML texts, which two helpers
 * build and parse before totals and row texts are read from them. The model is filled twice, to
 * see which signals the second filling sends. The picker cases set a date and time first, then act
 * on it and count its announcements.
 */
#include "timesheet/TimeBlockListModel.h"
#include "timesheet/TimeBlocks.h"
#include "timesheet/TimePickerState.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The rules of blocks that need no server: the day's total, the row texts and the time picker's hour and half-day.
class TimeBlocksTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs its partner once for each row
    // added there, so each row starts with fresh local objects.
    void totals_data();
    void totals();
    void visibleBlocks();
    void rowTexts_data();
    void rowTexts();
    void rowsChangeInPlace_data();
    void rowsChangeInPlace();
    void pickerFromTime_data();
    void pickerFromTime();
    void pickerWheels_data();
    void pickerWheels();
    void labelsAndMidnight();
    void minuteWheelSteps_data();
    void minuteWheelSteps();
    void typedTime_data();
    void typedTime();
};

namespace {
XmlRecordList blocksOf(const QString& xml) { return TimeBlocks::allBlocks(XmlRecord::fromString("<r><blocks>" + xml + "</blocks></r>")); }
// Left at their defaults, the last two arguments give a block of hour type 0 with an empty decimal
// total. All four texts go in with one arg call, so a percent sign inside a value would not be
// taken for a placeholder.
QString blk(const QString& hours, const QString& minutes, const QString& type = "0", const QString& basic = "")
{
    return QStringLiteral("<block><hours>%1</hours><minutes>%2</minutes><type>%3</type><totalHoursWithLunch>%4</totalHoursWithLunch></block>")
        .arg(hours, minutes, type, basic);
}
}

void TimeBlocksTest::totals_data()
{
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QString>("total");
    // 2:30 is 150 minutes; the hour of type 3 is left out here, while the simple row below adds
    // its 60 minutes and gets 210, or 03:30.
    QTest::newRow("typed: only hour type 0 counts") << blk("2", "30") + blk("1", "0", "3") << "Hours" << false << "02:30";
    QTest::newRow("simple: every block counts") << blk("2", "30") + blk("1", "0", "3") << "Hours" << true << "03:30";
    QTest::newRow("minutes carry over") << blk("7", "45") + blk("0", "30") << "In/Out" << false << "08:15";
    // An empty part does not spoil the rest of its block: 45 minutes from the first and 60 from
    // the second make 105, or 01:45.
    QTest::newRow("empty parts count 0") << blk("", "45") + blk("1", "") << "Hours" << false << "01:45";
    QTest::newRow("unreadable parts count 0") << blk("x", "NaN") + blk("2", "abc") << "Hours" << true << "02:00";
    QTest::newRow("ten hours and more") << blk("12", "5") << "Hours" << true << "12:05";
    // On Basic days the hours and minutes fields are ignored and the decimal total is used, where
    // .50 is half an hour and so 30 minutes.
    QTest::newRow("basic: the decimal total") << blk("0", "0", "0", "8.50") << "Basic" << false << "08:30";
    // Rounding comes before the change to minutes: 7.756 becomes 7.76, and 0.76 of an hour is 45.6
    // minutes, shown as 46. Without that rounding it would be 45.36 minutes and show 45. The
    // lower-case entry also shows that case does not matter.
    QTest::newRow("basic: rounded to two decimals") << blk("0", "0", "0", "7.756") << "basic" << false << "07:46";
    // Basic totals are not added up: the sum would be 03:15, but the last block's 1.25 alone gives
    // 01:15.
    QTest::newRow("basic: the last block's") << blk("0", "0", "0", "2.00") + blk("0", "0", "0", "1.25") << "Basic" << false << "01:15";
    QTest::newRow("basic: empty total") << blk("0", "0", "0", "") << "Basic" << false << "00:00";
    QTest::newRow("basic: unreadable total") << blk("0", "0", "0", "n/a") << "Basic" << false << "00:00";
    // QString's number reading accepts nan and inf as valid doubles, so a successful conversion is
    // not enough; such parts have to be dropped before they reach the sum.
    QTest::newRow("nan and inf parts count 0") << blk("nan", "NaN") + blk("inf", "-inf") + blk("1", "5") << "Hours" << true << "01:05";
    QTest::newRow("beyond a billion counts 0") << blk("1e20", "-1e10") + blk("1000000001", "2") << "Hours" << true << "00:02";
    // The limit itself is still read. A billion hours is 60,000,000,000 minutes, more than a
    // 32-bit int holds, so the sum and its text need a wider type.
    QTest::newRow("a billion hours is read") << blk("1000000000", "0") << "Hours" << true << "1000000000:00";
    QTest::newRow("basic: nan total") << blk("0", "0", "0", "nan") << "Basic" << false << "00:00";
    QTest::newRow("basic: NaN total") << blk("0", "0", "0", "NaN") << "Basic" << false << "00:00";
    QTest::newRow("basic: inf total") << blk("0", "0", "0", "inf") << "Basic" << false << "00:00";
    QTest::newRow("basic: -inf total") << blk("0", "0", "0", "-inf") << "Basic" << false << "00:00";
    QTest::newRow("basic: 1e20 total") << blk("0", "0", "0", "1e20") << "Basic" << false << "00:00";
}

void TimeBlocksTest::totals()
{
    QFETCH(QString, blocks);
    QFETCH(QString, entry);
    QFETCH(bool, simple);
    QFETCH(QString, total);
    // Goes through minutes and back to text, so the carry and the padding are checked together;
    // the hours are not wrapped at 24.
    QCOMPARE(TimeBlocks::totalText(TimeBlocks::totalMinutes(blocksOf(blocks), entry, simple)), total);
}

void TimeBlocksTest::visibleBlocks()
{
    // On an Hours day the block of zeros and the deleted one drop out, which leaves the check-in,
    // the 5 minutes and the check-out. A Basic day also keeps the zeros, so it shows four.
    const XmlRecord day = XmlRecord::fromString(
        "<r><blocks><block><hours>0</hours><minutes>0</minutes></block><block><checkin>9:00am</checkin></block>"
        "<block><hours>1</hours><deleted>true</deleted></block><block><minutes>5</minutes></block><block><hours/><checkout>1:00pm</checkout></block></blocks></r>");
    QCOMPARE(TimeBlocks::visibleBlocks(day, "Hours").size(), 3);
    // Basic days show every block that is not deleted.
    QCOMPARE(TimeBlocks::visibleBlocks(day, "BASIC").size(), 4);
    QCOMPARE(TimeBlocks::visibleBlocks(XmlRecord::fromString("<r><nothing/></r>"), "Hours").size(), 0);
    // Hours found under another element do not make a block, and an empty block element still
    // counts as one.
    QCOMPARE(TimeBlocks::allBlocks(XmlRecord::fromString("<r><data><hours/></data><blocks><block/></blocks></r>")).size(), 1);
}

void TimeBlocksTest::rowTexts_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("lunchShown");
    QTest::addColumn<QString>("text");
    const QString lunch = "<lunchHours>0</lunchHours><lunchTime>0:30</lunchTime>";
    QTest::newRow("simple hours, minutes 5") << "<hours>7</hours><minutes>5</minutes>" << "Hours" << true << false << "7:05 hour(s)";
    QTest::newRow("simple hours, minutes 30") << "<hours>7</hours><minutes>30</minutes>" << "Hours" << true << false << "7:30 hour(s)";
    // Empty minutes show as a single 0, unlike a minute text of 0, which is padded to 00 in the
    // in-place rows further down.
    QTest::newRow("simple hours, no minutes") << "<hours>7</hours><minutes/>" << "Hours" << true << false << "7:0 hour(s)";
    QTest::newRow("simple hours with lunch shown") << "<hours>7</hours><minutes>30</minutes>" + lunch << "Hours" << true << true << "7:30 with 0:30 lunch";
    QTest::newRow("simple hours, lunch not shown") << "<hours>7</hours><minutes>30</minutes>" + lunch << "Hours" << true << false << "7:30 hour(s)";
    // The lunch appears although lunchShown is false: for simple rows that flag matters to hours
    // entry, not to check-in and check-out times.
    QTest::newRow("simple in/out with lunch") << "<checkin>8:00am</checkin><checkout>4:30pm</checkout>" + lunch << "In/Out" << true << false
                                              << "8:00am to 4:30pm with 0:30 lunch";
    QTest::newRow("typed in/out") << "<checkin>8:00am</checkin><checkout>4:30pm</checkout><type>3</type>" << "Clock" << false << false
                                  << "Overtime Hours: \n8:00am - 4:30pm";
    QTest::newRow("typed hours") << "<hours>2</hours><minutes>5</minutes><type>0</type>" << "Hours" << false << false << "Normal Hours: 2:05";
    // With no matching hour type the whole text is empty, even though the block has 2 hours.
    QTest::newRow("typed, unknown hour type") << "<hours>2</hours><type>9</type>" << "Hours" << false << false << "";
    // A Basic block takes the typed form with its check-in and check-out places even when simple
    // is set, so empty times leave just the dash.
    QTest::newRow("basic, simple") << "<checkin/><checkout/><type>0</type>" << "Basic" << true << false << "Normal Hours: \n - ";
}

void TimeBlocksTest::rowTexts()
{
    QFETCH(QString, block);
    QFETCH(QString, entry);
    QFETCH(bool, simple);
    QFETCH(bool, lunchShown);
    QFETCH(QString, text);
    // Only ids 0 and 3 exist here; typed rows find their label by the block's type, and the row
    // with type 9 relies on its absence.
    const XmlRecordList types = XmlRecord::fromString("<h><hourTypes><hourType><id>0</id><type>Normal</type></hourType>"
                                                      "<hourType><id>3</id><type>Overtime</type></hourType></hourTypes></h>")
                                    .all("hourTypes/hourType");
    const XmlRecord b = XmlRecord::fromString("<block>" + block + "</block>");
    QCOMPARE(TimeBlockListModel::rowText(b, { entry, simple, lunchShown, types }), text);
}

// A reload keeps the list's row items: rows change in place and only the difference comes or goes,
// while every row reads the new block's text.
void TimeBlocksTest::rowsChangeInPlace_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("same count, new times") << QStringList { "1", "2" } << QStringList { "3", "4" };
    QTest::newRow("one fewer") << QStringList { "1", "2", "3" } << QStringList { "5", "6" };
    QTest::newRow("one more") << QStringList { "1" } << QStringList { "1", "7" };
    QTest::newRow("to none") << QStringList { "1", "2" } << QStringList {};
    QTest::newRow("from none") << QStringList {} << QStringList { "8", "9" };
}

void TimeBlocksTest::rowsChangeInPlace()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    const auto blocksWith = [](const QStringList& hours) {
        QString xml;
        for (const QString& h : hours)
            xml += blk(h, "0");
        return blocksOf(xml);
    };
    const TimeBlockListModel::Context simpleHours { QStringLiteral("Hours"), true, false, {} };
    TimeBlockListModel model;
    // Attached before the first filling, so it checks the model's row signals against its contents
    // through both calls and reports a mismatch as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setBlocks(blocksWith(before), simpleHours);
    // The spies start after the first filling, so they count what the second call alone sends.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy counts(&model, &TimeBlockListModel::countChanged);

    model.setBlocks(blocksWith(after), simpleHours);

    QCOMPARE(resets.size(), 0);
    // Going from three rows to two gives one removal, and from none to two one insertion covering
    // both rows; equal counts give neither, and no count signal.
    QCOMPARE(removed.size(), after.size() < before.size() ? 1 : 0);
    QCOMPARE(inserted.size(), after.size() > before.size() ? 1 : 0);
    QCOMPARE(counts.size(), after.size() != before.size() ? 1 : 0);
    QCOMPARE(model.rowCount(), after.size());
    // Looks the role up by its name, as QML does. A name that is not there would give 0, which is
    // the display role.
    const int textRole = model.roleNames().key("rowText");
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(model.index(i).data(textRole).toString(), after.at(i) + QStringLiteral(":00 hour(s)"));
}

void TimeBlocksTest::pickerFromTime_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("ampm");
    QTest::newRow("00:15") << QTime(0, 15) << 12 << 15 << "AM";
    QTest::newRow("12:15") << QTime(12, 15) << 12 << 15 << "PM";
    QTest::newRow("23:59") << QTime(23, 59) << 11 << 59 << "PM";
    QTest::newRow("09:05") << QTime(9, 5) << 9 << 5 << "AM";
    QTest::newRow("13:00") << QTime(13, 0) << 1 << 0 << "PM";
}

void TimeBlocksTest::pickerFromTime()
{
    QFETCH(QTime, time);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, ampm);
    TimePickerState p;
    QSignalSpy announced(&p, &TimePickerState::timeChange);
    p.setCurrentTime(QDateTime(QDate(2015, 1, 5), time));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int> { p.hour(), p.minute() }), (QList<int> { hour, minute }));
    QCOMPARE(p.ampm(), ampm);
    QCOMPARE(announced.size(), 1);
    // The same time again announces nothing.
    p.setCurrentTime(QDateTime(QDate(2015, 1, 5), time));
    QCOMPARE(announced.size(), 1);
}

// The minute wheel offers the step's minutes and shows a minute between them on the one before.
void TimeBlocksTest::minuteWheelSteps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("row");
    QTest::newRow("step 15, on a value") << 15 << QList<int> { 0, 15, 30, 45 } << 30 << 2;
    // 44 / 15 is 2 in whole numbers, so the wheel stands on row 2, which is minute 30, not on the
    // nearer 45.
    QTest::newRow("step 15, between: rounded down") << 15 << QList<int> { 0, 15, 30, 45 } << 44 << 2;
    QTest::newRow("step 15, last minute") << 15 << QList<int> { 0, 15, 30, 45 } << 59 << 3;
    // The next value would be 63, so the list ends at 56, and 58 / 7 gives row 8, its last.
    QTest::newRow("step 7 does not divide the hour") << 7 << QList<int> { 0, 7, 14, 21, 28, 35, 42, 49, 56 } << 58 << 8;
    QTest::newRow("step 60: the hour only") << 60 << QList<int> { 0 } << 30 << 0;
    QTest::newRow("step 0 counts as 1") << 0 << QList<int>() << 37 << 37;
    QTest::newRow("negative step counts as 1") << -5 << QList<int>() << 0 << 0;
}

void TimeBlocksTest::minuteWheelSteps()
{
    QFETCH(int, step);
    QFETCH(QList<int>, values);
    QFETCH(int, minute);
    QFETCH(int, row);
    const QList<int> offered = TimePickerState::minuteValues(step);
    // An empty list in a row stands for all sixty minutes, which steps of zero or less fall back
    // to; the size and the last value are checked instead.
    if (values.isEmpty()) {
        QCOMPARE(offered.size(), 60);
        QCOMPARE(offered.last(), 59);
    } else {
        QCOMPARE(offered, values);
    }
    QCOMPARE(TimePickerState::minuteRow(minute, step), row);
}

void TimeBlocksTest::pickerWheels_data()
{
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QTime>("to");
    // The hour wheel keeps the half of the day: 12 becomes hour 0 in the morning and stays 12 in
    // the afternoon, while 5 becomes 17 there.
    QTest::newRow("AM, hour 12: midnight") << QTime(9, 30) << "hour" << "12" << QTime(0, 30);
    QTest::newRow("PM, hour 12: noon") << QTime(15, 30) << "hour" << "12" << QTime(12, 30);
    QTest::newRow("PM, hour 5: 17") << QTime(15, 30) << "hour" << "5" << QTime(17, 30);
    QTest::newRow("AM, hour 5") << QTime(9, 30) << "hour" << "5" << QTime(5, 30);
    QTest::newRow("12:30 to AM") << QTime(12, 30) << "half" << "AM" << QTime(0, 30);
    QTest::newRow("00:30 to PM") << QTime(0, 30) << "half" << "PM" << QTime(12, 30);
    QTest::newRow("PM while PM") << QTime(15, 0) << "half" << "PM" << QTime(15, 0);
    QTest::newRow("AM while AM") << QTime(3, 0) << "half" << "AM" << QTime(3, 0);
    QTest::newRow("minute") << QTime(3, 0) << "minute" << "45" << QTime(3, 45);
}

void TimeBlocksTest::pickerWheels()
{
    QFETCH(QTime, from);
    QFETCH(QString, wheel);
    QFETCH(QString, value);
    QFETCH(QTime, to);
    TimePickerState p;
    p.setCurrentTime(QDateTime(QDate(2015, 1, 5), from));
    // Created after the starting time is set, so that announcement is not counted.
    QSignalSpy announced(&p, &TimePickerState::timeChange);
    if (wheel == "hour")
        p.chooseHour(value.toInt());
    else if (wheel == "minute")
        p.chooseMinute(value.toInt());
    else
        p.chooseHalf(value);
    QCOMPARE(p.currentTime().time(), to);
    QCOMPARE(p.hour(), TimePickerState::adjustedHour(to.hour()));
    QCOMPARE(p.ampm(), to.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    // One signal is expected in each row, including those that choose the half already set and
    // leave the time as it was. Setting an equal time through setCurrentTime is silent, as the
    // earlier picker test shows.
    QCOMPARE(announced.size(), 1);
}

void TimeBlocksTest::labelsAndMidnight()
{
    QCOMPARE(TimePickerState::minuteLblFunc(0), QStringLiteral("00"));
    QCOMPARE(TimePickerState::minuteLblFunc(9), QStringLiteral("09"));
    QCOMPARE(TimePickerState::minuteLblFunc(10), QStringLiteral("10"));
    QCOMPARE((QList<int> { TimeBlocks::adjustedHour(0), TimeBlocks::adjustedHour(12), TimeBlocks::adjustedHour(13) }), (QList<int> { 12, 12, 1 }));
    for (const char* t : { "0:00", "00:00", "0:00am", "12:00am", "12:00 AM", " 0:00AM " })
        QVERIFY2(TimeBlocks::isMidnight(QString::fromLatin1(t)), t);
    // A plain 12:00 is not midnight: without am it is noon, while 0:00 needs no half. 24:00 is not
    // accepted either.
    for (const char* t : { "12:00pm", "12:00", "0:01am", "24:00", "", "10:00am" })
        QVERIFY2(!TimeBlocks::isMidnight(QString::fromLatin1(t)), t);
    // The minutes follow the dot as a plain number, not as a fraction: 8.5 is 8 hours 5 minutes
    // here, whereas a decimal total of 8.50 means 8 hours 30.
    QCOMPARE(TimeBlocks::basicText(8, 5), QStringLiteral("8.5"));
    QCOMPARE(TimeBlocks::basicText(8, 30), QStringLiteral("8.30"));
    QCOMPARE(TimeBlocks::splitBasic(QStringLiteral("7.45")), std::make_pair(7, 45));
    // Midnight is written 0:00am from a QTime but 12:00am from the picker's hour and half, so
    // isMidnight has to know both.
    QCOMPARE(TimeBlocks::blockTime(QTime(0, 0)), QStringLiteral("0:00am"));
    QCOMPARE(TimeBlocks::blockTime(QTime(12, 5)), QStringLiteral("12:05pm"));
    QCOMPARE(TimeBlocks::pickerTime(12, 0, QStringLiteral("AM")), QStringLiteral("12:00am"));
}

void TimeBlocksTest::typedTime_data()
{
    QTest::addColumn<QString>("typed");
    // An invalid time: the picker keeps 14:07 and answers false.
    QTest::addColumn<QTime>("to");
    const QTime kept;
    QTest::newRow("h:mm pm") << "9:30 pm" << QTime(21, 30);
    QTest::newRow("h:mm am, no space") << "9:30am" << QTime(9, 30);
    QTest::newRow("any case") << "9:30 Pm" << QTime(21, 30);
    QTest::newRow("upper, no space") << "11:05AM" << QTime(11, 5);
    QTest::newRow("hour only") << "7pm" << QTime(19, 0);
    QTest::newRow("hour only, space") << "7 am" << QTime(7, 0);
    QTest::newRow("12 am is midnight") << "12am" << QTime(0, 0);
    QTest::newRow("12:15 pm is after noon") << "12:15 pm" << QTime(12, 15);
    // The picker stands at 14:07, so reading the text by its current half would give 21:30;
    // without am or pm the 24-hour clock applies.
    QTest::newRow("24-hour morning, not read as pm") << "9:30" << QTime(9, 30);
    QTest::newRow("24-hour two digits") << "17:45" << QTime(17, 45);
    QTest::newRow("24-hour midnight") << "0:00" << QTime(0, 0);
    QTest::newRow("24-hour leading zero") << "09:05" << QTime(9, 5);
    QTest::newRow("outer blanks") << "  8:15 am " << QTime(8, 15);
    QTest::newRow("bare hour without half") << "9" << kept;
    // With am or pm the hour has to lie from 1 to 12, so 0am is refused too, although 0:00 is read
    // on the 24-hour clock.
    QTest::newRow("13 pm") << "13pm" << kept;
    QTest::newRow("0 am") << "0am" << kept;
    QTest::newRow("minute 60") << "9:60" << kept;
    QTest::newRow("hour 24") << "24:00" << kept;
    QTest::newRow("one-digit minute") << "9:5 pm" << kept;
    QTest::newRow("dot") << "9.30" << kept;
    // Blanks around the text are dropped, but between the time and its half at most one is taken.
    QTest::newRow("two spaces") << "9:30  pm" << kept;
    QTest::newRow("letters only") << "noon" << kept;
    QTest::newRow("a only") << "9a" << kept;
    QTest::newRow("seconds") << "9:30:00" << kept;
    QTest::newRow("empty") << "" << kept;
}

void TimeBlocksTest::typedTime()
{
    QFETCH(QString, typed);
    QFETCH(QTime, to);
    TimePickerState p;
    // No row expects 14:07, so each accepted text changes the time and must announce it once,
    // while a refused one must leave no trace.
    p.setCurrentTime(QDateTime(QDate(2015, 1, 5), QTime(14, 7)));
    QSignalSpy announced(&p, &TimePickerState::timeChange);
    QCOMPARE(p.typeTime(typed), to.isValid());
    QCOMPARE(p.currentTime().time(), to.isValid() ? to : QTime(14, 7));
    QCOMPARE(p.currentTime().date(), QDate(2015, 1, 5));
    QCOMPARE(announced.size(), to.isValid() ? 1 : 0);
    // The text is rebuilt on the 12-hour clock whatever form was typed: 17:45 reads back as 5:45
    // PM and 0:00 as 12:00 AM. The minute is padded to two digits, the hour is not.
    if (to.isValid())
        QCOMPARE(p.timeText(), QStringLiteral("%1:%2 %3").arg(TimeBlocks::adjustedHour(to.hour())).arg(to.minute(), 2, 10, QLatin1Char('0')).arg(to.hour() < 12 ? "AM" : "PM"));
}

// Starts a core application without a GUI, which is enough for the model and the picker state. The
// moc output is included below because the class with Q_OBJECT is declared in this source and not
// in a header.
QTEST_GUILESS_MAIN(TimeBlocksTest)
#include "tst_timeblocks.moc"
