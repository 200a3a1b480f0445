/*
 * Checks how a language is picked and what changes once it is applied. choose() gets its two
 * inputs as arguments, so the table covers system lists the test machine does not have. apply()
 * changes translations and shown dates for the whole process, so the effect outlasts a test unless
 * it is undone.
 */
#include "language/UiLanguage.h"
#include "periods/Utils.h"

#include <QCoreApplication>
#include <QTest>

// The language comes from --language or the system's list; shown dates follow it, sent ones never do.
class UiLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and row, also a failed one, so Spanish never leaks into the next.
    void cleanup() { QVERIFY(UiLanguage::apply(UiLanguage::English)); }
    void choose_data();
    void choose();
    void spanishTextsAndShownDates();
};

void UiLanguageTest::choose_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Mexican Spanish") << QString() << QStringList { "es-MX", "es" } << "es";
    QTest::newRow("Latin American Spanish") << QString() << QStringList { "es-419" } << "es";
    QTest::newRow("US English") << QString() << QStringList { "en-US" } << "en";
    // The list is in order of preference: French has no translation and is skipped, and the next
    // entry that has one wins.
    QTest::newRow("French, then Spanish") << QString() << QStringList { "fr-FR", "es-ES" } << "es";
    QTest::newRow("English before Spanish") << QString() << QStringList { "en-GB", "es-ES" } << "en";
    QTest::newRow("German only") << QString() << QStringList { "de-DE", "de" } << "en";
    QTest::newRow("nothing") << QString() << QStringList() << "en";
    QTest::newRow("--language en over Spanish") << "en" << QStringList { "es-MX" } << "en";
    QTest::newRow("--language es over English") << "es" << QStringList { "en-US" } << "es";
    // An unsupported request is ignored rather than turned into English, so the system's list
    // decides.
    QTest::newRow("--language fr: the system's") << "fr" << QStringList { "es-MX" } << "es";
}

void UiLanguageTest::choose()
{
    QFETCH(QString, requested);
    QFETCH(QStringList, system);
    QFETCH(QString, chosen);
    QCOMPARE(UiLanguage::choose(requested, system), chosen);
}

void UiLanguageTest::spanishTextsAndShownDates()
{
    const QDateTime tuesday(QDate(2024, 3, 5), QTime(12, 0));
    QVERIFY(UiLanguage::apply(QStringLiteral("es")));
    QCOMPARE(QCoreApplication::translate("MainEmployeePM", "Clock In"), QStringLiteral("Marcar entrada"));
    // Qt's own texts (dialog buttons) come from qt6-translations-l10n.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    // "Mar" is both martes and marzo, so only the weekday differs from the English "Tue Mar 05".
    QCOMPARE(Utils::formatShownDate(tuesday, QStringLiteral("EEE MMM DD")), QStringLiteral("Mar Mar 05"));
    // Sent and compared texts stay English, and numbers keep their "." and ",".
    QCOMPARE(Utils::formatDate(tuesday, QStringLiteral("EEE MMM DD")), QStringLiteral("Tue Mar 05"));
    QCOMPARE(Utils::periodEndText(tuesday), QStringLiteral("Tue Mar 5 2024"));
    QCOMPARE(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1,234.50"));

    QVERIFY(UiLanguage::apply(UiLanguage::English));
    // Going back to English must also remove the Spanish translation, not just change the dates.
    QCOMPARE(QCoreApplication::translate("MainEmployeePM", "Clock In"), QStringLiteral("Clock In"));
    QCOMPARE(Utils::formatShownDate(tuesday, QStringLiteral("EEE MMM DD")), QStringLiteral("Tue Mar 05"));
}

QTEST_GUILESS_MAIN(UiLanguageTest)
#include "tst_uilanguage.moc"
