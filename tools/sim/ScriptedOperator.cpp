#include "ScriptedOperator.h"

#include "OperatorMessages.h"
#include "app/Program.h"
#include "dialogs/TImportDlg.h"
#include "dialogs/TQuickDrawDlg.h"
#include "toolkit/Application.h"
#include "toolkit/FileError.h"
#include "toolkit/ModalResult.h"

#include <algorithm>
#include <iterator>

namespace sim {

namespace {
// The operator's pace: a moment to open the list after the window comes up, another before
// pressing Start, and a glance at the screen every 50 ms.
constexpr int kOpenAfterMs = 100;
constexpr int kStartAfterMs = 300;
constexpr int kLookEveryMs = 50;
constexpr int kRetryStartOverMs = 10;
// A game lasts a few minutes; one still going after half an hour has hung.
constexpr int kGiveUpAfterMinutes = 30;
constexpr int kGiveUpAfterMs = kGiveUpAfterMinutes * 60 * 1000;

// A close hurries everything to its end; the program must be gone within this.
constexpr std::int64_t kEndAfterCloseMs = 1000;

constexpr int kSlots = 5;
constexpr int kGamePhaseRunning = 5;
constexpr int kLeftSideToFire = 1;
constexpr int kFullDamage = 100;
// Keeps the operator's chance of saying Not Here apart from every other use of the game's seed.
constexpr std::uint32_t kAbsentSalt = 0x41425345;  // "ABSE"

/** A timer's interval for a moment after Start; a timer of 0 ms would never fire. */
int MomentInterval(const std::optional<std::int64_t>& moment) {
    return moment ? static_cast<int>(std::max<std::int64_t>(1, *moment)) : 0;
}

/** Makes `timer` fire once, `action` then. */
void FireOnce(toolkit::Timer& timer, std::function<void()> action) {
    timer.OnTimer = [&timer, action = std::move(action)] {
        timer.SetEnabled(false);
        action();
    };
}
}  // namespace

ScriptedOperator::ScriptedOperator(toolkit::Application& app, app::Program& program, const GameSettings& settings,
                                   const OperatorMessages& messages)
    : app_(app),
      program_(program),
      openTimer_(app.GetScheduler(), kOpenAfterMs),
      startTimer_(app.GetScheduler(), kStartAfterMs),
      lookTimer_(app.GetScheduler(), kLookEveryMs),
      watchdog_(app.GetScheduler(), kGiveUpAfterMs),
      restartTimer_(app.GetScheduler(), MomentInterval(settings.restartAtMs)),
      closeTimer_(app.GetScheduler(), MomentInterval(settings.closeAtMs)),
      settings_(settings),
      messages_(messages),
      chance_(settings.seed ^ kAbsentSalt) {
    FireOnce(openTimer_, [this] { OpenNameList(); });
    FireOnce(startTimer_, [this] { PressStart(); });
    FireOnce(watchdog_, [this] { GiveUp(); });
    // The operator's own timer, not the glance at the screen: the draw started over opens the
    // Today's Players dialog inside this handler, and the glances must go on to answer it.
    restartTimer_.OnTimer = [this] { TryToStartOver(); };
    FireOnce(closeTimer_, [this] { CloseAtItsMoment(); });
    // The operator knows when the Today's Players dialog has come up, as anyone watching would.
    dialogs::TProfilesDlg& profiles = program_.ProfilesDlg();
    profiles.OnActivate = [this, activate = profiles.OnActivate] {
        ++profilesShown_;
        if (activate) activate();
    };
    lookTimer_.OnTimer = [this] { LookAtTheScreen(); };
    // The Winner dialog closes when its flashing loop next notices the OK, which may be a flash
    // after the press; a game's time runs to the close itself, so the operator watches for it.
    dialogs::TWinnerDlg& winner = program_.WinnerDlg();
    winnerOwnClose_ = winner.OnClose;
    winner.OnClose = [this](toolkit::CloseAction& action) { WinnerDialogClosing(action); };
    // The show ends as the Winner dialog comes up: its first activation, not one after a box
    // that came over it.
    winnerOwnActivate_ = winner.OnActivate;
    winner.OnActivate = [this] {
        if (!winnerUp_ && started_) report_.showMs = SinceStart();
        winnerUp_ = true;
        if (winnerOwnActivate_) winnerOwnActivate_();
    };
}

ScriptedOperator::~ScriptedOperator() {
    program_.WinnerDlg().OnClose = winnerOwnClose_;
    program_.WinnerDlg().OnActivate = winnerOwnActivate_;
}

void ScriptedOperator::PlaySeveralDraws(int draws, std::function<void(const GameReport&)> onDrawEnded) {
    draws_ = draws;
    onDrawEnded_ = std::move(onDrawEnded);
}

GameReport ScriptedOperator::Play() {
    openTimer_.SetEnabled(true);
    startTimer_.SetEnabled(true);
    lookTimer_.SetEnabled(true);
    program_.Run();
    lookTimer_.SetEnabled(false);
    watchdog_.SetEnabled(false);

    TakeDownTheDraw();
    if (report_.closedAt) {
        // Closing at any moment must end the program promptly, whatever was running.
        const std::int64_t ended = SinceStart();
        if (ended - *report_.closedAt > kEndAfterCloseMs && report_.error.isEmpty())
            report_.error = QStringLiteral("the program took %1 virtual ms to end after its window was closed")
                                .arg(ended - *report_.closedAt);
        report_.virtualMs = ended;
        return report_;
    }
    if (!winnerClosed_ && report_.error.isEmpty()) {
        report_.error = !started_          ? QStringLiteral("the main window closed before Start was pressed")
                        : winnerConfirmed_ ? QStringLiteral("the main window closed before the Winner dialog did")
                                           : QStringLiteral("the main window closed without a winner");
        report_.virtualMs = started_ ? SinceStart() : 0;
    }
    return report_;
}

void ScriptedOperator::OpenNameList() {
    // The file dialog answers with the simulator's name list.
    program_.MainForm().New1->Click();
}

void ScriptedOperator::AnswerTheImport(dialogs::TImportDlg& dialog) {
    try {
        if (settings_.importChoice) {
            dialog.SetChoice(*settings_.importChoice);
        } else if (const lists::ListSource* shown = dialog.Source()) {
            lists::ListSource source = *shown;
            dialog.SetChoice(lists::ChoiceFromOptions(source, settings_.importOptions));
        }
    } catch (const toolkit::FileError& error) {
        report_.error = QStringLiteral("the name list could not be imported as asked: %1").arg(error.Message());
        dialog.CancelBtn.Click();
        // Without the list there is no draw to wait for.
        CloseTheProgram();
        return;
    }
    dialog.OKBtn.Click();
}

void ScriptedOperator::PressStart() {
    startTick_ = app_.GetClock().TickCount();
    // A later draw's line tells only of its own boxes; the first's, of all since the program began.
    if (drawsEnded_ > 0) messagesAtStart_ = messages_.Texts().size();
    const qsizetype messagesBefore = messages_.Texts().size();
    started_ = true;
    // A full period from this Start.
    watchdog_.SetEnabled(false);
    watchdog_.SetEnabled(true);
    if (settings_.restartAtMs) restartTimer_.SetEnabled(true);
    if (settings_.closeAtMs) closeTimer_.SetEnabled(true);
    const int shownBefore = profilesShown_;
    // The first draw from the start button under the list, the later ones as an operator
    // would start a draw again, from the menu.
    if (drawsEnded_ == 0)
        program_.MainForm().DoItBtn.Click();
    else
        program_.MainForm().NewPlayer->Click();
    if (profilesShown_ == shownBefore && messages_.Texts().size() > messagesBefore) {
        // Start was refused: no draw will come of this game, so no need to wait for one.
        report_.error = QStringLiteral("Start was refused: %1").arg(messages_.Texts().last());
        CloseTheProgram();
        return;
    }
    NoteThePlayers();
}

bool ScriptedOperator::DialogInTheWay() {
    // A modal dialog keeps the main window's menu out of reach, and so does a menu the program
    // has disabled for the moment.
    const app::TMainForm& form = program_.MainForm();
    return program_.DialogShownModal() || !form.Options->Enabled() || !form.NewPlayer->Enabled();
}

void ScriptedOperator::TryToStartOver() {
    if (closing_) {
        restartTimer_.SetEnabled(false);
        return;
    }
    // Until the menu can be reached, the operator tries again a moment later.
    if (DialogInTheWay()) {
        restartTimer_.SetInterval(kRetryStartOverMs);
        return;
    }
    restartTimer_.SetEnabled(false);
    restarted_ = true;
    report_.restartedAt = SinceStart();
    // What the operator noted belongs to the game given up; the new game is noted afresh.
    report_.players.clear();
    sidesNoted_ = false;
    winnerConfirmed_ = false;
    winnerClosed_ = false;
    program_.MainForm().NewPlayer->Click();
}

void ScriptedOperator::CloseAtItsMoment() {
    report_.closedAt = SinceStart();
    closing_ = true;
    lookTimer_.SetEnabled(false);
    watchdog_.SetEnabled(false);
    program_.MainForm().Close();
}

void ScriptedOperator::LookAtTheScreen() {
    if (closing_) return;
    // The draw again after Not Here can be refused (too few names left): no winner will come.
    if (redrawAwaited_) {
        if (profilesShown_ > profilesBeforeRedraw_) {
            redrawAwaited_ = false;
        } else if (messages_.Texts().size() > messagesBeforeRedraw_ && !program_.DialogShownModal()) {
            report_.error =
                QStringLiteral("the draw again after Not Here was refused: %1").arg(messages_.Texts().last());
            report_.virtualMs = SinceStart();
            CloseTheProgram();
            return;
        }
    }
    NoteThePlayers();
    NoteTheSides();
    NoteTheDrawnCursor();

    if (dialogs::TImportDlg* import = program_.ImportDlgIfMade();
        import != nullptr && import->IsModal() && import->GetModalResult() == toolkit::mrNone)
        AnswerTheImport(*import);

    // A quick draw's Winners dialog: its names are taken in, any who are away are replaced, and
    // once it has gone the draw is over as after a Winner dialog.
    if (dialogs::TQuickDrawDlg* quick = program_.QuickDrawDlgIfMade(); quick != nullptr && quick->IsModal()) {
        quickShown_ = true;
        if (quick->GetModalResult() == toolkit::mrNone) AnswerTheQuickDraw(*quick);
        return;
    }
    if (quickShown_) {
        quickShown_ = false;
        NoteTheQuickDraw();
        winnerConfirmed_ = true;
        winnerClosed_ = true;
    }

    dialogs::TProfilesDlg& profiles = program_.ProfilesDlg();
    // The operator lets the introduction play, then starts the battle.
    if (profiles.IntroductionEnded() && profiles.GetModalResult() == toolkit::mrNone) profiles.OKBtn.Click();

    dialogs::TWinnerDlg& winner = program_.WinnerDlg();
    if (!winnerConfirmed_) {
        if (winner.IsModal()) ConfirmTheWinner();
    } else if (winnerClosed_ && !winner.IsModal()) {
        // The program has had its pass after the Winner dialog; the game is over, unless the
        // operator is still to start it over or to close the window at a moment of its own.
        const bool restartToCome = settings_.restartAtMs && !restarted_;
        if (restartToCome || settings_.closeAtMs) return;
        // A whole evening goes on until every prize has its winners.
        const bool more =
            draws_ == kWholeEvening ? program_.MainForm().Tonight.EveryPrizeDrawn() == false : drawsEnded_ + 1 < draws_;
        if (more)
            EndTheDraw();
        else
            CloseTheProgram();
    }
}

void ScriptedOperator::NoteThePlayers() {
    // Once the battle is on, every name is in place; later the sunk ones are marked, so the
    // first look is the one to keep.
    if (!report_.players.isEmpty() || !started_) return;
    app::TMainForm& form = program_.MainForm();
    if (program_.State().GamePhase != kGamePhaseRunning) return;
    QStringList names;
    for (const auto& name : form.Names) {
        if (name->Caption().isEmpty()) return;
        names << name->Caption();
    }
    report_.players = names;
    if (const auto& draw = form.Tonight.Current()) report_.drawSeed = draw->seed;
}

void ScriptedOperator::NoteTheSides() {
    // The opponent and the team are drawn as the battle begins, after the Today's Players
    // dialog; the left side's first turn follows, and nothing changes them afterwards.
    if (sidesNoted_ || program_.State().TurnOwner < kLeftSideToFire) return;
    const app::BattleState& state = program_.State();
    report_.opponent = state.Player2Info.Name;
    report_.team = program_.MainForm().Player1Name.Caption();
    report_.countries = QStringList{state.Player1Info.Country, state.Player2Info.Country};
    sidesNoted_ = true;
}

void ScriptedOperator::NoteTheDrawnCursor() {
    // A glance every 50 ms against a glide step every 20 ms: a cursor that glides is seen at a
    // new place at almost every glance, one left standing is counted once.
    const toolkit::ImageControl& cursor = program_.MainForm().GlideCursor;
    if (!cursor.Visible() || cursor.BoundsRect().topLeft() == drawnCursorSeenAt_) return;
    drawnCursorSeenAt_ = cursor.BoundsRect().topLeft();
    ++report_.drawnCursorMoves;
}

void ScriptedOperator::ConfirmTheWinner() {
    dialogs::TWinnerDlg& winner = program_.WinnerDlg();
    if (const auto& draw = program_.MainForm().Tonight.Current()) report_.prize = draw->prize;
    if (settings_.absent > 0.0 && chance_.RandomReal() < settings_.absent) {
        // Gone home: the program draws again for the same prize at once, and that battle is
        // the one this report goes on to tell of.
        report_.absent << winner.WinnerName.Caption();
        report_.players.clear();
        sidesNoted_ = false;
        redrawAwaited_ = true;
        messagesBeforeRedraw_ = messages_.Texts().size();
        profilesBeforeRedraw_ = profilesShown_;
        winner.NotHereBtn.Click();
        return;
    }
    report_.winner = winner.WinnerName.Caption();
    report_.winnerSlot = SurvivingSlot();
    winnerConfirmed_ = true;
    winner.OKBtn.Click();
}

void ScriptedOperator::AnswerTheQuickDraw(dialogs::TQuickDrawDlg& dialog) {
    if (!dialog.AllShown()) {
        dialog.ShowAllBtn.Click();
        return;
    }
    // Each winner may be away, and so may the one drawn in their place.
    for (int row = 0; row < dialog.Winners.Count(); ++row)
        while (settings_.absent > 0.0 && dialog.Winners.RowButtonEnabled(row) &&
               chance_.RandomReal() < settings_.absent)
            dialog.Winners.PressRowButton(row);
    dialog.OKBtn.Click();
}

void ScriptedOperator::NoteTheQuickDraw() {
    // What the program recorded of it: the last picks, which share one seed and one start.
    const std::vector<evening::DrawEntry> entries = program_.MainForm().Tonight.Draws().entries;
    auto first = entries.end();
    while (first != entries.begin() && std::prev(first)->quick && std::prev(first)->seed == entries.back().seed &&
           std::prev(first)->time == entries.back().time)
        --first;
    report_.quick = true;
    report_.virtualMs = SinceStart();
    for (auto pick = first; pick != entries.end(); ++pick) {
        report_.drawSeed = pick->seed;
        report_.prize = pick->prize;
        (pick->ending == evening::DrawEnding::Won ? report_.winners : report_.absent) << pick->winner;
    }
}

void ScriptedOperator::WinnerDialogClosing(toolkit::CloseAction& action) {
    if (winnerOwnClose_) winnerOwnClose_(action);
    if (action == toolkit::CloseAction::None) return;
    winnerUp_ = false;
    if (!winnerConfirmed_ || winnerClosed_) return;
    report_.virtualMs = SinceStart();
    winnerClosed_ = true;
}

void ScriptedOperator::GiveUp() {
    if (winnerClosed_) {
        // The game ended just in time; only the operator's next look had not come yet.
        CloseTheProgram();
        return;
    }
    report_.error =
        winnerConfirmed_
            ? QStringLiteral("the Winner dialog stayed open after OK was pressed")
            : QStringLiteral("no winner %1 virtual minutes after Start was pressed").arg(kGiveUpAfterMinutes);
    report_.virtualMs = SinceStart();
    CloseTheProgram();
}

void ScriptedOperator::CloseTheProgram() {
    closing_ = true;
    lookTimer_.SetEnabled(false);
    watchdog_.SetEnabled(false);
    program_.MainForm().Close();
    // Closing the main window ends the program; should its close handler ever keep the window,
    // an unattended run must still end.
    if (!app_.Terminated()) app_.Terminate();
}

void ScriptedOperator::EndTheDraw() {
    TakeDownTheDraw();
    if (onDrawEnded_) onDrawEnded_(report_);
    ++drawsEnded_;
    report_ = GameReport{};
    quickShown_ = false;
    winnerConfirmed_ = false;
    winnerClosed_ = false;
    sidesNoted_ = false;
    // A moment to take in the winner before the next Start, from a timer of its own: the
    // Today's Players dialog opens inside the Start, and the glances must go on to answer it.
    startTimer_.SetEnabled(true);
}

void ScriptedOperator::TakeDownTheDraw() {
    CopyTheRecord();
    report_.pace = presentation::PaceName(program_.MainForm().ShowPace());
    report_.game = drawsEnded_ + 1;
    report_.messages = messages_.Texts().mid(messagesAtStart_);
}

void ScriptedOperator::CopyTheRecord() {
    const app::BattleState& state = program_.State();
    const app::BattleRecord& record = state.Record;
    report_.sunkOrder = record.SunkOrder;
    report_.kamikazeTurns = record.KamikazeTurns;
    report_.computerTurns = state.ComputerTurns;
    report_.computerShots = record.ComputerShots;
    report_.forcedPicks = record.ForcedPicks;
    report_.hits = record.Hits;
    report_.misses = record.Misses;
    report_.leftShots = record.LeftShots;
}

int ScriptedOperator::SurvivingSlot() const {
    // Taken from the battle's record and the damage gauges, not from the names, so that a
    // Winner dialog naming the wrong player shows up as a mismatch.
    const std::vector<int>& sunk = program_.State().Record.SunkOrder;
    int survivor = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (std::find(sunk.begin(), sunk.end(), slot) != sunk.end()) continue;
        if (program_.MainForm().Damages[slot - 1]->Progress() >= kFullDamage) continue;
        if (survivor != 0) return 0;
        survivor = slot;
    }
    return survivor;
}

toolkit::Tick ScriptedOperator::SinceStart() const { return app_.GetClock().TickCount() - startTick_; }

}  // namespace sim
