// The battle itself: the battle area's drawing, the turns, the outcomes of the computer's shots
// and the final stage. All of it runs on the user-interface thread, nested in the battle loop's
// message processing or in the waits.

#include "app/OnScopeExit.h"
#include "app/Resources.h"
#include "app/TMainForm.h"
#include "dialogs/Captions.h"
#include "dialogs/TProfilesDlg.h"
#include "dialogs/TWinnerDlg.h"
#include "model/ComputerOpponent.h"
#include "model/FleetPlacement.h"
#include "model/ShipKind.h"
#include "model/ShotResolution.h"
#include "presentation/ShowFile.h"
#include "presentation/Sprites.h"
#include "toolkit/Application.h"
#include "toolkit/Colors.h"
#include "toolkit/CursorService.h"
#include "toolkit/Cursors.h"
#include "toolkit/HandlerAbandoned.h"
#include "toolkit/ModalResult.h"

#include <cstdlib>

namespace app {

namespace {
using presentation::ShowFile;

// The floor's cross lines, far edge to near edge: each step widens the floor by a little more.
constexpr std::array<int, 11> kCrossLineY{221, 232, 244, 257, 270, 284, 299, 315, 331, 348, 366};
constexpr std::array<int, 11> kCrossLineLeft{195, 183, 171, 159, 145, 129, 113, 97, 78, 59, 40};
constexpr std::array<int, 11> kCrossLineRight{445, 457, 469, 481, 495, 511, 527, 543, 562, 581, 600};

// How far one hit moves each ship's damage gauge, Carrier to Destroyer.
constexpr std::array<int, 5> kGaugeStep{20, 25, 33, 33, 50};

constexpr int kCursorHotSpot = 16;
// Moves in a row the pointer may fail to follow before the cursor is drawn instead.
constexpr int kMissedMovesBeforeDrawing = 3;

using model::IsBlank;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The battle area

void TMainForm::BuildShipScreenTable() { Screen.BuildShipScreenTable(); }
void TMainForm::BuildCellScreenTable() { Screen.BuildCellScreenTable(); }

void TMainForm::MakeGrid(int style, int delay) {
    toolkit::Canvas& canvas = WorkBitmap.GetCanvas();
    canvas.SetPenColor(style == 1 ? QColor(Qt::black) : toolkit::kSilver);
    MediaPlayer1.SetFileName(style == 1 ? FileName(ShowFile::FlagSound) : FileName(ShowFile::GridSound));
    Files.OpenSound(MediaPlayer1);

    for (int k = 0; k <= 10; ++k) {
        if (App().Terminated()) return;
        if (delay > 0) {
            MediaPlayer1.Rewind();
            if (SoundOn()) MediaPlayer1.Play();
            ProcessPending();
        }
        // A row line of the upright grid.
        canvas.MoveTo(195, 1 + 22 * k);
        canvas.LineTo(445, 1 + 22 * k);
        // A column line of the upright grid, carried on as a depth line of the floor.
        canvas.MoveTo(195 + 25 * k, 1);
        canvas.LineTo(195 + 25 * k, 221);
        canvas.LineTo(40 + 56 * k, 366);
        // A cross line of the floor.
        canvas.MoveTo(kCrossLineLeft[k], kCrossLineY[k]);
        canvas.LineTo(kCrossLineRight[k], kCrossLineY[k]);

        Wait(static_cast<toolkit::Tick>(delay));
        WindowCanvas().Draw(0, 0, WorkBitmap);
    }
}

void TMainForm::DrawBmp(const QRect& rect, const toolkit::Picture& picture) { Screen.DrawBmp(rect, picture); }
void TMainForm::PaintShip(int kind) { Screen.PaintShip(kind); }
void TMainForm::DrawHits(int kind) { Screen.DrawHits(kind); }
void TMainForm::DrawSunk(int kind) { Screen.DrawSunk(kind); }
void TMainForm::DrawHitsMisses() { Screen.DrawHitsMisses(); }

void TMainForm::RenderShips() {
    Screen.ComposeShips();
    // Shown even while the window is hidden.
    WindowCanvas().Draw(0, 0, WorkBitmap);
}

void TMainForm::RebuildScreen() {
    Screen.Rebuild();
    WindowCanvas().Draw(0, 0, WorkBitmap);
}

void TMainForm::UpdateScreen() {
    if (Visible()) WindowCanvas().Draw(0, 0, WorkBitmap);
}

void TMainForm::FindScreenCoord(int& column, int& row) {
    const QPoint at = presentation::BattleScreen::FindScreenCoord(column, row);
    column = at.x();
    row = at.y();
}

void TMainForm::P2ShipMiss(const QRect& rect) {
    DrawBmp(rect, MissBitmap);
    if (SoundOn()) {
        SoundStop();
        MediaPlayer3.Play();
    }
}

// ---------------------------------------------------------------------------------------------
// Effects

toolkit::Picture TMainForm::SaveWindowArea(const QRect& area) {
    toolkit::Picture save;
    save.SetSize(area.width(), area.height(), SurfaceRatio());
    save.GetCanvas().CopyRect(QRect(QPoint(0, 0), area.size()), WindowCanvas().Pixels(), area);
    return save;
}

void TMainForm::FallOnWindow(const toolkit::Picture& sprite, QRect area, toolkit::Picture& save,
                             const presentation::FallPath& path, int pauseMs) {
    toolkit::Picture work;
    // Each step lasts its pause and the millisecond more that every wait takes. A bomb's step of
    // 2 ms has no two thirds in whole milliseconds, so the fall keeps the pace as a whole: each
    // step takes what is left of the paced length of the fall so far.
    toolkit::Tick designed = 0;
    toolkit::Tick taken = 0;
    for (const presentation::SpriteStep& move : path.steps) {
        designed += static_cast<toolkit::Tick>(pauseMs) + 1;
        const toolkit::Tick due = Paced(designed);
        const toolkit::Tick step = due > taken ? due - taken : 1;
        taken += step;
        WaitUnpaced(step - 1);
        area.moveTo(move.x, move.y);
        presentation::MoveSprite(area, sprite, save, work, WindowCanvas(), move.x, move.y, move.dx, move.dy);
    }
}

void TMainForm::DropBomb(int row, int column) {
    const presentation::FallStep step = presentation::BombStep(row);
    const int x = Screen.Cells().At(row, column, presentation::HitSlot).x + 5;
    const int y = -50;
    const int target = Screen.Cells().At(row, column, presentation::HitSlot).y;

    const QRect area(x, y, BombBitmap.Width() + step.marginX, BombBitmap.Height() + step.marginY);
    toolkit::Picture save = SaveWindowArea(area);
    WindowCanvas().Draw(x, y, BombBitmap);
    const presentation::FallPath path = presentation::PlanFall(x, y, target, step.fall, 0, false);
    FallOnWindow(BombBitmap, area, save, path, step.pauseMs);
    // What lay under the bomb goes back: the window is as the bomb found it.
    const QSize saved(save.Width(), save.Height());
    WindowCanvas().CopyRect(QRect(path.end, saved), save, QRect(QPoint(0, 0), saved));
}

void TMainForm::KamikazeRun() {
    // Without its picture the plane still dives, unseen, and takes its ship.
    toolkit::Picture plane;
    Files.LoadPicture(plane, FileName(ShowFile::KamikazePlane));
    plane.SetTransparent(true);

    // A ship still afloat, as far as a hundred draws can find one.
    int kind = 0;
    for (int draw = 0; draw < 100; ++draw) {
        kind = random_.Random(5);
        if (Afloat(kind)) break;
    }

    const model::FleetEntry& ship = Data.Fleet[kind];
    const presentation::FallStep step = presentation::PlaneStep(ship.AnchorRow);
    const int x = Screen.Cells().At(ship.AnchorRow, ship.AnchorColumn, presentation::HitSlot).x - 10;
    const int y = -50;
    const int drift = cosmetic_.RandomReal() < 0.5 ? -2 : 2;

    const QRect area(x, y, plane.Width() + step.marginX, plane.Height() + step.marginY);
    toolkit::Picture save = SaveWindowArea(area);

    SoundStop();
    PlaySound(FileName(ShowFile::KamikazeSound));

    // It comes down just above the top edge of the ship's picture, drifting sideways and
    // swerving back once, past half of its fall.
    const int target = Screen.Ships().At(kind, ship.AnchorRow, ship.AnchorColumn, ship.Orientation).y - 10;
    FallOnWindow(plane, area, save, presentation::PlanFall(x, y, target, step.fall, drift, true), step.pauseMs);
    // The plane's last image stays until the sinking's explosion redraws the area.
    DestroyShip(kind);
}

void TMainForm::ShipExplode(int kind) {
    const model::FleetEntry& ship = Data.Fleet[kind];
    MediaPlayer1.SetFileName(FileName(ShowFile::ExplosionSound));
    Files.OpenSound(MediaPlayer1);
    int offset = 25;
    if (SoundOn()) {
        SoundStop();
        MediaPlayer1.Play();
        ProcessPending();
    }
    const std::vector<presentation::FloorCell> cells = Screen.ShipCells(kind);
    const bool vertical = ship.Orientation == model::Vertical;
    for (int pass = 1; pass <= 3; ++pass) {
        for (int i = 0; i < ship.Size; ++i) {
            const toolkit::Picture& picture = ExplosionBitmaps[cosmetic_.Random(5)];
            const int index = pass == 1 ? i : cosmetic_.Random(ship.Size);
            const presentation::FloorCell cell = cells[index];
            const presentation::MarkerPlace& place = Screen.Cells().At(cell.row, cell.column, presentation::SunkSlot);
            QPoint corner;
            if (vertical) {
                corner = QPoint(place.x - offset, place.y - 20);
            } else {
                // The horizontal jitter is drawn first.
                const int jitterX = cosmetic_.Random(10);
                const int jitterY = cosmetic_.Random(10);
                corner = QPoint(place.x + jitterX - 35, place.y + jitterY - 45);
            }
            DrawBmp(QRect(corner, QSize(picture.Width(), picture.Height())), picture);
            WindowCanvas().Draw(0, 0, WorkBitmap);
            // Over a ship pointing into the view the blasts creep along it.
            if (vertical) offset -= 4;
            Wait(100);
        }
    }
}

void TMainForm::DrawExplosion(int index, int step, int x) {
    const toolkit::Picture& picture = ExplosionBitmaps[index];
    DrawBmp(QRect(x + 45 * step, 10 + 40 * std::abs(step), picture.Width(), picture.Height()), picture);
    WindowCanvas().Draw(0, 0, WorkBitmap);
}

// ---------------------------------------------------------------------------------------------
// Turns

void TMainForm::LeaveOldGame() {
    ++State.GameNumber;
    // A glide still under way, to a cell or to the Weapon X button, would land in the new game.
    Timer1.SetEnabled(false);
    HideDrawnPointer();
    WeaponXBtn.SetVisible(false);
    // The old game's Winner dialog, if a command got past it, is closed with it.
    if (dialogs::TWinnerDlg* winner = WinnerDlg != nullptr ? WinnerDlg->IfMade() : nullptr; winner && winner->IsModal())
        winner->SetModalResult(toolkit::mrOk);
    RestCharacters();
    // No turn, no final stage and no elimination of the old game is still to come; the new
    // battle's first turn is handed over by PlayGame.
    State.EliminationPending = false;
    State.SunkCount = 0;
    State.TurnOwner = 0;
}

void TMainForm::PlayGame() {
    LoadBattlePictures();
    // The draw's generator goes on from its pick: the whole draw follows from its one seed.
    Tonight.BattleBegan();
    State.ComputerTurns = 0;
    State.NextKamikazeTurn = random_.Random(5) + 4;
    State.SunkCount = 0;
    State.Record = BattleRecord{};

    MainLabel.SetVisible(false);
    for (presentation::TAnimated* resting :
         {G1Blink.get(), G1Look.get(), G2Blink.get(), G3Look.get(), G4Blink.get(), G5Blink.get(), G5Look.get()})
        resting->SetVisible(true);

    for (int i = 0; i < model::kShipCount; ++i) {
        Damages[i]->SetProgress(0);
        Damages[i]->SetVisible(true);
        Names[i]->SetVisible(false);
    }

    AssignPlayer2();
    AssignTeam1Name();

    CentreOn(Player1Name, kHomeCentreX);
    Player1Name.SetVisible(true);
    Player1Name.BringToFront();
    Player2Name.SetCaption(State.Player2Info.Name);
    CentreOn(Player2Name, kOpponentCentreX);
    Player2Name.SetVisible(true);
    Player2Name.BringToFront();

    WindowCanvas().Draw(35, 48, Flag1Bitmap);
    WindowCanvas().Draw(480, 48, Flag2Bitmap);

    ShowCountries();
    Player1Country.SetVisible(true);
    Player1Country.BringToFront();
    Player2Country.SetVisible(true);
    Player2Country.BringToFront();

    ProcessPending();

    // From now on the game's background holds the grids, the flags and the side labels.
    HideDrawnPointer();
    // The capture reads the window, never the picture it replaces: let the old pixels go first,
    // rather than hold both at the moment the battle starts.
    BackgroundBitmap.Release();
    BackgroundBitmap.Assign(CaptureClient(QRect(0, 0, kBattleWidth, kBattleHeight)));
    WorkBitmap.GetCanvas().Draw(0, 0, BackgroundBitmap);
    RenderShips();

    model::PlaceFleet(Data, random_);

    if (SoundOn()) {
        PlaySound(cosmetic_.Random(2) == 0 ? FileName(ShowFile::BugleSound) : FileName(ShowFile::BattleCallSound));
        Wait(3000);
    }

    State.TurnOwner = 1;
    SetCursor(toolkit::crDefault);
}

void TMainForm::Player1Turn() {
    if (State.SunkCount >= 4) return;
    Player1Fire();
    // Holds the cursor still for half a second once the target is chosen.
    WaitBusy(500);
}

void TMainForm::Player1Fire() {
    do {
        State.ShotColumn = random_.Random(10);
        State.ShotRow = random_.Random(10);
    } while (!IsBlank(Data.Player2Board.RowMajor(State.ShotRow, State.ShotColumn).Mark));
    // Fixed on the desktop for the whole glide, even if the window moves meanwhile.
    State.GlideTarget = ClientToScreen(QPoint(25 * State.ShotColumn + 196 + 11, 22 * State.ShotRow + 2 + 11));
    Timer1.SetEnabled(true);
}

void TMainForm::Timer1Timer() {
    QPoint pointer = PointerPosition();
    if (WeaponXBtn.Visible() && pointer == State.GlideTarget) {
        Timer1.SetEnabled(false);
        HideDrawnPointer();
        PlaySound(FileName(ShowFile::ClickSound));
        WeaponXBtn.Click();
        return;
    }
    if (pointer == State.GlideTarget) {
        RandFire(State.ShotColumn, State.ShotRow);
        return;
    }
    // Each axis on its own: ten pixels a tick, snapping on once within eight.
    const auto step = [](int from, int to) {
        const int distance = from - to;
        if (distance > 8) return from - 10;
        if (distance < -8) return from + 10;
        return to;
    };
    pointer = QPoint(step(pointer.x(), State.GlideTarget.x()), step(pointer.y(), State.GlideTarget.y()));
    MovePointer(pointer);
}

QPoint TMainForm::PointerPosition() {
    return drawPointer_ || missedMoves_ > 0 ? drawnPointer_ : ScreenToPointer(App().Cursor().Position());
}

void TMainForm::MovePointer(const QPoint& desktopPosition) {
    drawnPointer_ = desktopPosition;
    // The real pointer is always tried first, so it takes over again as soon as it follows.
    App().Cursor().SetPosition(PointerToScreen(desktopPosition));
    if (ScreenToPointer(App().Cursor().Position()) == desktopPosition) {
        missedMoves_ = 0;
        if (drawPointer_) HideDrawnPointer();
        drawPointer_ = false;
        return;
    }
    // One miss is a hand on the mouse at the wrong moment, and the glide goes on along its
    // path regardless; several in a row are a window system that keeps the pointer to the
    // user (Wayland does), and from then on the cursor is drawn over the window instead.
    if (++missedMoves_ < kMissedMovesBeforeDrawing && !drawPointer_) return;
    drawPointer_ = true;
    const QPoint client = desktopPosition - ClientToScreen(QPoint(0, 0));
    GlideCursor.SetBounds(client.x() - kCursorHotSpot, client.y() - kCursorHotSpot, 2 * kCursorHotSpot,
                          2 * kCursorHotSpot);
    GlideCursor.SetVisible(true);
    GlideCursor.BringToFront();
}

void TMainForm::HideDrawnPointer() { GlideCursor.SetVisible(false); }

void TMainForm::RandFire(int column, int row) {
    Timer1.SetEnabled(false);
    State.TurnOwner = 2;
    // The left side never hits, whatever the cell holds.
    Data.Player2Board.RowMajor(row, column).Mark = 'M';
    ++State.Record.LeftShots;

    int x = column;
    int y = row;
    FindScreenCoord(x, y);
    P2ShipMiss(QRect(x, y, HitBitmap.Width(), HitBitmap.Height()));
    ProcessPending();
    UpdateScreen();

    // The last row's marker reaches down onto the floor: the ships go back over it.
    if (y == 200) {
        DrawHitsMisses();
        RenderShips();
        UpdateScreen();
    }

    Wait(500);
    // After a stop the turn ends here, with the computer's answer never coming.
    if (State.GamePhase == 5) Player2Turn();
}

void TMainForm::Player2Turn() {
    ++State.ComputerTurns;
    if (State.ComputerTurns == State.NextKamikazeTurn) {
        State.NextKamikazeTurn += random_.Random(5) + 4;
        State.Record.KamikazeTurns.push_back(State.ComputerTurns);
        KamikazeRun();
    } else {
        Player2Eval();
    }
}

std::pair<int, int> TMainForm::RandomShipCell(char letter) {
    for (;;) {
        const int row = random_.Random(10) + 1;
        const int column = random_.Random(10) + 1;
        const model::BoardCell& cell = Data.WorkBoard.RowMajor(row - 1, column - 1);
        if (!IsBlank(cell.Mark) || IsBlank(cell.Letter)) continue;
        if (letter == 0 || cell.Letter == letter) return {row, column};
    }
}

void TMainForm::Player2Eval() {
    model::TransposeBoard(Data.Player1Board, Data.WorkBoard);
    model::TargetingState& target = Data.Targeting;
    model::ComputerOpponent opponent(Data, random_);

    ++State.FollowUpCount;
    if (State.FollowUpCount > 3) {
        // Every so often the computer is handed a sure hit, so that a battle never drags.
        const int k = random_.Random(3);
        bool destroyerAfloat = false;
        for (const model::BoardCell& cell : Data.WorkBoard.Cells)
            destroyerAfloat = destroyerAfloat || (cell.Letter == 'D' && IsBlank(cell.Mark));
        const auto [row, column] = RandomShipCell(k == 0 && destroyerAfloat ? 'D' : 0);
        target.TargetRow = row;
        target.TargetCol = column;
        State.FollowUpCount = 0;
        ++State.Record.ForcedPicks;
    } else {
        int row = 0;
        int column = 0;
        opponent.NextTarget(row, column);
        if (!IsBlank(Data.WorkBoard.RowMajor(target.TargetRow - 1, target.TargetCol - 1).Mark)) {
            // A cell shot before would waste the turn; a sure hit takes its place.
            const auto [shipRow, shipColumn] = RandomShipCell(0);
            target.TargetRow = shipRow;
            target.TargetCol = shipColumn;
            State.FollowUpCount = 0;
        }
    }

    // Recording the shot may move the target on (a turn back, or the end of a run), so the
    // cell fired at is kept for the bomb and the markers.
    const int row = target.TargetRow - 1;
    const int column = target.TargetCol - 1;
    const model::ShotResult result =
        model::ResolveShot(target.TargetRow, target.TargetCol, Data.WorkBoard, Data.Fleet, true);
    model::TransposeBoard(Data.WorkBoard, Data.Player1Board);
    target.LastResult = static_cast<char>(result);
    opponent.RecordShot();
    ++State.Record.ComputerShots;

    DropBomb(row, column);
    switch (result) {
        case model::ShotResult::Hit:
            ++State.Record.Hits;
            P1ShipHit(row, column);
            State.FollowUpCount = -1;
            break;
        case model::ShotResult::Miss:
            ++State.Record.Misses;
            P1ShipMiss(row, column);
            State.TurnOwner = 1;
            break;
        case model::ShotResult::Sunk:
            ++State.Record.Hits;
            P1ShipSunk(row, column);
            break;
    }
    UpdateScreen();
}

// ---------------------------------------------------------------------------------------------
// Outcomes

void TMainForm::P1ShipHit(int row, int column) {
    const int kind = model::ShipKindOfLetter(Data.Player1Board.ColumnMajor(row, column).Letter);
    model::FleetEntry& ship = Data.Fleet[kind];
    ++ship.Hits;
    Screen.DrawMarker({row, column}, presentation::HitSlot, Hit2Bitmap);
    if (SoundOn()) {
        SoundStop();
        MediaPlayer6.Play();
    }
    Damages[kind]->SetProgress(kGaugeStep[kind] * ship.Hits);
    if (AnimationsOn() && ship.Hits == 1) {
        // The character's reaction hands the turn back when it ends.
        StartReaction(kind);
        return;
    }
    State.TurnOwner = 1;
}

void TMainForm::P1ShipMiss(int row, int column) {
    Screen.DrawMarker({row, column}, presentation::MissSlot, Miss2Bitmap);
    if (SoundOn()) {
        SoundStop();
        MediaPlayer3.Rewind();
        MediaPlayer3.Play();
    }
    // A splash just behind a ship must go back under it.
    if (row < 9 && !IsBlank(Data.Player1Board.ColumnMajor(row + 1, column).Letter)) RebuildScreen();
}

void TMainForm::P1ShipSunk(int row, int column) {
    const char letter = Data.Player1Board.ColumnMajor(row, column).Letter;
    const int kind = model::ShipKindOfLetter(letter);
    ++Data.Fleet[kind].Hits;
    ++State.SunkCount;
    State.Record.SunkOrder.push_back(kind + 1);
    Damages[kind]->SetProgress(100);
    if (SoundOn()) {
        SoundStop();
        MediaPlayer6.Play();
    }
    Wait(300);
    ShipExplode(kind);
    RebuildScreen();
    Wait(1000);

    if (AnimationsOn()) {
        // The elimination scene clears this and hands the turn back when it ends.
        State.EliminationPending = true;
        StartElimination(letter);
        return;
    }

    switch (letter) {
        case 'C':
            HideAll();
            break;
        case 'B':
            G2Blink->SetVisible(false);
            break;
        case 'R':
            G3Look->SetVisible(false);
            break;
        case 'S':
            G4Blink->SetVisible(false);
            break;
        case 'D':
            HideAll2();
            break;
        default:
            break;
    }
    toolkit::Label& name = *Names[kind];
    ShowEpitaph(kind);
    name.SetVisible(true);
    name.BringToFront();

    PlaySound(FileName(ShowFile::FastTapsSound));
    Wait(1500);
    State.TurnOwner = 1;
}

void TMainForm::DestroyShip(int kind) {
    const char letter = model::LetterOfShipKind(kind);
    // In the board's storage order, so the cell handed on is the ship's last in that order.
    int lastRow = 0;
    int lastColumn = 0;
    for (int column = 0; column < model::kBoardSize; ++column) {
        for (int row = 0; row < model::kBoardSize; ++row) {
            model::BoardCell& cell = Data.Player1Board.ColumnMajor(row, column);
            if (cell.Letter != letter) continue;
            cell.Mark = 'S';
            lastRow = row;
            lastColumn = column;
        }
    }
    // A kamikaze sinking is never animated, and leaves the option on, even when the game is
    // started over in the middle of it.
    Animations1->SetChecked(false);
    const OnScopeExit animationsBackOn([this] { Animations1->SetChecked(true); });
    P1ShipSunk(lastRow, lastColumn);
}

// ---------------------------------------------------------------------------------------------
// The final stage

void TMainForm::ClickWeaponX() {
    WeaponXBtn.SetVisible(true);
    PlaySound(FileName(ShowFile::CongratulationsSound));
    if (SoundOn()) Wait(1500);
    const QRect button = WeaponXBtn.BoundsRect();
    State.GlideTarget = ClientToScreen(QPoint(button.left() + button.width() / 2, button.top() + button.height() / 2));
    Timer1.SetEnabled(true);
}

void TMainForm::WeaponXBtnClick() {
    Wait(300);
    WeaponXBtn.SetVisible(false);
    FinalExplosion2();
}

void TMainForm::FinalExplosion2() {
    // Two diagonals that cross over the upright grid; the second leaves out the crossing.
    for (int step = 0; step <= 4; ++step) {
        RandomAnim();
        DrawExplosion(cosmetic_.Random(5), step, 200);
        MediaPlayer6.Rewind();
        MediaPlayer6.Play();
        Wait(500);
    }
    for (int step = 0; step >= -4; --step) {
        RandomAnim();
        if (step == -2) continue;
        DrawExplosion(cosmetic_.Random(5), step, 375);
        MediaPlayer6.Rewind();
        MediaPlayer6.Play();
        Wait(500);
    }
    Wait(1000);
    ShowWinner();
}

void TMainForm::ShowWinner() {
    // The battle's own sunk order says who is left.
    const std::optional<int> slot = Tonight.WinnerSlot();
    const std::optional<evening::DrawEntry> draw = Tonight.Current();
    bool absent = false;
    if (WinnerDlg != nullptr && slot && draw) {
        dialogs::TWinnerDlg& winner = WinnerDlg->Get();
        winner.PlayerImgs[*slot]->SetVisible(true);
        winner.WinnerName.SetCaption(draw->players.value(*slot));
        winner.SetPrize(draw->prize);
        winner.SetDrawNumber(Tonight.NumberOfNextDraw());
        const int game = State.GameNumber;
        winner.ShowModal();
        winner.PlayerImgs[*slot]->SetVisible(false);
        if (State.GameNumber != game) throw toolkit::HandlerAbandoned{};
        absent = winner.WinnerAbsent();
    }
    Tonight.End(absent ? evening::DrawEnding::Absent : evening::DrawEnding::Won);
    UpdateTitle();
    // Drawn again for the same prize at once, once this handler has gone and the loop is free.
    if (absent) State.DrawAgainRequested = true;
}

// ---------------------------------------------------------------------------------------------
// Sound

void TMainForm::PlaySound(const QString& programFileName) {
    if (!SoundOn()) return;
    // Opening another file cuts off whatever the player was still saying.
    MediaPlayer1.SetFileName(programFileName);
    Files.OpenSound(MediaPlayer1);
    MediaPlayer1.Play();
}

void TMainForm::SoundStop() {
    MediaPlayer1.Stop();
    MediaPlayer3.Stop();
    MediaPlayer3.Rewind();
    MediaPlayer6.Stop();
    MediaPlayer6.Rewind();
}

void TMainForm::MediaPlayer1Notify(toolkit::NotifyOutcome outcome) {
    // The dialogs' music starts over each time it has played to its end.
    if (MediaPlayer1.Notify() && outcome == toolkit::NotifyOutcome::Successful) MediaPlayer1.Play();
}

// ---------------------------------------------------------------------------------------------
// Captions and flags

QString TMainForm::RandomCaption(const QString& fileName, const QString& fallback) {
    const QString line =
        dialogs::ReadRandomLineOrDefault(dialogs::CaptionFileFor(fileName, App().Language()), cosmetic_,
                                         [this](const QString& text) { App().ShowError(text); });
    return line.isEmpty() ? fallback : line;
}

void TMainForm::LoadFlags() {
    const dialogs::Country home = dialogs::HomeCountry();
    const dialogs::Country opponent = dialogs::OpponentCountry(cosmetic_.Random(7));
    State.Player1Info.Country = home.name;
    State.Player2Info.Country = opponent.name;
    Files.LoadPicture(Flag1Bitmap, home.flagFile);
    Files.LoadPicture(Flag2Bitmap, opponent.flagFile);
}

void TMainForm::AssignPlayer2() {
    //: The opponent's name when opponents.txt gives none: a grumpy admiral's funny name, made up for each language
    State.Player2Info.Name = RandomCaption(FileName(ShowFile::OpponentNames), tr("Cranky Wobbick"));
}

void TMainForm::AssignTeam1Name() {
    //: The left side's team name when team.txt gives none
    Player1Name.SetCaption(RandomCaption(FileName(ShowFile::TeamNames), tr("Boat Sinker")));
}

void TMainForm::AssignP3Caption() {
    //: The saying in a player's speech bubble when captions.txt gives none; "Zorble" is a made-up word, to be made up
    //: anew
    const QString saying = RandomCaption(FileName(ShowFile::Sayings), tr("It's time to Zorble!"));
    if (ProfilesDlg != nullptr) ProfilesDlg->Get().SetSaying(saying);
}

}  // namespace app
