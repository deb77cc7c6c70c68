#include "dialogs/TWinnerDlg.h"

#include "dialogs/DrawNumber.h"

#include "presentation/ShowFile.h"
#include "toolkit/Application.h"
#include "toolkit/Caches.h"
#include "toolkit/ModalResult.h"

#include <QImage>
#include <QRect>

namespace dialogs {

namespace {
using presentation::ShowFile;
constexpr int kClientWidth = 447;
constexpr int kClientHeight = 266;

toolkit::Font ArialFont(int pixels, const QColor& color) {
    return toolkit::Font{QStringLiteral("Arial"), pixels, true, true, color};
}

// The headline has the frame's width above the picture's corner frames.
const QRect kTitleBand(22, 16, 403, 68);
constexpr int kTitleMinPixels = 20;
// The name has the band under the picture's corner frames, inside the outer frame, centred on
// the dialog. A short name grows to the band's height; a long one shrinks and breaks into lines,
// down to a size still read from the back of the room.
constexpr int kNameCentreX = kClientWidth / 2;
const QRect kNameBand(22, 177, 403, 46);
constexpr int kNamePixels = 21;
constexpr int kNameMinPixels = 12;
// A prize gets a band of its own under the name's; the frame and the buttons move down for it.
constexpr int kPrizeGrowth = 40;
const QRect kPrizeBand(22, 225, 403, 34);
constexpr int kPrizePixels = 20;
constexpr int kPrizeMinPixels = 10;
const QColor kPrizeColour(0, 0, 160);
constexpr int kFrameHeight = 217;
constexpr int kButtonsTop = 232;
// The flashing begins a moment after the dialog comes up, and the name changes colour at each step.
constexpr toolkit::Tick kFlashMs = 100;
}  // namespace

TWinnerDlg::TWinnerDlg(toolkit::Application& app)
    : Form(app),
      Bevel7(*this),
      Bevel1(*this),
      WinnerLabel(*this),
      WinnerName(*this),
      PrizeName(*this),
      DrawNumber(*this),
      OKBtn(*this),
      NotHereBtn(*this),
      Timer1(app.GetScheduler(), static_cast<int>(kFlashMs)) {
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(kClientWidth, kClientHeight);
    SetFont(toolkit::Font{QStringLiteral("MS Sans Serif"), 11, true, false, Qt::black});

    Bevel7.SetBounds(8, 8, 425, kFrameHeight);
    Bevel1.SetBounds(152, 96, 145, 70);
    constexpr std::array<QPoint, 4> kCorners{QPoint(140, 87), QPoint(284, 87), QPoint(140, 151), QPoint(284, 151)};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        CornerBevels[i] = std::make_unique<toolkit::Bevel>(*this);
        CornerBevels[i]->SetBounds(kCorners[i].x(), kCorners[i].y(), 25, 25);
    }

    WinnerLabel.SetBounds(88, 24, 276, 55);
    WinnerLabel.SetFont(ArialFont(48, Qt::red));
    // Centred over the picture, on two lines and smaller where a language says it at length.
    WinnerLabel.SetAlignment(toolkit::Alignment::Center);
    WinnerLabel.SetTextFit({kTitleBand.width(), kTitleBand.height(), kTitleMinPixels, 0});

    for (std::size_t i = 0; i < PlayerImgs.size(); ++i) {
        PlayerImgs[i] = std::make_unique<toolkit::ImageControl>(*this);
        PlayerImgs[i]->SetBounds(192, 104, 65, 55);
        PlayerImgs[i]->GetPicture() = toolkit::Picture::FromResource(QStringLiteral(":/winner/Player%1.png").arg(i + 1),
                                                                     &App().GetCaches().pictures);
        PlayerImgs[i]->PictureChanged();
        PlayerImgs[i]->SetVisible(false);
    }

    WinnerName.SetFont(ArialFont(kNamePixels, Qt::black));
    WinnerName.SetAlignment(toolkit::Alignment::Center);
    WinnerName.SetTextFit({kNameBand.width(), kNameBand.height(), kNameMinPixels, kNameBand.height()});
    WinnerName.SetBounds(kNameCentreX, kNameBand.top(), 0, 0);
    WinnerName.SetCaption(QStringLiteral("WinnerName"));

    PrizeName.SetFont(ArialFont(kPrizePixels, kPrizeColour));
    PrizeName.SetAlignment(toolkit::Alignment::Center);
    PrizeName.SetTextFit({kPrizeBand.width(), kPrizeBand.height(), kPrizeMinPixels, kPrizePixels});
    PrizeName.SetVisible(false);
    StyleDrawNumber(DrawNumber);

    OKBtn.SetBounds(126, kButtonsTop, 93, 27);
    OKBtn.SetDefault(true);
    OKBtn.SetModalResult(toolkit::mrOk);
    SetDefaultButton(&OKBtn);
    NotHereBtn.SetBounds(228, kButtonsTop, 93, 27);
    NotHereBtn.SetModalResult(toolkit::mrNo);

    TranslateTexts();
    OnLanguageChange = [this] { TranslateTexts(); };

    Timer1.OnTimer = [this] { Timer1Timer(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](toolkit::CloseAction& action) { FormClose(action); };
    CenterOnScreen();
}

void TWinnerDlg::TranslateTexts() {
    //: The Winner dialog's title bar
    SetCaption(tr("Winner"));
    //: The Winner dialog's headline, large, over the winner's character
    WinnerLabel.SetCaption(tr("The Winner!"));
    WinnerLabel.SetBounds(kTitleBand.center().x(), kTitleBand.top(), 0, 0);
    WinnerLabel.SetBounds(kTitleBand.center().x(), kTitleBand.top() + (kTitleBand.height() - WinnerLabel.Height()) / 2,
                          0, 0);
    OKBtn.SetCaption(tr("&OK"));
    //: The winner is not in the room: the prize is drawn again for someone else
    NotHereBtn.SetCaption(tr("&Not Here"));
    SetPrize(prize_);
}

void TWinnerDlg::FormActivate() {
    if (PlaySound) PlaySound(FileName(ShowFile::JungleMusic));
    // The music starts over each time it ends, until the dialog closes.
    if (Music != nullptr) Music->SetNotify(true);
    CentreName();
    pace_ = ShowPace ? ShowPace() : presentation::Pace::Full;
    Timer1.SetInterval(static_cast<int>(presentation::FlashPaced(pace_, kFlashMs)));
    Timer1.SetEnabled(true);
    OKBtn.SetFocus();
}

void TWinnerDlg::Timer1Timer() {
    Timer1.SetEnabled(false);
    // The title bar's close button gives Cancel, which does not end the show; OK does. A
    // program that is closing ends it too, or the flashing would spin without waiting.
    while (GetModalResult() != toolkit::mrOk && GetModalResult() != toolkit::mrNo && IsModal() && !App().Terminated()) {
        WinnerName.SetFont(ArialFont(kNamePixels, Qt::red));
        App().WaitProcessing(presentation::FlashPaced(pace_, kFlashMs));
        WinnerName.SetFont(ArialFont(kNamePixels, Qt::black));
        App().WaitProcessing(presentation::FlashPaced(pace_, kFlashMs));
    }
}

void TWinnerDlg::SetPrize(const QString& prize) {
    prize_ = prize;
    const int growth = prize.isEmpty() ? 0 : kPrizeGrowth;
    SetClientSize(kClientWidth, kClientHeight + growth);
    Bevel7.SetBounds(8, 8, 425, kFrameHeight + growth);
    OKBtn.SetTop(kButtonsTop + growth);
    NotHereBtn.SetTop(kButtonsTop + growth);
    PrizeName.SetVisible(!prize.isEmpty());
    //: Under the winner's name: the prize the winner takes
    PrizeName.SetCaption(prize.isEmpty() ? QString() : tr("Prize: %1").arg(prize));
    PrizeName.SetBounds(kNameCentreX, kPrizeBand.top(), 0, 0);
    PrizeName.SetBounds(kNameCentreX, kPrizeBand.top() + (kPrizeBand.height() - PrizeName.Height()) / 2, 0, 0);
    // The frame grew with the prize; its corner moved.
    SetDrawNumber(drawNumber_);
}

void TWinnerDlg::SetDrawNumber(std::optional<int> number) {
    drawNumber_ = number;
    ShowDrawNumber(DrawNumber, number, Bevel7);
}

void TWinnerDlg::CentreName() {
    // However many lines the name took, and however large, it sits in the middle of its band.
    WinnerName.SetBounds(kNameCentreX, kNameBand.top() + (kNameBand.height() - WinnerName.Height()) / 2, 0, 0);
}

void TWinnerDlg::FormClose(toolkit::CloseAction& action) {
    // The close button's Cancel does not end the show, even before the flashing has begun:
    // the dialog would go, and its flashing start later behind it with nothing to end it.
    if (GetModalResult() == toolkit::mrCancel && !App().Terminated()) {
        action = toolkit::CloseAction::None;
        return;
    }
    Timer1.SetEnabled(false);
    if (Music == nullptr) return;
    Music->SetNotify(false);
    if (Music->IsOpen()) Music->Stop();
}

}  // namespace dialogs
