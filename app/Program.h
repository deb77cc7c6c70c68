#pragma once

#include "app/BattleState.h"
#include "app/TMainForm.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TDrawHistoryDlg.h"
#include "dialogs/TProfilesDlg.h"
#include "dialogs/TWinnerDlg.h"
#include "model/GameData.h"
#include "model/SeededRandom.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace toolkit {
class Application;
class Timer;
}  // namespace toolkit

namespace app {

/** A 64-bit seed drawn from `random`: a draw's seed when none is given from outside. */
std::uint64_t SeedFrom(model::RandomSource& random);

/** The whole program on a given toolkit: its data, its windows, and its run. */
class Program {
public:
    /**
     * `random` makes every decision of a draw, seeded afresh for each draw from `drawSeeds`;
     * without `drawSeeds` the seeds come from `random` itself, so a run of a seed repeats.
     */
    Program(toolkit::Application& app, model::RandomSource& random, std::function<std::uint64_t()> drawSeeds = {});
    ~Program();

    /** Shows the main window and processes messages until the program ends. */
    void Run();

    /**
     * Opens the name list at `path` as File > Open... would, once the window is shown and the
     * loop runs, so that a box about it comes over the window. Called before Run.
     */
    void OpenNameListOnceShown(const QString& path);

    TMainForm& MainForm() { return *mainForm_; }
    dialogs::TAboutBox& AboutBox() { return *aboutBox_; }
    dialogs::TWinnerDlg& WinnerDlg() { return *winnerDlg_; }
    dialogs::TProfilesDlg& ProfilesDlg() { return *profilesDlg_; }
    dialogs::TDrawHistoryDlg& DrawHistoryDlg() { return *drawHistoryDlg_; }
    model::GameData& Data() { return data_; }
    BattleState& State() { return state_; }

private:
    toolkit::Application& app_;
    model::SeededRandom cosmetic_;
    model::GameData data_;
    BattleState state_;
    std::unique_ptr<TMainForm> mainForm_;
    std::unique_ptr<dialogs::TAboutBox> aboutBox_;
    std::unique_ptr<dialogs::TWinnerDlg> winnerDlg_;
    std::unique_ptr<dialogs::TProfilesDlg> profilesDlg_;
    std::unique_ptr<dialogs::TDrawHistoryDlg> drawHistoryDlg_;
    std::unique_ptr<toolkit::Timer> noSoundNotice_;
    std::unique_ptr<toolkit::Timer> nameListOpening_;
};

/**
 * The product: Qt, the real clock, the real boxes and dialogs, the sound device; or, as the
 * command line asks, its help, its version or the check of its files, with no window.
 */
int RunDarivo(int argc, char** argv);

}  // namespace app
