#pragma once

#include "GameReport.h"
#include "GameSettings.h"
#include "model/SeededRandom.h"
#include "toolkit/Clock.h"
#include "toolkit/ModalResult.h"
#include "toolkit/Timer.h"

#include <QPoint>

#include <functional>
#include <optional>

namespace toolkit {
class Application;
}

namespace app {
class Program;
}

namespace dialogs {
class TImportDlg;
class TQuickDrawDlg;
}  // namespace dialogs

namespace sim {

/**
 * The person at the keyboard during an unattended game. It opens the name list, presses Start,
 * confirms the Today's Players and the Winner dialogs, and closes the program once the winner
 * is known, or gives up on a game that runs far too long. It acts only from timers on the
 * program's own clock, so everything it does happens inside the program's loop, as a real
 * operator's clicks would.
 */
class OperatorMessages;

class ScriptedOperator {
public:
    /**
     * `settings` say whether, and when, the operator starts the draw over (Options > Play) or
     * closes the main window; `messages` are the boxes it has answered so far.
     */
    ScriptedOperator(toolkit::Application& app, app::Program& program, const GameSettings& settings,
                     const OperatorMessages& messages);
    /** Gives the Winner dialog its own close handler back. */
    ~ScriptedOperator();
    ScriptedOperator(const ScriptedOperator&) = delete;
    ScriptedOperator& operator=(const ScriptedOperator&) = delete;

    /**
     * Plays `draws` draws on this one program, as at an event: after each winner the operator
     * chooses Options > Play for the next. Every draw but the last is told to `onDrawEnded` as
     * it ends; Play tells the last, or the one that failed.
     */
    void PlaySeveralDraws(int draws, std::function<void(const GameReport&)> onDrawEnded);
    /** As many draws as PlaySeveralDraws needs for every prize to have its winners. */
    static constexpr int kWholeEvening = 0;

    /** Runs the program until the game is over or abandoned and tells what happened. */
    GameReport Play();

private:
    void OpenNameList();
    /** The import dialog of a table: the choice the settings give, or the dialog's own guess; then OK. */
    void AnswerTheImport(dialogs::TImportDlg& dialog);
    void PressStart();
    /** Options > Play, once the menu can be reached; the question is answered Yes. */
    void TryToStartOver();
    void CloseAtItsMoment();
    bool DialogInTheWay();
    void LookAtTheScreen();
    void GiveUp();
    void NoteThePlayers();
    void NoteTheSides();
    /** Counts each new place the program's own drawn cursor is seen at. */
    void NoteTheDrawnCursor();
    void ConfirmTheWinner();
    /** Every name shown at once, Not Here to each who is away (by the operator's own chance), then OK. */
    void AnswerTheQuickDraw(dialogs::TQuickDrawDlg& dialog);
    /** The quick draw just ended, as the program recorded it, into the report. */
    void NoteTheQuickDraw();
    void WinnerDialogClosing(toolkit::CloseAction& action);
    void CloseTheProgram();
    void CopyTheRecord();
    /** Tells of a draw that ended with its winner, and sets up the next one. */
    void EndTheDraw();
    /** The record, number and boxes of the draw under way, into the report. */
    void TakeDownTheDraw();
    int SurvivingSlot() const;
    toolkit::Tick SinceStart() const;

    toolkit::Application& app_;
    app::Program& program_;
    toolkit::Timer openTimer_;
    toolkit::Timer startTimer_;
    toolkit::Timer lookTimer_;
    toolkit::Timer watchdog_;
    toolkit::Timer restartTimer_;
    toolkit::Timer closeTimer_;
    const GameSettings& settings_;
    const OperatorMessages& messages_;
    model::SeededRandom chance_;
    int profilesShown_ = 0;
    int draws_ = 1;
    int drawsEnded_ = 0;
    std::function<void(const GameReport&)> onDrawEnded_;
    qsizetype messagesAtStart_ = 0;
    bool restarted_ = false;
    std::function<void(toolkit::CloseAction&)> winnerOwnClose_;
    std::function<void()> winnerOwnActivate_;
    bool winnerUp_ = false;
    GameReport report_;
    toolkit::Tick startTick_ = 0;
    bool started_ = false;
    bool winnerConfirmed_ = false;
    bool winnerClosed_ = false;
    bool sidesNoted_ = false;
    bool quickShown_ = false;
    // After Not Here: the program's own new draw is awaited, and a box instead of it ends the run.
    bool redrawAwaited_ = false;
    qsizetype messagesBeforeRedraw_ = 0;
    int profilesBeforeRedraw_ = 0;
    std::optional<QPoint> drawnCursorSeenAt_;
    bool closing_ = false;
};

}  // namespace sim
