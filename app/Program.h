#pragma once

#include "app/BattleState.h"
#include "app/OnDemand.h"
#include "app/TMainForm.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TDrawHistoryDlg.h"
#include "dialogs/TImportDlg.h"
#include "dialogs/TKeysDlg.h"
#include "dialogs/TPrizesDlg.h"
#include "dialogs/TProfilesDlg.h"
#include "dialogs/TQuickDrawDlg.h"
#include "dialogs/TWinnerDlg.h"
#include "model/GameData.h"
#include "model/SeededRandom.h"

#include <cstdint>
#include <functional>
#include <memory>

class QSettings;

namespace toolkit {
class Application;
class Timer;
}  // namespace toolkit

namespace app {

/**
 * Whether the show opens full screen and on which screen, as the operator last chose; each
 * later choice is kept in `settings`, which must outlive the form. A chosen screen that is not
 * there leaves the window where it would be without one.
 */
void KeepScreenChoices(TMainForm& form, QSettings& settings);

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

    /**
     * The prize list is kept at `path`: read now (a list that cannot be used is reported once the
     * window is up, and tonight starts without prizes), saved each time File > Prizes... is left
     * with OK. Without it the prizes last as long as the program.
     */
    void UsePrizeFile(const QString& path);

    TMainForm& MainForm() { return *mainForm_; }
    // The dialogs are made the first time they are wanted, here or by the main window.
    dialogs::TAboutBox& AboutBox() { return aboutBox_.Get(); }
    dialogs::TWinnerDlg& WinnerDlg() { return winnerDlg_.Get(); }
    dialogs::TProfilesDlg& ProfilesDlg() { return profilesDlg_.Get(); }
    dialogs::TDrawHistoryDlg& DrawHistoryDlg() { return drawHistoryDlg_.Get(); }
    dialogs::TImportDlg& ImportDlg() { return importDlg_.Get(); }
    dialogs::TPrizesDlg& PrizesDlg() { return prizesDlg_.Get(); }
    dialogs::TQuickDrawDlg& QuickDrawDlg() { return quickDrawDlg_.Get(); }
    dialogs::TKeysDlg& KeysDlg() { return keysDlg_.Get(); }
    /** The quick draw's Winners dialog if it has been made; none before the first quick draw. */
    dialogs::TQuickDrawDlg* QuickDrawDlgIfMade() const { return quickDrawDlg_.IfMade(); }
    /** The import dialog if it has been made; none before the first table is opened. */
    dialogs::TImportDlg* ImportDlgIfMade() const { return importDlg_.IfMade(); }
    /** Whether a dialog of the program is up, without making any dialog. */
    bool DialogShownModal() const;
    model::GameData& Data() { return data_; }
    BattleState& State() { return state_; }

private:
    toolkit::Application& app_;
    model::SeededRandom cosmetic_;
    model::GameData data_;
    BattleState state_;
    std::unique_ptr<dialogs::TWinnerDlg> MakeWinnerDlg();
    std::unique_ptr<dialogs::TProfilesDlg> MakeProfilesDlg();
    std::unique_ptr<dialogs::TQuickDrawDlg> MakeQuickDrawDlg();
    std::unique_ptr<dialogs::TKeysDlg> MakeKeysDlg();
    /** The keys of a presenter's remote work in `dialog` as they do at `moment` of the show. */
    void TakeRemoteKeys(toolkit::Form& dialog, ShowMoment moment);
    void EditPrizes();
    void ShowNoticeOnceShown(const QString& text);
    QString prizeFile_;

    std::unique_ptr<TMainForm> mainForm_;
    OnDemand<dialogs::TAboutBox> aboutBox_{[this] { return std::make_unique<dialogs::TAboutBox>(app_); }};
    OnDemand<dialogs::TWinnerDlg> winnerDlg_{[this] { return MakeWinnerDlg(); }};
    OnDemand<dialogs::TProfilesDlg> profilesDlg_{[this] { return MakeProfilesDlg(); }};
    OnDemand<dialogs::TDrawHistoryDlg> drawHistoryDlg_{
        [this] { return std::make_unique<dialogs::TDrawHistoryDlg>(app_); }};
    OnDemand<dialogs::TImportDlg> importDlg_{[this] { return std::make_unique<dialogs::TImportDlg>(app_); }};
    OnDemand<dialogs::TPrizesDlg> prizesDlg_{[this] { return std::make_unique<dialogs::TPrizesDlg>(app_); }};
    OnDemand<dialogs::TQuickDrawDlg> quickDrawDlg_{[this] { return MakeQuickDrawDlg(); }};
    OnDemand<dialogs::TKeysDlg> keysDlg_{[this] { return MakeKeysDlg(); }};
    std::unique_ptr<toolkit::Timer> noSoundNotice_;
    std::unique_ptr<toolkit::Timer> nameListOpening_;
    std::unique_ptr<toolkit::Timer> notice_;
};

/**
 * The product: Qt, the real clock, the real boxes and dialogs, the sound device; or, as the
 * command line asks, its help, its version or the check of its files, with no window.
 */
int RunDarivo(int argc, char** argv);

}  // namespace app
