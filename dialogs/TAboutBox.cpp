#include "dialogs/TAboutBox.h"

#include "toolkit/ModalResult.h"

#include <QRect>

namespace dialogs {

namespace {
// Each text keeps the place it was laid out in, and takes a second line (or a smaller size) below
// it where a language says it at length: the motto before the version, the purpose down to the
// panel's foot.
const QRect kMottoBand(80, 48, 140, 22);
const QRect kCreditsBand(40, 72, 211, 26);
const QRect kPurposeBand(48, 112, 175, 64);

toolkit::Font MakeFont(const char* family, int pixels, bool bold, bool italic, const QColor& color) {
    return toolkit::Font{QString::fromLatin1(family), pixels, bold, italic, color};
}
}  // namespace

TAboutBox::TAboutBox(toolkit::Application& app)
    : Form(app),
      PanelOuter(*this),
      Panel1(*this),
      ProductName(*this),
      Label4(*this),
      Version(*this),
      Credits(*this),
      Label3(*this),
      OKButton(*this) {
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(298, 231);
    SetFont(MakeFont("Arial", 11, false, false, Qt::black));

    // A raised panel sunk into the dialog: two frames, the outer one lowered.
    PanelOuter.SetBounds(8, 8, 281, 177);
    PanelOuter.SetStyle(toolkit::BevelStyle::Lowered);
    Panel1.SetBounds(9, 9, 279, 175);
    Panel1.SetStyle(toolkit::BevelStyle::Raised);

    ProductName.SetBounds(16, 16, 250, 28);
    ProductName.SetFont(MakeFont("Arial", 24, true, true, Qt::red));
    ProductName.SetCaption(QStringLiteral("The Brimvale Darivo"));

    Label4.SetBounds(kMottoBand.left(), kMottoBand.top(), kMottoBand.width(), kMottoBand.height());
    Label4.SetFont(MakeFont("Arial", 11, true, true, Qt::black));
    Label4.SetTextFit({kMottoBand.width(), kMottoBand.height(), 8, 0});

    Version.SetBounds(224, 46, 40, 14);
    Version.SetFont(MakeFont("MS Sans Serif", 11, true, false, Qt::black));

    Credits.SetBounds(kCreditsBand.left(), kCreditsBand.top(), kCreditsBand.width(), kCreditsBand.height());
    Credits.SetFont(MakeFont("MS Sans Serif", 11, true, false, Qt::black));
    Credits.SetAlignment(toolkit::Alignment::Center);
    Credits.SetTextFit({kCreditsBand.width(), kCreditsBand.height(), 8, 0});

    Label3.SetBounds(kPurposeBand.left(), kPurposeBand.top(), kPurposeBand.width(), kPurposeBand.height());
    Label3.SetFont(MakeFont("Arial", 13, true, true, Qt::blue));
    Label3.SetAlignment(toolkit::Alignment::Center);
    Label3.SetTextFit({kPurposeBand.width(), kPurposeBand.height(), 9, 0});

    OKButton.SetBounds(111, 194, 77, 27);
    OKButton.SetModalResult(toolkit::mrOk);
    OKButton.SetDefault(true);
    SetDefaultButton(&OKButton);

    TranslateTexts();
    OnLanguageChange = [this] { TranslateTexts(); };
    OnActivate = [this] { OKButton.SetFocus(); };
    CenterOnScreen();
}

void TAboutBox::TranslateTexts() {
    //: The About box's title bar
    SetCaption(tr("About"));
    //: The program's motto, under its name in the About box
    Label4.SetCaption(tr("There Is No Substitute."));
    // The program is free software; the box says under which licence (COPYING holds its text).
    //: The licence the program is given under; "GNU GPL" is the licence's name
    Credits.SetCaption(tr("Free software: GNU GPL 3 or later"));
    //: The release's number after the letter for "version", as in "V 2.2"
    Version.SetCaption(tr("V %1").arg(QStringLiteral(DARIVO_SHORT_VERSION)));
    Label3.SetCaption(tr("Use this program to select a door prize winner!"));
    OKButton.SetCaption(tr("OK"));
}

}  // namespace dialogs
