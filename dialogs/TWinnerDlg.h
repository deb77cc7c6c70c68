#pragma once

#include "toolkit/Bevel.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"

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

    /** Puts the name in the middle of the dialog, whatever its length. */
    void FormActivate();

    toolkit::Bevel Bevel7;
    toolkit::Bevel Bevel1;
    std::array<std::unique_ptr<toolkit::Bevel>, 4> CornerBevels;  // Bevel2 .. Bevel5
    toolkit::Label WinnerLabel;
    std::array<std::unique_ptr<toolkit::ImageControl>, 5> PlayerImgs;  // Player1Img .. Player5Img
    toolkit::Label WinnerName;
    toolkit::Button OKBtn;
};

}  // namespace dialogs
