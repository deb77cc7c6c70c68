#pragma once

#include "toolkit/Bevel.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"
#include "toolkit/MediaPlayer.h"
#include "toolkit/Timer.h"

#include <QString>

#include <functional>

#include <array>
#include <memory>

namespace dialogs {

/**
 * The Winner dialog: the surviving player's character and name. Created once at start-up and
 * reused; the final stage shows the picture of the winner's slot and sets the name.
 */
class TWinnerDlg final : public toolkit::Form {
public:
    explicit TWinnerDlg(toolkit::Application& app);

    /** Starts the music, puts the name in the middle whatever its length, and the flashing. */
    void FormActivate();
    /** Puts the name, as large as its band holds it, in the middle of the band. */
    void CentreName();
    /** Flashes the name until OK is pressed. */
    void Timer1Timer();
    void FormClose(toolkit::CloseAction& action);

    // Wired by the program: the main window's voice and music player, and its sound call,
    // which stays silent when sound is off.
    toolkit::MediaPlayer* Music = nullptr;
    std::function<void(const QString&)> PlaySound;

    toolkit::Bevel Bevel7;
    toolkit::Bevel Bevel1;
    std::array<std::unique_ptr<toolkit::Bevel>, 4> CornerBevels;  // Bevel2 .. Bevel5
    toolkit::Label WinnerLabel;
    std::array<std::unique_ptr<toolkit::ImageControl>, 5> PlayerImgs;  // Player1Img .. Player5Img
    toolkit::Label WinnerName;
    toolkit::Button OKBtn;
    toolkit::Timer Timer1;
};

}  // namespace dialogs
