#include "ProgramRun.h"
#include "dialogs/TWinnerDlg.h"
#include "toolkit/ModalResult.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using testing_support::ProgramRun;

constexpr toolkit::Tick kStartAt = 100;
constexpr toolkit::Tick kGiveUpAt = 30 * 60 * 1000;

/** A whole game from the start button to the Winner dialog's OK, on the virtual clock. */
struct GameRun {
    explicit GameRun(std::uint32_t seed, bool animations = false, bool sound = false)
        : run(QStringLiteral(DARIVO_RUN_DIR), seed) {
        app::TMainForm& form = run.form();
        form.Animations1->SetChecked(animations);
        form.Sound1->SetChecked(sound);
        run.At(kStartAt, [this, &form] {
            form.New2Click();
            form.Memo1.SetText(QStringLiteral("Ann\nBob\nCy\nDi\nEd\nFay\nGus\nHal"));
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

TEST(Battle, AWholeGameEndsWithOneSurvivorWhoWasDrawn) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        GameRun game(seed);
        game.Play();
        const app::BattleState& state = game.run.state();
        ASSERT_FALSE(game.winner.isEmpty()) << "the game reached the Winner dialog; phase " << state.GamePhase
                                            << " turn " << state.TurnOwner << " sunk " << state.SunkCount
                                            << " shots " << state.Record.ComputerShots << " at "
                                            << game.run.toolkit().clock.TickCount() << " "
                                            << game.run.toolkit().messages.errors.join('\n').toStdString();
        std::printf("seed %u: %u ms, shots %d, hits %d, kamikaze %zu, winner %s\n", seed, game.endedAt,
                    state.Record.ComputerShots, state.Record.Hits, state.Record.KamikazeTurns.size(),
                    qPrintable(game.winner));
        EXPECT_TRUE(game.players.contains(game.winner)) << game.winner.toStdString();
        EXPECT_EQ(state.Record.SunkOrder.size(), 4u);
        EXPECT_EQ(QSet<int>(state.Record.SunkOrder.begin(), state.Record.SunkOrder.end()).size(), 4);
        const int winnerSlot = static_cast<int>(game.players.indexOf(game.winner)) + 1;
        EXPECT_FALSE(std::count(state.Record.SunkOrder.begin(), state.Record.SunkOrder.end(), winnerSlot));
        EXPECT_TRUE(game.run.toolkit().messages.errors.isEmpty())
            << game.run.toolkit().messages.errors.join('\n').toStdString();
    }
}

}  // namespace
