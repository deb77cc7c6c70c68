#include "dialogs/TProfilesDlg.h"

#include "dialogs/DrawNumber.h"

#include "presentation/ShowFile.h"
#include "toolkit/Application.h"
#include "toolkit/Caches.h"
#include "toolkit/Colors.h"
#include "toolkit/FileError.h"
#include "toolkit/MediaPlayer.h"
#include "toolkit/ModalResult.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstddef>

namespace dialogs {

namespace {
using presentation::ShowFile;

constexpr int kClientWidth = 447;
constexpr int kClientHeight = 397;
constexpr int kNameCentreX = 185;
// A player's name has the width between the character and the ship's frame, centred under the
// title, and the height down to the next row's character; a longer one breaks into lines and
// shrinks, down to the smallest size whose letters keep their shapes at the window's own size.
constexpr toolkit::TextFit kNameFit{178, 48, 8, 0};
// Centred on the main window, a little lower than its middle.
constexpr int kBelowMainCentre = 10;

// The title is set again for its flashing, at 36 points (48 pixels on a 96-dpi screen), centred
// in the frame so the whole of it shows; a language that says it at length takes it smaller, or
// on two lines.
constexpr int kTitlePixels = 48;
const QRect kTitleBand(16, 76, 409, 96);
constexpr int kTitleMinPixels = 22;
// The ship's type is centred over its picture's frame, smaller where a language's word is long;
// the height down to the frame, which Chinese and Japanese faces take at the design's size.
constexpr int kShipNameCentreX = 346;
constexpr toolkit::TextFit kShipNameFit{150, 24, 10, 0};
// The saying keeps inside its speech bubble.
constexpr toolkit::TextFit kSayingFit{127, 81, 10, 0};

// A prize gets a band of its own under the frame; the buttons and the dialog's foot move down for
// it, no further than lets the dialog, title bar and all, still fit a 16:9 screen at full screen.
constexpr int kPrizeGrowth = 30;
const QRect kPrizeBand(22, 348, 403, 32);
constexpr int kPrizePixels = 22;
constexpr int kPrizeMinPixels = 10;
constexpr int kButtonsTop = 360;
constexpr int kNewPlayersWidest = 141;
constexpr int kTitleFlashes = 7;
constexpr int kFlashMs = 100;

constexpr int kIntroductionDelayMs = 100;
constexpr int kBeforeStripMs = 100;
constexpr int kAfterRowMs = 2000;
constexpr int kSayingMs = 2500;
constexpr int kAfterSayingMs = 500;
constexpr std::size_t kSkipperRow = 3;  // the fourth player, whose row the speech bubble follows
const QRect kSayingShown(98, 142, 127, 81);

const QString kJungleMusic = FileName(ShowFile::JungleMusic);

struct CharacterDesign {
    const char* strip;
    int frames;
    int intervalMs;
    QPoint at;
};

const std::array<CharacterDesign, 5> kCharacterDesigns{{
    {"G1Smile", 12, 100, {27, 25}},
    {"G2Salute", 9, 100, {27, 89}},
    {"G3Growl", 11, 100, {27, 153}},
    {"G4Talk", 14, 150, {27, 217}},
    {"G5Glance", 12, 100, {27, 281}},
}};

struct RowDesign {
    QPoint name;
    QRect ship;
    bool shipStretched;
    QPoint bevel;
    QPoint shipNameAt;
    QRgb shipNameColor;
};

const std::array<RowDesign, 5> kRowDesigns{{
    {{104, 40}, {304, 50, 89, 20}, true, {296, 48}, {312, 24}, 0x000080},
    {{184, 104}, {312, 114, 75, 21}, false, {296, 112}, {296, 88}, 0x800080},
    {{112, 168}, {320, 180, 60, 15}, false, {296, 176}, {312, 152}, 0x008080},
    {{120, 232}, {320, 248, 60, 15}, false, {296, 240}, {304, 216}, 0x808080},
    {{112, 296}, {328, 306, 45, 17}, false, {296, 304}, {304, 280}, 0xff00ff},
}};

// Each row's ship type, over its picture, in capitals.
const std::array<const char*, 5> kShipTypes{
    //: A ship's type in capitals over its picture in Today's Players
    QT_TRANSLATE_NOOP("TProfilesDlg", "CARRIER"),
    //: A ship's type in capitals over its picture in Today's Players
    QT_TRANSLATE_NOOP("TProfilesDlg", "BATTLESHIP"),
    //: A ship's type in capitals over its picture in Today's Players
    QT_TRANSLATE_NOOP("TProfilesDlg", "CRUISER"),
    //: A ship's type in capitals over its picture in Today's Players
    QT_TRANSLATE_NOOP("TProfilesDlg", "SUBMARINE"),
    //: A ship's type in capitals over its picture in Today's Players
    QT_TRANSLATE_NOOP("TProfilesDlg", "DESTROYER"),
};

constexpr QSize kCharacterSize(65, 55);
constexpr QSize kBevelSize(105, 25);

toolkit::Font ArialFont(int pixels, bool bold, bool italic, const QColor& color) {
    return toolkit::Font{QStringLiteral("Arial"), pixels, bold, italic, color};
}

// With its finer copies, so the dialog is sharp however large the show is.
toolkit::Picture Resource(const QString& name, toolkit::DecodedPictures& decoded) {
    return toolkit::Picture::FromResource(QStringLiteral(":/profiles/%1.png").arg(name), &decoded);
}

}  // namespace

TProfilesDlg::TProfilesDlg(toolkit::Application& app)
    : Form(app),
      Bevel7(*this),
      Bevel1(*this),
      Bevel2(*this),
      Bevel3(*this),
      Bevel4(*this),
      Bevel5(*this),
      G1Smile(*this),
      G2Salute(*this),
      G3Growl(*this),
      G4Talk(*this),
      G5Glance(*this),
      Name1(*this),
      Name2(*this),
      Name3(*this),
      Name4(*this),
      Name5(*this),
      Ship1(*this),
      Ship2(*this),
      Ship3(*this),
      Ship4(*this),
      Ship5(*this),
      Label1(*this),
      Label2(*this),
      Label3(*this),
      Label4(*this),
      Label5(*this),
      TodaysPlayers(*this),
      SayingImg(*this),
      SayingLabel(*this),
      PrizeName(*this),
      DrawNumber(*this),
      OKBtn(*this),
      NewPlayersBtn(*this),
      CancelBtn(*this),
      Timer1(app.GetScheduler(), kIntroductionDelayMs) {
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(kClientWidth, kClientHeight);
    SetColor(toolkit::kSilver);
    SetFont(ArialFont(11, false, false, Qt::black));

    Bevel7.SetBounds(8, 8, 425, 337);

    TodaysPlayers.SetFont(ArialFont(kTitlePixels, true, true, Qt::red));
    // At the left it was laid out at (141) the title runs off the dialog's edge; it shows where
    // it flashes, whole, from the first showing on.
    TodaysPlayers.SetAlignment(toolkit::Alignment::Center);
    TodaysPlayers.SetTextFit({kTitleBand.width(), kTitleBand.height(), kTitleMinPixels, 0});

    const auto rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CharacterDesign& character = kCharacterDesigns[i];
        const RowDesign& design = kRowDesigns[i];
        const Row& row = rows[i];

        row.character.SetBitMap(Resource(QLatin1String(character.strip), App().GetCaches().pictures));
        row.character.SetBounds(character.at.x(), character.at.y(), kCharacterSize.width(), kCharacterSize.height());
        row.character.SetFrameCount(character.frames);
        row.character.SetInterval(character.intervalMs);
        // Resting on the last frame, a play wraps round to the first and shows the whole strip once.
        row.character.SetLoop(false);
        row.character.SetFrame(character.frames - 1);

        row.name.SetFont(ArialFont(16, true, true, Qt::black));
        // The lines of a name broken in two are centred on each other, as the name is on the row.
        row.name.SetAlignment(toolkit::Alignment::Center);
        row.name.SetTextFit(kNameFit);
        row.name.SetBounds(design.name.x(), design.name.y(), 0, 0);
        // The draw puts the players' names here before the dialog first shows.
        row.name.SetCaption(QStringLiteral("Name%1").arg(i + 1));

        row.bevel.SetBounds(design.bevel.x(), design.bevel.y(), kBevelSize.width(), kBevelSize.height());

        row.ship.GetPicture() = Resource(QStringLiteral("Ship%1").arg(i + 1), App().GetCaches().pictures);
        row.ship.GetPicture().SetTransparent(true);
        row.ship.SetStretch(design.shipStretched);
        row.ship.SetBounds(design.ship.x(), design.ship.y(), design.ship.width(), design.ship.height());
        row.ship.PictureChanged();

        row.shipName.SetFont(
            toolkit::Font{QStringLiteral("Courier New"), 16, false, true, QColor(design.shipNameColor)});
        row.shipName.SetAlignment(toolkit::Alignment::Center);
        row.shipName.SetTextFit(kShipNameFit);
        row.shipName.SetBounds(kShipNameCentreX, design.shipNameAt.y(), 0, 0);
    }
    HideRows();

    SayingImg.GetPicture() = Resource(QStringLiteral("Saying"), App().GetCaches().pictures);
    SayingImg.GetPicture().SetTransparent(true);
    SayingImg.SetBounds(92, 120, 145, 110);
    SayingImg.PictureChanged();
    SayingImg.SetVisible(false);

    SayingLabel.SetAlignment(toolkit::Alignment::Center);
    SayingLabel.SetFont(ArialFont(19, true, false, Qt::black));
    SayingLabel.SetTextFit(kSayingFit);
    SayingLabel.SetBounds(98, 136, 95, 66);
    SayingLabel.SetCaption(QStringLiteral("This door prize is   mine!"));
    SayingLabel.SetVisible(false);

    PrizeName.SetFont(ArialFont(kPrizePixels, true, true, QColor(0, 0, 160)));
    PrizeName.SetAlignment(toolkit::Alignment::Center);
    PrizeName.SetTextFit({kPrizeBand.width(), kPrizeBand.height(), kPrizeMinPixels, kPrizePixels});
    PrizeName.SetVisible(false);
    StyleDrawNumber(DrawNumber);

    OKBtn.SetBounds(52, kButtonsTop, 93, 27);
    OKBtn.SetDefault(true);
    OKBtn.SetModalResult(toolkit::mrOk);
    OKBtn.OnClick = [this] { OKBtnClick(); };

    NewPlayersBtn.SetBounds(176, kButtonsTop, 105, 27);
    // Into the room between OK and Cancel, a gap kept on either side, for a language that says it at length.
    NewPlayersBtn.SetWidest(kNewPlayersWidest);
    NewPlayersBtn.SetGlyph(Resource(QStringLiteral("NewPlayers"), App().GetCaches().pictures), 2);
    NewPlayersBtn.OnClick = [this] { NewPlayersBtnClick(); };

    CancelBtn.SetBounds(308, kButtonsTop, 93, 27);
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(toolkit::mrCancel);
    CancelBtn.OnClick = [this] { CancelBtnClick(); };

    Timer1.SetEnabled(false);
    // A re-activation (New Players, any box) starts the introduction over inside the running
    // one's wait, music and all, and the running one then goes on.
    Timer1.SetReentrant(true);
    Timer1.OnTimer = [this] { Timer1Timer(); };

    TranslateTexts();
    OnLanguageChange = [this] { TranslateTexts(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](toolkit::CloseAction& action) { FormClose(action); };
    CenterOnScreen();
}

void TProfilesDlg::TranslateTexts() {
    //: The title bar of the dialog that introduces the five drawn players
    SetCaption(tr("Profiles"));
    //: The dialog's large flashing title, before the five drawn players are introduced
    TodaysPlayers.SetCaption(tr("Today's Players"));
    PlaceTitle();
    const auto rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].shipName.SetCaption(tr(kShipTypes[i]));
    OKBtn.SetCaption(tr("&OK"));
    //: Draws five other players instead of these
    NewPlayersBtn.SetCaption(tr("&New Players"));
    CancelBtn.SetCaption(tr("&Cancel"));
    SetPrize(prize_);
    SetDrawNumber(drawNumber_);
}

void TProfilesDlg::PlaceTitle() {
    TodaysPlayers.SetBounds(kTitleBand.center().x(), kTitleBand.top(), 0, 0);
    TodaysPlayers.SetBounds(kTitleBand.center().x(),
                            kTitleBand.top() + (kTitleBand.height() - TodaysPlayers.Height()) / 2, 0, 0);
}

std::array<TProfilesDlg::Row, 5> TProfilesDlg::Rows() {
    return {{
        {G1Smile, Name1, Ship1, Bevel1, Label1},
        {G2Salute, Name2, Ship2, Bevel2, Label2},
        {G3Growl, Name3, Ship3, Bevel3, Label3},
        {G4Talk, Name4, Ship4, Bevel4, Label4},
        {G5Glance, Name5, Ship5, Bevel5, Label5},
    }};
}

void TProfilesDlg::SetNames(const QStringList& five) {
    const auto rows = Rows();
    const auto count = std::min<std::size_t>(rows.size(), static_cast<std::size_t>(five.size()));
    for (std::size_t i = 0; i < count; ++i) rows[i].name.SetCaption(five[static_cast<qsizetype>(i)]);
}

void TProfilesDlg::SetSaying(const QString& saying) { SayingLabel.SetCaption(saying); }

void TProfilesDlg::FormActivate() {
    OpenMusic();
    CenterOnMainWindow();
    CenterNames();
    // The whole introduction plays at the pace it began at, its first moment included.
    pace_ = ShowPace ? ShowPace() : presentation::Pace::Full;
    Timer1.SetInterval(static_cast<int>(Paced(kIntroductionDelayMs)));
    Timer1.SetEnabled(true);
}

void TProfilesDlg::Timer1Timer() {
    Timer1.SetEnabled(false);
    DelayFactor = 1;
    // A new activation may run the introduction again inside one of this run's waits.
    ++introductions_;
    struct Done {
        int& count;
        ~Done() { --count; }
    } done{introductions_};
    const auto rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].character.SetInterval(static_cast<std::int32_t>(Paced(kCharacterDesigns[i].intervalMs)));

    TodaysPlayers.SetVisible(false);
    TodaysPlayers.SetFont(ArialFont(kTitlePixels, true, true, Qt::red));
    PlaceTitle();
    TodaysPlayers.SetVisible(true);
    for (int flash = 0; flash < kTitleFlashes; ++flash) {
        SetTitleColor(Qt::black);
        App().WaitProcessing(presentation::FlashPaced(pace_, kFlashMs));
        SetTitleColor(Qt::red);
        App().WaitProcessing(presentation::FlashPaced(pace_, kFlashMs));
        // Closed during the flashing: nothing of the introduction is shown at all.
        if (GetModalResult() != toolkit::mrNone) return;
    }
    TodaysPlayers.SetVisible(false);

    if (Music) {
        // The main window plays it again each time it ends, for as long as Notify stays on.
        Music->SetNotify(true);
        if (SoundOn && SoundOn() && Music->IsOpen()) Music->Play();
    }

    for (std::size_t i = 0; i < rows.size(); ++i) {
        IntroduceRow(rows[i]);
        if (i == kSkipperRow) {
            SayingImg.SetVisible(true);
            SayingLabel.SetBounds(kSayingShown.left(), kSayingShown.top(), kSayingShown.width(), kSayingShown.height());
            SayingLabel.SetVisible(true);
            Pause(kSayingMs);
            SayingLabel.SetVisible(false);
            SayingImg.SetVisible(false);
            Pause(kAfterSayingMs);
        } else {
            Pause(kAfterRowMs);
        }
    }
}

void TProfilesDlg::SetPrize(const QString& prize) {
    prize_ = prize;
    const int growth = prize.isEmpty() ? 0 : kPrizeGrowth;
    SetClientSize(kClientWidth, kClientHeight + growth);
    for (toolkit::Button* button : {&OKBtn, &NewPlayersBtn, &CancelBtn}) button->SetTop(kButtonsTop + growth);
    PrizeName.SetVisible(!prize.isEmpty());
    //: Under the five players: the prize they play for
    PrizeName.SetCaption(prize.isEmpty() ? QString() : tr("Playing for: %1").arg(prize));
    PrizeName.SetBounds(kClientWidth / 2, kPrizeBand.top(), 0, 0);
    PrizeName.SetBounds(kClientWidth / 2, kPrizeBand.top() + (kPrizeBand.height() - PrizeName.Height()) / 2, 0, 0);
}

void TProfilesDlg::SetDrawNumber(std::optional<int> number) {
    drawNumber_ = number;
    // In the frame's bottom right, below the last ship.
    ShowDrawNumber(DrawNumber, number, Bevel7);
}

void TProfilesDlg::OKBtnClick() { DelayFactor = 0; }

void TProfilesDlg::NewPlayersBtnClick() {
    if (!App().Confirm(tr("Are you sure you want to select new players?"))) return;
    if (OnPickPlayers) OnPickPlayers();
    CenterNames();
}

void TProfilesDlg::CancelBtnClick() {
    DelayFactor = 0;
    if (OnCancelled) OnCancelled();
}

void TProfilesDlg::FormClose(toolkit::CloseAction&) {
    // An introduction due to start must not start behind a dialog that is no longer there.
    Timer1.SetEnabled(false);
    if (Music) {
        Music->SetNotify(false);
        if (Music->IsOpen()) Music->Stop();
    }
    HideRows();
    TodaysPlayers.SetVisible(true);
    musicFailureReported_ = false;
}

void TProfilesDlg::HideRows() {
    for (const Row& row : Rows()) {
        row.character.SetVisible(false);
        row.name.SetVisible(false);
        row.ship.SetVisible(false);
        row.bevel.SetVisible(false);
        row.shipName.SetVisible(false);
    }
}

void TProfilesDlg::OpenMusic() {
    if (!Music) return;
    Music->SetFileName(kJungleMusic);
    if (OpenSound) {
        OpenSound(*Music);
        return;
    }
    try {
        Music->Open();
    } catch (const toolkit::FileError& error) {
        // Without its music the introduction still goes on, silently.
        if (musicFailureReported_) return;
        musicFailureReported_ = true;
        App().ShowError(error.Message());
    }
}

void TProfilesDlg::CenterOnMainWindow() {
    if (!MainWindow) return;
    // Outer sizes, frames included, as the window system places windows.
    const QRect main = MainWindow->Window()->frameGeometry();
    const QRect own = Window()->frameGeometry();
    Window()->move(main.left() + main.width() / 2 - own.width() / 2,
                   main.top() + main.height() / 2 - own.height() / 2 + kBelowMainCentre);
}

void TProfilesDlg::CenterNames() {
    for (const Row& row : Rows()) {
        toolkit::Label& name = row.name;
        name.SetBounds(kNameCentreX - name.Width() / 2, name.Top(), name.Width(), name.Height());
    }
}

void TProfilesDlg::SetTitleColor(const QColor& color) {
    toolkit::Font font = TodaysPlayers.GetFont();
    font.color = color;
    TodaysPlayers.SetFont(font);
}

void TProfilesDlg::IntroduceRow(const Row& row) {
    row.character.SetVisible(true);
    Pause(kBeforeStripMs);
    row.character.SetPlay(true);
    row.name.SetVisible(true);
    row.ship.SetVisible(true);
    row.bevel.SetVisible(true);
    row.shipName.SetVisible(true);
}

void TProfilesDlg::Pause(int ms) { App().WaitProcessing(Paced(ms) * static_cast<toolkit::Tick>(DelayFactor)); }

toolkit::Tick TProfilesDlg::Paced(int designMs) const {
    return presentation::Paced(pace_, static_cast<toolkit::Tick>(designMs));
}

}  // namespace dialogs
