/*
 * Checks the language catalogues against the code as it stands now, not as it was when the
 * catalogues were last updated. It copies the source, QML and catalogue folders to a temporary
 * folder once, then runs lupdate there, so that new texts turn up as unfinished messages. The
 * tests parse the refreshed copies into plain message lists and judge those: one asks for complete
 * translations with matching placeholders, the other for the absence of texts that must stay as
 * they are. Both depend on the set-up step, which also fills the list of catalogues the data rows
 * come from.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// One message of a .ts file as lupdate left it.
struct Message {
    QString context;
    QString source;
    bool numerus = false;
    // True only when the translation element has no type attribute; lupdate marks open ones with
    // type="unfinished".
    bool finished = false;
    QStringList translations; // one per plural form, or the one translation
};

// Makes the folders it needs on the way and stops at the first failure, leaving what was copied so
// far. QFile::copy does not overwrite, so the target must not hold these files yet.
bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The rest keeps its leading slash: from "/s/src", the file "/s/src/core/a.cpp" gives
        // "/core/a.cpp", which is appended to the target folder.
        const QString target = to + file.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// Gives an empty list when the file cannot be opened, so a caller that needs messages has to check
// for that.
QList<Message> readCatalogue(const QString& path)
{
    QFile file(path);
    QList<Message> messages;
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // Kept outside the loop because a context's name comes once, ahead of all its messages.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A whole new value, so no source or plural forms of the message before are carried
            // over.
            message = Message { context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), false, {} };
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // The code no longer has these texts. Skipping here also keeps the message out of the
            // list, as it is appended only further down.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            message.finished = type.isEmpty();
            if (message.numerus) {
                // Reads the numerusform children one by one and stops at the end of the
                // translation element.
                while (xml.readNextStartElement())
                    message.translations.append(xml.readElementText());
            } else {
                message.translations.append(xml.readElementText());
            }
            messages.append(message);
        }
    }
    return messages;
}

// "%1", "%L2", "%n": what a translation must keep of its source.
QSet<QString> placeholders(const QString& text)
{
    // Only the digit or the n is captured, so "%L2" and "%2" count as the same placeholder.
    static const QRegularExpression marker(QStringLiteral("%L?(\\d|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found.insert(m.captured(1));
    // Being a set, it ignores order and repetition: "%2 of %1" matches "%1 of %2".
    return found;
}
}

// Every text the client shows has a finished translation in every language of translations/.
class TranslationsCompleteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void dataTextsAreNeverTranslatable();

private:
    // lupdate rewrites the catalogues it is given, so it works on this copy and the source tree
    // stays unchanged. The folder is removed with the test object.
    QTemporaryDir m_copy;
    QStringList m_catalogues;
};

// Runs once, before the data function asks for the catalogues.
void TranslationsCompleteTest::initTestCase()
{
    QVERIFY(m_copy.isValid());
    const QString top = QStringLiteral(SOURCE_DIR);
    for (const char* dir : { "src", "qml", "translations" })
        QVERIFY(copyTree(top + QLatin1Char('/') + QLatin1String(dir), m_copy.filePath(QLatin1String(dir))));
    m_catalogues = QDir(m_copy.filePath(QStringLiteral("translations"))).entryList({ QStringLiteral("vornix_*.ts") }, QDir::Files, QDir::Name);
    // Spanish is read by name in a later test, so its absence is reported here.
    QVERIFY(m_catalogues.contains(QStringLiteral("vornix_es.ts")));
    // Without obsolete entries only texts still in the code remain. The names after -ts are the
    // files to update, so the catalogues must come last.
    QStringList arguments { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
        QStringLiteral("-extensions"), QStringLiteral("cpp,h,qml"), m_copy.filePath(QStringLiteral("src")), m_copy.filePath(QStringLiteral("qml")),
        QStringLiteral("-ts") };
    for (const QString& name : std::as_const(m_catalogues))
        arguments.append(m_copy.filePath(QStringLiteral("translations/") + name));
    QProcess lupdate;
    lupdate.start(QStringLiteral(LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(90'000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
}

void TranslationsCompleteTest::everyShownTextIsTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    for (const QString& name : std::as_const(m_catalogues))
        QTest::newRow(qPrintable(name)) << m_copy.filePath(QStringLiteral("translations/") + name);
}

void TranslationsCompleteTest::everyShownTextIsTranslated()
{
    QFETCH(QString, catalogue);
    // English needs its own texts only where a count picks the plural form.
    const bool english = catalogue.endsWith(QLatin1String("vornix_en.ts"));
    const QList<Message> messages = readCatalogue(catalogue);
    // Without this, an unreadable catalogue would pass, as the loop would find nothing to fault.
    QVERIFY(!messages.isEmpty());
    // Faults are gathered rather than failing at the first, so one run lists them all.
    QStringList faults;
    for (const Message& m : messages) {
        if (english && !m.numerus)
            continue;
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        // The list is tested for emptiness on its own because any_of is false for an empty list.
        // One empty plural form is enough to fail the message.
        const bool empty = m.translations.isEmpty() || std::any_of(m.translations.begin(), m.translations.end(), [](const QString& t) { return t.isEmpty(); });
        if (!m.finished || empty) {
            faults.append(QStringLiteral("not translated: ") + where);
            continue;
        }
        // Each plural form is held to the source's placeholders: for "%n day(s)", a singular form
        // "one day" would be reported for lacking n.
        for (const QString& t : m.translations) {
            if (placeholders(t) != placeholders(m.source))
                faults.append(QStringLiteral("placeholders differ: ") + where + QStringLiteral(" -> \"") + t + QLatin1Char('"'));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(QLatin1Char('\n'))));
}

void TranslationsCompleteTest::dataTextsAreNeverTranslatable()
{
    // Sent or compared as they are: a translation would change what the server reads.
    const QStringList data { QStringLiteral("Miles: "), QStringLiteral("Blank"), QStringLiteral("CopyPrevious"), QStringLiteral("accept"),
        QStringLiteral("deny"), QStringLiteral("In/Out") };
    // One catalogue will do, as lupdate filled them all from the same sources.
    const QList<Message> messages = readCatalogue(m_copy.filePath(QStringLiteral("translations/vornix_es.ts")));
    // The whole text must be equal, including the space that ends "Miles: "; a longer text
    // containing "accept" is no match.
    for (const Message& m : messages)
        QVERIFY2(!data.contains(m.source), qPrintable(m.context + QStringLiteral(" translates the data text \"") + m.source + QLatin1Char('"')));
}

QTEST_GUILESS_MAIN(TranslationsCompleteTest)
#include "tst_translations_complete.moc"
