#pragma once

#include "app/BattleState.h"
#include "app/TMainForm.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TProfilesDlg.h"
#include "dialogs/TWinnerDlg.h"
#include "model/GameData.h"

#include <memory>

namespace toolkit {
class Application;
class Timer;
}

namespace app {

/** The whole program on a given toolkit: its data, its windows, and its run. */
class Program {
public:
    Program(toolkit::Application& app, model::RandomSource& random);
    ~Program();

    /** Shows the main window and processes messages until the program ends. */
    void Run();

    TMainForm& MainForm() { return *mainForm_; }
    dialogs::TAboutBox& AboutBox() { return *aboutBox_; }
    dialogs::TWinnerDlg& WinnerDlg() { return *winnerDlg_; }
    dialogs::TProfilesDlg& ProfilesDlg() { return *profilesDlg_; }
    model::GameData& Data() { return data_; }
    BattleState& State() { return state_; }

private:
    toolkit::Application& app_;
    model::GameData data_;
    BattleState state_;
    std::unique_ptr<TMainForm> mainForm_;
    std::unique_ptr<dialogs::TAboutBox> aboutBox_;
    std::unique_ptr<dialogs::TWinnerDlg> winnerDlg_;
    std::unique_ptr<dialogs::TProfilesDlg> profilesDlg_;
    std::unique_ptr<toolkit::Timer> noSoundNotice_;
};

/** The product: Qt, the real clock, the real boxes and dialogs, the sound device. */
int RunDarivo(int argc, char** argv);

}  // namespace app
