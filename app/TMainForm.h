#pragma once

#include "app/BattleState.h"
#include "model/GameData.h"
#include "model/RandomSource.h"
#include "toolkit/Bevel.h"
#include "toolkit/Button.h"
#include "toolkit/FileDialog.h"
#include "toolkit/Form.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"
#include "toolkit/MediaPlayer.h"
#include "toolkit/Memo.h"
#include "toolkit/MenuItem.h"
#include "toolkit/PieGauge.h"
#include "toolkit/Picture.h"
#include "toolkit/Timer.h"

#include <array>
#include <memory>

namespace app {

/**
 * The battle screen: the battle area, the row of players under it, the name list editor, and
 * the battle loop that runs inside its activation and drives every game.
 */
class TMainForm final : public toolkit::Form {
public:
    TMainForm(toolkit::Application& app, model::GameData& game, BattleState& state, model::RandomSource& random);
    ~TMainForm() override;

    // Creation, showing, activation, painting and closing.
    void FormCreate();
    void MainShow();
    void MainActive();
    void MainPaint();
    void ExitButtonClose(toolkit::CloseAction& action);
    void FormMouseDown(toolkit::MouseButton button, int x, int y);
    void GridImageMouseDown(toolkit::MouseButton button, int x, int y);

    // Game set-up: the model places the fleet, the window loads the ships' pictures.
    void SetUpGame();
    void LoadShipPictures();

    // The battle area (screen geometry and drawing).
    void BuildShipScreenTable();
    void BuildCellScreenTable();
    void MakeGrid(int style, int delay);

    // Turns.
    void PlayGame();
    void Player1Turn();
    void Timer1Timer();

    // The final stage.
    void ClickWeaponX();
    void WeaponXBtnClick();

    // Characters.
    void RandomAnim();
    void CheckAnim();
    void CheckRandAnim();

    // The name list, the start button and the draw.
    void PickPlayers();
    void DoItBtnClick();
    void New2Click();
    void New1Click();
    void Save1Click();
    void Exit1Click();
    void ShowNames1Click();
    void HideNames1Click();
    void Sound1Click();
    void Animations1Click();
    void NewPlayerClick();
    void About1Click();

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

    // Controls.
    toolkit::Label MainLabel;
    toolkit::ImageControl GridImage;
    toolkit::Label Player1Name;
    toolkit::Label Player2Name;
    toolkit::Label Player1Country;
    toolkit::Label Player2Country;
    std::array<std::unique_ptr<toolkit::Label>, 5> Names;      // Name1 .. Name5
    std::array<std::unique_ptr<toolkit::PieGauge>, 5> Damages;  // Damage1 .. Damage5
    toolkit::Memo Memo1;
    toolkit::Button DoItBtn;
    toolkit::Button WeaponXBtn;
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
    toolkit::MenuItem* NewPlayer = nullptr;
    toolkit::MenuItem* About1 = nullptr;

    model::GameData& Data;
    BattleState& State;

private:
    void LayOutControls();
    void ShowNameEditor();
    bool NameFileOpened() const { return !OpenDialog1.FileName().isEmpty(); }
    void BuildMenu();
    void WaitForNextPass();

    model::RandomSource& random_;
};

}  // namespace app
