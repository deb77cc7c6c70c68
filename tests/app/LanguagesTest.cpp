// Every language of the program, read as the operator and the room read it: an evening played in
// each, its main window with its menus, Today's Players, a battle, the Winner, every dialog and
// every box it shows. Every text shows whole, at the window's own size and on a full screen, and
// every text is in the language: none of the program's own English is left where the language's
// catalog has words of its own, and nothing the program shows in English bypasses the catalogs.
#include "BattleFixtures.h"
#include "ShownTexts.h"
#include "app/Languages.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TDrawHistoryDlg.h"
#include "dialogs/TImportDlg.h"
#include "dialogs/TKeysDlg.h"
#include "dialogs/TPrizesDlg.h"
#include "dialogs/TProfilesDlg.h"
#include "dialogs/TQuickDrawDlg.h"
#include "dialogs/TWinnerDlg.h"
#include "evening/DrawRecord.h"
#include "toolkit/QtServices.h"
#include "translations/Catalogs.h"

#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using testing_support::kGiveUpAt;
using testing_support::ProgramRun;
using testing_support::ShownText;

const QString kGuests = QStringLiteral("Ann Lee\nBob Roe\nCy Poe\nDi Fox\nEd Yu\nFay Orr\nGus Ng\nHal Ito\nAnn Lee");
// A table as a registration system exports it, a guest twice.
const QByteArray kGuestsCsv =
    "First Name,Last Name,Email\r\nJo,Ray,j@x.org\r\nKim,Lu,k@x.org\r\nMo,Sy,m@x.org\r\n"
    "Ned,Ott,n@x.org\r\nOla,Pi,o@x.org\r\nJo,Ray,j2@x.org\r\n";
const evening::PrizeList kPrizes{{QStringLiteral("Teddy bear"), 1}, {QStringLiteral("Picnic basket"), 3}};

/** What the screen showed at one moment of the evening, or one box. */
struct Snapshot {
    std::string moment;
    std::vector<ShownText> texts;
};

/** A box the program showed. */
struct ShownBox {
    toolkit::BoxKind kind;
    QString text;
    QStringList answers;
};

/** A form that comes up during the evening: what it shows is taken once `ready`, then `close` ends it. */
struct Watched {
    toolkit::Form* form;
    std::string moment;
    std::function<bool()> ready;
    std::function<void()> close;
    bool taken = false;
};

/** An evening in one language, at one view scale, every moment of it taken down. */
class Evening {
public:
    Evening(const QString& language, bool fullScreen)
        : run(QStringLiteral(DARIVO_RUN_DIR), 7, [this] { return ++seeds; }),
          record(folder.filePath(QStringLiteral("draws.jsonl"))),
          listPath(folder.filePath(QStringLiteral("guests.txt"))),
          tablePath(folder.filePath(QStringLiteral("guests.csv"))),
          language_(language),
          fullScreen_(fullScreen) {
        Write(listPath, kGuests.toUtf8());
        Write(tablePath, kGuestsCsv);
        app::TMainForm& form = run.form();
        // The show fills the projector: every dialog and box comes up as much larger.
        if (fullScreen) form.ShowFullScreen(true);
        form.Tonight.SetRecord(&record);
        form.Tonight.SetPrizes(kPrizes);
        form.Animations1->SetChecked(false);
        form.Sound1->SetChecked(false);
        form.SetLanguageChoice(language);
        run.acceptProfiles = false;
        app::Program& program = run.program();

        run.At(100, [this, &form] {
            Take("the main window, nothing opened", form);
            menus = testing_support::MenuTexts(*form.Window());
            for (QMenu* menu : form.Window()->findChildren<QMenu*>()) {
                // A submenu is pictured under its menu; the bar's own menu of what it cannot show has no title.
                if (qobject_cast<QMenu*>(menu->parentWidget()) || menu->title().isEmpty()) continue;
                menu->popup(QPoint(0, 0));
                Picture("menu " + menu->title().toStdString(), *menu);
                for (QAction* item : menu->actions())
                    if (item->menu()) {
                        item->menu()->popup(QPoint(0, 0));
                        Picture("menu " + item->text().toStdString(), *item->menu());
                        item->menu()->hide();
                    }
                menu->hide();
            }
            form.OpenNameList(listPath);
            Take("the main window with its list", form);
            // Repeated names: the operator draws anyway.
            form.StartPressed();
        });
        // Today's Players as its title flashes, and as the fourth player says the saying.
        Watch(
            program.ProfilesDlg(), "Today's Players, its title",
            [&program] { return program.ProfilesDlg().TodaysPlayers.Visible(); }, [] {});
        Watch(
            program.ProfilesDlg(), "Today's Players, the saying",
            [&program] { return program.ProfilesDlg().SayingLabel.Visible(); }, [] {});
        // Today's Players: New Players once, then OK once the introduction has played.
        int introductions = 0;
        Watch(
            program.ProfilesDlg(), "Today's Players",
            [&program, introductions]() mutable {
                if (!program.ProfilesDlg().IntroductionEnded()) return false;
                if (++introductions == 1) {
                    program.ProfilesDlg().NewPlayersBtn.Click();
                    return false;
                }
                return true;
            },
            [&program] { program.ProfilesDlg().OKBtn.Click(); });
        // The battle, two ships down: the slips are asked about and answered No.
        run.Every(5, [this, &form] {
            if (battleTaken_ || run.state().Record.SunkOrder.size() < 2 || !form.Timer1.Enabled()) return;
            battleTaken_ = true;
            Take("the battle", form);
            for (int i = 0; i < 3; ++i) messages().answers.push_back(false);
            form.FormMouseDown(toolkit::MouseButton::Right, 300, 100);
            form.MayClose();
            form.StartPressed();
        });
        Watch(
            program.WinnerDlg(), "the Winner dialog", [] { return true; },
            [&program] { program.WinnerDlg().OKBtn.Click(); });
        Watch(
            program.AboutBox(), "About", [] { return true; }, [&program] { program.AboutBox().OKButton.Click(); });
        Watch(
            program.KeysDlg(), "Keys", [] { return true; }, [&program] { program.KeysDlg().OKBtn.Click(); });
        Watch(
            program.PrizesDlg(), "Prizes", [] { return true; },
            [&program] {
                dialogs::TPrizesDlg& prizes = program.PrizesDlg();
                // A prize with no name is refused with a box; then the list is left as it was.
                prizes.Table.SetCell(0, 0, QString());
                prizes.OKBtn.Click();
                prizes.CancelBtn.Click();
            });
        Watch(
            program.DrawHistoryDlg(), "Draw History", [] { return true; },
            [&program] { program.DrawHistoryDlg().CloseBtn.Click(); });
        Watch(
            program.ImportDlg(), "Choose the Names", [] { return true; },
            [&program] {
                program.ImportDlg().RepeatedBtn.Click();
                program.ImportDlg().OKBtn.Click();
            });
        Watch(
            program.QuickDrawDlg(), "the quick draw's Winners",
            [&program] { return program.QuickDrawDlg().OKBtn.Enabled(); },
            [&program] { program.QuickDrawDlg().OKBtn.Click(); });

        // Once the Winner has gone, the rest of the evening, a step each time nothing is up.
        afterTheBattle = {
            [&form] { form.About1Click(); },
            [&form] { form.ShowKeys(); },
            [&form] { form.Prizes1Click(); },
            [&form] { form.DrawHistory1Click(); },
            [this, &form] {
                form.OpenNameList(tablePath);
                // The names came from a table: Save refuses the table's own path.
                run.toolkit().fileDialogs.answers.push_back(tablePath);
                form.Save1Click();
            },
            [&form] {
                // The picnic baskets, all three at once.
                form.QuickDraw1->SetChecked(true);
                form.StartPressed();
            },
            [this, &form] {
                // Every prize is drawn: asked first, and answered No.
                messages().answers.push_back(false);
                form.StartPressed();
                messages().answers.push_back(false);
                form.NewEvening1Click();
                form.New2Click();
                form.Memo1.SetText(QStringLiteral("Ann\nBob"));
                form.DoItBtnClick();
                form.Close();
            },
        };
        run.Every(20, [this, &program] {
            for (Watched& watched : watched_) {
                if (!watched.form->IsModal()) {
                    watched.taken = false;
                    continue;
                }
                if (watched.taken || watched.form->GetModalResult() != toolkit::mrNone || !watched.ready()) continue;
                watched.taken = true;
                Take(watched.moment, *watched.form);
                watched.close();
            }
        });
        // Apart from the watch, which must go on closing what a step opens while the step waits for it.
        run.Every(50, [this, &program] {
            if (program.WinnerDlg().IsModal() || !winnerSeen() || program.DialogShownModal() || afterTheBattle.empty())
                return;
            const std::function<void()> next = afterTheBattle.front();
            afterTheBattle.erase(afterTheBattle.begin());
            next();
        });
        run.At(kGiveUpAt, [&form] { form.Close(); });
    }

    void Play() {
        run.toolkit().app.Guard([] {});
        run.Run();
    }

    testing_support::ScriptedMessages& messages() { return run.toolkit().messages; }

    bool winnerSeen() const {
        for (const Snapshot& snapshot : snapshots)
            if (snapshot.moment == "the Winner dialog") return true;
        return false;
    }

    std::uint64_t seeds = 0;
    QTemporaryDir folder;
    ProgramRun run;
    evening::DrawRecord record;
    QString listPath;
    QString tablePath;
    std::vector<Snapshot> snapshots;
    std::vector<ShownText> menus;
    std::vector<std::function<void()>> afterTheBattle;

private:
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    void Take(const std::string& moment, toolkit::Form& form) {
        snapshots.push_back({moment, testing_support::ShownTexts(form)});
        Picture(moment, *form.Window());
    }

public:
    /**
     * With DARIVO_LANGUAGE_PICTURES naming a folder, each moment is kept there as a picture too,
     * for a reader of the language to read the evening through.
     */
    void Picture(const std::string& moment, QWidget& window) {
        const QString kept = qEnvironmentVariable("DARIVO_LANGUAGE_PICTURES");
        if (kept.isEmpty()) return;
        QString name = QString::fromStdString(moment).left(40);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        window.grab().save(
            QStringLiteral("%1/%2-%3-%4-%5.png")
                .arg(kept, language_, fullScreen_ ? QStringLiteral("fullscreen") : QStringLiteral("window"))
                .arg(++pictures_, 2, 10, QLatin1Char('0'))
                .arg(name));
    }

private:
    void Watch(toolkit::Form& form, std::string moment, std::function<bool()> ready, std::function<void()> close) {
        watched_.push_back({&form, std::move(moment), std::move(ready), std::move(close)});
    }
    std::vector<Watched> watched_;
    bool battleTaken_ = false;
    QString language_;
    bool fullScreen_ = false;
    int pictures_ = 0;
};

}  // namespace

namespace {

QString Folded(const QString& text) { return text.simplified(); }

/** Every text the program may show in English, as a pattern that takes what it fills in. */
struct EnglishText {
    QString context;
    QString source;
    QRegularExpression pattern;
};

const std::vector<EnglishText>& EnglishTexts() {
    static const std::vector<EnglishText> texts = [] {
        const QString folder = QStringLiteral(DARIVO_TRANSLATIONS_DIR);
        const testing_support::Catalog sources = testing_support::ReadCatalog(folder + QStringLiteral("/darivo_de.ts"));
        const testing_support::Catalog english = testing_support::ReadCatalog(folder + QStringLiteral("/darivo_en.ts"));
        static const QRegularExpression placeholder(QStringLiteral("%L?(?:n|[0-9]{1,2})"));
        std::vector<EnglishText> found;
        for (const testing_support::CatalogMessage& message : sources.messages) {
            QStringList forms{message.source};
            if (message.numerus)
                for (const testing_support::CatalogMessage& plural : english.messages)
                    if (plural.context == message.context && plural.source == message.source) forms = plural.forms;
            for (const QString& form : forms) {
                const QString shown = Folded(testing_support::AsNamed(form));
                // A text of nothing but what is filled in ("%1 — %2") says nothing of its own.
                QString words = shown;
                words.remove(placeholder);
                if (words.count(QRegularExpression(QStringLiteral("\\p{L}"))) < 2) continue;
                QString pattern;
                qsizetype at = 0;
                for (auto match = placeholder.globalMatch(shown); match.hasNext();) {
                    const auto next = match.next();
                    pattern +=
                        QRegularExpression::escape(shown.mid(at, next.capturedStart() - at)) + QStringLiteral("(.+)");
                    at = next.capturedEnd();
                }
                pattern += QRegularExpression::escape(shown.mid(at));
                found.push_back({message.context, message.source,
                                 QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                                                    QRegularExpression::DotMatchesEverythingOption)});
            }
        }
        return found;
    }();
    return texts;
}

/** The catalog's English sources `text` is one of, as shown; none for a text of the evening's own (a name). */
std::vector<const EnglishText*> SourcesOf(const QString& text) {
    std::vector<const EnglishText*> sources;
    for (const EnglishText& english : EnglishTexts())
        if (english.pattern.match(Folded(text)).hasMatch()) sources.push_back(&english);
    return sources;
}

const testing_support::Catalog& CatalogOf(const QString& language) {
    static std::map<QString, testing_support::Catalog> catalogs;
    auto found = catalogs.find(language);
    if (found == catalogs.end())
        found = catalogs
                    .emplace(language, testing_support::ReadCatalog(QStringLiteral(DARIVO_TRANSLATIONS_DIR) +
                                                                    QStringLiteral("/darivo_%1.ts").arg(language)))
                    .first;
    return found->second;
}

/**
 * Whether `text`, shown in `language`, is the program's English where the language has words of
 * its own: it reads as one of the catalog's English texts, and the language's catalog does not
 * say that text is the same in it.
 */
bool LeftInEnglish(const QString& text, const QString& language) {
    const std::vector<const EnglishText*> sources = SourcesOf(text);
    if (sources.empty()) return false;
    for (const EnglishText* source : sources)
        for (const testing_support::CatalogMessage& message : CatalogOf(language).messages)
            if (message.context == source->context && message.source == source->source &&
                std::any_of(message.forms.begin(), message.forms.end(), [&message](const QString& form) {
                    return testing_support::AsNamed(form) == testing_support::AsNamed(message.source);
                }))
                return false;
    return true;
}

/** What the evening brings that is no text of the program's: names, prizes, files, the program's own name. */
QString WithoutTheEveningsOwn(QString text) {
    QStringList own = kGuests.split(QLatin1Char('\n'));
    // The table's rows, its header's column names among them.
    for (const QString& line : QString::fromUtf8(kGuestsCsv).split(QStringLiteral("\r\n"))) {
        if (line.isEmpty()) continue;
        own << line.section(QLatin1Char(','), 0, 1).replace(QLatin1Char(','), QLatin1Char(' '))
            << line.split(QLatin1Char(','));
    }
    for (const evening::Prize& prize : kPrizes) own << prize.name;
    own << QStringLiteral("guests.txt") << QStringLiteral("guests.csv") << QStringLiteral("The Brimvale Darivo")
        << QStringLiteral("The   Brimvale   Darivo");
    // Each language is offered in its own name, whatever the program's.
    for (const app::Language& language : app::Languages()) own << language.name;
    for (const char* file : {"opponents.txt", "team.txt", "captions.txt"}) {
        QFile captions(QStringLiteral(DARIVO_RUN_DIR "/") + QLatin1String(file));
        if (captions.open(QIODevice::ReadOnly))
            own << QString::fromUtf8(captions.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The longest first, so a name is not left half taken out by a shorter one inside it.
    std::sort(own.begin(), own.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    text = Folded(text);
    for (const QString& name : own)
        if (!name.isEmpty()) text.remove(Folded(name));
    return text;
}

/** Whether a text of the English evening is neither the catalog's nor the evening's own: English that no language can
 * change. */
bool BypassesTheCatalogs(const QString& text) {
    if (!SourcesOf(text).empty()) return false;
    return WithoutTheEveningsOwn(text).count(QRegularExpression(QStringLiteral("\\p{L}"))) >= 2;
}

const std::string kQtsOwn = "Qt's own ";

/** The texts of the box the program shows for `box`, laid out as it is shown, then closed. */
std::vector<ShownText> BoxTexts(const ShownBox& box, Evening& evening) {
    const std::unique_ptr<QMessageBox> shown =
        toolkit::MakeMessageBox(box.kind, QStringLiteral("Brimvale Darivo"), box.text, box.answers);
    shown->show();
    shown->adjustSize();
    evening.Picture("box " + box.text.left(30).toStdString(), *shown);
    std::vector<ShownText> texts = testing_support::ShownTexts(*shown);
    // Yes, No and OK are Qt's own words, from Qt's catalogs, not the program's.
    for (QAbstractButton* button : shown->buttons()) {
        if (shown->standardButton(button) == QMessageBox::NoButton) continue;
        for (ShownText& text : texts)
            if (text.text == QString(button->text()).remove(QLatin1Char('&'))) text.where = kQtsOwn + text.where;
    }
    shown->close();
    return texts;
}

struct Setting {
    const char* language;
    bool fullScreen;
};

class Languages : public testing::TestWithParam<Setting> {};

TEST_P(Languages, EveryWindowAndBoxOfAnEveningShowsEachTextWholeAndInTheLanguage) {
    const QString language = QString::fromLatin1(GetParam().language);
    Evening evening(language, GetParam().fullScreen);
    evening.Play();
    // On the projector the show, its dialogs and boxes are as large as the screen allows: its
    // height over the window's 445 (1080 / 445, or half of it on a screen scaled to 200 %).
    if (GetParam().fullScreen) {
        EXPECT_NEAR(evening.run.toolkit().app.ViewScale(),
                    QGuiApplication::primaryScreen()->geometry().height() / 445.0, 0.01);
    }

    std::vector<std::string> moments;
    for (const Snapshot& snapshot : evening.snapshots) moments.push_back(snapshot.moment);
    for (const char* moment : {"the main window, nothing opened", "the main window with its list", "Today's Players",
                               "the battle", "the Winner dialog", "About", "Keys", "Prizes", "Draw History",
                               "Choose the Names", "the quick draw's Winners"})
        EXPECT_NE(std::find(moments.begin(), moments.end(), moment), moments.end()) << "never seen: " << moment;

    std::vector<Snapshot> seen = evening.snapshots;
    seen.push_back({"the menus", evening.menus});
    const testing_support::ScriptedMessages& messages = evening.run.toolkit().messages;
    // The boxes of the evening: the too few names, the no name of a prize, the table's own path,
    // the repeated names of a table; the questions of New Players, the slips, every prize drawn
    // and a new evening; the choice at the repeated names of the list.
    EXPECT_GE(messages.errors.size(), 3);
    EXPECT_GE(messages.warnings.size(), 1);
    EXPECT_GE(messages.questions.size(), 6);
    EXPECT_GE(messages.chosen.size(), 1u);
    std::vector<ShownBox> boxes;
    for (const QString& text : messages.errors) boxes.push_back({toolkit::BoxKind::Error, text, {}});
    for (const QString& text : messages.warnings) boxes.push_back({toolkit::BoxKind::Warning, text, {}});
    for (const QString& text : messages.questions) {
        const auto choice = std::find_if(messages.chosen.begin(), messages.chosen.end(),
                                         [&text](const auto& chosen) { return chosen.first == text; });
        boxes.push_back(choice == messages.chosen.end() ? ShownBox{toolkit::BoxKind::Question, text, {}}
                                                        : ShownBox{toolkit::BoxKind::Choice, text, choice->second});
    }
    for (const ShownBox& box : boxes)
        seen.push_back({"a box: " + box.text.left(60).toStdString(), BoxTexts(box, evening)});
    for (const Snapshot& snapshot : seen) {
        SCOPED_TRACE(snapshot.moment);
        EXPECT_FALSE(snapshot.texts.empty());
        for (const ShownText& text : snapshot.texts) {
            EXPECT_TRUE(text.whole) << "cut: \"" << text.text.toStdString() << "\" (" << text.where << ")";
            if (text.where.rfind(kQtsOwn, 0) == 0) continue;
            if (language != QLatin1String("en"))
                EXPECT_FALSE(LeftInEnglish(text.text, language))
                    << "in English: \"" << text.text.toStdString() << "\" (" << text.where << ")";
            else
                EXPECT_FALSE(BypassesTheCatalogs(text.text))
                    << "not from the catalogs: \"" << text.text.toStdString() << "\" (" << text.where << ")";
        }
    }
}

std::vector<Setting> Settings() {
    std::vector<Setting> settings;
    for (const char* language : {"en", "de", "fr", "es", "it", "nl", "pl", "pt_BR", "sv", "cs", "tr", "ja", "zh_CN"})
        for (const bool fullScreen : {false, true}) settings.push_back({language, fullScreen});
    return settings;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Languages, testing::ValuesIn(Settings()),
                         [](const testing::TestParamInfo<Setting>& setting) {
                             return std::string(setting.param.language) +
                                    (setting.param.fullScreen ? "_fullscreen" : "_window");
                         });

}  // namespace
