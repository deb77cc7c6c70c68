// Options > Play can be confirmed at any moment of a draw, from inside any of the battle's
// nested waits. The game given up must leave nothing in the new one: no shot, no sinking, no
// turn handed back, no epitaph and no gauge step of its own.

#include "BattleFixtures.h"
#include "dialogs/TWinnerDlg.h"
#include "model/ShipKind.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace {

using testing_support::kNames;
using testing_support::kStartAt;
using testing_support::ProgramRun;

constexpr std::array<int, 5> kGaugeStep{20, 25, 33, 33, 50};
constexpr toolkit::Tick kGiveUpAt = 60 * 60 * 1000;
constexpr int kFireCursor = 1;

/** A moment of the first game, told from what can be seen of it, and how long after it to restart. */
struct Moment {
    const char* name;
    std::function<bool(app::TMainForm&, const app::BattleState&)> reached;
    toolkit::Tick after;
};

bool WeaponXShown(app::TMainForm& form, const app::BattleState&) { return form.WeaponXBtn.Visible(); }

const std::vector<Moment>& Moments() {
    static const std::vector<Moment> moments{
        // RandFire marks its miss and waits half a second before the computer answers.
        {"FirstShotLanding", [](app::TMainForm&, const app::BattleState& s) { return s.Record.LeftShots >= 1; }, 0},
        {"FifthShotsWait", [](app::TMainForm&, const app::BattleState& s) { return s.Record.LeftShots >= 5; }, 300},
        // The shot is recorded just before its bomb starts to fall.
        {"BombFalling", [](app::TMainForm&, const app::BattleState& s) { return s.Record.ComputerShots >= 2; }, 0},
        {"KamikazeDiving", [](app::TMainForm&, const app::BattleState& s) { return !s.Record.KamikazeTurns.empty(); },
         0},
        {"KamikazeNearTheShip",
         [](app::TMainForm&, const app::BattleState& s) { return !s.Record.KamikazeTurns.empty(); }, 150},
        // A sinking: the pause before the blast, the blast, the pause after it, then the epitaph
        // (animations off) or the elimination scene (on).
        {"SinkingFirstPause", [](app::TMainForm&, const app::BattleState& s) { return !s.Record.SunkOrder.empty(); },
         0},
        {"SinkingExplosion", [](app::TMainForm&, const app::BattleState& s) { return !s.Record.SunkOrder.empty(); },
         450},
        {"SinkingSecondPause", [](app::TMainForm&, const app::BattleState& s) { return !s.Record.SunkOrder.empty(); },
         1900},
        {"EliminationOrEpitaph", [](app::TMainForm&, const app::BattleState& s) { return !s.Record.SunkOrder.empty(); },
         2600},
        {"FourthSinking", [](app::TMainForm&, const app::BattleState& s) { return s.Record.SunkOrder.size() >= 4; }, 0},
        {"FourthElimination", [](app::TMainForm&, const app::BattleState& s) { return s.Record.SunkOrder.size() >= 4; },
         2600},
        {"WeaponXGlide", WeaponXShown, 100},
        // Pressed after the glide; the nine blasts take half a second each.
        {"FinalExplosions", WeaponXShown, 2500},
        {"WinnerDialog", [](app::TMainForm& form, const app::BattleState&) { return form.WinnerDlg->Get().IsModal(); },
         300},
    };
    return moments;
}

/**
 * A game whose operator confirms Options > Play at a moment of it, and then lets the new game
 * play to its Winner dialog.
 */
class StartedOver {
public:
    StartedOver(const Moment& moment, bool animations) : run_(QStringLiteral(DARIVO_RUN_DIR), 5) {
        {
            QFile file(folder_.filePath(QStringLiteral("list.txt")));
            file.open(QIODevice::WriteOnly);
            file.write(kNames.toUtf8());
        }
        app::TMainForm& form = run_.form();
        form.Animations1->SetChecked(animations);
        form.Sound1->SetChecked(true);
        // Options > Play needs a list opened from a file.
        run_.At(kStartAt / 2, [this, &form] {
            run_.toolkit().fileDialogs.answers.push_back(folder_.filePath(QStringLiteral("list.txt")));
            form.New1Click();
        });
        run_.At(kStartAt, [&form] { form.DoItBtnClick(); });
        run_.Every(1, [this, &form, &moment] {
            if (restartedAt_) {
                // The battle has begun once its set-up is over and the first turn handed out.
                const app::BattleState& state = run_.state();
                if (!battleBegun_ && !state.StartRequested && form.Options->Enabled() && state.TurnOwner == 1 &&
                    state.ComputerTurns == 0 && form.GridImage.Cursor() == kFireCursor)
                    LookAtTheNewBattlesStart();
                return;
            }
            const toolkit::Tick now = run_.toolkit().clock.TickCount();
            if (!seenAt_ && moment.reached(form, run_.state())) seenAt_ = now;
            if (!seenAt_ || now - *seenAt_ < moment.after) return;
            restartedAt_ = now;
            gameNumberBefore_ = run_.state().GameNumber;
            form.NewPlayer->Click();
            // The new players, before anything of the old game could touch their labels.
            for (const auto& name : form.Names) drawn_ << name->Caption();
        });
        run_.Every(50, [this, &form] {
            dialogs::TWinnerDlg& dialog = form.WinnerDlg->Get();
            if (!restartedAt_ || !dialog.IsModal() || !winner_.isEmpty()) return;
            if (run_.state().GameNumber == gameNumberBefore_) return;
            winner_ = dialog.WinnerName.Caption();
            for (const auto& name : form.Names) labels_ << name->Caption();
            for (const auto& gauge : form.Damages) gauges_.push_back(gauge->Progress());
            dialog.OKBtn.Click();
            form.Close();
        });
        run_.At(kGiveUpAt, [&form] { form.Close(); });
    }

    void Play() { run_.Run(); }

    /** The new battle's first turn: nothing may have happened in it yet. */
    void LookAtTheNewBattlesStart() {
        battleBegun_ = true;
        app::TMainForm& form = run_.form();
        const model::GameData& data = form.Data;
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column) {
                if (data.Player1Board.ColumnMajor(row, column).Mark != ' ') ++marksAtStart_;
                if (data.Player2Board.RowMajor(row, column).Mark != ' ') ++marksAtStart_;
            }
        for (int kind = 0; kind < 5; ++kind) {
            hitsAtStart_ += data.Fleet[kind].Hits;
            gaugesAtStart_ += form.Damages[kind]->Progress();
            if (form.Names[kind]->Caption() != drawn_.value(kind)) ++renamedAtStart_;
        }
        eliminationPendingAtStart_ = run_.state().EliminationPending;
    }

    ProgramRun run_;
    QTemporaryDir folder_;
    std::optional<toolkit::Tick> seenAt_;
    std::optional<toolkit::Tick> restartedAt_;
    int gameNumberBefore_ = 0;
    QStringList drawn_;
    QString winner_;
    QStringList labels_;
    std::vector<int> gauges_;
    bool battleBegun_ = false;
    int marksAtStart_ = 0;
    int hitsAtStart_ = 0;
    int gaugesAtStart_ = 0;
    int renamedAtStart_ = 0;
    bool eliminationPendingAtStart_ = false;
};

/** How many cells of the ship of `kind` carry a shot mark: its hits, as the board has them. */
int MarkedCells(const model::GameData& data, int kind) {
    int marked = 0;
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column) {
            const model::BoardCell& cell = data.Player1Board.ColumnMajor(row, column);
            if (cell.Letter == model::LetterOfShipKind(kind) && cell.Mark != ' ') ++marked;
        }
    return marked;
}

class StartOver : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(StartOver, TheNewGameEndsWithAWinnerAndNothingOfTheOldOne) {
    const Moment& moment = Moments()[static_cast<std::size_t>(std::get<0>(GetParam()))];
    StartedOver game(moment, std::get<1>(GetParam()));
    game.Play();

    ASSERT_TRUE(game.restartedAt_.has_value()) << "the first game reached the moment";
    ASSERT_EQ(game.drawn_.size(), 5);
    ASSERT_TRUE(game.battleBegun_) << "the new battle began";
    EXPECT_EQ(game.marksAtStart_, 0) << "no shot on either board before the first turn";
    EXPECT_EQ(game.hitsAtStart_, 0);
    EXPECT_EQ(game.gaugesAtStart_, 0);
    EXPECT_EQ(game.renamedAtStart_, 0) << "the names stand as drawn";
    EXPECT_FALSE(game.eliminationPendingAtStart_);
    ASSERT_FALSE(game.winner_.isEmpty()) << "the new game reached its Winner dialog";
    const int winnerSlot = static_cast<int>(game.drawn_.indexOf(game.winner_)) + 1;
    ASSERT_GE(winnerSlot, 1) << "the winner is one of the new players, named as drawn: " << game.winner_.toStdString();

    const app::BattleState& state = game.run_.state();
    const std::vector<int>& sunk = state.Record.SunkOrder;
    EXPECT_EQ(sunk.size(), 4u);
    EXPECT_EQ(std::count(sunk.begin(), sunk.end(), winnerSlot), 0) << "the winner's ship is afloat";

    const model::GameData& data = game.run_.form().Data;
    int leftMisses = 0;
    for (const model::BoardCell& cell : data.Player2Board.Cells) leftMisses += cell.Mark == 'M';
    EXPECT_EQ(leftMisses, state.Record.LeftShots) << "every miss on the upper grid is a shot of this game";
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        const int kind = slot - 1;
        const QString& label = game.labels_[kind];
        const QString& name = game.drawn_[kind];
        if (slot == winnerSlot) {
            EXPECT_EQ(label, name) << "no epitaph on the winner";
            EXPECT_EQ(data.Fleet[kind].Hits, MarkedCells(data, kind)) << "every hit counted was a shot of this game";
            EXPECT_EQ(game.gauges_[kind], kGaugeStep[kind] * data.Fleet[kind].Hits);
        } else {
            EXPECT_TRUE(label == name || label == QStringLiteral("RIP: ") + name) << label.toStdString();
            EXPECT_EQ(game.gauges_[kind], 100);
        }
    }
    EXPECT_TRUE(game.run_.toolkit().messages.errors.isEmpty())
        << game.run_.toolkit().messages.errors.join('\n').toStdString();
}

std::string MomentName(const testing::TestParamInfo<std::tuple<int, bool>>& info) {
    return std::string(Moments()[static_cast<std::size_t>(std::get<0>(info.param))].name) +
           (std::get<1>(info.param) ? "_Animated" : "_Plain");
}

INSTANTIATE_TEST_SUITE_P(AtEachMoment, StartOver,
                         testing::Combine(testing::Range(0, static_cast<int>(Moments().size())), testing::Bool()),
                         MomentName);

}  // namespace
