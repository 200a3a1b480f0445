/*
 * Pins down the results of stateless date and lookup helpers, mostly through tables in which a
 * _data slot supplies rows and the slot of the same name runs once for each. The date half covers
 * comparing by day, writing a clock text into a date, working minutes and English date texts. The
 * lookup half searches XML records, maps and QObjects for the first entry whose fields match as
 * text. Absent dates and empty inputs have defined results throughout, and the default locale is
 * set to German before the tests so that the expected English names prove independence from it.
 */
#include "periods/Utils.h"

#include <QLocale>
#include <QTest>

// Day comparison, time texts, durations, lookups and date formatting.
class DateOpsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void compareDate_data();
    void compareDate();
    void setTime_data();
    void setTime();
    void calculateDuration_data();
    void calculateDuration();
    void lookupXML();
    void lookupItem_data();
    void lookupItem();
    void lookupFieldCountMismatch();
    void lookupOverObjects();
    void formatDate_data();
    void formatDate();
    void periodEndText_data();
    void periodEndText();
};

void DateOpsTest::initTestCase()
{
    // Names must stay English on a device set to another language.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Only the calendar day decides: 23:55 on the 5th sorts before 00:05 on the 6th, though they are
// ten minutes apart. An invalid date sorts before a valid one, and two invalid dates are equal.
void DateOpsTest::compareDate_data()
{
    QTest::addColumn<QDateTime>("a");
    QTest::addColumn<QDateTime>("b");
    QTest::addColumn<int>("result");
    const QDate d(2015, 1, 5);
    QTest::newRow("same day, times apart") << QDateTime(d, QTime(0, 5)) << QDateTime(d, QTime(23, 55)) << 0;
    QTest::newRow("earlier day, later time") << QDateTime(d, QTime(23, 55)) << QDateTime(d.addDays(1), QTime(0, 5)) << -1;
    QTest::newRow("later day") << QDateTime(d.addDays(1), QTime(0, 0)) << QDateTime(d, QTime(23, 59)) << 1;
    QTest::newRow("only first present") << QDateTime(d, QTime(12, 0)) << QDateTime() << 1;
    QTest::newRow("only second present") << QDateTime() << QDateTime(d, QTime(12, 0)) << -1;
    QTest::newRow("neither present") << QDateTime() << QDateTime() << 0;
}

void DateOpsTest::compareDate()
{
    QFETCH(QDateTime, a);
    QFETCH(QDateTime, b);
    QFETCH(int, result);
    QCOMPARE(Utils::compareDate(a, b), result);
}

void DateOpsTest::setTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");
    // The starting time has odd seconds and milliseconds so that the rows can show they survive:
    // only hour and minute are replaced.
    const QTime before(7, 7, 42, 123);
    QTest::newRow("morning") << "9:30am" << QTime(9, 30, 42, 123);
    // Hour 12 is the special case of the 12-hour clock: with am it becomes 0, with pm it stays 12.
    // Other pm hours gain 12, so 1:05PM is 13:05.
    QTest::newRow("after midnight") << "12:15am" << QTime(0, 15, 42, 123);
    QTest::newRow("midnight") << "12:00am" << QTime(0, 0, 42, 123);
    QTest::newRow("noon with blank") << "12:15 pm" << QTime(12, 15, 42, 123);
    QTest::newRow("noon") << "12:00pm" << QTime(12, 0, 42, 123);
    QTest::newRow("upper case") << "1:05PM" << QTime(13, 5, 42, 123);
    QTest::newRow("upper case morning") << "11:59 AM" << QTime(11, 59, 42, 123);
    // Without am or pm the hour is taken as afternoon, 9 + 12 = 21, and the minutes become 0
    // rather than 30.
    QTest::newRow("no marker counts as afternoon, minutes dropped") << "9:30" << QTime(21, 0, 42, 123);
    QTest::newRow("unreadable hour counts as 0") << "x:15am" << QTime(0, 15, 42, 123);
    QTest::newRow("fractional hour cut") << "9.7:10am" << QTime(9, 10, 42, 123);
    // Texts such as nan, inf and 1e20 can be read as floating-point numbers but have no int value,
    // so they need a rule of their own: that part counts as 0 while the other part is still used.
    QTest::newRow("nan hour counts as 0") << "nan:15am" << QTime(0, 15, 42, 123);
    QTest::newRow("NaN minutes count as 0") << "9:NaNam" << QTime(9, 0, 42, 123);
    QTest::newRow("inf hour counts as 0") << "inf:20am" << QTime(0, 20, 42, 123);
    QTest::newRow("-inf minutes count as 0") << "3:-infpm" << QTime(15, 0, 42, 123);
    QTest::newRow("hour beyond a billion counts as 0") << "1e20:05am" << QTime(0, 5, 42, 123);
    // From here on the text is rejected as a whole and the time stays at 07:07:42.123. In the last
    // row, 13 with pm would be hour 25, which no time of day has.
    QTest::newRow("empty") << "" << before;
    QTest::newRow("no colon") << "930am" << before;
    QTest::newRow("hour past the day keeps the date") << "13:00pm" << before;
}

void DateOpsTest::setTime()
{
    QFETCH(QString, text);
    QFETCH(QTime, expected);
    QDateTime d(QDate(2015, 1, 5), QTime(7, 7, 42, 123));
    Utils::setTime(d, text);
    QCOMPARE(d.date(), QDate(2015, 1, 5));
    QCOMPARE(d.time(), expected);

    // An invalid date stays invalid for each text; a readable time does not turn it into a real
    // date.
    QDateTime absent;
    Utils::setTime(absent, text);
    QVERIFY(!absent.isValid());
}

// The six numbers are start hour and minute, end hour and minute, then break hours and minutes.
// 8:00 to 17:00 is 540 minutes, less a 60-minute break is 480.
void DateOpsTest::calculateDuration_data()
{
    QTest::addColumn<QList<int>>("args");
    QTest::addColumn<int>("minutes");
    QTest::newRow("day with break") << QList<int> { 8, 0, 17, 0, 1, 0 } << 480;
    QTest::newRow("end before start") << QList<int> { 9, 30, 9, 0, 0, 0 } << -30;
    // The end is taken as the same day, so 22:00 to 2:00 gives 120 - 1320 = -1200 instead of 240.
    // Callers get negative results as they are.
    QTest::newRow("no wrap past midnight") << QList<int> { 22, 0, 2, 0, 0, 0 } << -1200;
    QTest::newRow("minutes everywhere") << QList<int> { 8, 15, 16, 45, 0, 30 } << 480;
}

void DateOpsTest::calculateDuration()
{
    QFETCH(QList<int>, args);
    QFETCH(int, minutes);
    // Reads six entries by position, so a new row must supply all six.
    QCOMPARE(Utils::calculateDuration(args[0], args[1], args[2], args[3], args[4], args[5]), minutes);
}

void DateOpsTest::lookupXML()
{
    // The second element has no projectId and the last two share the value 8, so one list covers a
    // missing child, a duplicate and a plain match.
    const XmlRecord root = XmlRecord::fromString(QStringLiteral(
        "<r><p><projectId>7</projectId><n>a</n></p><p><n>none</n></p><p><projectId>8</projectId><n>b</n></p>"
        "<p><projectId>8</projectId><n>c</n></p></r>"));
    const XmlRecordList list = root.all(QStringLiteral("p"));
    QCOMPARE(list.size(), 4);
    // Elements 2 and 3 both hold 8; the lower index is returned, and lookupXML gives that same
    // element, the one with text b.
    QCOMPARE(Utils::lookupIndexXML(list, "projectId", "8"), 2);
    QCOMPARE(Utils::lookupXML(list, "projectId", "8").childText("n"), QStringLiteral("b"));
    QCOMPARE(Utils::lookupIndexXML(list, "projectId", "9"), -1);
    // The element lookup reports no match with a null record, where the index lookup gives -1.
    QVERIFY(Utils::lookupXML(list, "projectId", "9").isNull());
    // Exact text: no trimming, no numeric reading.
    QCOMPARE(Utils::lookupIndexXML(list, "projectId", "08"), -1);
    // An element without the child compares as empty text.
    QCOMPARE(Utils::lookupIndexXML(list, "projectId", ""), 1);
    QCOMPARE(Utils::lookupIndexXML({}, "projectId", "8"), -1);
}

void DateOpsTest::lookupItem_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("index");
    // Values of different types match when their texts are equal: the number 5 finds the stored
    // text "5", and the text "7" finds the stored 7.0, which is written as 7.
    QTest::newRow("text equals number") << QStringList { "id" } << QVariantList { 5 } << 1;
    QTest::newRow("number equals text") << QStringList { "id" } << QVariantList { "7" } << 2;
    QTest::newRow("dotted path") << QStringList { "owner.name" } << QVariantList { "kim" } << 2;
    // The id 5 belongs to entry 1 and kim to entry 2. Both fields must match within one entry, so
    // the result is -1.
    QTest::newRow("two fields must both match") << QStringList { "id", "owner.name" } << QVariantList { "5", "kim" } << -1;
    QTest::newRow("two fields matching") << QStringList { "id", "owner.name" } << QVariantList { 5, "lee" } << 1;
    QTest::newRow("first match wins") << QStringList { "kind" } << QVariantList { "x" } << 0;
    QTest::newRow("no match") << QStringList { "id" } << QVariantList { 99 } << -1;
    // The stored text is "5", and "5.0" differs from it as text even though the numbers are equal.
    QTest::newRow("text compare is exact") << QStringList { "id" } << QVariantList { "5.0" } << -1;
    QTest::newRow("no fields") << QStringList {} << QVariantList {} << -1;
}

void DateOpsTest::lookupItem()
{
    QFETCH(QStringList, fields);
    QFETCH(QVariantList, values);
    QFETCH(int, index);
    // The ids are deliberately an int, a text and a double, so the rows exercise comparison across
    // types. The nested owner maps serve the dotted paths.
    const QVariantList list {
        QVariantMap { { "id", 1 }, { "kind", "x" }, { "owner", QVariantMap { { "name", "ann" } } } },
        QVariantMap { { "id", "5" }, { "kind", "x" }, { "owner", QVariantMap { { "name", "lee" } } } },
        QVariantMap { { "id", 7.0 }, { "kind", "y" }, { "owner", QVariantMap { { "name", "kim" } } } },
    };
    QString error;
    QCOMPARE(Utils::lookupIndex(list, fields, values, {}, &error), index);
    // Finding nothing is not a failure: the error text stays empty for the -1 rows too, and only
    // mismatched counts set it.
    QVERIFY(error.isEmpty());
    const QVariant item = Utils::lookupItem(list, fields, values);
    // lookupItem signals no match with an invalid QVariant, so validity must agree with the index
    // being 0 or more.
    QCOMPARE(item.isValid(), index >= 0);
    if (index >= 0)
        QCOMPARE(item, list.at(index));
    QCOMPARE(Utils::lookupIndex({}, fields, values), -1);
}

void DateOpsTest::lookupFieldCountMismatch()
{
    const QVariantList list { QVariantMap { { "id", 1 } } };
    QString error;
    // Two fields against one value cannot be paired, so the search gives -1 and sets the error.
    // Callers need the error text to tell this from a plain miss.
    QCOMPARE(Utils::lookupIndex(list, { "id", "kind" }, { 1 }, {}, &error), -1);
    QCOMPARE(error, QStringLiteral("Number of lookup fields must be equal to the Lookup Value"));
    QVERIFY(!Utils::lookupItem(list, { "id" }, { 1, 2 }, {}, &error).isValid());
    QCOMPARE(error, QStringLiteral("Number of lookup fields must be equal to the Lookup Value"));
    // Empty inputs are checked first and give none without a failure.
    QCOMPARE(Utils::lookupIndex(list, { "id" }, {}, {}, &error), -1);
    // The variable still held the message from the call before, so an empty text here shows that a
    // call clears it.
    QVERIFY(error.isEmpty());
}

void DateOpsTest::lookupOverObjects()
{
    // The variants below hold raw pointers and own nothing. The objects are declared before the
    // list, so they outlive it.
    QObject a;
    a.setObjectName(QStringLiteral("first"));
    a.setProperty("code", 3);
    QObject b;
    b.setObjectName(QStringLiteral("second"));
    b.setProperty("code", "4");
    QObject child;
    child.setObjectName(QStringLiteral("inner"));
    b.setProperty("child", QVariant::fromValue<QObject*>(&child));
    const QVariantList list { QVariant::fromValue<QObject*>(&a), QVariant::fromValue<QObject*>(&b), QVariantMap { { "code", 4 } } };

    // Object b stores the text "4" and the map the number 4. Both match, and b comes first, so the
    // index is 1.
    QCOMPARE(Utils::lookupIndex(list, { "code" }, { 4 }), 1);
    // A dotted path can step through a property that holds another QObject and read that object's
    // own property.
    QCOMPARE(Utils::lookupIndex(list, { "child.objectName" }, { "inner" }), 1);
    QCOMPARE(Utils::lookupItem(list, { "objectName" }, { "first" }).value<QObject*>(), &a);
    // A required type that the objects lack leaves only the map.
    QCOMPARE(Utils::lookupIndex(list, { "code" }, { 4 }, QStringLiteral("QVariantMap")), 2);
    // With objects required, the map at index 2 is out, and the first object is passed over
    // because its code is 3.
    QCOMPARE(Utils::lookupIndex(list, { "code" }, { 4 }, QStringLiteral("QObject")), 1);
    // A missing field ends the walk on the value reached so far, which then fails to match.
    QCOMPARE(Utils::lookupIndex(list, { "child.missing" }, { "inner" }), -1);
}

void DateOpsTest::formatDate_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    // Runs of capital letters are replaced by their length: MM gives 01 while MMM gives Jan, and
    // YY gives 15 while YYYY gives 2015.
    QTest::newRow("default") << "MM DD YYYY" << "01 05 2015";
    QTest::newRow("period header") << "EEE MM/DD/YY" << "Mon 01/05/15";
    QTest::newRow("expense row parts") << "EEE MMM DD YYYY" << "Mon Jan 05 2015";
    QTest::newRow("block note") << "EEE MM/DD/YYYY" << "Mon 01/05/2015";
    QTest::newRow("kept form") << "YYYY-MM-DD" << "2015-01-05";
    QTest::newRow("sent form") << "MM/DD/YYYY" << "01/05/2015";
    // Lower-case dd and hh are not date parts here, unlike in Qt's own format strings, and are
    // copied unchanged.
    QTest::newRow("other letters copied") << "dd hh at YYYY" << "dd hh at 2015";
}

void DateOpsTest::formatDate()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    // Half past eleven at night makes a shift to another day visible: the text must still name
    // Monday the 5th.
    const QDateTime monday(QDate(2015, 1, 5), QTime(23, 30));
    QCOMPARE(Utils::formatDate(monday, pattern), text);
    QCOMPARE(Utils::formatDate(QDateTime(), pattern), QString());
    // The pattern argument may be left out. Its default is checked only on the row that spells out
    // the same pattern.
    if (pattern == QLatin1String("MM DD YYYY"))
        QCOMPARE(Utils::formatDate(monday), text);
}

// The day has no leading zero, so the 5th is written as 5, where formatDate with DD writes 05. The
// time plays no part: 23:59 on the 4th still gives the 4th, and an invalid date gives empty text.
void DateOpsTest::periodEndText_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("no leading zero") << QDateTime(QDate(2013, 1, 5), QTime(12, 0)) << "Sat Jan 5 2013";
    QTest::newRow("two digits") << QDateTime(QDate(2015, 1, 17), QTime(0, 0)) << "Sat Jan 17 2015";
    QTest::newRow("late in the day") << QDateTime(QDate(2015, 1, 4), QTime(23, 59)) << "Sun Jan 4 2015";
    QTest::newRow("absent") << QDateTime() << "";
}

void DateOpsTest::periodEndText()
{
    QFETCH(QDateTime, date);
    QFETCH(QString, text);
    QCOMPARE(Utils::periodEndText(date), text);
}

QTEST_GUILESS_MAIN(DateOpsTest)
#include "tst_dateops.moc"
