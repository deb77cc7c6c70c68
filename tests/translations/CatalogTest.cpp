// The translators' catalogs, read as they are kept in translations/: every language the program
// offers has every text, each translation keeps what the program fills into it and the letter the
// keyboard reaches it by, and a message that names a menu command or a button names it as that
// command or button is captioned, so the operator finds what the message sends them to.
#include "Catalogs.h"
#include "app/Languages.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::AccessLetter;
using testing_support::AsNamed;
using testing_support::Catalog;
using testing_support::CatalogMessage;

/** The catalogs under test: the project's own, or the copies the up-to-date check made. */
QString CatalogFolder() {
    const QString given = qEnvironmentVariable("DARIVO_TS_DIR");
    return given.isEmpty() ? QStringLiteral(DARIVO_TRANSLATIONS_DIR) : given;
}

const std::vector<Catalog>& Catalogs() {
    static const std::vector<Catalog> catalogs = testing_support::ReadCatalogs(CatalogFolder());
    return catalogs;
}

bool IsEnglish(const Catalog& catalog) { return catalog.file == QLatin1String("darivo_en.ts"); }

std::string Where(const Catalog& catalog, const CatalogMessage& message) {
    return (catalog.file + QStringLiteral(": ") + message.context + QStringLiteral(" \"") + message.source +
            QStringLiteral("\""))
        .toStdString();
}

/** The numbered places a text has for what the program fills in, each as often as it is there: %1, %L2. */
QStringList Placeholders(const QString& text) {
    static const QRegularExpression numbered(QStringLiteral("%L?([0-9]{1,2})"));
    QStringList found;
    for (auto match = numbered.globalMatch(text); match.hasNext();)
        found << QLatin1Char('%') + match.next().captured(1);
    found.sort();
    return found;
}

int AccessMarks(const QString& caption) {
    int marks = 0;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) ++marks;
        ++i;
    }
    return marks;
}

/** The language code in a catalog's name: "pt_BR" of darivo_pt_BR.ts. */
QString CodeOf(const Catalog& catalog) { return catalog.file.mid(7).chopped(3); }

TEST(Catalogs, EveryLanguageTheProgramOffersHasACatalogOfItsOwnLanguage) {
    QSet<QString> codes;
    for (const Catalog& catalog : Catalogs()) {
        SCOPED_TRACE(catalog.file.toStdString());
        // The translators' tools and Qt read the language from the catalog itself.
        const QLocale named(CodeOf(catalog));
        const QLocale declared(catalog.language);
        EXPECT_EQ(declared.language(), named.language()) << catalog.language.toStdString();
        if (CodeOf(catalog).contains(QLatin1Char('_'))) {
            EXPECT_EQ(declared.territory(), named.territory());
        }
        codes.insert(CodeOf(catalog));
    }
    for (const app::Language& language : app::Languages())
        EXPECT_TRUE(codes.contains(language.code)) << language.code.toStdString();
}

TEST(Catalogs, EveryTextIsTranslatedInEveryLanguageAndEveryFormOfACount) {
    for (const Catalog& catalog : Catalogs()) {
        SCOPED_TRACE(catalog.file.toStdString());
        // English is the sources' own: its catalog holds the texts of a count alone.
        if (!IsEnglish(catalog)) {
            EXPECT_GT(catalog.messages.size(), 200u);
        }
        for (const CatalogMessage& message : catalog.messages) {
            SCOPED_TRACE(Where(catalog, message));
            EXPECT_TRUE(message.type.isEmpty()) << "the translation is " << message.type.toStdString();
            EXPECT_FALSE(message.forms.isEmpty());
            if (IsEnglish(catalog)) {
                EXPECT_TRUE(message.numerus);
            }
            for (const QString& form : message.forms) EXPECT_FALSE(form.trimmed().isEmpty());
        }
    }
}

TEST(Catalogs, ATranslationKeepsEveryPlaceTheProgramFillsInAndItsLineBreaks) {
    for (const Catalog& catalog : Catalogs()) {
        for (const CatalogMessage& message : catalog.messages) {
            SCOPED_TRACE(Where(catalog, message));
            for (qsizetype i = 0; i < message.forms.size(); ++i) {
                const QString& form = message.forms[i];
                EXPECT_EQ(Placeholders(form), Placeholders(message.source)) << form.toStdString();
                EXPECT_EQ(form.count(QLatin1Char('\n')), message.source.count(QLatin1Char('\n'))) << form.toStdString();
                // A count is shown in every form, but one that only ever says one: "A file ...".
                if (message.numerus && (i > 0 || message.forms.size() == 1)) {
                    EXPECT_TRUE(form.contains(QLatin1String("%n")) || form.contains(QLatin1String("%Ln")))
                        << form.toStdString();
                }
            }
        }
    }
}

TEST(Catalogs, ATranslationTheSameAsTheEnglishIsMarkedSoByItsTranslator) {
    for (const Catalog& catalog : Catalogs()) {
        if (IsEnglish(catalog)) continue;
        for (const CatalogMessage& message : catalog.messages) {
            // As shown: a word left in English keeps its letters whichever of them the keyboard reaches.
            if (AsNamed(message.forms.value(0)) != AsNamed(message.source)) continue;
            SCOPED_TRACE(Where(catalog, message));
            EXPECT_TRUE(message.translatorComment.contains(QLatin1String("same as English"), Qt::CaseInsensitive))
                << "a text left in English must say it is meant so, with the comment \"same as English\"";
        }
    }
}

TEST(Catalogs, ACaptionWithAnAccessLetterKeepsExactlyOneAndOneWithoutGetsNone) {
    for (const Catalog& catalog : Catalogs()) {
        for (const CatalogMessage& message : catalog.messages) {
            SCOPED_TRACE(Where(catalog, message));
            for (const QString& form : message.forms)
                EXPECT_EQ(AccessMarks(form), AccessMarks(message.source)) << form.toStdString();
        }
    }
}

/** The commands reached from one place by their access letters: a menu, or the buttons and boxes of a dialog. */
struct AccessGroup {
    const char* where;
    const char* context;
    std::vector<const char*> captions;
};

const std::vector<AccessGroup> kAccessGroups{
    {"the menu bar", "TMainForm", {"&File", "&Options", "&Help"}},
    {"the File menu",
     "TMainForm",
     {"&New", "&Open...", "&Save...", "&Prizes...", "Draw &History...", "New &Evening...", "E&xit"}},
    {"the Options menu",
     "TMainForm",
     {"&Show Names", "&Hide Names", "&Sound", "&Animations", "Pa&ce", "&Full Screen\tF11", "Full Screen &On",
      "&Language", "&Exclude Past Winners", "&Quick Draw", "&Play"}},
    {"the Help menu", "TMainForm", {"&Keys...", "&About..."}},
    {"Options > Pace", "Pace", {"&Full", "&Brisk", "&Leisurely"}},
    {"Today's Players", "TProfilesDlg", {"&OK", "&New Players", "&Cancel"}},
    {"the Winner dialog", "TWinnerDlg", {"&OK", "&Not Here"}},
    {"Choose the Names",
     "TImportDlg",
     {"&Sheet:", "Separated &by:", "The &first row holds the column names",
      "A name is made of the &columns:", "Show &Repeated..."}},
    {"Prizes", "TPrizesDlg", {"&Add", "&Remove", "Move &Up", "Move &Down", "Draw &Next"}},
    {"the quick draw's Winners", "TQuickDrawDlg", {"&Show All", "&OK"}},
    {"Draw History", "TDrawHistoryDlg", {"&Export CSV...", "Export &Winners...", "C&lear...", "&Close"}},
};

TEST(Catalogs, NoTwoCommandsOfAMenuOrADialogShareAnAccessLetter) {
    for (const Catalog& catalog : Catalogs()) {
        if (IsEnglish(catalog)) continue;
        for (const AccessGroup& group : kAccessGroups) {
            SCOPED_TRACE(catalog.file.toStdString() + ": " + group.where);
            std::map<QString, QString> taken;
            for (const char* caption : group.captions) {
                const QString translation =
                    catalog.Translation(QLatin1String(group.context), QString::fromUtf8(caption));
                ASSERT_FALSE(translation.isEmpty()) << caption;
                const QString letter = AccessLetter(translation);
                ASSERT_FALSE(letter.isEmpty()) << translation.toStdString();
                const auto [was, added] = taken.emplace(letter, translation);
                EXPECT_TRUE(added) << translation.toStdString() << " and " << was->second.toStdString() << " share &"
                                   << letter.toStdString();
            }
        }
    }
}

/** A message that sends the operator to a menu command or a button, and the captions it names. */
struct Reference {
    const char* context;
    // The message's source, or the start of it, enough to tell it from the others.
    const char* source;
    std::vector<std::pair<const char*, const char*>> named;  // context, caption
    bool whole = false;                                      // `source` is the whole of it, not its start
};

bool IsReferring(const CatalogMessage& message, const Reference& reference) {
    const QString source = QString::fromUtf8(reference.source);
    if (message.context != QLatin1String(reference.context)) return false;
    return reference.whole ? message.source == source : message.source.startsWith(source);
}

const std::vector<Reference> kReferences{
    {"TMainForm", "File > Open... a list of names", {{"TMainForm", "&File"}, {"TMainForm", "&Open..."}}},
    {"TMainForm", "Start a new evening?", {{"TMainForm", "&Options"}, {"TMainForm", "&Exclude Past Winners"}}},
    {"EveningWords",
     "The record of past winners cannot be read",
     {{"TMainForm", "&Options"}, {"TMainForm", "&Exclude Past Winners"}}},
    {"EveningWords",
     "Only %1 of the names have not won before",
     {{"TMainForm", "&Options"}, {"TMainForm", "&Exclude Past Winners"}}},
    {"EveningWords", "Only %1 of the names can be drawn", {{"TMainForm", "&File"}, {"TMainForm", "New &Evening..."}}},
    {"ProgramWords", "The prize list \"%1\" cannot be used", {{"TMainForm", "&File"}, {"TMainForm", "&Prizes..."}}},
    {"TDrawHistoryDlg", "Everyone who won tonight", {{"TMainForm", "&Exclude Past Winners"}}},
    {"TDrawHistoryDlg", "New Players", {{"TProfilesDlg", "&New Players"}}, true},
    {"TPrizesDlg",
     "Prizes are drawn from the top down.",
     {{"TPrizesDlg", "Drawn"}, {"TPrizesDlg", "Next"}, {"TPrizesDlg", "(next)"}, {"TPrizesDlg", "Draw &Next"}}},
    {"KeyWords", "Options > Play", {{"TMainForm", "&Options"}, {"TMainForm", "&Play"}}, true},
    {"KeyWords", "Show All, then OK", {{"TQuickDrawDlg", "&Show All"}, {"TQuickDrawDlg", "&OK"}}, true},
    {"KeyWords", "Cancel", {{"TProfilesDlg", "&Cancel"}}, true},
    {"KeyWords", "Today's Players", {{"TProfilesDlg", "Today's Players"}}, true},
    {"TKeysDlg", "Next is Page Down", {{"KeyWords", "Next"}}},
    {"TQuickDrawDlg", "Not Here", {{"TWinnerDlg", "&Not Here"}}, true},
};

TEST(Catalogs, AMessageNamesAMenuCommandOrAButtonAsItIsCaptioned) {
    for (const Catalog& catalog : Catalogs()) {
        if (IsEnglish(catalog)) continue;
        for (const Reference& reference : kReferences) {
            int found = 0;
            for (const CatalogMessage& message : catalog.messages) {
                if (!IsReferring(message, reference)) continue;
                ++found;
                SCOPED_TRACE(Where(catalog, message));
                for (const auto& [context, caption] : reference.named) {
                    const QString named =
                        AsNamed(catalog.Translation(QLatin1String(context), QString::fromUtf8(caption)));
                    ASSERT_FALSE(named.isEmpty()) << caption;
                    for (const QString& form : message.forms)
                        EXPECT_TRUE(form.contains(named, Qt::CaseInsensitive))
                            << form.toStdString() << " does not name " << named.toStdString();
                }
            }
            EXPECT_GT(found, 0) << catalog.file.toStdString() << ": no message " << reference.source;
        }
    }
}

}  // namespace
