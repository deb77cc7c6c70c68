// The Winners dialog of a quick draw on the virtual clock: the names come one by one or all at
// once, a winner who is not there is replaced in the same row, and a list that runs out says so.
// Every name, in any script and up to forty wide characters, fits its row at any view scale.
//
// With DARIVO_GRAB_DIR set, the dialog is also saved there as pictures, to look at by eye.

#include "../toolkit/NameFixtures.h"
#include "ToolkitHarness.h"
#include "dialogs/TQuickDrawDlg.h"
#include "presentation/ShowFile.h"
#include "toolkit/Timer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace evening {
// Declared in QuickPick's namespace, so gtest finds this PrintTo and operator== through
// argument-dependent lookup when it compares and prints vectors of picks.
void PrintTo(const QuickPick& pick, std::ostream* os) {
    *os << "{" << pick.place << ", " << pick.name.toStdString() << ", " << (pick.present ? "present" : "absent") << "}";
}
bool operator==(const QuickPick& a, const QuickPick& b) {
    return a.place == b.place && a.name == b.name && a.present == b.present;
}
}  // namespace evening

namespace {

using dialogs::TQuickDrawDlg;
using evening::QuickPick;
using testing_support::ToolkitHarness;
using toolkit::Tick;

// Every wait of the toolkit lasts a little longer than asked: a name comes a little after its
// nominal time, never before it.
constexpr Tick kLateness = 20;
// Below this no name is drawn, whatever room its row has.
constexpr int kSmallestReadable = 8;

// Guests(3) gives "Guest 1", "Guest 2", "Guest 3"; a count of 0 gives an empty list.
QStringList Guests(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i) names << QStringLiteral("Guest %1").arg(i);
    return names;
}

/** Saves the dialog's window as NAME.png in DARIVO_GRAB_DIR, when that is set. */
void Grab(toolkit::Form& form, const QString& name) {
    const QString folder = qEnvironmentVariable("DARIVO_GRAB_DIR");
    // With no folder set, grabbing does nothing, so the tests pass the same way with or without
    // it.
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    // Pending messages are handled first, so the grab shows the latest layout and rows.
    form.App().ProcessMessages();
    EXPECT_TRUE(form.Window()->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

/** A row as the operator sees it: its place number and its winner. */
struct Row {
    QString place;
    QString name;
    // Defaulted equality and the PrintTo below let EXPECT_EQ compare and show whole row lists.
    bool operator==(const Row&) const = default;
};
void PrintTo(const Row& row, std::ostream* os) {
    *os << "{" << row.place.toStdString() << ", " << row.name.toStdString() << "}";
}

class QuickDrawDlgTest : public testing::Test {
protected:
    // PlaySound records each sound's time together with the row count at that moment, so the tests
    // can check that the row and its sound came together.
    QuickDrawDlgTest() {
        // The dialog opens over the main window, which is active again whenever it closes.
        main.SetClientSize(640, 445);
        main.Show();
        dlg.PlaySound = [this](const QString& file) {
            sounds.push_back({Now(), file});
            // Each name's sound comes as its row does: what the room sees at that moment.
            shownAtSound.push_back(dlg.Winners.Count());
        };
    }

    Tick Now() const { return toolkit.clock.TickCount(); }

    /** Does `action` `ms` milliseconds after the dialog opens. */
    void At(Tick ms, std::function<void()> action) {
        // The delay counts from enabling, which happens just before Run, so ms counts from the
        // dialog opening.
        auto timer = std::make_unique<toolkit::Timer>(toolkit.app.GetScheduler(), static_cast<int>(ms));
        toolkit::Timer* raw = timer.get();
        timer->OnTimer = [raw, action = std::move(action)] {
            // Disabled before acting, so the action runs once even if it starts a nested loop.
            raw->SetEnabled(false);
            action();
        };
        timer->SetEnabled(true);
        operatorScript.push_back(std::move(timer));
    }

    /** Does `action` once every name is shown, and then presses OK. */
    void OnceAllShown(std::function<void()> action = {}) {
        // Polls every 50 ms until AllShown holds. The action then runs before OK, so it sees the
        // final rows while the dialog is still open.
        auto timer = std::make_unique<toolkit::Timer>(toolkit.app.GetScheduler(), 50);
        toolkit::Timer* raw = timer.get();
        timer->OnTimer = [this, raw, action = std::move(action)] {
            if (!dlg.AllShown()) return;
            raw->SetEnabled(false);
            if (action) action();
            dlg.OKBtn.Click();
        };
        timer->SetEnabled(true);
        operatorScript.push_back(std::move(timer));
    }

    /** Runs the dialog over `names`, numbered from 1 as they are drawn. */
    std::vector<QuickPick> Run(const QString& prize, int places, const QStringList& names) {
        openedAt = Now();
        // Each call counts as an ask. It returns nullopt once the names are used up, and otherwise
        // the next name with its 1-based draw number. drawn outlives a Run, so tests that run
        // twice reset it.
        const auto result = dlg.Run(prize, places, [this, names]() -> std::optional<std::pair<int, QString>> {
            ++asks;
            if (drawn >= names.size()) return std::nullopt;
            ++drawn;
            return std::pair{static_cast<int>(drawn), names[drawn - 1]};
        });
        // Destroys this run's timers so none fire during a later Run.
        operatorScript.clear();
        return result;
    }

    std::vector<Row> Rows() {
        std::vector<Row> rows;
        // Reads the place and name text of each row as they appear now.
        for (int row = 0; row < dlg.Winners.Count(); ++row)
            rows.push_back({dlg.Winners.Cell(row, TQuickDrawDlg::kPlaceColumn),
                            dlg.Winners.Cell(row, TQuickDrawDlg::kNameColumn)});
        return rows;
    }

    void PressCloseButton() {
        QCloseEvent close;
        QCoreApplication::sendEvent(dlg.Window(), &close);
    }

    // The harness comes first, since the forms after it are built on its application.
    ToolkitHarness toolkit;
    toolkit::Form main{toolkit.app};
    TQuickDrawDlg dlg{toolkit.app};
    Tick openedAt = 0;
    int asks = 0;
    // Counts names handed out so far; also the next index into the names list.
    qsizetype drawn = 0;
    std::vector<std::pair<Tick, QString>> sounds;
    std::vector<int> shownAtSound;
    std::vector<std::unique_ptr<toolkit::Timer>> operatorScript;
};

TEST_F(QuickDrawDlgTest, NamesComeOneEveryHalfSecondInTheOrderDrawnAndEachPickIsAskedForOnce) {
    const QStringList names = Guests(8);
    bool showAllWasDefault = false;
    At(TQuickDrawDlg::kRevealMs + 100, [&] { showAllWasDefault = dlg.ShowAllBtn.Enabled() && !dlg.OKBtn.Enabled(); });
    OnceAllShown();

    const auto picks = Run(QStringLiteral("Picnic basket"), 5, names);

    EXPECT_EQ(dlg.Heading.Caption(), QStringLiteral("Picnic basket \u2014 5 winners"));
    ASSERT_EQ(sounds.size(), 5u);
    // Sound i is due at (i + 1) × kRevealMs after opening, and the allowed lateness grows by 20 ms
    // per name because the waits add up: the third sound may be 60 ms late.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        SCOPED_TRACE(i);
        const Tick nominal = openedAt + static_cast<Tick>(i + 1) * TQuickDrawDlg::kRevealMs;
        EXPECT_GE(sounds[i].first, nominal);
        EXPECT_LE(sounds[i].first, nominal + kLateness * static_cast<Tick>(i + 1));
        EXPECT_EQ(sounds[i].second, presentation::FileName(presentation::ShowFile::ClickSound));
        EXPECT_EQ(shownAtSound[i], static_cast<int>(i) + 1) << "one more row with each sound";
    }
    // 8 names but 5 places: exactly 5 asks means no extra draw and no repeat.
    EXPECT_EQ(asks, 5) << "no pick is drawn beyond the places, nor any twice";
    EXPECT_EQ(
        picks,
        (std::vector<QuickPick>{
            {1, names[0], true}, {2, names[1], true}, {3, names[2], true}, {4, names[3], true}, {5, names[4], true}}));
    EXPECT_EQ(Rows(),
              (std::vector<Row>{{"1", names[0]}, {"2", names[1]}, {"3", names[2]}, {"4", names[3]}, {"5", names[4]}}));
    EXPECT_TRUE(showAllWasDefault) << "Show All while names are coming, OK only after";
    EXPECT_FALSE(dlg.ShowAllBtn.Enabled());
    EXPECT_FALSE(dlg.OpenPlaces.Visible());
}

TEST_F(QuickDrawDlgTest, ShowAllRevealsTheRestAtOnce) {
    const QStringList names = Guests(300);
    int rowsBefore = 0;
    int rowsAfter = 0;
    // Two reveal periods and a bit have passed, so two rows are in, and Show All must add the
    // other 248 inside the click.
    At(2 * TQuickDrawDlg::kRevealMs + 100, [&] {
        rowsBefore = dlg.Winners.Count();
        dlg.ShowAllBtn.Click();
        rowsAfter = dlg.Winners.Count();
        EXPECT_TRUE(dlg.AllShown());
    });
    bool lastRowInSight = false;
    OnceAllShown([&] {
        toolkit.app.ProcessMessages();
        auto* tree = static_cast<QTreeWidget*>(dlg.Winners.Widget());
        // Row index 249 is the last of 250.
        lastRowInSight = tree->viewport()->rect().contains(tree->visualItemRect(tree->topLevelItem(249)));
    });

    const auto picks = Run(QString(), 250, names);

    EXPECT_EQ(dlg.Heading.Caption(), QStringLiteral("250 winners"));
    EXPECT_EQ(rowsBefore, 2);
    EXPECT_EQ(rowsAfter, 250);
    EXPECT_EQ(asks, 250);
    ASSERT_EQ(picks.size(), 250u);
    for (std::size_t i = 0; i < picks.size(); ++i)
        ASSERT_EQ(picks[i], (QuickPick{static_cast<int>(i) + 1, names[static_cast<qsizetype>(i)], true}));
    // Two names came one at a time, and Show All makes a single sound for the rest: 3 sounds.
    EXPECT_EQ(sounds.size(), 3u) << "a sound per name revealed, and one for all the rest";
    EXPECT_TRUE(lastRowInSight) << "the list scrolls with the names";
}

TEST_F(QuickDrawDlgTest, NotHereMarksThePickAbsentAndShowsItsReplacementInTheSameRow) {
    const QStringList names = Guests(10);
    const struct {
        const char* when;
        // Pressed this long after opening, or once all are shown.
        std::optional<Tick> at;
        int row;
        std::vector<Row> rows;
        std::vector<QuickPick> picks;
    } cases[] = {
        {"once all are shown",
         std::nullopt,
         1,
         {{"1", names[0]}, {"5", names[4]}, {"3", names[2]}, {"4", names[3]}},
         {{1, names[0], true}, {2, names[1], false}, {3, names[2], true}, {4, names[3], true}, {5, names[4], true}}},
        {"while names are coming",
         TQuickDrawDlg::kRevealMs + 200,
         0,
         {{"2", names[1]}, {"3", names[2]}, {"4", names[3]}, {"5", names[4]}},
         {{1, names[0], false}, {2, names[1], true}, {3, names[2], true}, {4, names[3], true}, {5, names[4], true}}},
    };
    // The dialog and fixture are shared by the cases, so the draw counters are reset each time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        asks = 0;
        drawn = 0;
        const auto press = [&] { dlg.Winners.PressRowButton(c.row); };
        if (c.at)
            At(*c.at, press);
        else
            OnceAllShown(press);
        // A timed press still needs OnceAllShown to close the dialog once all names are in.
        if (c.at) OnceAllShown();

        const auto picks = Run(QStringLiteral("Mug"), 4, names);

        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(picks, c.picks);
        EXPECT_EQ(asks, 5);
        // The button stays enabled after a replacement, since the new pick may be absent too.
        EXPECT_TRUE(dlg.Winners.RowButtonEnabled(c.row)) << "the replacement may be not here either";
        EXPECT_FALSE(dlg.OpenPlaces.Visible());
    }
}

// Open places = places − names, with the singular wording for exactly 1.
TEST_F(QuickDrawDlgTest, AListShorterThanThePlacesGivesWhatItHasAndSaysHowManyPlacesStayOpen) {
    const struct {
        int places;
        int names;
        const char* message;
    } cases[] = {
        {5, 3, "2 places stay open: nobody else on the list can be drawn."},
        {4, 3, "1 place stays open: nobody else on the list can be drawn."},
        {3, 0, "3 places stay open: nobody else on the list can be drawn."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.places);
        SCOPED_TRACE(c.names);
        asks = 0;
        drawn = 0;
        const QStringList names = Guests(c.names);
        OnceAllShown();

        const auto picks = Run(QString(), c.places, names);

        ASSERT_EQ(picks.size(), static_cast<std::size_t>(c.names));
        for (std::size_t i = 0; i < picks.size(); ++i)
            EXPECT_EQ(picks[i], (QuickPick{static_cast<int>(i) + 1, names[static_cast<qsizetype>(i)], true}));
        EXPECT_EQ(dlg.Winners.Count(), c.names);
        // Each name once, plus the one ask that returned none: for 3 names, 4 asks.
        EXPECT_EQ(asks, c.names + 1) << "asked until it said none, and not again";
        EXPECT_TRUE(dlg.OpenPlaces.Visible());
        EXPECT_EQ(dlg.OpenPlaces.Caption(), QString::fromUtf8(c.message));
    }
}

TEST_F(QuickDrawDlgTest, ANotHereThatCannotBeReplacedLeavesItsRowSayingSoAndThePlaceOpen) {
    const QStringList names = Guests(3);
    int asksAfterSecondPress = 0;
    // Two presses on the same row: the first finds the list empty after 3 names (the fourth ask),
    // and the second must not ask again.
    OnceAllShown([&] {
        dlg.Winners.PressRowButton(1);
        dlg.Winners.PressRowButton(1);
        asksAfterSecondPress = asks;
    });

    const auto picks = Run(QStringLiteral("Kite"), 3, names);

    EXPECT_EQ(picks, (std::vector<QuickPick>{{1, names[0], true}, {2, names[1], false}, {3, names[2], true}}));
    EXPECT_EQ(asksAfterSecondPress, 4) << "a row that cannot be replaced does not ask again";
    const QString row = dlg.Winners.Cell(1, TQuickDrawDlg::kNameColumn);
    EXPECT_TRUE(row.contains(QStringLiteral("Not here"))) << row.toStdString();
    EXPECT_TRUE(row.contains(names[1])) << row.toStdString();
    EXPECT_FALSE(dlg.Winners.RowButtonEnabled(1));
    EXPECT_TRUE(dlg.Winners.RowButtonEnabled(0));
    EXPECT_EQ(dlg.OpenPlaces.Caption(), QStringLiteral("1 place stays open: nobody else on the list can be drawn."));
}

TEST_F(QuickDrawDlgTest, TheCloseButtonShowsTheRestWhileNamesAreComingAndIsOKOnceAllAreShown) {
    const QStringList names = Guests(20);
    bool openAfterFirstClose = false;
    int rowsAfterFirstClose = 0;
    // The first close during the reveal shows the remaining rows but leaves the dialog open.
    At(TQuickDrawDlg::kRevealMs + 100, [&] { PressCloseButton(); });
    // The modal loop hands the close to the dialog once the press's handling is over.
    At(TQuickDrawDlg::kRevealMs + 200, [&] {
        openAfterFirstClose = dlg.Visible();
        rowsAfterFirstClose = dlg.Winners.Count();
    });
    // Once all 12 are shown, the close button ends the dialog with mrOk.
    At(5000, [&] { PressCloseButton(); });

    const auto picks = Run(QString(), 12, names);

    EXPECT_TRUE(openAfterFirstClose) << "the picks are made: the room sees them before the dialog goes";
    EXPECT_EQ(rowsAfterFirstClose, 12);
    EXPECT_EQ(dlg.GetModalResult(), toolkit::mrOk);
    EXPECT_EQ(picks.size(), 12u);
    EXPECT_EQ(asks, 12);
}

TEST_F(QuickDrawDlgTest, AProgramThatIsClosingEndsTheRevealAtOnce) {
    // Terminate after two names: Run must return with those two, well before the third is due.
    At(2 * TQuickDrawDlg::kRevealMs + 100, [&] { toolkit.app.Terminate(); });

    const auto picks = Run(QString(), 10, Guests(20));

    EXPECT_EQ(picks.size(), 2u);
    EXPECT_EQ(asks, 2);
    EXPECT_LT(Now() - openedAt, 3 * TQuickDrawDlg::kRevealMs);
}

// Long names, names in every script and a long prize, at the window's size and on a full screen.
class QuickDrawNames : public QuickDrawDlgTest, public testing::WithParamInterface<double> {};

TEST_P(QuickDrawNames, EveryNameFitsItsRowAndTheHeadingFitsAboveTheList) {
    const double scale = GetParam();
    // Applies a view scale of 1.0 or 2.0 to every window before the dialog opens.
    toolkit.app.SetViewScale(scale);
    QStringList names;
    std::vector<bool> tooLong;
    // Names longer than any design size allows are flagged, so they must shrink before being cut.
    for (const auto& [kind, name, tooLongForAnyDesignSize] : testing_support::kFortyCharacterNames) {
        names << name;
        tooLong.push_back(tooLongForAnyDesignSize);
    }
    for (const auto& [language, name] : testing_support::kNamesInEveryScript) {
        names << name;
        tooLong.push_back(false);
    }
    names << QStringLiteral("Al");
    tooLong.push_back(false);
    const QString prize = QStringLiteral("Ein Wochenende für zwei im Schwarzwald mit Frühstück — 上官婉儿的礼物");
    const toolkit::ListView& list = dlg.Winners;
    auto* tree = static_cast<QTreeWidget*>(dlg.Winners.Widget());
    const int designPixels = dlg.Winners.GetFont().pixelSize;
    // Show All right away puts every name in before the checks.
    At(1, [&] { dlg.ShowAllBtn.Click(); });
    OnceAllShown([&] {
        toolkit.app.ProcessMessages();
        Grab(dlg, QStringLiteral("quick-draw-names-x%1").arg(scale));
        const int nameWidth = tree->header()->sectionSize(TQuickDrawDlg::kNameColumn);
        for (int row = 0; row < list.Count(); ++row) {
            const QString name = names[row];
            SCOPED_TRACE(name.toStdString());
            const toolkit::ShownCell shown = list.Shown(row, TQuickDrawDlg::kNameColumn);
            QFont font = tree->font();
            // shown.pixelSize is in design pixels, so it is multiplied by the scale to measure the
            // text in the tree's own pixels: 12 × 2.0 gives 24.
            font.setPixelSize(static_cast<int>(std::lround(shown.pixelSize * scale)));
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown.text), nameWidth) << "inside its column";
            EXPECT_GE(shown.pixelSize, kSmallestReadable);
            EXPECT_LE(shown.pixelSize, designPixels);
            // Cell returns the whole name even when the shown text is cut.
            EXPECT_EQ(list.Cell(row, TQuickDrawDlg::kNameColumn), name) << "the whole name stays in its tip";
            if (name.size() < 10) {
                EXPECT_EQ(shown.text, name);
                EXPECT_EQ(shown.pixelSize, designPixels) << "a short name keeps its size";
            }
            if (tooLong[static_cast<std::size_t>(row)]) {
                EXPECT_LT(shown.pixelSize, designPixels) << "it shrank before it was cut";
            }
            const QStringList missing = testing_support::MissingGlyphs(name, font);
            EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
            // The row is as high as every other, with its button inside it beside the name.
            QTreeWidgetItem* item = tree->topLevelItem(row);
            // Row height is 40 design pixels: 40 at scale 1.0, 80 at 2.0.
            EXPECT_EQ(tree->visualItemRect(item).height(), std::lround(40 * scale));
            const QWidget* button = tree->itemWidget(item, TQuickDrawDlg::kNotHereColumn);
            ASSERT_NE(button, nullptr);
            const QRect nameCell = tree->visualRect(tree->model()->index(row, TQuickDrawDlg::kNameColumn));
            // The Not-here button sits right of the name cell and is as tall as it.
            EXPECT_GE(button->geometry().left(), nameCell.right());
            EXPECT_EQ(button->geometry().height(), nameCell.height());
        }
        const QRect heading = dlg.Heading.BoundsRect();
        EXPECT_TRUE(QRect(0, 0, dlg.ClientWidth(), dlg.ClientHeight()).contains(heading));
        EXPECT_LT(heading.bottom(), dlg.Winners.Top()) << "clear of the list";
        EXPECT_GE(dlg.Heading.GetFont().pixelSize, kSmallestReadable);
        // The caption's count equals the number of names, since places equals names here.
        EXPECT_EQ(dlg.Heading.Caption(), prize + QStringLiteral(" \u2014 %1 winners").arg(names.size()));
    });

    const auto picks = Run(prize, static_cast<int>(names.size()), names);
    EXPECT_EQ(picks.size(), static_cast<std::size_t>(names.size()));
}

// Runs the whole name check once at scale 1.0 and once at scale 2.0.
INSTANTIATE_TEST_SUITE_P(ViewScales, QuickDrawNames, testing::Values(1.0, 2.0));

TEST_F(QuickDrawDlgTest, GrabsOfTheRevealAndOfTwelveWinnersWithOneNotHere) {
    // Makes pictures only, so it runs just when a grab folder is set.
    if (qEnvironmentVariable("DARIVO_GRAB_DIR").isEmpty()) GTEST_SKIP() << "only pictures to look at";
    QStringList names{QStringLiteral("Margaret Oyelaran-Whitcombe"),
                      QStringLiteral("Tom Bell"),
                      QStringLiteral("王小明"),
                      QStringLiteral("فاطمة الزهراء"),
                      QStringLiteral("Anna-Katharina Wolfeschlegelstein-Müller"),
                      QStringLiteral("अर्जुन शर्मा"),
                      QStringLiteral("Zoë Ångström-Ñúñez"),
                      QStringLiteral("Dmitri Sokolov"),
                      QStringLiteral("Sakura Yamada"),
                      QStringLiteral("Noa Cohen"),
                      QStringLiteral("Priya Natarajan"),
                      QStringLiteral("Jo"),
                      QStringLiteral("Bartholomew Fenwick-Hall")};
    At(3 * TQuickDrawDlg::kRevealMs + 100, [&] { Grab(dlg, QStringLiteral("quick-draw-mid-reveal")); });
    OnceAllShown([&] {
        // Marks the fourth row absent once all twelve are shown; the thirteenth name replaces it.
        dlg.Winners.PressRowButton(3);
        Grab(dlg, QStringLiteral("quick-draw-twelve-one-not-here"));
    });
    Run(QStringLiteral("Picnic basket"), 12, names);

    // And a list that ran out, with a row that could not be replaced.
    drawn = 0;
    OnceAllShown([&] {
        dlg.Winners.PressRowButton(1);
        Grab(dlg, QStringLiteral("quick-draw-ran-out"));
    });
    // Four names for six places leaves two places open. Pressing row 1 then finds nobody left to
    // draw, so that row cannot be replaced.
    Run(QStringLiteral("Kite"), 6, names.mid(0, 4));
}

}  // namespace
