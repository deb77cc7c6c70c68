#pragma once

#include "presentation/Pace.h"
#include "toolkit/Bevel.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"
#include "toolkit/MediaPlayer.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

#include <array>
#include <memory>

namespace dialogs {

/**
 * The Winner dialog: the surviving player's character and name. Created once at start-up and
 * reused; the final stage shows the picture of the winner's slot and sets the name.
 */
class TWinnerDlg final : public toolkit::Form {
    Q_DECLARE_TR_FUNCTIONS(TWinnerDlg)

public:
    explicit TWinnerDlg(toolkit::Application& app);

    /** Starts the music, puts the name in the middle whatever its length, and the flashing. */
    void FormActivate();
    /** Puts the name, as large as its band holds it, in the middle of the band. */
    void CentreName();
    /** Flashes the name until OK or Not Here is pressed. */
    void Timer1Timer();
    /**
     * The prize the winner takes, under the name; empty for none, and the dialog is as it always
     * was. Fitted to its band like the name.
     */
    void SetPrize(const QString& prize);
    /** "Draw 17" in the frame's corner: the line the draw takes in the record; none hides it. */
    void SetDrawNumber(std::optional<int> number);
    /** Whether the operator said the winner was not there (Not Here), once the dialog has closed. */
    bool WinnerAbsent() const { return GetModalResult() == toolkit::mrNo; }
    void FormClose(toolkit::CloseAction& action);

    // Wired by the program: the main window's voice and music player, and its sound call,
    // which stays silent when sound is off.
    toolkit::MediaPlayer* Music = nullptr;
    std::function<void(const QString&)> PlaySound;
    /** The show's pace, which the flashing keeps; asked each time the dialog comes up. Full when unwired. */
    std::function<presentation::Pace()> ShowPace;

    toolkit::Bevel Bevel7;
    toolkit::Bevel Bevel1;
    std::array<std::unique_ptr<toolkit::Bevel>, 4> CornerBevels;  // Bevel2 .. Bevel5
    toolkit::Label WinnerLabel;
    std::array<std::unique_ptr<toolkit::ImageControl>, 5> PlayerImgs;  // Player1Img .. Player5Img
    toolkit::Label WinnerName;
    toolkit::Label PrizeName;
    toolkit::Label DrawNumber;
    toolkit::Button OKBtn;
    /** The winner has gone home: the draw is made again for the same prize. */
    toolkit::Button NotHereBtn;
    toolkit::Timer Timer1;

private:
    /** Every text of the dialog in the program's language: at creation, and again when it changes. */
    void TranslateTexts();
    std::optional<int> drawNumber_;
    QString prize_;
    presentation::Pace pace_ = presentation::Pace::Full;
};

}  // namespace dialogs
