#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace app {

/** A language the program speaks: its code, as its catalog is named, and its name as its speakers write it. */
struct Language {
    QString code;
    QString name;
};

/** English first, the language of the sources, then the twelve the program is translated into. */
const std::vector<Language>& Languages();

/**
 * The language the program speaks of `code` as --language or the settings give it ("de",
 * "pt-BR", "zh_CN", "DE"): the same code, or the one of the same language where the country
 * differs ("pt-PT" is read in Brazil's Portuguese, "zh-TW" in Simplified Chinese). None when the
 * program does not speak it.
 */
std::optional<QString> KnownLanguage(const QString& code);

/**
 * The first of `preferred` (a desktop's languages as QLocale::uiLanguages lists them, "de-DE",
 * "zh-Hans-CN") that the program speaks; English when it speaks none of them.
 */
QString LanguageFor(const QStringList& preferred);

/** The name of the language `code` in its own words; the code itself for one the program does not speak. */
QString LanguageName(const QString& code);

}  // namespace app
