#include "dialogs/TWinnerDlg.h"

#include "toolkit/Application.h"
#include "toolkit/ModalResult.h"

#include <QImage>
#include <QWidget>

namespace dialogs {

namespace {
toolkit::Font ArialFont(int pixels, const QColor& color) {
    return toolkit::Font{QStringLiteral("Arial"), pixels, true, true, color};
}
}  // namespace

TWinnerDlg::TWinnerDlg(toolkit::Application& app)
    : Form(app),
      Bevel7(*this),
      Bevel1(*this),
      WinnerLabel(*this),
      WinnerName(*this),
      OKBtn(*this),
      Timer1(app.GetScheduler(), 100) {
    SetCaption(QStringLiteral("Winner"));
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(447, 266);
    SetFont(toolkit::Font{QStringLiteral("MS Sans Serif"), 11, true, false, Qt::black});

    Bevel7.SetBounds(8, 8, 425, 217);
    Bevel1.SetBounds(152, 96, 145, 70);
    constexpr std::array<QPoint, 4> kCorners{QPoint(140, 87), QPoint(284, 87), QPoint(140, 151), QPoint(284, 151)};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        CornerBevels[i] = std::make_unique<toolkit::Bevel>(*this);
        CornerBevels[i]->SetBounds(kCorners[i].x(), kCorners[i].y(), 25, 25);
    }

    WinnerLabel.SetBounds(88, 24, 276, 55);
    WinnerLabel.SetFont(ArialFont(48, Qt::red));
    WinnerLabel.SetCaption(QStringLiteral("The Winner!"));

    for (std::size_t i = 0; i < PlayerImgs.size(); ++i) {
        PlayerImgs[i] = std::make_unique<toolkit::ImageControl>(*this);
        PlayerImgs[i]->SetBounds(192, 104, 65, 55);
        PlayerImgs[i]->GetPicture().Assign(QImage(QStringLiteral(":/winner/Player%1.png").arg(i + 1)));
        PlayerImgs[i]->PictureChanged();
        PlayerImgs[i]->SetVisible(false);
    }

    WinnerName.SetBounds(0, 184, 120, 24);
    WinnerName.SetFont(ArialFont(21, Qt::black));
    WinnerName.SetCaption(QStringLiteral("WinnerName"));

    OKBtn.SetBounds(180, 232, 93, 27);
    OKBtn.SetCaption(QStringLiteral("&OK"));
    OKBtn.SetDefault(true);
    OKBtn.SetModalResult(toolkit::mrOk);
    SetDefaultButton(&OKBtn);

    Timer1.OnTimer = [this] { Timer1Timer(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](toolkit::CloseAction&) { FormClose(); };
    CenterOnScreen();
}

void TWinnerDlg::FormActivate() {
    if (PlaySound) PlaySound(QStringLiteral("sounds\\jungle.wav"));
    // The music starts over each time it ends, until the dialog closes.
    if (Music != nullptr) Music->SetNotify(true);
    // Centred on the outer window, frame included, as the window system measures it.
    const int outerWidth = Window()->frameGeometry().width();
    WinnerName.SetBounds(outerWidth / 2 - WinnerName.Width() / 2, WinnerName.Top(), WinnerName.Width(),
                         WinnerName.Height());
    Timer1.SetEnabled(true);
    OKBtn.SetFocus();
}

void TWinnerDlg::Timer1Timer() {
    Timer1.SetEnabled(false);
    // The title bar's close button gives Cancel, which does not end the show; OK does. A
    // program that is closing ends it too, or the flashing would spin without waiting.
    while (GetModalResult() != toolkit::mrOk && !App().Terminated()) {
        WinnerName.SetFont(toolkit::Font{QStringLiteral("Arial"), 21, true, true, Qt::red});
        App().WaitProcessing(100);
        WinnerName.SetFont(toolkit::Font{QStringLiteral("Arial"), 21, true, true, Qt::black});
        App().WaitProcessing(100);
    }
}

void TWinnerDlg::FormClose() {
    if (Music == nullptr) return;
    Music->SetNotify(false);
    if (Music->IsOpen()) Music->Stop();
}

}  // namespace dialogs
