/*
 * Checks the number texts of the expense form: miles times a rate, the split of a sum at its point
 * and its join for sending, the date and state texts of the list, and whether a choice panel opens
 * as a sheet. The functions under test get their input as arguments and are called without an
 * object, so no fixture is set up and the tests share no state. Three tests are table driven: a
 * _data method fills the rows and the method of the same base name runs once per row.
 */
#include "expenses/ChoicePlacement.h"
#include "expenses/ExpenseFormat.h"
#include "expenses/ExpenseMath.h"

#include <QTest>
#include <limits>

// Money and miles texts: miles to amount in whole numbers, splitting and joining, the image base.
class ExpenseMathTest : public QObject {
    Q_OBJECT

private slots:
    void milesToAmount_data();
    void milesToAmount();
    void splitAndJoin_data();
    void splitAndJoin();
    void listTexts();
    void choiceOpensAsSheet_data();
    void choiceOpensAsSheet();
};

void ExpenseMathTest::milesToAmount_data()
{
    // QFETCH looks a column up by this name and type, so a change here has to be made in
    // milesToAmount() as well.
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("cents");
    // 10.5 * 0.555 = 5.8275, which goes to the nearer cent and gives 5.83.
    QTest::newRow("half a mile") << "10" << "5" << 0.555 << "5" << "83";
    QTest::newRow("small rate") << "1" << "" << 0.05 << "0" << "05";
    QTest::newRow("twenty at a half") << "20" << "" << 0.5 << "10" << "00";
    QTest::newRow("emptied") << "" << "" << 0.58 << "0" << "00";
    // An unreadable whole part makes the result 0.00, while an unreadable fraction, as in the next
    // row, merely drops out.
    QTest::newRow("not a number") << "ten" << "" << 0.58 << "0" << "00";
    QTest::newRow("unreadable fraction ignored") << "3" << "x" << 1.0 << "3" << "00";
    // 0.125 and 0.005 are not exact in binary; the halves still go up.
    QTest::newRow("half cent up") << "1" << "" << 0.125 << "0" << "13";
    QTest::newRow("half cent of a cent") << "1" << "" << 0.005 << "0" << "01";
    QTest::newRow("three halves") << "0" << "5" << 0.01 << "0" << "01";
    QTest::newRow("thousands separator") << "1,234" << "" << 0.5 << "617" << "00";
    QTest::newRow("unreadable rate counts 0") << "12" << "5" << std::numeric_limits<double>::quiet_NaN() << "0" << "00";
    // 123456.75 * 0.58 = 71604.915, again a half cent that has to go up, now with a large product.
    QTest::newRow("long trip") << "123456" << "75" << 0.58 << "71604" << "92";
    // Qt's number parser reads nan and inf as numbers, so a successful parse is not enough: such
    // miles must still count as 0.
    QTest::newRow("nan miles") << "nan" << "" << 1.0 << "0" << "00";
    QTest::newRow("NaN miles") << "NaN" << "5" << 1.0 << "0" << "00";
    QTest::newRow("inf miles") << "inf" << "" << 1.0 << "0" << "00";
    QTest::newRow("-inf miles") << "-inf" << "" << 1.0 << "0" << "00";
    QTest::newRow("nan fraction ignored") << "2" << "nan" << 1.0 << "2" << "00";
    QTest::newRow("miles beyond a billion") << "1000000001" << "" << 0.5 << "0" << "00";
    // The limit itself is still computed; one mile more, as in the row before, gives 0.00.
    QTest::newRow("a billion miles") << "1000000000" << "" << 0.5 << "500000000" << "00";
    QTest::newRow("inf rate counts 0") << "12" << "" << std::numeric_limits<double>::infinity() << "0" << "00";
    QTest::newRow("-inf rate counts 0") << "12" << "" << -std::numeric_limits<double>::infinity() << "0" << "00";
    QTest::newRow("rate beyond a billion counts 0") << "12" << "" << 1e20 << "0" << "00";
    // -10 and 5 mean -10.5. Adding the fraction as a positive number would give -9.50.
    QTest::newRow("negative miles carry the sign to the fraction") << "-10" << "5" << 1.0 << "-10" << "50";
}

void ExpenseMathTest::milesToAmount()
{
    QFETCH(QString, whole);
    QFETCH(QString, fraction);
    QFETCH(double, rate);
    QFETCH(QString, amount);
    QFETCH(QString, cents);
    const auto [a, c] = ExpenseMath::milesToAmount(whole, fraction, rate);
    QCOMPARE(a, amount);
    QCOMPARE(c, cents);
}

void ExpenseMathTest::splitAndJoin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("sent");
    QTest::newRow("money") << "12.50" << "12" << "50" << "12.50";
    QTest::newRow("whole only") << "12" << "12" << "00" << "12.00";
    // The separator survives the split and is dropped by the join: 1,234 and 50 are sent as
    // 1234.50.
    QTest::newRow("server thousands") << "1,234.50" << "1,234" << "50" << "1234.50";
    QTest::newRow("millions") << "1,234,567.05" << "1,234,567" << "05" << "1234567.05";
    // An empty text keeps an empty whole part but still gets two zeros, so the joined text starts
    // with the point.
    QTest::newRow("empty") << "" << "" << "00" << ".00";
}

void ExpenseMathTest::splitAndJoin()
{
    QFETCH(QString, text);
    QFETCH(QString, whole);
    QFETCH(QString, fraction);
    QFETCH(QString, sent);
    const auto [w, f] = ExpenseMath::split(text);
    QCOMPARE(w, whole);
    QCOMPARE(f, fraction);
    // The join is fed with the parts the split has just made, so the row tests the whole way from
    // text to sent text.
    QCOMPARE(ExpenseMath::join(w, f), sent);
}

void ExpenseMathTest::listTexts()
{
    QCOMPARE(ExpenseFormat::rowDate(QStringLiteral("2024-03-05")), QStringLiteral("Tue Mar 05 2024"));
    QCOMPARE(ExpenseFormat::rowDate(QStringLiteral("")), QString());
    // A date in another order than year-month-day gives an empty text instead of a guessed day.
    QCOMPARE(ExpenseFormat::rowDate(QStringLiteral("03/05/2024")), QString());
    // Employee list of an editable timesheet, a read-only one, the manager's list.
    QCOMPARE(ExpenseFormat::listState(true, 0), QStringLiteral("bothOutside"));
    QCOMPARE(ExpenseFormat::listState(true, 2), QStringLiteral("canAdd"));
    QCOMPARE(ExpenseFormat::listState(false, 0), QStringLiteral("noExpense"));
    QCOMPARE(ExpenseFormat::listState(false, 2), QStringLiteral("default"));
    QCOMPARE(ExpenseFormat::rowState(true, true, true), QStringLiteral("both"));
    QCOMPARE(ExpenseFormat::rowState(true, true, false), QStringLiteral("hasAttachment"));
    // canDelete needs the second and the third flag together; the next two rows set one of them
    // each and give neither.
    QCOMPARE(ExpenseFormat::rowState(false, true, true), QStringLiteral("canDelete"));
    QCOMPARE(ExpenseFormat::rowState(false, false, true), QStringLiteral("neither"));
    QCOMPARE(ExpenseFormat::rowState(false, true, false), QStringLiteral("neither"));
}

void ExpenseMathTest::choiceOpensAsSheet_data()
{
    QTest::addColumn<qreal>("viewHeight");
    QTest::addColumn<qreal>("panelHeight");
    QTest::addColumn<qreal>("rowBottom");
    QTest::addColumn<bool>("sheet");
    // The form's rows are 56 high under 8 of padding; the list stops at 220, the wheel is 176.
    QTest::newRow("phone, category under the list") << 584.0 << 220.0 << 168.0 << false;
    // 8 + 168 = 176 leaves 136 of the 312, too little for a panel of 220.
    QTest::newRow("landscape, category under the list") << 312.0 << 220.0 << 168.0 << true;
    QTest::newRow("landscape, date under the wheel") << 312.0 << 176.0 << 56.0 << false;
    QTest::newRow("landscape, project under a short list") << 312.0 << 96.0 << 112.0 << false;
    // 8 + 168 + 136 is exactly 312: a panel that just fits still opens under its row.
    QTest::newRow("row ends on the last pixel") << 312.0 << 136.0 << 168.0 << false;
    QTest::newRow("row one pixel past") << 312.0 << 137.0 << 168.0 << true;
    // With a height of 0 no panel fits, yet this must not be taken as a reason for a sheet.
    QTest::newRow("not laid out yet") << 0.0 << 220.0 << 168.0 << false;
}

void ExpenseMathTest::choiceOpensAsSheet()
{
    QFETCH(qreal, viewHeight);
    QFETCH(qreal, panelHeight);
    QFETCH(qreal, rowBottom);
    QFETCH(bool, sheet);
    QCOMPARE(ChoicePlacement::asSheet(viewHeight, 8, panelHeight, rowBottom), sheet);
}

QTEST_GUILESS_MAIN(ExpenseMathTest)
#include "tst_expensemath.moc"
