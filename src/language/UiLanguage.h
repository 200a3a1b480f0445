#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language of the texts the user reads. English is built in (an English catalogue, when there
// is one, holds only plural forms); every other language is one catalogue "vornix_<code>.qm" in the resources. Only what is shown changes with it: what is sent,
// stored or compared stays English.
namespace UiLanguage {

inline const QString English = QStringLiteral("en");

// The languages there are texts for: English and one per catalogue in the resources.
[[nodiscard]] QStringList available();
// The requested language when there are texts for it, else the first system language that has
// them (QLocale::system().uiLanguages(), LANGUAGE before LANG), else English.
[[nodiscard]] QString choose(const QString& requested, const QStringList& systemLanguages);
// Installs the app's catalogue and Qt's own for the language and makes its locale the default,
// which names the months and weekdays that are only shown. A second call replaces the first.
bool apply(const QString& language);
// The locale of a language code; Spanish is the Latin American one.
[[nodiscard]] QLocale localeOf(const QString& language);

}
