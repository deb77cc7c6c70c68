#include "dialogs/TAboutBox.h"

#include "toolkit/ModalResult.h"

namespace dialogs {

namespace {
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
    SetCaption(QStringLiteral("About"));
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

    Label4.SetBounds(80, 48, 140, 14);
    Label4.SetFont(MakeFont("Arial", 11, true, true, Qt::black));
    Label4.SetCaption(QStringLiteral("There Is No Substitute."));

    Version.SetBounds(224, 46, 40, 14);
    Version.SetFont(MakeFont("MS Sans Serif", 11, true, false, Qt::black));
    Version.SetCaption(QStringLiteral("V %1").arg(QStringLiteral(DARIVO_SHORT_VERSION)));

    Credits.SetAutoSize(false);
    Credits.SetBounds(40, 72, 211, 13);
    Credits.SetFont(MakeFont("MS Sans Serif", 11, true, false, Qt::black));
    Credits.SetAlignment(toolkit::Alignment::Center);
    // The program is free software; the box says under which licence (COPYING holds its text).
    Credits.SetCaption(QStringLiteral("Free software: GNU GPL 3 or later"));

    Label3.SetAutoSize(false);
    Label3.SetBounds(48, 112, 175, 32);
    Label3.SetFont(MakeFont("Arial", 13, true, true, Qt::blue));
    Label3.SetAlignment(toolkit::Alignment::Center);
    Label3.SetWordWrap(true);
    Label3.SetCaption(QStringLiteral("Use this program to select a door prize winner!"));

    OKButton.SetBounds(111, 194, 77, 27);
    OKButton.SetCaption(QStringLiteral("OK"));
    OKButton.SetModalResult(toolkit::mrOk);
    OKButton.SetDefault(true);
    SetDefaultButton(&OKButton);

    OnActivate = [this] { OKButton.SetFocus(); };
    CenterOnScreen();
}

}  // namespace dialogs
