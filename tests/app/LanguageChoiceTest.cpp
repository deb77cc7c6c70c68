// The room's language: which language the desktop's own settings give, Options > Language and
// what it changes at once (the main window, its menus, a show under way) and from the next showing
// (every dialog), Qt's own words with it, and the faces Chinese and Japanese are drawn in.
#include "BattleFixtures.h"
#include "app/Languages.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TWinnerDlg.h"
#include "toolkit/Font.h"
#include "toolkit/QtServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLocale>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::kGiveUpAt;
using testing_support::ProgramRun;

// Each case gives the desktop's languages in order and the code app::LanguageFor must pick from
// them. For example, "ru-RU,sv-SE" gives sv because Russian is passed over, but "ru-RU,uk-UA"
// gives en because neither language is spoken.
TEST(DesktopLanguage, IsTheFirstOfTheDesktopsLanguagesTheProgramSpeaksElseEnglish) {
    const struct {
        QStringList desktop;
        const char* spoken;
    } cases[] = {
        {{QStringLiteral("de-DE")}, "de"},
        {{QStringLiteral("de-AT"), QStringLiteral("en-GB")}, "de"},
        // A second language of the desktop never wins over an English first one.
        {{QStringLiteral("en-US"), QStringLiteral("de-DE")}, "en"},
        {{QStringLiteral("fr-CA")}, "fr"},
        // The country's Portuguese or Chinese, where the program has only one of each.
        {{QStringLiteral("pt-PT")}, "pt_BR"},
        {{QStringLiteral("pt-BR")}, "pt_BR"},
        {{QStringLiteral("zh-Hans-CN")}, "zh_CN"},
        {{QStringLiteral("zh-TW")}, "zh_CN"},
        {{QStringLiteral("ja-JP")}, "ja"},
        // Languages the program does not speak are passed over.
        {{QStringLiteral("ru-RU"), QStringLiteral("sv-SE")}, "sv"},
        {{QStringLiteral("ru-RU"), QStringLiteral("uk-UA")}, "en"},
        {{QStringLiteral("C")}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        // Tags any failure with the desktop list joined by commas, such as "de-AT,en-GB", so the
        // failing case is named.
        SCOPED_TRACE(c.desktop.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(app::LanguageFor(c.desktop), QLatin1String(c.spoken));
    }
}

// KnownLanguage accepts either case and either '-' or '_', and maps a code to the program's
// catalog code. It gives nullopt for anything else, so "en_GB" folds to "en" while "deutsch" and
// "" are refused.
TEST(DesktopLanguage, ACodeIsTakenAsTheCommandLineOrASettingMayWriteIt) {
    const struct {
        const char* given;
        std::optional<QString> known;
    } cases[] = {
        {"de", QStringLiteral("de")},
        {"DE", QStringLiteral("de")},
        {"pt-br", QStringLiteral("pt_BR")},
        {"pt_BR", QStringLiteral("pt_BR")},
        {"zh", QStringLiteral("zh_CN")},
        {"zh_CN", QStringLiteral("zh_CN")},
        {"en_GB", QStringLiteral("en")},
        {"xx", std::nullopt},
        {"", std::nullopt},
        {"deutsch", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // Comparing the optionals means nullopt matches only nullopt, and any returned code must
        // equal the expected string exactly.
        EXPECT_EQ(app::KnownLanguage(QString::fromLatin1(c.given)), c.known);
    }
}

/** The program on the virtual clock, its desktop speaking `desktop`. */
class LanguageRun {
public:
    // The desktop's language comes through the form's DesktopLanguage hook, not the machine's
    // locale, so results do not depend on where the tests run. Each choice reported by
    // OnLanguageChosen is kept in `chosen`, in order.
    explicit LanguageRun(const QString& desktop = QStringLiteral("fr")) {
        form().DesktopLanguage = [desktop] { return desktop; };
        form().OnLanguageChosen = [this](const QString& choice) { chosen << choice; };
        form().Animations1->SetChecked(false);
        form().Sound1->SetChecked(false);
        // Closing at kGiveUpAt ends a run whose dialogs never close, so Run always returns.
        run.At(kGiveUpAt, [this] { form().Close(); });
    }
    app::TMainForm& form() { return run.form(); }
    /** The captions of Options > Language as it opens, and which is checked. */
    std::vector<std::pair<QString, bool>> LanguageMenu() {
        // Calls OnAboutToShow first, as opening the menu does, so the captions and checks read
        // back are the ones the menu shows.
        form().Language1->OnAboutToShow();
        std::vector<std::pair<QString, bool>> items;
        for (const auto& item : form().Language1->Items()) items.emplace_back(item->Caption(), item->Checked());
        return items;
    }

    ProgramRun run;
    QStringList chosen;
};

// The menu holds one item more than Languages(). Item 0 is System Default, naming the desktop's
// language in that language, and item i+1 is Languages()[i].
TEST(LanguageMenu, OffersTheDesktopsLanguageAndEachLanguageInItsOwnNameTheOneInUseChecked) {
    LanguageRun program;
    // Until a language is chosen, the program speaks its sources' English, whatever the desktop's.
    EXPECT_EQ(program.run.toolkit().app.Language(), QStringLiteral("en"));
    EXPECT_EQ(program.form().Game->Caption(), QStringLiteral("&File"));
    std::vector<std::pair<QString, bool>> menu = program.LanguageMenu();
    ASSERT_EQ(menu.size(), app::Languages().size() + 1);
    EXPECT_EQ(menu[0].first, QStringLiteral("&System Default (Français)"));
    for (std::size_t i = 0; i < app::Languages().size(); ++i) EXPECT_EQ(menu[i + 1].first, app::Languages()[i].name);
    EXPECT_EQ(app::Languages()[3].name, QStringLiteral("Español"));

    // Item 2 is Languages()[1], because item 0 is System Default.
    program.form().Language1->Items()[2]->Click();  // Deutsch
    EXPECT_EQ(program.chosen, QStringList{QStringLiteral("de")});
    EXPECT_EQ(program.run.toolkit().app.Language(), QStringLiteral("de"));
    EXPECT_EQ(program.form().Game->Caption(), QStringLiteral("&Datei"));
    // The main window's own button takes the German caption at once, not only the menu bar.
    EXPECT_EQ(program.form().DoItBtn.Caption(), QStringLiteral("L o s !"));
    menu = program.LanguageMenu();
    // Only item 2 may be checked; the streamed caption names any wrongly checked item in the
    // failure message.
    for (std::size_t i = 0; i < menu.size(); ++i) EXPECT_EQ(menu[i].second, i == 2) << menu[i].first.toStdString();
    // The System Default caption is now German, yet it still names the desktop's language in
    // French.
    EXPECT_EQ(menu[0].first, QStringLiteral("&Systemsprache (Français)"));

    // The desktop's own: French, the System Default item checked.
    program.form().Language1->Items()[0]->Click();
    // System Default is reported as an empty QString, after the earlier "de".
    EXPECT_EQ(program.chosen, (QStringList{QStringLiteral("de"), QString()}));
    EXPECT_EQ(program.run.toolkit().app.Language(), QStringLiteral("fr"));
    EXPECT_EQ(program.form().Game->Caption(), QStringLiteral("&Fichier"));
    menu = program.LanguageMenu();
    for (std::size_t i = 0; i < menu.size(); ++i) EXPECT_EQ(menu[i].second, i == 0) << menu[i].first.toStdString();
}

// The About box is fetched and read before the switch to Polish, so it already exists when the
// language changes. This test checks that showing it later brings the new words.
TEST(LanguageMenu, ADialogMadeBeforeTheChangeComesUpInTheNewLanguage) {
    LanguageRun program;
    dialogs::TAboutBox& about = program.run.program().AboutBox();
    EXPECT_EQ(about.Caption(), QStringLiteral("About"));
    program.form().SetLanguageChoice(QStringLiteral("pl"));
    QString shown;
    // Label3 is read while the box is up, and OK is then clicked so the modal show returns.
    about.OnActivate = [&] {
        shown = about.Label3.Caption();
        about.OKButton.Click();
    };
    // At time 100 on the virtual clock, About1Click shows the box modally; once OnActivate has
    // closed it, Close ends the run.
    program.run.At(100, [&] {
        program.form().About1Click();
        program.form().Close();
    });
    program.run.Run();
    EXPECT_EQ(about.Caption(), QStringLiteral("O programie"));
    EXPECT_FALSE(shown.isEmpty());
    // Only a non-empty text that differs from the English is required, not any particular Polish
    // wording.
    EXPECT_NE(shown, QStringLiteral("Use this program to select a door prize winner!"));
}

TEST(LanguageMenu, ChangedDuringABattleTheBattleGoesOnToItsWinnerWhoIsNamedInTheNewLanguage) {
    testing_support::GameRun game(11);
    app::TMainForm& form = game.run.form();
    QString winnerTitle;
    QString countryAtTheChange;
    QString countryAfter;
    QStringList epitaphsAfter;
    bool changed = false;
    game.run.Every(5, [&] {
        // The switch happens once, only after a first ship has sunk and while Timer1 is enabled,
        // that is, with the battle under way.
        if (changed || game.run.state().Record.SunkOrder.empty() || !form.Timer1.Enabled()) return;
        changed = true;
        countryAtTheChange = form.Player1Country.Caption();
        form.SetLanguageChoice(QStringLiteral("de"));
        countryAfter = form.Player1Country.Caption();
        for (const auto& name : form.Names)
            if (name->Caption().startsWith(QLatin1String("R.I.P."))) epitaphsAfter << name->Caption();
    });
    dialogs::TWinnerDlg& winner = game.run.program().WinnerDlg();
    // Takes the winner's title the first time the Winner dialog is modal, before it is closed.
    game.run.Every(50, [&] {
        if (winner.IsModal() && winnerTitle.isEmpty()) winnerTitle = winner.WinnerLabel.Caption();
    });
    game.Play();
    ASSERT_TRUE(changed);
    EXPECT_EQ(countryAtTheChange, QStringLiteral("United States"));
    EXPECT_EQ(countryAfter, QStringLiteral("USA"));
    // The one sunk so far keeps the epitaph it had, in the new language's words.
    EXPECT_EQ(epitaphsAfter.size(), 1);
    EXPECT_FALSE(game.winner.isEmpty());
    // Four ships sunk shows the battle ran on to its end after the switch.
    EXPECT_EQ(game.run.state().Record.SunkOrder.size(), 4u);
    EXPECT_EQ(winnerTitle, QStringLiteral("Gewonnen!"));
    EXPECT_EQ(winner.Caption(), QStringLiteral("Gewinner"));
}

// The Yes caption comes from Qt's translations, not the program's catalogs, and follows each
// harness.app.SetLanguage call. Japanese and Chinese put the mnemonic in parentheses after the
// word.
TEST(LanguageMenu, QtsOwnWordsOnTheBoxesFollowTheLanguage) {
    testing_support::ToolkitHarness harness;
    const struct {
        const char* language;
        const char* yes;
    } cases[] = {
        {"en", "&Yes"},  {"de", "&Ja"},      {"fr", "&Oui"},      {"es", "&Sí"}, {"it", "&Sì"},
        {"nl", "&Ja"},   {"pl", "&Tak"},     {"pt_BR", "&Sim"},   {"sv", "&Ja"}, {"cs", "&Ano"},
        {"tr", "&Evet"}, {"ja", "はい(&Y)"}, {"zh_CN", "是(&Y)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        harness.app.SetLanguage(QString::fromLatin1(c.language));
        // The unique_ptr deletes each box at the end of its iteration.
        const std::unique_ptr<QMessageBox> box =
            toolkit::MakeMessageBox(toolkit::BoxKind::Question, QStringLiteral("Brimvale Darivo"), QStringLiteral("?"));
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
    }
}

TEST(LanguageMenu, ChineseAndJapaneseAreDrawnInTheirOwnFaces) {
    testing_support::ToolkitHarness harness;
    // Keeps, in order, the last two letters of each "Noto Sans CJK" face in the fallback list that
    // FacesFor gives for Arial.
    const auto hanOrder = [] {
        QStringList han;
        for (const QString& face : toolkit::FacesFor(toolkit::Font{QStringLiteral("Arial"), 13}))
            if (face.startsWith(QLatin1String("Noto Sans CJK"))) han << face.right(2);
        return han;
    };
    harness.app.SetLanguage(QStringLiteral("ja"));
    // For Japanese, the JP face leads the CJK faces, and the application font also carries it.
    EXPECT_EQ(hanOrder(), (QStringList{QStringLiteral("JP"), QStringLiteral("SC"), QStringLiteral("KR")}));
    EXPECT_TRUE(QApplication::font().families().contains(QStringLiteral("Noto Sans CJK JP")));
    harness.app.SetLanguage(QStringLiteral("zh_CN"));
    EXPECT_EQ(hanOrder(), (QStringList{QStringLiteral("SC"), QStringLiteral("JP"), QStringLiteral("KR")}));
    // For Chinese, SC sits directly before JP in the application font's families.
    EXPECT_EQ(QApplication::font().families().indexOf(QStringLiteral("Noto Sans CJK SC")),
              QApplication::font().families().indexOf(QStringLiteral("Noto Sans CJK JP")) - 1);
    // The Latin letters of the menus and boxes keep the desktop's own face, Chinese behind them.
    EXPECT_EQ(QApplication::font().families().first(), QFontInfo(QFont()).family());
    EXPECT_NE(QApplication::font().families().first(), QStringLiteral("Noto Sans CJK SC"));
    // Any other language leaves the desktop's font as it is.
    harness.app.SetLanguage(QStringLiteral("de"));
    // German keeps SC first in the fallback order but adds no CJK face to the application font.
    EXPECT_EQ(hanOrder().first(), QStringLiteral("SC"));
    EXPECT_FALSE(QApplication::font().families().contains(QStringLiteral("Noto Sans CJK SC")));
}

}  // namespace
