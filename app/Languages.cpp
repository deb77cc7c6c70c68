/*
 * Holds the fixed list of languages the program speaks, and maps codes from the command line, the
 * settings or the desktop onto it. KnownLanguage is the one lenient matcher: LanguageFor passes
 * each of the desktop's codes through it, while LanguageName looks up only an exact code.
 */
#include "app/Languages.h"

namespace app {

const std::vector<Language>& Languages() {
    // Built once on the first call; the returned reference stays valid for the rest of the
    // program.
    static const std::vector<Language> languages{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("sv"), QStringLiteral("Svenska")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
    };
    return languages;
}

namespace {
/** The language part of a code: "pt" of "pt_BR", "zh" of "zh-Hans-CN". */
QString LanguagePart(const QString& code) { return code.section(QLatin1Char('_'), 0, 0).toLower(); }
}  // namespace

std::optional<QString> KnownLanguage(const QString& code) {
    // The dashes become underscores before trimming: "pt-br" becomes "pt_br", and " de " becomes
    // "de".
    const QString wanted = QString(code).replace(QLatin1Char('-'), QLatin1Char('_')).trimmed();
    if (wanted.isEmpty()) return std::nullopt;
    // An exact match ignoring case comes first, so "PT_BR" gives "pt_BR".
    for (const Language& language : Languages())
        if (language.code.compare(wanted, Qt::CaseInsensitive) == 0) return language.code;
    // Failing that, the parts before the first underscore are compared: "zh-Hans-CN" has the part
    // "zh" and gives "zh_CN".
    for (const Language& language : Languages())
        if (LanguagePart(language.code) == LanguagePart(wanted)) return language.code;
    return std::nullopt;
}

// The desktop's order decides: for ["xx", "de-DE", "fr"] the result is "de".
QString LanguageFor(const QStringList& preferred) {
    for (const QString& code : preferred)
        if (const std::optional<QString> known = KnownLanguage(code)) return *known;
    return QStringLiteral("en");
}

QString LanguageName(const QString& code) {
    // The comparison is exact and case-sensitive, so "DE" comes back as "DE".
    for (const Language& language : Languages())
        if (language.code == code) return language.name;
    return code;
}

}  // namespace app
