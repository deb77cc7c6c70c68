#include "dialogs/TWinnerDlg.h"

#include "toolkit/ModalResult.h"

#include <QImage>
#include <QWidget>

namespace dialogs {

namespace {
toolkit::Font ArialFont(int pixels, const QColor& color) {
    return toolkit::Font{QStringLiteral("Arial"), pixels, true, true, color};
}
}  // namespace

// The flashing name and the music arrive with the dialog's own timer and the sound system.
TWinnerDlg::TWinnerDlg(toolkit::Application& app)
    : Form(app), Bevel7(*this), Bevel1(*this), WinnerLabel(*this), WinnerName(*this), OKBtn(*this) {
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

    OnActivate = [this] { FormActivate(); };
    CenterOnScreen();
}

void TWinnerDlg::FormActivate() {
    // Centred on the outer window, frame included, as the window system measures it.
    const int outerWidth = Window()->frameGeometry().width();
    WinnerName.SetBounds(outerWidth / 2 - WinnerName.Width() / 2, WinnerName.Top(), WinnerName.Width(),
                         WinnerName.Height());
    OKBtn.SetFocus();
}

}  // namespace dialogs
