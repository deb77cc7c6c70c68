#include "app/TMainForm.h"

#include "app/Languages.h"
#include "app/OnScopeExit.h"
#include "app/Resources.h"
#include "dialogs/Captions.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TImportDlg.h"
#include "dialogs/TProfilesDlg.h"
#include "evening/PlayerDraw.h"
#include "lists/NameFile.h"
#include "model/FleetPlacement.h"
#include "presentation/ShowFile.h"
#include "toolkit/Application.h"
#include "toolkit/Colors.h"
#include "toolkit/Control.h"
#include "toolkit/Cursors.h"
#include "toolkit/HandlerAbandoned.h"
#include "toolkit/Screens.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <utility>

namespace app {

namespace {
using presentation::ShowFile;
using toolkit::Font;

// The client area: the battle area and the row of players under it.
constexpr int kClientHeight = 445;

// The loop runs a nominal hundred passes a second and sleeps in between.
constexpr toolkit::Tick kPassPeriodMs = 10;
// How long the loop waits for the window to be painted before it finishes starting up all the same.
constexpr int kPassesBeforeStartUp = 20;

constexpr int kFireCursor = 1;
// The pointer's glide takes a step every tick, at the design's pace.
constexpr int kGlideTickMs = 20;

const char* const kTooFewNames = QT_TRANSLATE_NOOP("TMainForm", "There must be at least 5 names to choose from.");
// The program's name is a name: it reads the same in every language.
const QString kTitle = QStringLiteral("The Brimvale Darivo");
// How many repeated names the box at Start lists before it only counts the rest.
constexpr int kRepeatedListed = 10;

const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);

constexpr std::array<int, 5> kPlayerSlotLeft{8, 136, 264, 392, 520};
constexpr std::array<int, 5> kGaugeLeft{80, 208, 336, 464, 592};
constexpr int kPlayerRowTop = 384;

// The space a name may take before it shrinks or breaks into lines. The team's and the
// opponent's names have the column of their side, centred over its flag and above it; the
// countries the same column, down to the Weapon button; a player's name (with its "RIP: ")
// the place its character leaves, between the gauges and down to the window's bottom. Below
// the smallest size the letters lose their shapes at the window's own size.
constexpr int kSmallestNamePixels = 8;
constexpr toolkit::TextFit kSideCaptionFit{186, 30, kSmallestNamePixels, 0};
constexpr toolkit::TextFit kCountryFit{186, 44, kSmallestNamePixels, 0};
constexpr toolkit::TextFit kPlayerNameFit{68, kClientHeight - kPlayerRowTop, kSmallestNamePixels, 0};
// The hint on the empty sea keeps clear of the sea's edges, on two lines where a language needs them.
constexpr int kWayHintTop = 318;
constexpr toolkit::TextFit kWayHintFit{TMainForm::kBattleWidth - 40, 44, 11, 0};

Font ArialFont(int pixels, bool bold, bool italic, const QColor& color = Qt::black) {
    return Font{QStringLiteral("Arial"), pixels, bold, italic, color};
}
}  // namespace

TMainForm::TMainForm(toolkit::Application& app, model::GameData& game, BattleState& state, model::RandomSource& random,
                     model::RandomSource& cosmetic)
    : Form(app),
      Files(app),
      Screen({WorkBitmap, BackgroundBitmap, HitBitmap, MissBitmap, SunkBitmap, Hit2Bitmap, Miss2Bitmap, ShipBitmaps},
             game),
      MainLabel(*this),
      WayHint(*this),
      GridImage(*this),
      Player1Name(*this),
      Player2Name(*this),
      Player1Country(*this),
      Player2Country(*this),
      Memo1(*this),
      DoItBtn(*this),
      WeaponXBtn(*this),
      MediaPlayer1(app),
      MediaPlayer3(app),
      MediaPlayer6(app),
      Timer1(app.GetScheduler(), kGlideTickMs),
      OpenDialog1(app, toolkit::FileDialog::Kind::Open),
      SaveDialog1(app, toolkit::FileDialog::Kind::Save),
      MainMenu1(app, *this),
      Data(game),
      State(state),
      GlideCursor(*this),
      random_(random),
      cosmetic_(cosmetic) {
    SetCaption(kTitle);
    SetColor(toolkit::kSilver);
    SetFont(ArialFont(13, false, false));
    SetClientSize(kBattleWidth, kClientHeight);
    SetIcon(ProgramIcon());
    LayOutControls();
    BuildMenu();
    TranslateTexts();
    OnLanguageChange = [this] { TranslateTexts(); };

    OnShow = [this] { MainShow(); };
    OnActivate = [this] { MainActive(); };
    OnPaint = [this] { MainPaint(); };
    OnClose = [this](toolkit::CloseAction& action) { ExitButtonClose(action); };
    OnCloseQuery = [this] { return MayClose(); };
    OnKeyPreview = [this](int key) { return PresenterKeyPressed(MainWindowMoment(), key, *this); };
    OnMouseDown = [this](toolkit::MouseButton button, int x, int y) { FormMouseDown(button, x, y); };
    OnFullScreenKey = [this](bool fullScreen) { ShowFullScreen(fullScreen); };
    OnRatioChange = [this] { RatioChanged(); };
    OnViewScaleChange = [this] { ViewScaleChanged(); };
    // A list dragged from the desktop opens as File > Open... would open it.
    OnFileDropped = [this](const QString& path) { OpenNameList(path); };
    GridImage.OnMouseDown = [this](toolkit::MouseButton button, int x, int y) { GridImageMouseDown(button, x, y); };
    DoItBtn.OnClick = [this] { StartPressed(); };
    WeaponXBtn.OnClick = [this] { WeaponXBtnClick(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    MediaPlayer1.OnNotify = [this](toolkit::NotifyOutcome outcome) { MediaPlayer1Notify(outcome); };

    App().Guard([this] { FormCreate(); });
    CenterOnScreen();
}

TMainForm::~TMainForm() = default;

void TMainForm::LayOutControls() {
    MainLabel.SetBounds(3, 368, 629, 72);
    MainLabel.SetFont(Font{QStringLiteral("Times New Roman"), 64, true, true, kMaroon});
    MainLabel.SetCaption(QStringLiteral("The   Brimvale   Darivo"));

    GridImage.SetBounds(195, 2, 250, 220);

    // Quiet, on the sea under the sunset, where a first-time operator looks.
    WayHint.SetFont(ArialFont(15, false, true, QColor(0xF4, 0xF1, 0xE8)));
    WayHint.SetAlignment(toolkit::Alignment::Center);
    // The width of the sea, centred on it, however long the hint is in the program's language.
    WayHint.SetBounds(0, kWayHintTop, kBattleWidth, 0);
    WayHint.SetTextFit(kWayHintFit);

    const Font nameFont = ArialFont(16, true, true);
    Player1Name.SetBounds(8, 16, 99, 18);
    Player1Name.SetFont(nameFont);
    Player1Name.SetTextFit(kSideCaptionFit);
    Player1Name.SetVisible(false);
    Player2Name.SetBounds(498, 16, 101, 18);
    Player2Name.SetFont(nameFont);
    Player2Name.SetTextFit(kSideCaptionFit);
    Player2Name.SetVisible(false);

    const Font countryFont = ArialFont(16, false, true);
    Player1Country.SetBounds(16, 128, 96, 19);
    Player1Country.SetFont(countryFont);
    Player1Country.SetAlignment(toolkit::Alignment::Center);
    Player1Country.SetTextFit(kCountryFit);
    Player1Country.SetVisible(false);
    Player2Country.SetBounds(520, 128, 44, 19);
    Player2Country.SetFont(countryFont);
    Player2Country.SetAlignment(toolkit::Alignment::Center);
    Player2Country.SetTextFit(kCountryFit);
    Player2Country.SetVisible(false);

    for (int i = 0; i < 5; ++i) {
        Names[i] = std::make_unique<toolkit::Label>(*this);
        Names[i]->SetBounds(kPlayerSlotLeft[i], kPlayerRowTop, 41, 16);
        Names[i]->SetFont(ArialFont(13, false, false));
        Names[i]->SetAlignment(toolkit::Alignment::Center);
        Names[i]->SetWordWrap(true);
        Names[i]->SetTextFit(kPlayerNameFit);
        Names[i]->SetVisible(false);

        Damages[i] = std::make_unique<toolkit::PieGauge>(*this);
        Damages[i]->SetBounds(kGaugeLeft[i], kPlayerRowTop, 41, 41);
        Damages[i]->SetForeColor(Qt::red);
        Damages[i]->SetProgress(0);
        Damages[i]->SetVisible(false);
    }

    Memo1.SetBounds(168, 8, 313, 329);
    Memo1.SetVisible(false);

    DoItBtn.SetBounds(168, 344, 313, 25);
    DoItBtn.SetFont(ArialFont(16, true, true, kGreen));
    DoItBtn.SetVisible(false);

    WeaponXBtn.SetBounds(40, 176, 105, 49);
    WeaponXBtn.SetGlyph(toolkit::Glyph::Cancel);
    WeaponXBtn.SetVisible(false);

    CreateCharacters();

    GlideCursor.GetPicture().Assign(FireCursorPicture());
    GlideCursor.PictureChanged();
    GlideCursor.SetBounds(0, 0, 32, 32);
    GlideCursor.SetMouseTransparent(true);
    GlideCursor.SetVisible(false);

    OpenDialog1.SetDefaultExt(QStringLiteral("TXT"));
    OpenDialog1.SetFileMustExist(true);
    SaveDialog1.SetDefaultExt(QStringLiteral("TXT"));
    SaveDialog1.SetConfirmOverwrite(false);
}

void TMainForm::BuildMenu() {
    // The captions come with the program's language, in TranslateTexts.
    const auto command = [](toolkit::MenuItem& menu, std::function<void()> onClick) {
        return &menu.AddItem(QString(), std::move(onClick));
    };
    Game = &MainMenu1.AddMenu(QString());
    New2 = command(*Game, [this] { New2Click(); });
    New1 = command(*Game, [this] { New1Click(); });
    Save1 = command(*Game, [this] { Save1Click(); });
    Game->AddSeparator();
    Prizes1 = command(*Game, [this] { Prizes1Click(); });
    DrawHistory1 = command(*Game, [this] { DrawHistory1Click(); });
    NewEvening1 = command(*Game, [this] { NewEvening1Click(); });
    Game->AddSeparator();
    Exit1 = command(*Game, [this] { Exit1Click(); });

    Options = &MainMenu1.AddMenu(QString());
    ShowNames1 = command(*Options, [this] { ShowNames1Click(); });
    HideNames1 = command(*Options, [this] { HideNames1Click(); });
    Options->AddSeparator();
    Sound1 = command(*Options, [this] { Sound1Click(); });
    Sound1->SetChecked(true);
    Animations1 = command(*Options, [this] { Animations1Click(); });
    Animations1->SetChecked(true);
    Pace1 = &Options->AddSubmenu(QString());
    for (const presentation::Pace pace : presentation::kPaces) command(*Pace1, [this, pace] { PaceItemClick(pace); });
    Pace1->Items()[static_cast<std::size_t>(pace_)]->SetChecked(true);
    Options->AddSeparator();
    FullScreen1 = command(*Options, [this] { FullScreen1Click(); });
    FullScreenOn1 = &Options->AddSubmenu(QString());
    FullScreenOn1->OnAboutToShow = [this] { FullScreenOnOpening(); };
    Language1 = &Options->AddSubmenu(QString());
    // The desktop's own language may have changed since the menu last opened.
    Language1->OnAboutToShow = [this] { TranslateLanguageMenu(); };
    command(*Language1, [this] { LanguageItemClick(QString()); });
    for (const Language& language : Languages())
        command(*Language1, [this, code = language.code] { LanguageItemClick(code); });
    Language1->Items().front()->SetChecked(true);
    Options->AddSeparator();
    ExcludePastWinners1 = command(*Options, [this] { ExcludePastWinners1Click(); });
    QuickDraw1 = command(*Options, [this] { QuickDraw1Click(); });
    NewPlayer = command(*Options, [this] { NewPlayerClick(); });
    NewPlayer->SetEnabled(false);

    Help1 = &MainMenu1.AddMenu(QString());
    Keys1 = command(*Help1, [this] {
        if (ShowKeys) ShowKeys();
    });
    About1 = command(*Help1, [this] { About1Click(); });
}

void TMainForm::TranslateTexts() {
    Game->SetCaption(tr("&File"));
    New2->SetCaption(tr("&New"));
    New1->SetCaption(tr("&Open..."));
    Save1->SetCaption(tr("&Save..."));
    Prizes1->SetCaption(tr("&Prizes..."));
    DrawHistory1->SetCaption(tr("Draw &History..."));
    NewEvening1->SetCaption(tr("New &Evening..."));
    Exit1->SetCaption(tr("E&xit"));

    Options->SetCaption(tr("&Options"));
    ShowNames1->SetCaption(tr("&Show Names"));
    HideNames1->SetCaption(tr("&Hide Names"));
    //: Options > Sound: the sounds and music switched on or off
    Sound1->SetCaption(tr("&Sound"));
    //: Options > Animations: the characters' reactions and elimination scenes switched on or off
    Animations1->SetCaption(tr("&Animations"));
    //: Options > Pace: how fast the battle plays
    Pace1->SetCaption(tr("Pa&ce"));
    for (std::size_t i = 0; i < presentation::kPaces.size(); ++i)
        Pace1->Items()[i]->SetCaption(presentation::PaceCaption(presentation::kPaces[i]));
    //: The key after the tab is the keyboard's F11, shown beside the item
    FullScreen1->SetCaption(tr("&Full Screen\tF11"));
    //: Options > Full Screen On: a menu of the screens (projectors, monitors) the show can fill
    FullScreenOn1->SetCaption(tr("Full Screen &On"));
    //: Options > Language: a menu of the languages the program speaks, each in its own name
    Language1->SetCaption(tr("&Language"));
    TranslateLanguageMenu();
    //: Options > Exclude Past Winners: tonight's winners are left out of the next draws
    ExcludePastWinners1->SetCaption(tr("&Exclude Past Winners"));
    //: Options > Quick Draw: all that remain of a prize drawn at once, without a battle
    QuickDraw1->SetCaption(tr("&Quick Draw"));
    //: Options > Play: starts the draw and its battle over
    NewPlayer->SetCaption(tr("&Play"));

    Help1->SetCaption(tr("&Help"));
    //: Help > Keys...: the table of what the keys of a presenter's remote do
    Keys1->SetCaption(tr("&Keys..."));
    About1->SetCaption(tr("&About..."));

    //: Over the sea when no list is open yet; "File > Open..." names the menu command as the menu shows it
    WayHint.SetCaption(tr("File > Open... a list of names to begin"));
    //: The start button's caption, its letters spaced out on purpose
    DoItBtn.SetCaption(tr("S t a r t !"));
    //: The button the pointer presses to end the battle; a red X is drawn after the word, so it reads "Weapon X"
    WeaponXBtn.SetCaption(tr("&Weapon"));
    //: Shown over the show for three seconds after it fills the screen
    SetFullScreenHint(tr("F11 or Esc: leave full screen"));

    const QString everyFile = tr("All files (*)");
    //: A kind of file in the open dialog; the patterns in brackets are added by the program
    OpenDialog1.SetFilter(
        tr("Name lists (%1)").arg(QStringLiteral("*.txt *.csv *.tsv *.xlsx *.ods *.TXT *.CSV *.TSV *.XLSX *.ODS")) +
        QStringLiteral(";;") + everyFile);
    //: A kind of file in the save dialog; the patterns in brackets are added by the program
    SaveDialog1.SetFilter(tr("Text files (%1)").arg(QStringLiteral("*.txt *.TXT")) + QStringLiteral(";;") + everyFile);

    UpdateTitle();
    TranslateShow();
}

void TMainForm::TranslateLanguageMenu() {
    const std::vector<std::unique_ptr<toolkit::MenuItem>>& items = Language1->Items();
    //: Options > Language: the desktop's own language, named in brackets after it
    items.front()->SetCaption(tr("&System Default (%1)").arg(LanguageName(SpokenDesktopLanguage())));
    for (std::size_t i = 0; i < Languages().size(); ++i) {
        QString name = Languages()[i].name;
        items[i + 1]->SetCaption(name.replace(QLatin1Char('&'), QLatin1String("&&")));
    }
}

QString TMainForm::SpokenDesktopLanguage() const { return DesktopLanguage ? DesktopLanguage() : QStringLiteral("en"); }

void TMainForm::CentreOn(toolkit::Label& label, int x) {
    label.SetBounds(x - label.Width() / 2, label.Top(), label.Width(), label.Height());
}

void TMainForm::ShowCountries() {
    // The flags were chosen by the countries' English names; only the words under them follow the language.
    Player1Country.SetCaption(dialogs::CountryCaption(State.Player1Info.Country));
    CentreOn(Player1Country, kHomeCentreX);
    Player2Country.SetCaption(dialogs::CountryCaption(State.Player2Info.Country));
    CentreOn(Player2Country, kOpponentCentreX);
}

void TMainForm::TranslateShow() {
    ShowCountries();
    for (int slot = 0; slot < model::kPlayerCount; ++slot) {
        const NameLabelWords& words = nameLabelWords_[static_cast<std::size_t>(slot)];
        if (words.censored)
            ShowCensored(slot);
        else if (words.epitaph)
            ShowEpitaph(slot);
    }
}

void TMainForm::ShowEpitaph(int slot) {
    NameLabelWords& words = nameLabelWords_[static_cast<std::size_t>(slot)];
    toolkit::Label& label = *Names[static_cast<std::size_t>(slot)];
    // The name as it was before its first epitaph: another language writes its own before it.
    if (!words.epitaph) words.name = label.Caption();
    words.epitaph = true;
    words.censored = false;
    //: Written before a sunk player's name under the characters: Rest In Peace
    label.SetCaption(tr("RIP: %1").arg(words.name));
}

void TMainForm::ShowCensored(int slot) {
    nameLabelWords_[static_cast<std::size_t>(slot)].censored = true;
    //: Covers a sunk player's name for a moment while the character slides out of sight
    Names[static_cast<std::size_t>(slot)]->SetCaption(tr("CENSORED"));
}

void TMainForm::FormCreate() {
    SetBorderStyle(toolkit::BorderStyle::Sizeable);
    G1Blink->SetFrame(3);
    for (presentation::TAnimated* strip : {G1Look.get(), G4Toilet.get(), G1Drown.get(), G2Red.get(), G2Static.get(),
                                           G3Fear.get(), G3Smash.get(), G4Talk.get(), G5Blink.get(), G5Fall.get(),
                                           G5Look.get(), G5Up.get(), Fish4.get(), G5Expl.get(), G1Talk1.get()})
        strip->SetFrame(0);
    for (int kind = 0; kind < model::kShipCount; ++kind) Data.Fleet[kind].Size = model::kShipSizes[kind];

    for (auto& ship : ShipBitmaps) ship.SetTransparent(true);

    for (toolkit::Picture* picture : {&BombBitmap, &HitBitmap, &MissBitmap, &SunkBitmap, &Hit2Bitmap, &Miss2Bitmap})
        picture->SetTransparent(true);
    for (auto& explosion : ExplosionBitmaps) explosion.SetTransparent(true);

    Flag1Bitmap.Release();
    Flag2Bitmap.Release();

    BuildShipScreenTable();
    BuildCellScreenTable();

    State.QuitFlag = false;
    State.StartRequested = false;

    BackgroundFile = FileName(ShowFile::Background);
    Files.LoadPicture(BackgroundBitmap, BackgroundFile);

    WorkBitmap.SetSize(kBattleWidth, kBattleHeight, SurfaceRatio());

    State.FollowUpCount = 0;

    MediaPlayer3.SetFileName(FileName(ShowFile::WhooshSound));
    MediaPlayer6.SetFileName(FileName(ShowFile::HitSound));

    State.EliminationPending = false;

    GridImage.SetCursor(toolkit::crDefault);
    UpdateWayHint();
}

void TMainForm::MainShow() {
    // The client area keeps its fixed size on every desktop, so there is no outer size to set.
    App().RegisterCursor(kFireCursor, FireCursorResource(ViewScale()));
}

void TMainForm::WaitForNextPass() {
    const toolkit::Tick now = App().GetClock().TickCount();
    App().WaitForWork(now - now % kPassPeriodMs + kPassPeriodMs);
}

void TMainForm::MainActive() {
    if (State.LoopRunning) return;
    State.LoopRunning = true;
    // However the loop is left, a later activation may run it again.
    const OnScopeExit loopEnded([this] { State.LoopRunning = false; });
    State.QuitFlag = false;

    WorkBitmap.GetCanvas().Draw(0, 0, BackgroundBitmap);
    Invalidate();

    do {
        // An error escaping a pass is reported, and the loop goes on: without it no draw can
        // finish. A pass whose game was started over from a nested wait just ends.
        App().Guard([this] { BattleLoopPass(); });
        if (!State.QuitFlag) WaitForNextPass();
    } while (!State.QuitFlag);
}

void TMainForm::FinishStartUp() {
    startUpFinished_ = true;
    Files.OpenSound(MediaPlayer3);
    Files.OpenSound(MediaPlayer6);
    // Before the guests arrive: every picture and sound, so the operator can still mend the
    // install. The show goes on without any file that fails.
    Files.CheckAtStartUp();
}

void TMainForm::BattleLoopPass() {
    App().ProcessMessages();

    // The window shows its picture first: the sound device can keep it waiting for the sound
    // server, and the check reads every file. A window the system never exposes waits a moment.
    if (!startUpFinished_ && (windowPainted_ || State.StartRequested || ++passesBeforeStartUp_ > kPassesBeforeStartUp))
        FinishStartUp();

    if (State.DrawAgainRequested) {
        State.DrawAgainRequested = false;
        DoItBtnClick();
    }

    if (State.StartRequested) {
        Options->SetEnabled(false);
        // Only a close leaves the menu disabled; a start that ends early for any other reason
        // must not take the operator's options away.
        const OnScopeExit started([this] {
            if (!App().Terminated()) Options->SetEnabled(true);
        });
        State.StartRequested = false;
        Files.LoadPicture(BackgroundBitmap, BackgroundFile);
        WorkBitmap.GetCanvas().Draw(0, 0, BackgroundBitmap);
        MakeGrid(0, 100);
        if (!App().Terminated()) MakeGrid(1, 100);
        if (!App().Terminated()) {
            GridImage.SetCursor(kFireCursor);
            PlayGame();
        }
    }

    if (State.GamePhase < 5) GridImage.SetCursor(toolkit::crDefault);

    if (State.TurnOwner == 1 && State.SunkCount < 4 && State.GamePhase == 5) RandomAnim();

    if (State.TurnOwner == 1 && !Timer1.Enabled() && !State.QuitFlag && State.GamePhase == 5) Player1Turn();

    CheckAnim();
    CheckRandAnim();

    if (State.SunkCount == 4 && !State.EliminationPending) {
        State.GamePhase = 0;
        State.SunkCount = 5;
        Tonight.Decided(State.Record.SunkOrder);
        Wait(1000);
        ClickWeaponX();
    }
}

void TMainForm::Wait(toolkit::Tick ms) { WaitUnpaced(Paced(ms)); }

void TMainForm::WaitUnpaced(toolkit::Tick ms) {
    const int game = State.GameNumber;
    App().WaitProcessing(ms);
    if (State.GameNumber != game) throw toolkit::HandlerAbandoned{};
}

void TMainForm::WaitBusy(toolkit::Tick ms) { App().WaitBusy(Paced(ms)); }

void TMainForm::ProcessPending() {
    const int game = State.GameNumber;
    App().ProcessMessages();
    if (State.GameNumber != game) throw toolkit::HandlerAbandoned{};
}

void TMainForm::MainPaint() {
    windowPainted_ = true;
    if (State.QuitFlag) return;
    WindowCanvas().Draw(0, 0, WorkBitmap);
}

void TMainForm::LoadBattlePictures() {
    // The battle's markers, bomb and explosions wait for the first battle: the window comes up
    // without them, and the start-up check has already named any that cannot be used.
    if (battlePicturesLoaded_) return;
    battlePicturesLoaded_ = true;
    Files.LoadPicture(BombBitmap, FileName(ShowFile::Bomb));
    Files.LoadPicture(HitBitmap, FileName(ShowFile::HitMarker));
    Files.LoadPicture(MissBitmap, FileName(ShowFile::MissMarker));
    Files.LoadPicture(SunkBitmap, FileName(ShowFile::SunkMarker));
    Files.LoadPicture(Hit2Bitmap, FileName(ShowFile::FloorHitMarker));
    Files.LoadPicture(Miss2Bitmap, FileName(ShowFile::FloorMissMarker));
    for (int i = 0; i < 5; ++i) Files.LoadPicture(ExplosionBitmaps[i], FileName(presentation::Explosion(i)));
}

void TMainForm::ExitButtonClose(toolkit::CloseAction&) {
    if (State.QuitFlag) return;
    State.QuitFlag = true;
    Tonight.End(evening::DrawEnding::Closed, State.Record.SunkOrder);
    for (auto& ship : ShipBitmaps) ship.Release();
    ScratchBitmap.Release();
    HitBitmap.Release();
    MissBitmap.Release();
    Hit2Bitmap.Release();
    Miss2Bitmap.Release();
    SunkBitmap.Release();
    Flag1Bitmap.Release();
    Flag2Bitmap.Release();
    BackgroundBitmap.Release();
    WorkBitmap.Release();
    BombBitmap.Release();
    for (auto& explosion : ExplosionBitmaps) explosion.Release();
}

void TMainForm::FormMouseDown(toolkit::MouseButton button, int, int) {
    if (button == toolkit::MouseButton::Right) RightButtonDown();
}

void TMainForm::GridImageMouseDown(toolkit::MouseButton button, int, int) {
    if (button == toolkit::MouseButton::Right) RightButtonDown();
}

void TMainForm::RightButtonDown() {
    // Only a battle's turns are there to stop. A stray click must not end a draw: the battle
    // waits while the operator is asked.
    if (State.GamePhase != 5) return;
    const HeldShow held = HoldShow();
    if (!App().ConfirmRisky(tr("Stop this draw? It is kept in the record as stopped."))) {
        ResumeShow(held);
        return;
    }
    StopBattle();
}

TMainForm::HeldShow TMainForm::HoldShow() {
    HeldShow held;
    held.glide = Timer1.Enabled();
    Timer1.SetEnabled(false);
    for (toolkit::MediaPlayer* player : {&MediaPlayer1, &MediaPlayer3, &MediaPlayer6}) {
        if (!player->IsOpen() || !player->Playing()) continue;
        player->Stop();
        held.sounding.push_back(player);
    }
    return held;
}

void TMainForm::ResumeShow(const HeldShow& held) {
    if (App().Terminated()) return;
    if (held.glide) Timer1.SetEnabled(true);
    for (toolkit::MediaPlayer* player : held.sounding)
        if (player->IsOpen()) player->Play();
}

bool TMainForm::MayClose() {
    if (!Tonight.BattleShowing()) return true;
    const HeldShow held = HoldShow();
    if (App().ConfirmRisky(tr("A draw is playing. Close the program anyway?"))) return true;
    ResumeShow(held);
    return false;
}

void TMainForm::BlackScreen() {
    const HeldShow held = HoldShow();
    App().ShowBlackScreen(this);
    ResumeShow(held);
}

ShowMoment TMainForm::MainWindowMoment() const {
    // From the five drawn to the room meeting the winner, the draw is under way.
    if (Tonight.Current()) return ShowMoment::Battle;
    if (Memo1.Visible() && TypingFocused()) return ShowMoment::Typing;
    if (DoItBtn.Visible()) return ShowMoment::Idle;
    return ShowMoment::AfterWinner;
}

bool TMainForm::PresenterKeyPressed(ShowMoment moment, int key, toolkit::Form& form) {
    switch (DeedOf(moment, PresenterKeyOf(key), FullScreen())) {
        case KeyDeed::PassOn:
            return false;
        case KeyDeed::Nothing:
            return true;
        case KeyDeed::Start:
            StartPressed();
            return true;
        case KeyDeed::FullScreen:
            if (!FullScreen()) ShowFullScreen(true);
            return true;
        case KeyDeed::LeaveFullScreen:
            ShowFullScreen(false);
            return true;
        case KeyDeed::BlackScreen:
            BlackScreen();
            return true;
        case KeyDeed::DefaultButton:
            form.PressDefaultButton();
            return true;
        case KeyDeed::Play:
            NewPlayer->Click();
            return true;
    }
    return false;
}

void TMainForm::StopBattle() {
    // Once the last ship but one has gone, the survivor is known and the draw already won.
    if (State.GamePhase == 5 && Tonight.BattleUnderWay())
        Tonight.End(evening::DrawEnding::Stopped, State.Record.SunkOrder);
    State.GamePhase = 0;
}

void TMainForm::SetUpGame() {
    LeaveOldGame();
    model::SetUpGame(Data, random_);
    LoadShipPictures();
    State.GamePhase = 5;
    model::FinishSetUp(Data);
}

void TMainForm::LoadShipPictures() {
    for (int drawOrder = 1; drawOrder <= model::kShipCount; ++drawOrder) {
        const model::ShipPicture ship = model::PrepareShipPicture(Data, drawOrder);
        Files.LoadPicture(ShipBitmaps[ship.kind], QString::fromStdString(ship.fileName));
    }
}

void TMainForm::ShowNameEditor() {
    Memo1.SetVisible(true);
    DoItBtn.SetVisible(true);
    Memo1.BringToFront();
    DoItBtn.BringToFront();
    UpdateWayHint();
}

void TMainForm::UpdateWayHint() { WayHint.SetVisible(!NameFileOpened() && !Memo1.Visible() && MainLabel.Visible()); }

void TMainForm::ClearShow() {
    Timer1.SetEnabled(false);
    HideDrawnPointer();
    WeaponXBtn.SetVisible(false);
    HideCharacters();
    for (int i = 0; i < model::kPlayerCount; ++i) {
        Names[i]->SetVisible(false);
        Damages[i]->SetVisible(false);
    }
    for (toolkit::Label* label : {&Player1Name, &Player2Name, &Player1Country, &Player2Country})
        label->SetVisible(false);
    // The battle lets the sunset go once it has drawn its grids over it.
    Files.LoadPicture(BackgroundBitmap, BackgroundFile);
    WorkBitmap.GetCanvas().Draw(0, 0, BackgroundBitmap);
    WindowCanvas().Draw(0, 0, WorkBitmap);
    MainLabel.SetVisible(true);
    ShowNameEditor();
    DoItBtn.SetFocus();
}

void TMainForm::New2Click() {
    // Typed names come from no file.
    imported_.reset();
    ShowListInTitle(QString());
    ShowNameEditor();
    Memo1.SetText(QString());
    Memo1.SetFocus();
}

void TMainForm::New1Click() {
    if (!OpenDialog1.Execute()) return;
    OpenNameList(OpenDialog1.FileName());
}

void TMainForm::OpenNameList(const QString& path) {
    const QString before = OpenDialog1.FileName();
    // The opened file even when it cannot be read, as when the dialog chose it.
    OpenDialog1.SetFileName(path);
    // A file that cannot be read is reported by the error box and the editor keeps its text.
    if (!LoadNameList(path)) {
        OpenDialog1.SetFileName(before);
        return;
    }
    ShowNameEditor();
    DoItBtn.SetFocus();
    if (CandidateCount() >= model::kPlayerCount)
        NewPlayer->SetEnabled(true);
    else
        App().ShowError(tr(kTooFewNames));
}

bool TMainForm::LoadNameList(const QString& path) {
    lists::ListSource source = lists::ReadListFile(path);
    if (!lists::IsTable(source.format)) {
        Memo1.SetText(source.text);
        imported_.reset();
    } else {
        std::optional<lists::ImportChoice> recalled;
        if (RecallImport) recalled = lists::RecalledChoice(source, RecallImport(path));
        lists::ImportChoice choice = recalled ? *recalled : lists::GuessChoice(source);
        if (ImportDlg != nullptr && !ImportDlg->Get().Choose(source, choice)) return false;
        Memo1.SetText(lists::NamesOf(source, choice).names.join(QLatin1Char('\n')));
        imported_ = Imported{path, source.format, choice};
        if (OnImportChosen) OnImportChosen(path, lists::RememberedChoice(choice, source));
    }
    ShowListInTitle(path);
    return true;
}

void TMainForm::ShowListInTitle(const QString& path) {
    titleList_ = path;
    UpdateTitle();
}

QString TMainForm::ListFolder() const {
    return NameFileOpened() ? QFileInfo(OpenDialog1.FileName()).absolutePath() : QString();
}

void TMainForm::UpdateTitle() {
    QStringList parts;
    if (!Tonight.Prizes().empty()) {
        const std::optional<evening::PrizeStanding> prize = Tonight.NextPrize();
        //: In the window's title: the prize the next Start plays for, how many of it are left, and how many there are
        parts << (prize ? tr("%1, %2 of %3 left").arg(prize->name).arg(prize->Left()).arg(prize->count)
                        //: In the window's title, once no prize is left to draw
                        : tr("Every prize drawn"));
    }
    if (!titleList_.isEmpty()) parts << QFileInfo(titleList_).fileName();
    parts << kTitle;
    SetCaption(parts.join(QStringLiteral(" \u2014 ")));
}

void TMainForm::Save1Click() {
    // An imported list is never saved over the table it came from: that would lose its other
    // columns and sheets. The names go to a text file of the same name.
    if (imported_) {
        const QFileInfo source(imported_->path);
        SaveDialog1.SetFileName(source.dir().filePath(source.completeBaseName() + QStringLiteral(".txt")));
    } else if (NameFileOpened() && saveOfferedFor_ != OpenDialog1.FileName()) {
        // A list opened from a file is saved back beside it, unless the operator has already
        // aimed this list somewhere else.
        SaveDialog1.SetFileName(OpenDialog1.FileName());
    }
    saveOfferedFor_ = OpenDialog1.FileName();
    if (!SaveDialog1.Execute()) return;
    if (imported_ &&
        QFileInfo(SaveDialog1.FileName()).absoluteFilePath() == QFileInfo(imported_->path).absoluteFilePath()) {
        App().ShowError(tr("These names were taken from \"%1\", which holds more than the names. Save them under "
                           "another name: the file they came from stays as it is.")
                            .arg(QFileInfo(imported_->path).fileName()));
        return;
    }
    lists::WriteNameFile(SaveDialog1.FileName(), Memo1.Text());
}

bool TMainForm::AskAboutRepeatedNames() {
    const QString text = Memo1.Text();
    const QStringList names = evening::NamesOf(text);
    const std::vector<std::pair<QString, int>> repeated = lists::RepeatedNames(names);
    if (repeated.empty()) return true;
    const QString list = evening::HashListText(text);
    if (list == repeatsAcceptedFor_) return true;
    QStringList lines;
    for (std::size_t i = 0; i < std::min<std::size_t>(repeated.size(), kRepeatedListed); ++i)
        //: A repeated name and how often it appears in the list
        lines << tr("%1 (%n times)", nullptr, repeated[i].second).arg(repeated[i].first);
    if (repeated.size() > kRepeatedListed)
        //: After the first repeated names listed: how many more there are
        lines << tr("and %n more.", nullptr, static_cast<int>(repeated.size() - kRepeatedListed));
    const int answer = App().Choose(
        tr("Some names appear more than once in the list, and each time gives that person another chance:\n\n%1")
            .arg(lines.join(QLatin1Char('\n'))),
        //: The answers to the question about repeated names: each copy is one more chance
        {tr("Draw Anyway"),
         //: The answers to the question about repeated names: the later copies leave the list
         tr("Keep Each Once"), tr("Cancel")});
    if (answer == 0) {
        repeatsAcceptedFor_ = list;
        return true;
    }
    if (answer != 1) return false;
    // The first of each name stays where it is; the later copies go, and nothing else.
    QSet<QString> seen;
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString key = evening::PersonKey(line);
        if (!key.isEmpty() && seen.contains(key)) continue;
        seen.insert(key);
        kept << line;
    }
    Memo1.SetText(kept.join(QLatin1Char('\n')));
    return true;
}

void TMainForm::PickPlayers() {
    QStringList candidates;
    if (!EligibleCandidates(candidates)) {
        State.StartRequested = false;
        return;
    }
    const evening::DrawOutcome draw = evening::PickFive(candidates, RuleOfDraws, random_);
    for (int i = 0; i < draw.names.size(); ++i) {
        Names[i]->SetCaption(draw.names[i]);
        nameLabelWords_[static_cast<std::size_t>(i)] = {};
    }
    if (!draw.error.isEmpty()) {
        App().ShowError(draw.error);
        State.StartRequested = false;
        return;
    }
    Tonight.Drawn(draw.names);
    if (ProfilesDlg != nullptr) ProfilesDlg->Get().SetNames(draw.names);
}

void TMainForm::RedrawPlayers() {
    Tonight.End(evening::DrawEnding::Redrawn);
    // A draw is the same sequence from its seed whichever button began it: the fleet is placed
    // again before the five are picked, as after Start.
    BeginDraw();
    SetUpGame();
    PickPlayers();
    // The draw ended above has taken its line; this one is the next.
    if (ProfilesDlg != nullptr) ProfilesDlg->Get().SetDrawNumber(Tonight.NumberOfNextDraw());
}

void TMainForm::DrawCancelled() {
    Tonight.End(evening::DrawEnding::Cancelled);
    ClearShow();
}

evening::DrawStart TMainForm::StartOfDraw(std::uint64_t seed) const {
    evening::DrawStart start;
    start.time = QDateTime::currentDateTime();
    start.listFile = OpenDialog1.FileName();
    start.listText = Memo1.Text();
    start.rule = RuleOfDraws;
    if (RuleOfDraws == evening::DrawRule::Lines) start.displayedLines = CandidateCount();
    if (imported_ && imported_->path == start.listFile)
        start.import = lists::ChoiceToJson(imported_->choice, imported_->format);
    start.seed = seed;
    start.excludePastWinners = ExcludePastWinners1->Checked();
    start.followUp = State.FollowUpCount;
    return start;
}

void TMainForm::BeginDraw() {
    // A replay starts where the recorded draw's battle started, whatever came before it here.
    if (FollowUpWhenRecorded) State.FollowUpCount = *std::exchange(FollowUpWhenRecorded, std::nullopt);
    const std::uint64_t seed = NextDrawSeed ? NextDrawSeed() : 0;
    random_.SeedDraw(seed);
    Tonight.Begin(StartOfDraw(seed));
}

QStringList TMainForm::Candidates() const {
    if (RuleOfDraws == evening::DrawRule::Names) return evening::NamesOf(Memo1.Text());
    // Only a draw by lines whose lines were wrapped lays the list out as the editor displays it.
    if (LinesWhenRecorded) {
        QStringList written = Memo1.WrittenLines();
        if (written.size() == *LinesWhenRecorded) return written;
    }
    return Memo1.DisplayedLines();
}

int TMainForm::CandidateCount() const { return static_cast<int>(Candidates().size()); }

bool TMainForm::EligibleCandidates(QStringList& candidates) {
    evening::Eligibility eligible =
        Tonight.Eligible(Candidates(), RuleOfDraws, ExcludePastWinners1->Checked(), model::kPlayerCount);
    if (!eligible.refusal.isEmpty()) {
        App().ShowError(eligible.refusal);
        return false;
    }
    candidates = std::move(eligible.candidates);
    return true;
}

void TMainForm::DoItBtnClick() {
    if (CandidateCount() < model::kPlayerCount) {
        App().ShowError(tr(kTooFewNames));
        return;
    }
    // A draw by lines replays a record made before the question was asked.
    if (RuleOfDraws == evening::DrawRule::Names) {
        if (!AskAboutRepeatedNames()) return;
        if (CandidateCount() < model::kPlayerCount) {
            App().ShowError(tr(kTooFewNames));
            return;
        }
    }
    if (Tonight.EveryPrizeDrawn() &&
        !App().Confirm(tr("Every prize has been drawn tonight. Draw another winner, for no prize?")))
        return;
    // Many of one prize are drawn at once, without a battle, when the operator asked for it.
    // A replay of a draw by lines is always a battle.
    if (RuleOfDraws == evening::DrawRule::Names) {
        if (const std::optional<evening::PrizeStanding> prize = Tonight.QuickDrawPrize(QuickDraw1->Checked())) {
            QuickDraw(*prize);
            return;
        }
    }
    // Refused before anything of the game under way is touched.
    QStringList eligible;
    if (!EligibleCandidates(eligible)) return;
    // Started again before the old draw ended: from File > Open... and Start, or Options > Play.
    Tonight.End(evening::DrawEnding::Restarted, State.Record.SunkOrder);
    BeginDraw();
    NewPlayer->SetEnabled(true);
    SetCursor(toolkit::crHourGlass);
    Memo1.SetVisible(false);
    DoItBtn.SetVisible(false);
    WayHint.SetVisible(false);
    SetUpGame();
    LoadFlags();
    State.StartRequested = true;
    PickPlayers();
    AssignP3Caption();
    // After a failed draw the dialog still opens, with the names it held before; no battle
    // follows it.
    if (ProfilesDlg != nullptr) {
        ProfilesDlg->Get().SetPrize(Tonight.PrizeOfDraw());
        ProfilesDlg->Get().SetDrawNumber(Tonight.NumberOfNextDraw());
        ProfilesDlg->Get().ShowModal();
    }
}

void TMainForm::QuickDraw(const evening::PrizeStanding& prize) {
    const evening::Eligibility eligible =
        Tonight.Eligible(evening::NamesOf(Memo1.Text()), evening::DrawRule::Names, ExcludePastWinners1->Checked(), 1);
    if (!eligible.refusal.isEmpty()) {
        App().ShowError(eligible.refusal);
        return;
    }
    // Started again before the old draw ended: from File > Open... and Start, or Options > Play.
    Tonight.End(evening::DrawEnding::Restarted, State.Record.SunkOrder);
    const std::uint64_t seed = NextDrawSeed ? NextDrawSeed() : 0;
    random_.SeedDraw(seed);
    evening::DrawStart start = StartOfDraw(seed);
    start.rule = evening::DrawRule::Names;
    evening::QuickPicks picks(eligible.candidates, random_);
    const std::function<std::optional<std::pair<int, QString>>()> next =
        [&picks]() -> std::optional<std::pair<int, QString>> {
        std::optional<QString> name = picks.Next();
        if (!name) return std::nullopt;
        return std::make_pair(picks.Place(), *name);
    };
    std::vector<evening::QuickPick> drawn;
    if (ShowQuickDraw) {
        drawn = ShowQuickDraw(prize.name, prize.Left(), next);
    } else {
        for (int place = 0; place < prize.Left(); ++place) {
            const std::optional<std::pair<int, QString>> pick = next();
            if (!pick) break;
            drawn.push_back({pick->first, pick->second, true});
        }
    }
    Tonight.RecordQuickDraw(start, drawn);
    UpdateTitle();
}

void TMainForm::Prizes1Click() {
    if (ShowPrizes) ShowPrizes();
    UpdateTitle();
}

void TMainForm::NewEvening1Click() {
    if (!App().Confirm(tr("Start a new evening? Tonight's record of draws is kept as a dated backup beside it, and "
                          "every prize counts as not yet drawn; the prize list stays as it is.\n\nEveryone who won "
                          "tonight can then be drawn and win again, even with Options > Exclude Past Winners on.")))
        return;
    QString backup;
    const QString error = Tonight.StartNewEvening(&backup);
    if (!error.isEmpty())
        App().ShowError(tr("The record of draws cannot be moved aside (%1), so tonight goes on.").arg(error));
    UpdateTitle();
}

void TMainForm::QuickDraw1Click() {
    QuickDraw1->SetChecked(!QuickDraw1->Checked());
    if (OnQuickDrawChosen) OnQuickDrawChosen(QuickDraw1->Checked());
}

void TMainForm::StartPressed() {
    if (State.GamePhase == 5 || Tonight.BattleShowing()) {
        const HeldShow held = HoldShow();
        if (!App().ConfirmRisky(tr("Are you sure you want to reset and start play over?"))) {
            ResumeShow(held);
            return;
        }
        State.GamePhase = 0;
    }
    DoItBtnClick();
}

void TMainForm::NewPlayerClick() {
    if (!NameFileOpened()) return;
    StartPressed();
}

void TMainForm::Exit1Click() {
    if (MayClose()) Close();
}

void TMainForm::ShowNames1Click() {
    if (!NameFileOpened() && OpenDialog1.Execute() && !LoadNameList(OpenDialog1.FileName()))
        OpenDialog1.SetFileName({});
    if (!NameFileOpened()) return;
    ShowNameEditor();
    DoItBtn.SetFocus();
}

void TMainForm::HideNames1Click() {
    Memo1.SetVisible(false);
    DoItBtn.SetVisible(false);
    UpdateWayHint();
}

// A sound already playing goes on to its end.
void TMainForm::Sound1Click() { Sound1->SetChecked(!Sound1->Checked()); }

void TMainForm::Animations1Click() { Animations1->SetChecked(!Animations1->Checked()); }

void TMainForm::SetPace(presentation::Pace pace) {
    pace_ = pace;
    for (std::size_t i = 0; i < presentation::kPaces.size(); ++i)
        Pace1->Items()[i]->SetChecked(presentation::kPaces[i] == pace);
    // A glide or a strip under way goes on at the new pace from its next step; every wait
    // begun from now on takes it too.
    Timer1.SetInterval(static_cast<int>(Paced(kGlideTickMs)));
    PaceCharacters();
}

void TMainForm::SetLanguageChoice(const QString& choice) {
    const std::vector<std::unique_ptr<toolkit::MenuItem>>& items = Language1->Items();
    items.front()->SetChecked(choice.isEmpty());
    for (std::size_t i = 0; i < Languages().size(); ++i) items[i + 1]->SetChecked(Languages()[i].code == choice);
    App().SetLanguage(choice.isEmpty() ? SpokenDesktopLanguage() : choice);
}

void TMainForm::LanguageItemClick(const QString& choice) {
    SetLanguageChoice(choice);
    if (OnLanguageChosen) OnLanguageChosen(choice);
}

void TMainForm::PaceItemClick(presentation::Pace pace) {
    SetPace(pace);
    if (OnPaceChosen) OnPaceChosen(pace);
}

void TMainForm::FullScreen1Click() { ShowFullScreen(!FullScreen1->Checked()); }

void TMainForm::ShowFullScreen(bool fullScreen) {
    FullScreen1->SetChecked(fullScreen);
    SetFullScreen(fullScreen);
    if (OnFullScreenChosen) OnFullScreenChosen(fullScreen);
}

void TMainForm::FullScreenOnOpening() {
    // Screens come and go between two openings: a projector plugged in during the evening.
    FullScreenOn1->ClearItems();
    for (const toolkit::ScreenInfo& screen : toolkit::CurrentScreens()) {
        QString caption = toolkit::ScreenCaption(screen);
        // A name is shown as it is, never read for an access letter.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        toolkit::MenuItem& item =
            FullScreenOn1->AddItem(caption, [this, name = screen.name] { FullScreenOnClick(name); });
        item.SetChecked(screen.name == FullScreenOn());
    }
}

void TMainForm::FullScreenOnClick(const QString& screenName) {
    SetFullScreenOn(screenName);
    if (OnFullScreenOnChosen) OnFullScreenOnChosen(screenName);
    ShowFullScreen(true);
}

void TMainForm::ViewScaleChanged() {
    App().RegisterCursor(kFireCursor, FireCursorResource(ViewScale()));
    if (GridImage.Cursor() == kFireCursor) GridImage.SetCursor(kFireCursor);
}

void TMainForm::RatioChanged() {
    // What is drawn from now on is drawn at the screen's density; what was drawn before stays,
    // scaled, until it is drawn again.
    if (!WorkBitmap.Empty()) WorkBitmap.SetSize(kBattleWidth, kBattleHeight, SurfaceRatio());
}

void TMainForm::About1Click() {
    if (AboutBox != nullptr) AboutBox->Get().ShowModal();
}

void TMainForm::DrawHistory1Click() {
    if (ShowDrawHistory) ShowDrawHistory();
    // Cleared there, tonight's prizes are all to be drawn again.
    UpdateTitle();
}

void TMainForm::ExcludePastWinners1Click() {
    ExcludePastWinners1->SetChecked(!ExcludePastWinners1->Checked());
    if (OnExcludePastWinnersChosen) OnExcludePastWinnersChosen(ExcludePastWinners1->Checked());
}

}  // namespace app
