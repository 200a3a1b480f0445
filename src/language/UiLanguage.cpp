/*
 * Finds the languages that have texts, picks one and switches the application to it. The catalogue
 * files in the resources are the only list of languages, so adding a file adds a language.
 * choose() gives a code that apply() turns into a file name and a locale. The two translators live
 * in function statics and are reused by every switch.
 */
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString CatalogueFolder = QStringLiteral(":/i18n");

QString catalogueOf(const QString& language) { return CatalogueFolder + QStringLiteral("/vornix_") + language + QStringLiteral(".qm"); }

// "es-MX", "es_419" and "es" are all Spanish.
QString languagePart(const QString& name) { return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower(); }

QTranslator& appCatalogue()
{
    // QCoreApplication keeps only a pointer to an installed translator, so the object has to
    // outlive the call that installs it.
    static QTranslator translator;
    return translator;
}

QTranslator& qtCatalogue()
{
    static QTranslator translator;
    return translator;
}
}

QStringList UiLanguage::available()
{
    QStringList languages { English };
    const QStringList files = QDir(CatalogueFolder).entryList({ QStringLiteral("vornix_*.qm") }, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // "vornix_es.qm" loses the 7 characters of its prefix and then the 3 of its suffix,
        // leaving "es". An English catalogue gives "en", which is in the list already and is not
        // added twice.
        const QString language = file.mid(7).chopped(3);
        if (!languages.contains(language))
            languages.append(language);
    }
    return languages;
}

QString UiLanguage::choose(const QString& requested, const QStringList& systemLanguages)
{
    const QStringList languages = available();
    if (!requested.isEmpty()) {
        // Only the lower-case part before a hyphen or underscore is compared, so "es-MX" matches a
        // catalogue named "es".
        if (languages.contains(languagePart(requested)))
            return languagePart(requested);
        qWarning("There are no texts in the language \"%s\"; the system's language is used.", qPrintable(requested));
    }
    for (const QString& name : systemLanguages) {
        if (languages.contains(languagePart(name)))
            return languagePart(name);
    }
    return English;
}

QLocale UiLanguage::localeOf(const QString& language)
{
    if (language == QLatin1String("es"))
        return QLocale(QLocale::Spanish, QLocale::LatinAmerica);
    if (language.isEmpty() || language == English)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(language);
}

bool UiLanguage::apply(const QString& language)
{
    // Both translators come out before anything is loaded, so no text of the previous language
    // remains. If the catalogue of another language than English then fails to load, the result is
    // false, with the new default locale already set and neither translator installed.
    QCoreApplication::removeTranslator(&appCatalogue());
    QCoreApplication::removeTranslator(&qtCatalogue());
    const QLocale locale = localeOf(language);
    QLocale::setDefault(locale);
    const bool english = language.isEmpty() || language == English;
    // English has a catalogue only for the plural forms of texts with a count.
    if (appCatalogue().load(catalogueOf(english ? English : language)))
        QCoreApplication::installTranslator(&appCatalogue());
    else if (!english)
        return false;
    if (english)
        return true;
    // Dialog buttons and the file chooser; a machine without Qt's translations shows them in English.
    if (qtCatalogue().load(locale, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtCatalogue());
    return true;
}
