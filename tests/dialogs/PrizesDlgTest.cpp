// The Prizes dialog on the virtual clock, the scripted operator at its buttons and boxes.
//
// With DARIVO_GRAB_DIR set, the dialog is also saved there as pictures, to look at by eye.

#include "../toolkit/NameFixtures.h"
#include "ToolkitHarness.h"
#include "dialogs/TPrizesDlg.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using dialogs::TPrizesDlg;
using evening::Prize;
using evening::PrizeList;
using evening::PrizeStanding;
using testing_support::ToolkitHarness;

// How long after the dialog is up the scripted operator acts.
constexpr int kOperatorMs = 10;

// Four prizes with different counts, one named in a non-Latin script, so that each row is told
// apart and the table is checked beyond Latin letters.
const PrizeList kEvening{{QStringLiteral("Picnic basket"), 3},
                         {QStringLiteral("Bottle of wine"), 5},
                         {QStringLiteral("Grand prize: a weekend in Brimvale"), 1},
                         {QStringLiteral("月饼礼盒"), 2}};

// Builds one standing per prize, by position, from its index, name and count. Its drawn number is
// taken from `drawn` at the same index, or is 0 past its end. For example, Drawn(kEvening, {3, 1})
// gives 3, 1, 0 and 0.
std::vector<PrizeStanding> Drawn(const PrizeList& prizes, const std::vector<int>& drawn) {
    std::vector<PrizeStanding> progress;
    for (std::size_t i = 0; i < prizes.size(); ++i)
        progress.push_back({static_cast<int>(i), prizes[i].name, prizes[i].count, i < drawn.size() ? drawn[i] : 0});
    return progress;
}

/** A row's cells as one line, so that a failure reads as the table does. */
std::string Row(const toolkit::EditTable& table, int row) {
    QStringList cells;
    for (int column = 0; column < table.ColumnCount(); ++column) cells << table.Cell(row, column);
    return cells.join(QStringLiteral(" | ")).toStdString();
}

std::vector<std::string> Rows(const toolkit::EditTable& table) {
    std::vector<std::string> rows;
    for (int row = 0; row < table.Count(); ++row) rows.push_back(Row(table, row));
    return rows;
}

std::vector<std::string> Names(const PrizeList& prizes) {
    std::vector<std::string> names;
    for (const Prize& prize : prizes)
        names.push_back(QStringLiteral("%1 x%2").arg(prize.name).arg(prize.count).toStdString());
    return names;
}

/** Types `text` over the cell open for typing, a key a character. */
void TypeInOpenCell(toolkit::EditTable& table, const QString& text) {
    auto* widget = static_cast<QTableWidget*>(table.Widget());
    // The open editor is taken as the index widget at the table's current cell. The assertion
    // stops the typing if no line edit is there.
    auto* editor = qobject_cast<QLineEdit*>(widget->indexWidget(widget->currentIndex()));
    ASSERT_NE(editor, nullptr) << "a name cell is open for typing";
    // With all the text selected, the first typed character replaces what the cell held.
    editor->selectAll();
    // The loop steps through code points, so a character beyond the 16-bit range is sent as one
    // key rather than as two halves.
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        // The key code is unknown, so the line edit inserts the event's text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(editor, &press);
    }
}

class PrizesDlgTest : public testing::Test {
protected:
    /**
     * Opens the dialog on `prizes` and `drawNext` with `progress`; the operator does `act` once it
     * is up, and then Cancel unless `act` closed it.
     */
    bool EditAnd(const std::function<void()>& act) {
        // Edit runs a modal loop, so the operator can act only from within it. The timer fires
        // once the dialog is up, turns itself off so that `act` runs once, and the Cancel after it
        // ends the loop so that Edit returns.
        toolkit::Timer operatorTimer(toolkit.app.GetScheduler(), kOperatorMs);
        operatorTimer.OnTimer = [&] {
            operatorTimer.SetEnabled(false);
            act();
            if (dlg.GetModalResult() == toolkit::mrNone) dlg.CancelBtn.Click();
        };
        operatorTimer.SetEnabled(true);
        // Edit returns true for OK and false for Cancel, as the tests expect. After OK, the tests
        // read prizes and drawNext to see what the dialog wrote back.
        return dlg.Edit(prizes, progress, drawNext);
    }

    bool EditAndOK(const std::function<void()>& act) {
        return EditAnd([&] {
            act();
            dlg.OKBtnClick();
        });
    }

    ToolkitHarness toolkit;
    TPrizesDlg dlg{toolkit.app};
    PrizeList prizes = kEvening;
    // By default, two of the first prize have been drawn.
    std::vector<PrizeStanding> progress = Drawn(kEvening, {2, 0, 0, 0});
    std::optional<int> drawNext;
};

// With no prize chosen, "(next)" marks the first prize that has any left. "Next" marks the
// operator's choice, and "All drawn" marks a choice that has none left, which hands "(next)" to
// the default.
TEST_F(PrizesDlgTest, ShowsThePrizesInOrderWithHowManyWhatWasDrawnAndWhichIsNext) {
    const struct {
        const char* what;
        std::vector<PrizeStanding> progress;
        std::optional<int> drawNext;
        std::vector<std::string> rows;
    } cases[] = {
        {"nothing drawn yet",
         {},
         std::nullopt,
         {"Picnic basket | 3 | 0 | (next)", "Bottle of wine | 5 | 0 | ",
          "Grand prize: a weekend in Brimvale | 1 | 0 | ", "月饼礼盒 | 2 | 0 | "}},
        {"the first all drawn: the next with any left is next",
         Drawn(kEvening, {3, 1}),
         std::nullopt,
         {"Picnic basket | 3 | 3 | ", "Bottle of wine | 5 | 1 | (next)",
          "Grand prize: a weekend in Brimvale | 1 | 0 | ", "月饼礼盒 | 2 | 0 | "}},
        {"the operator's choice",
         Drawn(kEvening, {2}),
         2,
         {"Picnic basket | 3 | 2 | ", "Bottle of wine | 5 | 0 | ", "Grand prize: a weekend in Brimvale | 1 | 0 | Next",
          "月饼礼盒 | 2 | 0 | "}},
        {"the choice all drawn: the first with any left is played for instead",
         Drawn(kEvening, {2, 0, 1}),
         2,
         {"Picnic basket | 3 | 2 | (next)", "Bottle of wine | 5 | 0 | ",
          "Grand prize: a weekend in Brimvale | 1 | 1 | All drawn", "月饼礼盒 | 2 | 0 | "}},
        {"more drawn than there are, the count cut since",
         Drawn(kEvening, {4, 5, 1, 2}),
         std::nullopt,
         {"Picnic basket | 3 | 4 | ", "Bottle of wine | 5 | 5 | ", "Grand prize: a weekend in Brimvale | 1 | 1 | ",
          "月饼礼盒 | 2 | 2 | "}},
        {"a choice outside the list is none",
         {},
         4,
         {"Picnic basket | 3 | 0 | (next)", "Bottle of wine | 5 | 0 | ",
          "Grand prize: a weekend in Brimvale | 1 | 0 | ", "月饼礼盒 | 2 | 0 | "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        progress = c.progress;
        drawNext = c.drawNext;
        std::vector<std::string> shown;
        // EditAnd cancels after reading the rows, so Edit returns false.
        EXPECT_FALSE(EditAnd([&] { shown = Rows(dlg.Table); }));
        EXPECT_EQ(shown, c.rows);
    }
    EXPECT_EQ(dlg.Caption(), QStringLiteral("Prizes"));
    EXPECT_EQ((QStringList{dlg.Table.ColumnCaption(0), dlg.Table.ColumnCaption(1), dlg.Table.ColumnCaption(2)}),
              (QStringList{"Prize", "How many", "Drawn"}));
}

// The chosen row is the marked one; once it is removed, MarkedRow gives -1.
TEST_F(PrizesDlgTest, TheChosenPrizeIsBoldAndTheDefaultIsNot) {
    drawNext = 1;
    int marked = -2;
    int markedAfter = -2;
    EditAnd([&] {
        marked = dlg.Table.MarkedRow();
        dlg.Table.SetSelected(1);
        dlg.RemoveBtnClick();
        markedAfter = dlg.Table.MarkedRow();
    });
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(markedAfter, -1) << "only a chosen prize is marked so";
}

// Each case selects a row, runs the button handlers, and reads the Drawn column and NextRow while
// the dialog is open. After OK it checks the order and drawNext written back. For example,
// removing row 0 while row 2 is chosen makes the choice row 1, and row 0's 2 drawn goes with it.
TEST_F(PrizesDlgTest, DrawnAndTheDrawNextMarkFollowTheirRowThroughMovesAndRemovals) {
    using Action = void (TPrizesDlg::*)();
    const struct {
        const char* what;
        std::optional<int> drawNext;
        int select;
        std::vector<Action> actions;
        std::vector<std::string> order;
        std::vector<std::string> drawn;
        std::optional<int> nextAfter;
    } cases[] = {
        {"the chosen one moved down",
         0,
         0,
         {&TPrizesDlg::MoveDownBtnClick},
         {"Bottle of wine", "Picnic basket", "Grand prize: a weekend in Brimvale", "月饼礼盒"},
         {"0", "2", "0", "0"},
         1},
        {"its neighbour moved past it",
         2,
         1,
         {&TPrizesDlg::MoveDownBtnClick},
         {"Picnic basket", "Grand prize: a weekend in Brimvale", "Bottle of wine", "月饼礼盒"},
         {"2", "0", "0", "0"},
         1},
        {"the chosen one moved to the top",
         3,
         3,
         {&TPrizesDlg::MoveUpBtnClick, &TPrizesDlg::MoveUpBtnClick, &TPrizesDlg::MoveUpBtnClick},
         {"月饼礼盒", "Picnic basket", "Bottle of wine", "Grand prize: a weekend in Brimvale"},
         {"0", "2", "0", "0"},
         0},
        {"a row above it removed",
         2,
         0,
         {&TPrizesDlg::RemoveBtnClick},
         {"Bottle of wine", "Grand prize: a weekend in Brimvale", "月饼礼盒"},
         {"0", "0", "0"},
         1},
        {"the chosen one removed",
         1,
         1,
         {&TPrizesDlg::RemoveBtnClick},
         {"Picnic basket", "Grand prize: a weekend in Brimvale", "月饼礼盒"},
         {"2", "0", "0"},
         std::nullopt},
        {"none chosen, rows moved",
         std::nullopt,
         2,
         {&TPrizesDlg::MoveUpBtnClick},
         {"Picnic basket", "Grand prize: a weekend in Brimvale", "Bottle of wine", "月饼礼盒"},
         {"2", "0", "0", "0"},
         std::nullopt},
        {"chosen with Draw Next, then moved",
         std::nullopt,
         2,
         {&TPrizesDlg::DrawNextBtnClick, &TPrizesDlg::MoveDownBtnClick},
         {"Picnic basket", "Bottle of wine", "月饼礼盒", "Grand prize: a weekend in Brimvale"},
         {"2", "0", "0", "0"},
         3},
        {"another chosen in its place",
         0,
         3,
         {&TPrizesDlg::DrawNextBtnClick},
         {"Picnic basket", "Bottle of wine", "Grand prize: a weekend in Brimvale", "月饼礼盒"},
         {"2", "0", "0", "0"},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prizes = kEvening;
        drawNext = c.drawNext;
        std::vector<std::string> drawnShown;
        std::optional<int> nextShown;
        EXPECT_TRUE(EditAndOK([&] {
            dlg.Table.SetSelected(c.select);
            // Calls the handler through its member pointer on dlg.
            for (const Action action : c.actions) (dlg.*action)();
            for (int row = 0; row < dlg.Table.Count(); ++row)
                drawnShown.push_back(dlg.Table.Cell(row, TPrizesDlg::kDrawnColumn).toStdString());
            // Read before OK, so that the mark can be compared with the drawNext that OK writes
            // back.
            nextShown = dlg.NextRow();
        }));
        std::vector<std::string> order;
        for (const Prize& prize : prizes) order.push_back(prize.name.toStdString());
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(drawnShown, c.drawn);
        EXPECT_EQ(drawNext, c.nextAfter);
        if (c.nextAfter) {
            EXPECT_EQ(nextShown, c.nextAfter) << "the mark shows where it went";
        }
        EXPECT_TRUE(toolkit.messages.errors.isEmpty());
    }
}

// Remove, Up and Down depend on whether a row is selected and where it stands. Draw Next is off
// for the row already chosen and for a prize with none left; in the last case, 3 of 3 are drawn.
TEST_F(PrizesDlgTest, TheButtonsAreEnabledOnlyWhenTheyCanAct) {
    const struct {
        const char* what;
        std::vector<int> drawn;
        std::optional<int> drawNext;
        int select;
        bool remove, up, down, next;
    } cases[] = {
        {"none selected", {}, std::nullopt, -1, false, false, false, false},
        {"the top one", {}, std::nullopt, 0, true, false, true, true},
        {"one in the middle", {}, std::nullopt, 1, true, true, true, true},
        {"the bottom one", {}, std::nullopt, 3, true, true, false, true},
        {"the one already chosen", {}, 1, 1, true, true, true, false},
        {"one with none left", {3}, std::nullopt, 0, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        progress = Drawn(kEvening, c.drawn);
        drawNext = c.drawNext;
        EditAnd([&] {
            dlg.Table.SetSelected(c.select);
            EXPECT_EQ(dlg.RemoveBtn.Enabled(), c.remove);
            EXPECT_EQ(dlg.MoveUpBtn.Enabled(), c.up);
            EXPECT_EQ(dlg.MoveDownBtn.Enabled(), c.down);
            EXPECT_EQ(dlg.DrawNextBtn.Enabled(), c.next);
            EXPECT_TRUE(dlg.AddBtn.Enabled());
        });
    }

    // The last row gone, nothing is left to act on.
    prizes = {{QStringLiteral("Hamper"), 1}};
    // After the only row is removed, nothing is selected, so every button that acts on a row is
    // off.
    EditAnd([&] {
        dlg.Table.SetSelected(0);
        dlg.RemoveBtnClick();
        for (const toolkit::Button* button : {&dlg.RemoveBtn, &dlg.MoveUpBtn, &dlg.MoveDownBtn, &dlg.DrawNextBtn})
            EXPECT_FALSE(button->Enabled()) << button->Caption().toStdString();
    });
}

// The added row appears as index 4 with an empty name, a count of 1 and 0 drawn. It is left open
// for typing at OK, and its name must still be kept.
TEST_F(PrizesDlgTest, AddedPrizeIsOneOfItNoneDrawnItsNameOpenForTyping) {
    bool typing = false;
    std::string added;
    EXPECT_TRUE(EditAndOK([&] {
        dlg.AddBtnClick();
        typing = dlg.Table.Editing();
        added = Row(dlg.Table, 4);
        TypeInOpenCell(dlg.Table, QStringLiteral("Box of chocolates"));
    }));
    EXPECT_TRUE(typing);
    EXPECT_EQ(added, " | 1 | 0 | ");
    EXPECT_EQ(Names(prizes), (std::vector<std::string>{"Picnic basket x3", "Bottle of wine x5",
                                                       "Grand prize: a weekend in Brimvale x1", "月饼礼盒 x2",
                                                       "Box of chocolates x1"}))
        << "what was typed is kept though the cell was still open at OK";
}

TEST_F(PrizesDlgTest, OKGivesTheEditedListCleanedAndCancelChangesNothing) {
    const auto edit = [&] {
        // Expected back: the space around the name is trimmed, and the tab inside it becomes a
        // single space.
        dlg.Table.SetCell(0, TPrizesDlg::kPrizeColumn, QStringLiteral("  Picnic\tbasket, large \n"));
        dlg.Table.SetCell(1, TPrizesDlg::kCountColumn, QStringLiteral("12"));
        // Fewer than were drawn: the count was cut, and that is allowed.
        dlg.Table.SetCell(0, TPrizesDlg::kCountColumn, QStringLiteral("1"));
        dlg.Table.SetSelected(3);
        // Row 3 is chosen and then row 2 is removed, so the choice comes back as row 2.
        dlg.DrawNextBtnClick();
        dlg.Table.SetSelected(2);
        dlg.RemoveBtnClick();
    };

    drawNext = 1;
    EXPECT_FALSE(EditAnd([&] {
        edit();
        dlg.CancelBtn.Click();
    }));
    // Cancel leaves the list and the choice as they were passed in.
    EXPECT_EQ(prizes, kEvening);
    EXPECT_EQ(drawNext, 1);

    EXPECT_TRUE(EditAndOK(edit));
    EXPECT_EQ(Names(prizes),
              (std::vector<std::string>{"Picnic basket, large x1", "Bottle of wine x12", "月饼礼盒 x2"}));
    EXPECT_EQ(drawNext, 2);
    EXPECT_TRUE(toolkit.messages.errors.isEmpty()) << toolkit.messages.errors.join('\n').toStdString();
}

TEST_F(PrizesDlgTest, AnEmptyListMeansNoPrizes) {
    // Removing every row before OK gives an empty list and clears the choice.
    drawNext = 0;
    EXPECT_TRUE(EditAndOK([&] {
        while (dlg.Table.Count() > 0) {
            dlg.Table.SetSelected(0);
            dlg.RemoveBtnClick();
        }
    }));
    EXPECT_TRUE(prizes.empty());
    EXPECT_EQ(drawNext, std::nullopt);
    EXPECT_TRUE(toolkit.messages.errors.isEmpty());
}

TEST_F(PrizesDlgTest, APrizeWithoutANameOrWithAnothersIsRefusedAndTheDialogStaysOpen) {
    const struct {
        const char* what;
        int row;
        const char* name;
        QString error;
    } cases[] = {
        {"empty", 1, "", QStringLiteral("The prize in row 2 has no name: type one in, or remove the row.")},
        {"only spaces and tabs", 3, " \t \n",
         QStringLiteral("The prize in row 4 has no name: type one in, or remove the row.")},
        {"the same name", 2, "Bottle of wine",
         QStringLiteral("Two prizes are both called \"Bottle of wine\": give each a name of its own.")},
        {"the same name in other capitals and spacing", 3, "  BOTTLE of Wine ",
         QStringLiteral("Two prizes are both called \"Bottle of wine\": give each a name of its own.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        toolkit.messages.errors.clear();
        bool stillOpen = false;
        int selected = -1;
        EXPECT_FALSE(EditAnd([&] {
            dlg.Table.SetCell(c.row, TPrizesDlg::kPrizeColumn, QString::fromUtf8(c.name));
            dlg.OKBtn.Click();
            // The dialog is still open when no modal result is set and it is visible. EditAnd's
            // Cancel then closes it, so the list stays unchanged.
            stillOpen = dlg.GetModalResult() == toolkit::mrNone && dlg.Visible();
            selected = dlg.Table.Selected();
        }));
        EXPECT_EQ(toolkit.messages.errors, QStringList{c.error});
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(selected, c.row) << "the row at fault is shown";
        EXPECT_EQ(prizes, kEvening);
    }
}

TEST_F(PrizesDlgTest, APrizeNamedInAnyScriptComesBackAsItWasTypedAndHasItsGlyphs) {
    PrizeList named;
    // One prize of each name in the shared list, plus an emoji name with a count of 2, all entered
    // through typing.
    for (const auto& [script, name] : testing_support::kNamesInEveryScript) named.push_back({name, 1});
    named.push_back({QStringLiteral("🎁 Surprise 🍾"), 2});
    prizes = {};
    progress = {};
    QStringList missing;
    EXPECT_TRUE(EditAndOK([&] {
        for (const Prize& prize : named) {
            dlg.AddBtnClick();
            TypeInOpenCell(dlg.Table, prize.name);
            // The typed name is committed before SetCell puts the count in the row just added.
            dlg.Table.FinishEditing();
            dlg.Table.SetCell(dlg.Table.Count() - 1, TPrizesDlg::kCountColumn, QString::number(prize.count));
            // Records any character that the table's font cannot draw; the test expects none.
            missing << testing_support::MissingGlyphs(prize.name, dlg.Table.Widget()->font());
        }
    }));
    EXPECT_EQ(prizes, named);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString()
                                   << "; scripts/setup installs the fonts of every script";
}

/**
 * Saves the dialog in DARIVO_GRAB_DIR at each view scale, when that is set: once with the first
 * prize with any left as next, once with one chosen.
 */
TEST_F(PrizesDlgTest, GrabbedAtEachViewScale) {
    const QString folder = qEnvironmentVariable("DARIVO_GRAB_DIR");
    // Without the variable, no pictures are wanted and the test is skipped.
    if (folder.isEmpty()) GTEST_SKIP() << "DARIVO_GRAB_DIR is not set";
    QDir().mkpath(folder);
    for (const double scale : {1.0, 2.0}) {
        toolkit.app.SetViewScale(scale);
        // Each scale is grabbed twice: with no prize chosen, and with row 2 chosen.
        for (const std::optional<int> chosen : {std::optional<int>(), std::optional<int>(2)}) {
            drawNext = chosen;
            EditAnd([&] {
                dlg.Table.SetSelected(1);
                // Lets the pending events run so that the selection shows before the grab.
                for (int i = 0; i < 3; ++i) toolkit.app.ProcessMessages();
                const QString path = QDir(folder).filePath(
                    QStringLiteral("prizes-%1-scale-%2.png").arg(chosen ? "chosen" : "default").arg(scale));
                // save returns false if the picture cannot be written, and the path is shown with
                // the failure.
                EXPECT_TRUE(dlg.Window()->grab().save(path)) << path.toStdString();
            });
        }
    }
}

}  // namespace
