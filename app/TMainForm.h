#pragma once

#include "app/BattleState.h"
#include "app/OnDemand.h"
#include "app/PresenterKeys.h"
#include "app/ShowFiles.h"
#include "evening/Evening.h"
#include "evening/PlayerDraw.h"
#include "lists/ListFile.h"
#include "model/GameData.h"
#include "model/RandomSource.h"
#include "presentation/BattleScreen.h"
#include "presentation/Pace.h"
#include "presentation/Sprites.h"
#include "presentation/TAnimated.h"
#include "toolkit/Bevel.h"
#include "toolkit/Button.h"
#include "toolkit/FileDialog.h"
#include "toolkit/Form.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"
#include "toolkit/MediaPlayer.h"
#include "toolkit/Memo.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Picture.h"
#include "toolkit/PieGauge.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>

#include <array>
#include <memory>
#include <optional>

namespace dialogs {
class TAboutBox;
class TImportDlg;
class TProfilesDlg;
class TWinnerDlg;
}  // namespace dialogs

namespace app {

/**
 * The battle screen: the battle area, the row of players under it, the name list editor, and
 * the battle loop that runs inside its activation and drives every game.
 */
class TMainForm final : public toolkit::Form {
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    // The battle area, above the row of players.
    static constexpr int kBattleWidth = 640;
    static constexpr int kBattleHeight = 370;
    // The middles of the two sides' columns, where their names and countries are centred.
    static constexpr int kHomeCentreX = 97;
    static constexpr int kOpponentCentreX = 543;

    /**
     * `random` makes every decision of a draw and is seeded afresh for each; `cosmetic` makes
     * everything else (idle animations, blasts, fanfares, captions), so that how a draw is shown
     * never changes how it comes out.
     */
    TMainForm(toolkit::Application& app, model::GameData& game, BattleState& state, model::RandomSource& random,
              model::RandomSource& cosmetic);
    ~TMainForm() override;

    // Creation, showing, activation, painting and closing.
    void FormCreate();
    void MainShow();
    void MainActive();
    /** One pass of the battle loop. */
    void BattleLoopPass();
    void MainPaint();
    void ExitButtonClose(toolkit::CloseAction& action);
    void FormMouseDown(toolkit::MouseButton button, int x, int y);
    void GridImageMouseDown(toolkit::MouseButton button, int x, int y);

    // Game set-up: the model places the fleet, the window loads the ships' pictures.
    void SetUpGame();
    /**
     * Ends whatever is left of the previous game before a new one is set up: its turn may still
     * sit in a nested wait, its glide or its characters may still be running. Nothing of it may
     * reach into the new game.
     */
    void LeaveOldGame();
    void LoadShipPictures();

    // The battle area (screen geometry and drawing).
    void BuildShipScreenTable();
    void BuildCellScreenTable();
    void MakeGrid(int style, int delay);
    void DrawBmp(const QRect& rect, const toolkit::Picture& picture);
    void PaintShip(int kind);
    void DrawHits(int kind);
    void DrawSunk(int kind);
    void RenderShips();
    void DrawHitsMisses();
    void RebuildScreen();
    void UpdateScreen();
    static void FindScreenCoord(int& column, int& row);
    void P2ShipMiss(const QRect& rect);

    // Effects.
    void DropBomb(int row, int column);
    void KamikazeRun();
    void ShipExplode(int kind);
    void DrawExplosion(int index, int step, int x);

    // Turns.
    void PlayGame();
    void Player1Turn();
    void Player1Fire();
    void Timer1Timer();
    void RandFire(int column, int row);
    void Player2Turn();
    void Player2Eval();

    // Outcomes of the computer's shots; row and column are 0-based cells of the left fleet.
    void P1ShipHit(int row, int column);
    void P1ShipMiss(int row, int column);
    void P1ShipSunk(int row, int column);
    void DestroyShip(int kind);

    // The final stage.
    void ClickWeaponX();
    void WeaponXBtnClick();
    void FinalExplosion2();
    void ShowWinner();

    // Characters: idling, reactions to a first hit, and elimination scenes.
    void RandomAnim();
    void CheckAnim();
    void CheckRandAnim();
    void StartReaction(int kind);
    void StartElimination(char letter);
    void HideAll();
    void HideAll2();
    void G1BlinkAnim();
    void G1LookAnim();
    void G1Talk1Anim();
    void G5BlinkAnim();
    void G5LookAnim();
    void G5UpAnim();
    void G1GreatAnim();
    void G2RedAnim();
    void G3FearAnim();
    void G4ToiletAnim();
    void G5FallAnim();
    void G1DrownAnim();
    void G2StaticAnim();
    void G3SmashAnim();
    void G4VanishAnim();
    void G5ExplAnim();
    void MediaPlayer1Notify(toolkit::NotifyOutcome outcome);

    // Sound.
    void PlaySound(const QString& programFileName);
    void SoundStop();

    // Captions and flags from the text files.
    void LoadFlags();
    void AssignPlayer2();
    void AssignTeam1Name();
    void AssignP3Caption();

    // The name list, the start button and the draw.
    void PickPlayers();
    /** New Players: the draw so far ends, and a new one with a seed of its own draws five others. */
    void RedrawPlayers();
    /** Cancel in the Today's Players dialog ends the draw; the window is as before Start. */
    void DrawCancelled();
    /**
     * The Start button, as the operator presses it: while a battle plays it asks first, as
     * Options > Play does, and the battle waits meanwhile.
     */
    void StartPressed();
    void DoItBtnClick();
    void New2Click();
    void New1Click();
    /**
     * Opens the name list at `path` as File > Open... does once the operator has chosen it: it
     * becomes the opened file, its names fill the editor, and Options > Play is enabled from
     * five names on. A table (CSV, TSV, XLSX, ODS, or a text file that plainly starts with a
     * header row) goes through the import dialog first; Cancel there opens nothing. A file that
     * cannot be read throws, for the error box, and changes no text.
     */
    void OpenNameList(const QString& path);
    /**
     * Start found names that appear more than once: the operator draws anyway, keeps each once
     * (the later copies leave the editor), or cancels. Asked once for a list as it stands. True
     * when the start goes on.
     */
    bool AskAboutRepeatedNames();
    void Save1Click();
    void Exit1Click();
    void ShowNames1Click();
    void HideNames1Click();
    void Sound1Click();
    void Animations1Click();
    void NewPlayerClick();
    void FullScreen1Click();
    /** The screen's density changed: working pictures are made again at the new one. */
    void RatioChanged();
    void About1Click();
    void DrawHistory1Click();
    void ExcludePastWinners1Click();
    /** File > Prizes...: the prize list, edited in its dialog. */
    void Prizes1Click();
    /** File > New Evening...: asked first; tonight's record goes aside and every prize is to be drawn again. */
    void NewEvening1Click();
    void QuickDraw1Click();
    /**
     * Start with Quick Draw on, for a prize with more than one left: all that remain of it are
     * drawn at once from one seed, without a battle, each pick a line of the record.
     */
    void QuickDraw(const evening::PrizeStanding& prize);
    /** Told each time the operator chooses, so the choice can be kept for the next start. */
    std::function<void(bool)> OnQuickDrawChosen;
    /** Opens the prize list's dialog and keeps what the operator left; none until the program sets it. */
    std::function<void()> ShowPrizes;
    /**
     * Names a quick draw's winners to the room, `places` of them for `prize`, each from `next`
     * (its place and name; none once nobody is left), and gives back every pick as the operator
     * left it. Unset, every pick is taken as present without a dialog.
     */
    std::function<std::vector<evening::QuickPick>(const QString& prize, int places,
                                                  const std::function<std::optional<std::pair<int, QString>>()>& next)>
        ShowQuickDraw;
    /** Told each time the operator chooses, so the choice can be kept for the next start. */
    std::function<void(bool)> OnExcludePastWinnersChosen;
    /**
     * A key of a presenter's remote (or the keyboard) pressed in `form` at `moment`: does what the
     * keys' table says; false when the key is the focused control's.
     */
    bool PresenterKeyPressed(ShowMoment moment, int key, toolkit::Form& form);
    /** Where the show is as the main window's keys see it. */
    ShowMoment MainWindowMoment() const;
    /** The room sees black until any key or click; the battle and its sounds wait under it. */
    void BlackScreen();
    /** The window's close button and File > Exit: while a draw plays, the operator is asked first. */
    bool MayClose();
    /** Help > Keys...: the keys' table; none until the program sets it. */
    std::function<void()> ShowKeys;
    /** Options > Full Screen, F11 and Escape: the show fills the screen, or goes back into its window. */
    void ShowFullScreen(bool fullScreen);
    /** Told each time the operator chooses, so the choice can be kept for the next start. */
    std::function<void(bool)> OnFullScreenChosen;
    /** Options > Full Screen On: the screens there are now, the one the show fills checked. */
    void FullScreenOnOpening();
    /** A screen of Options > Full Screen On: the show fills that screen, now and at each F11. */
    void FullScreenOnClick(const QString& screenName);
    /** Told the name of the screen the operator chose, so the choice can be kept for the next start. */
    std::function<void(const QString&)> OnFullScreenOnChosen;
    /** What the show is scaled by changed: the pointer's picture follows it. */
    void ViewScaleChanged();

    /**
     * WaitProcessing and ProcessMessages for the battle's handlers: when the game was started
     * over while they waited, the handler is abandoned (toolkit::HandlerAbandoned) instead of
     * going on with the new game's fleet, gauges and names. A wait is `ms` of the design's
     * timing, at the show's pace.
     */
    void Wait(toolkit::Tick ms);
    void ProcessPending();
    /** WaitBusy for the battle's holds, when nothing else may run: `ms` of the design's timing, at the show's pace. */
    void WaitBusy(toolkit::Tick ms);

    /**
     * Options > Pace: how fast the battle and its scenes play from now on, the glide and the
     * characters' strips included, and the check mark on its item.
     */
    void SetPace(presentation::Pace pace);
    presentation::Pace ShowPace() const { return pace_; }
    /** `designMs` of the design's timing at the show's pace. */
    toolkit::Tick Paced(toolkit::Tick designMs) const { return presentation::Paced(pace_, designMs); }
    void PaceItemClick(presentation::Pace pace);
    /** Told each time the operator chooses, so the choice can be kept for the next start. */
    std::function<void(presentation::Pace)> OnPaceChosen;

    /**
     * Options > Language: the program speaks `choice` ("de"; empty for the desktop's own
     * language) from now on, the check mark on its item. A show under way goes on; the main
     * window's texts change at once, every dialog comes up in it from its next showing.
     */
    void SetLanguageChoice(const QString& choice);
    void LanguageItemClick(const QString& choice);
    /** Told each time the operator chooses, so the choice can be kept for the next start. */
    std::function<void(const QString&)> OnLanguageChosen;
    /** The desktop's own language, as the program speaks it; English when none is set. */
    std::function<QString()> DesktopLanguage;

    // The show's pictures and sounds: checked at the first showing, and stood in for when one fails.
    ShowFiles Files;

    // The off-screen pictures the battle area is composed from.
    toolkit::Picture WorkBitmap;
    toolkit::Picture BackgroundBitmap;
    toolkit::Picture HitBitmap;
    toolkit::Picture MissBitmap;
    toolkit::Picture SunkBitmap;
    toolkit::Picture Hit2Bitmap;
    toolkit::Picture Miss2Bitmap;
    toolkit::Picture BombBitmap;
    std::array<toolkit::Picture, 5> ExplosionBitmaps;
    std::array<toolkit::Picture, 5> ShipBitmaps;
    toolkit::Picture Flag1Bitmap;
    toolkit::Picture Flag2Bitmap;
    toolkit::Picture ScratchBitmap;
    QString BackgroundFile;
    // Composes the battle area from the pictures above; declared after them on purpose.
    presentation::BattleScreen Screen;

    // Controls.
    toolkit::Label MainLabel;
    /** With no list yet, the sea says how to begin. */
    toolkit::Label WayHint;
    toolkit::ImageControl GridImage;
    toolkit::Label Player1Name;
    toolkit::Label Player2Name;
    toolkit::Label Player1Country;
    toolkit::Label Player2Country;
    std::array<std::unique_ptr<toolkit::Label>, 5> Names;       // Name1 .. Name5
    std::array<std::unique_ptr<toolkit::PieGauge>, 5> Damages;  // Damage1 .. Damage5
    toolkit::Memo Memo1;
    toolkit::Button DoItBtn;
    toolkit::Button WeaponXBtn;
    // The characters, each a stack of strips on one spot of the row of players.
    using Strip = std::unique_ptr<presentation::TAnimated>;
    Strip Fish4, G1Talk1, G1Blink, G1Look, G1Drown;
    Strip G2Static, G2Blink, G2Red;
    Strip G3Fear, G3Look, G3Smash;
    Strip G4Talk, G4Vanish, G4Blink, G4Toilet;
    Strip G5Expl, G5Up, G5Look, G5Blink, G5Fall;
    bool StaticRepeat1 = false;
    bool StaticRepeat2 = false;

    toolkit::MediaPlayer MediaPlayer1;
    toolkit::MediaPlayer MediaPlayer3;
    toolkit::MediaPlayer MediaPlayer6;
    toolkit::Timer Timer1;
    toolkit::FileDialog OpenDialog1;
    toolkit::FileDialog SaveDialog1;

    // The menu bar and the items the program changes.
    toolkit::MainMenu MainMenu1;
    toolkit::MenuItem* Game = nullptr;
    toolkit::MenuItem* Options = nullptr;
    toolkit::MenuItem* Help1 = nullptr;
    toolkit::MenuItem* New2 = nullptr;
    toolkit::MenuItem* New1 = nullptr;
    toolkit::MenuItem* Save1 = nullptr;
    toolkit::MenuItem* Exit1 = nullptr;
    toolkit::MenuItem* ShowNames1 = nullptr;
    toolkit::MenuItem* HideNames1 = nullptr;
    toolkit::MenuItem* Sound1 = nullptr;
    toolkit::MenuItem* Animations1 = nullptr;
    // A menu of its own, its items in the order of presentation::kPaces.
    toolkit::MenuItem* Pace1 = nullptr;
    toolkit::MenuItem* NewPlayer = nullptr;
    toolkit::MenuItem* FullScreen1 = nullptr;
    toolkit::MenuItem* FullScreenOn1 = nullptr;
    toolkit::MenuItem* About1 = nullptr;
    toolkit::MenuItem* DrawHistory1 = nullptr;
    toolkit::MenuItem* ExcludePastWinners1 = nullptr;
    toolkit::MenuItem* QuickDraw1 = nullptr;
    toolkit::MenuItem* Prizes1 = nullptr;
    toolkit::MenuItem* NewEvening1 = nullptr;
    toolkit::MenuItem* Keys1 = nullptr;
    // A menu of its own: System Default, then each language in its own name.
    toolkit::MenuItem* Language1 = nullptr;

    /**
     * The rule each draw picks its five by: by names. The simulator draws by lines to replay a
     * draw recorded by that rule.
     */
    evening::DrawRule RuleOfDraws = evening::kCurrentDrawRule;
    /**
     * For a replay by lines, the count of lines the recorded draw's editor displayed. When the list
     * has as many lines as written, none was wrapped then: its lines are taken as written, as they
     * were shown then, however this editor would wrap them.
     */
    std::optional<int> LinesWhenRecorded;
    /**
     * For a replay, the computer's count towards a sure hit that the recorded draw's battle began
     * with (carried over from the battle before it); taken by the next draw only.
     */
    std::optional<int> FollowUpWhenRecorded;
    /** A fresh seed for each draw; the program's comes from the system's random source. */
    std::function<std::uint64_t()> NextDrawSeed;
    /** Tonight's draws and prizes, the draw under way, and the record they go to. */
    evening::Evening Tonight;
    /** Opens File > Draw History...; none until the program sets it. */
    std::function<void()> ShowDrawHistory;
    /**
     * What was chosen when the table at a path was imported last, to be offered again; the
     * program keeps it for the next start. None: each import starts from the guess.
     */
    std::function<QVariantMap(const QString& path)> RecallImport;
    std::function<void(const QString& path, const QVariantMap& choice)> OnImportChosen;

    model::GameData& Data;
    BattleState& State;
    // Set by the program, which makes each dialog the first time it is wanted; the final stage
    // announces the winner in the Winner dialog.
    OnDemand<dialogs::TWinnerDlg>* WinnerDlg = nullptr;
    OnDemand<dialogs::TAboutBox>* AboutBox = nullptr;
    OnDemand<dialogs::TProfilesDlg>* ProfilesDlg = nullptr;
    OnDemand<dialogs::TImportDlg>* ImportDlg = nullptr;
    // The gliding cursor drawn as a picture, where the window system will not move the pointer.
    toolkit::ImageControl GlideCursor;

private:
    void LayOutControls();
    /** Loads the pictures only a battle shows, the first time one begins. */
    void LoadBattlePictures();
    void CreateCharacters();
    /** Every character's strip steps at the show's pace. */
    void PaceCharacters();
    /** Stops every character's reaction or scene and puts the idle ones back at rest. */
    void RestCharacters();
    /** The end of every elimination scene: the player's name takes the character's place. */
    void NameTail(int slot);
    bool Afloat(int slot) const { return Damages[slot]->Progress() < 100; }
    void ShowNameEditor();
    bool NameFileOpened() const { return !OpenDialog1.FileName().isEmpty(); }
    /**
     * Reads the list at `path` into the editor, through the import dialog for a table; false
     * when the operator cancelled it. Throws toolkit::FileError for a file that cannot be read.
     */
    bool LoadNameList(const QString& path);
    /** The window's title names the list's file, as a desktop names a document. */
    void ShowListInTitle(const QString& path);
    QString titleList_;

public:
    /** The title: the prize played for next and how many of it are left, then the list's file. */
    void UpdateTitle();
    /** The folder of the opened list, where files about it are offered; empty for a typed list. */
    QString ListFolder() const;

private:
    void BuildMenu();
    /** Every text of the window in the program's language: at creation, and again when it changes. */
    void TranslateTexts();
    /** The captions of Options > Language, System Default naming the desktop's language. */
    void TranslateLanguageMenu();
    /** The show's own words over the battle (the countries, the epitaphs) in the program's language. */
    void TranslateShow();
    /**
     * Opens the sounds the loop keeps ready and checks every file, once the window has shown
     * its picture; at the latest before the first draw starts.
     */
    void FinishStartUp();
    void WaitForNextPass();
    bool SoundOn() const { return Sound1->Checked(); }
    /** The window's pixels under `area`, to put back once a sprite has passed over them. */
    toolkit::Picture SaveWindowArea(const QRect& area);
    /** Moves `sprite` down `path` straight on the window, `save` keeping what lies under it. */
    void FallOnWindow(const toolkit::Picture& sprite, QRect area, toolkit::Picture& save,
                      const presentation::FallPath& path, int pauseMs);
    bool AnimationsOn() const { return Animations1->Checked(); }
    /** Wait for a length already taken at the show's pace. */
    void WaitUnpaced(toolkit::Tick ms);
    /** The pointer's desktop position, or the drawn cursor's once the pointer cannot be moved. */
    QPoint PointerPosition();
    void MovePointer(const QPoint& desktopPosition);
    void HideDrawnPointer();
    /** A random unshot cell with a ship letter of WorkBoard (1-based), `letter` 0 for any ship. */
    std::pair<int, int> RandomShipCell(char letter);

    /**
     * A random line of a caption file, the language's own where there is one, or `fallback` once
     * the operator has been told why.
     */
    QString RandomCaption(const QString& fileName, const QString& fallback);

    /** Writes "RIP: " before the player's name under slot `slot`'s character. */
    void ShowEpitaph(int slot);
    /** Covers the name under the deckhand's place while the deckhand slides away. */
    void ShowCensored(int slot);
    /** What each name label under the characters says besides the player's name, so another language can say it again.
     */
    struct NameLabelWords {
        QString name;
        bool epitaph = false;
        bool censored = false;
    };
    std::array<NameLabelWords, 5> nameLabelWords_;
    /** The desktop's own language as the program speaks it: DesktopLanguage's, else English. */
    QString SpokenDesktopLanguage() const;
    /** Centres `label` on `x`, as wide as its text made it. */
    static void CentreOn(toolkit::Label& label, int x);
    /** The countries under the flags, from their English names, centred on their sides' columns. */
    void ShowCountries();
    /** The table the editor's names were imported from, and how; none for a plain or typed list. */
    struct Imported {
        QString path;
        lists::ListFormat format = lists::ListFormat::Plain;
        lists::ImportChoice choice;
    };
    std::optional<Imported> imported_;
    /** The list Save... last offered a place for. */
    QString saveOfferedFor_;
    /** The list (its SHA-256) whose repeated names the operator chose to draw anyway. */
    QString repeatsAcceptedFor_;

    bool drawPointer_ = false;
    int missedMoves_ = 0;
    bool battlePicturesLoaded_ = false;
    bool windowPainted_ = false;
    bool startUpFinished_ = false;
    int passesBeforeStartUp_ = 0;
    QPoint drawnPointer_;

    /** Starts a draw: its seed, and what it is drawn from. */
    void BeginDraw();
    /** What the draw beginning now is drawn from, with `seed`. */
    evening::DrawStart StartOfDraw(std::uint64_t seed) const;
    /** What the list offers the draw's rule: its names, or its lines as the editor displays them. */
    QStringList Candidates() const;
    /** How many names (or displayed lines) the list has; the start needs five. */
    int CandidateCount() const;
    /**
     * The candidates a draw may pick from: all, or those that never won when past winners are
     * left out; false, with the operator told why, when too few are left.
     */
    bool EligibleCandidates(QStringList& candidates);
    /** The right mouse button: asked first, the battle stops where it is. */
    void RightButtonDown();
    void StopBattle();
    /** Back to the sea as the window first showed it, the list and Start over it. */
    void ClearShow();
    void UpdateWayHint();
    /** What a question or the black screen holds while it is up: the glide under way and the sounds playing. */
    struct HeldShow {
        bool glide = false;
        std::vector<toolkit::MediaPlayer*> sounding;
    };
    HeldShow HoldShow();
    void ResumeShow(const HeldShow& held);
    void HideCharacters();

    model::RandomSource& random_;
    model::RandomSource& cosmetic_;
    presentation::Pace pace_ = presentation::Pace::Full;
};

}  // namespace app
