#pragma once

#include "ProgramRun.h"
#include "dialogs/TWinnerDlg.h"
#include "model/ShipKind.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace testing_support {

inline constexpr toolkit::Tick kStartAt = 100;
inline constexpr toolkit::Tick kGiveUpAt = 30 * 60 * 1000;
inline const QString kNames = QStringLiteral("Ann\nBob\nCy\nDi\nEd\nFay\nGus\nHal");

/** What a whole game is played with besides its seed. */
struct GameOptions {
    bool animations = false;
    bool sound = false;
    QString folder = QStringLiteral(DARIVO_RUN_DIR);
};

/** A whole game from the start button to the Winner dialog's OK, on the virtual clock. */
struct GameRun {
    explicit GameRun(std::uint32_t seed, bool animations = false) : GameRun(seed, GameOptions{animations}) {}
    /** `drawSeed` is the draw's own seed; without it, one follows from the game's seed. */
    GameRun(std::uint32_t seed, const GameOptions& options, std::optional<std::uint64_t> drawSeed = {})
        : run(options.folder, seed,
              drawSeed ? std::function<std::uint64_t()>([draw = *drawSeed] { return draw; })
                       : std::function<std::uint64_t()>()) {
        app::TMainForm& form = run.form();
        form.Animations1->SetChecked(options.animations);
        form.Sound1->SetChecked(options.sound);
        run.At(kStartAt, [this, &form] {
            form.New2Click();
            form.Memo1.SetText(kNames);
            form.DoItBtnClick();
            for (const auto& name : form.Names) players << name->Caption();
        });
        run.Every(50, [this, &form] {
            dialogs::TWinnerDlg& dialog = run.program().WinnerDlg();
            if (!dialog.IsModal() || !winner.isEmpty()) return;
            winner = dialog.WinnerName.Caption();
            endedAt = run.toolkit().clock.TickCount();
            dialog.OKBtn.Click();
            form.Close();
        });
        run.At(kGiveUpAt, [&form] { form.Close(); });
    }

    void Play() { run.Run(); }

    ProgramRun run;
    QStringList players;
    QString winner;
    toolkit::Tick endedAt = 0;
};

/** A game set up by the start button and begun by PlayGame, with the loop not running. */
class ArmedProgram {
public:
    ArmedProgram() {
        form().Animations1->SetChecked(false);
        form().Sound1->SetChecked(false);
        form().New2Click();
        form().Memo1.SetText(kNames);
        form().DoItBtnClick();
        // What the battle loop does before a battle: the players opened, the grids drawn.
        form().MediaPlayer3.Open();
        form().MediaPlayer6.Open();
        form().MakeGrid(1, 0);
        form().PlayGame();
        for (const auto& name : form().Names) drawn << name->Caption();
    }

    app::TMainForm& form() { return run.form(); }
    app::BattleState& state() { return run.state(); }
    model::GameData& data() { return form().Data; }
    toolkit::Tick Now() { return run.toolkit().clock.TickCount(); }

    /** A cell of the ship of `kind`, 0-based (row, column) of the left fleet's board. */
    std::vector<std::pair<int, int>> CellsOf(int kind) {
        std::vector<std::pair<int, int>> cells;
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column)
                if (data().Player1Board.ColumnMajor(row, column).Letter == model::LetterOfShipKind(kind))
                    cells.emplace_back(row, column);
        return cells;
    }

    /**
     * Lets the battle loop run from here, with no shot fired, until `untilMs` into the run:
     * what the characters need to reach their ends.
     */
    void RunLoopWithoutShots(toolkit::Tick untilMs) {
        state().StartRequested = false;
        state().GamePhase = 0;
        state().TurnOwner = 2;
        run.At(untilMs, [this] { form().Close(); });
        run.Run();
    }

    ProgramRun run;
    QStringList drawn;
};

class ArmedGame : public testing::Test, public ArmedProgram {};

}  // namespace testing_support
