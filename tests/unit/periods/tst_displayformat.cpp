// The one format of each kind of value the client writes itself.
#include "periods/DisplayFormat.h"

#include <QLocale>
#include <QTest>

// Each test with a _data table runs once per row, comparing what DisplayFormat returns with exact
// expected text. Dates come out as day name, month, day and two-digit year; text that cannot be
// read as a date passes through unchanged.
class DisplayFormatTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test row, so day names and AM/PM don't depend on the machine's language,
    // and the Spanish default set by spanishNamesKeepTheOrder cannot leak into later tests.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void dates_data();
    void dates();
    void spanishNamesKeepTheOrder();
    void timesAndDurations_data();
    void timesAndDurations();
    void moments_data();
    void moments();
};

void DisplayFormatTest::dates_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("shown");
    QTest::newRow("iso day") << "2015-01-05" << "Mon 01/05/15";
    QTest::newRow("us day") << "12/24/2026" << "Thu 12/24/26";
    // The surrounding blanks are dropped before reading, and a leap day is a real day: 29 February
    // 2016 was a Monday.
    QTest::newRow("blanks around") << " 2016-02-29 " << "Mon 02/29/16";
    QTest::newRow("year 2000 keeps two digits") << "2000-03-01" << "Wed 03/01/00";
    // A text that is not a day is shown as it came, never as a made-up date.
    QTest::newRow("no such day") << "2015-02-30" << "2015-02-30";
    // Without a year this cannot be read as a full date, so the text comes back unchanged.
    QTest::newRow("server's own form") << "Mon 01/05" << "Mon 01/05";
    QTest::newRow("words") << "next week" << "next week";
    QTest::newRow("empty") << "" << "";
}

void DisplayFormatTest::dates()
{
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    QCOMPARE(DisplayFormat::dateText(sent), shown);
}

void DisplayFormatTest::spanishNamesKeepTheOrder()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::LatinAmerica));
    const QString shown = DisplayFormat::date(QDate(2015, 1, 5));
    // Only the day name may follow the locale; month, day and year keep their order and slashes.
    // The exact Spanish abbreviation isn't compared, as it depends on Qt's locale data.
    QVERIFY2(shown.endsWith(QStringLiteral(" 01/05/15")), qPrintable(shown));
    QVERIFY2(!shown.startsWith(QStringLiteral("Mon")), qPrintable(shown));
    // An invalid date gives empty text in any language.
    QCOMPARE(DisplayFormat::date(QDate()), QString());
}

void DisplayFormatTest::timesAndDurations_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("timeShown");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("durationShown");
    QTest::newRow("morning, under an hour") << QTime(9, 5) << "9:05 AM" << 45 << "0:45";
    QTest::newRow("midnight, nothing") << QTime(0, 0) << "12:00 AM" << 0 << "0:00";
    QTest::newRow("noon, whole hours") << QTime(12, 0) << "12:00 PM" << 480 << "8:00";
    // Hours don't wrap at a day: 1445 minutes is 24 hours and 5 minutes, shown as 24:05.
    QTest::newRow("evening, a long day") << QTime(23, 59) << "11:59 PM" << 24 * 60 + 5 << "24:05";
    // The sign stands once, in front: -65 is one hour and five minutes below zero, so -1:05. An
    // invalid time gives empty text.
    QTest::newRow("absent, negative") << QTime() << "" << -65 << "-1:05";
}

void DisplayFormatTest::timesAndDurations()
{
    QFETCH(QTime, time);
    QFETCH(QString, timeShown);
    QFETCH(int, minutes);
    QFETCH(QString, durationShown);
    QCOMPARE(DisplayFormat::timeOfDay(time), timeShown);
    QCOMPARE(DisplayFormat::duration(minutes), durationShown);
}

void DisplayFormatTest::moments_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("afternoon") << "01/09/2015 4:05pm" << "Fri 01/09/15" << "4:05 PM";
    QTest::newRow("upper case, space") << "01/09/2015 9:30 AM" << "Fri 01/09/15" << "9:30 AM";
    QTest::newRow("12 am is midnight") << "01/09/2015 12:10am" << "Fri 01/09/15" << "12:10 AM";
    // Hour 0 with am is accepted next to 12 am, and both are shown with hour 12.
    QTest::newRow("server's midnight") << "01/09/2015 0:00am" << "Fri 01/09/15" << "12:00 AM";
    QTest::newRow("date alone") << "2015-01-09" << "Fri 01/09/15" << "";
    // Anything else comes back whole, so no part of it is shown as what it does not say.
    QTest::newRow("hour 13") << "01/09/2015 13:05pm" << "01/09/2015 13:05pm" << "";
    QTest::newRow("24-hour time") << "01/09/2015 13:05" << "01/09/2015 13:05" << "";
    // Even a real day followed by a readable time is refused when the form differs: the whole text
    // lands in date, and time stays empty.
    QTest::newRow("seconds") << "2015-01-09 13:45:00" << "2015-01-09 13:45:00" << "";
    QTest::newRow("no such day") << "02/30/2015 9:00am" << "02/30/2015 9:00am" << "";
    QTest::newRow("words") << "yesterday" << "yesterday" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void DisplayFormatTest::moments()
{
    QFETCH(QString, sent);
    QFETCH(QString, date);
    QFETCH(QString, time);
    const DisplayFormat::Moment m = DisplayFormat::momentText(sent);
    QCOMPARE(m.date, date);
    QCOMPARE(m.time, time);
}

QTEST_GUILESS_MAIN(DisplayFormatTest)
#include "tst_displayformat.moc"
