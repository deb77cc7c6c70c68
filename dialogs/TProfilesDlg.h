#pragma once

#include "presentation/Pace.h"
#include "presentation/TAnimated.h"
#include "toolkit/Bevel.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace toolkit {
class MediaPlayer;
}  // namespace toolkit

namespace dialogs {

/**
 * The Today's Players dialog: the title flashes, then the five players are introduced one row
 * at a time, each with a character, a name and a ship, to the jungle music. Created once at
 * start-up and reused; the program wires the members below to its main window after creation.
 */
class TProfilesDlg final : public toolkit::Form {
    Q_DECLARE_TR_FUNCTIONS(TProfilesDlg)

public:
    explicit TProfilesDlg(toolkit::Application& app);

    /** The main window's voice and music player; the jungle music plays on it. */
    toolkit::MediaPlayer* Music = nullptr;
    /** The window the dialog is centred on. */
    toolkit::Form* MainWindow = nullptr;
    /**
     * Opens the music player on its file, standing in for a file that cannot be opened and
     * telling the operator, as the program does for all its sounds. Unwired, the dialog opens
     * the player itself and reports a failure once per showing.
     */
    std::function<void(toolkit::MediaPlayer&)> OpenSound;
    /** Whether sound is switched on, asked at the moment the music would start. */
    std::function<bool()> SoundOn;
    /** Draws five new players; the draw puts their names here through SetNames. */
    std::function<void()> OnPickPlayers;
    /** Tells the main window that the operator called the battle off. */
    std::function<void()> OnCancelled;
    /** The show's pace, which the introduction plays at; asked as each introduction starts. Full when unwired. */
    std::function<presentation::Pace()> ShowPace;

    /** The five players' names, slot 1 first. */
    void SetNames(const QStringList& five);
    /** What the fourth player says in the speech bubble. */
    void SetSaying(const QString& saying);
    /**
     * The prize the five play for, in a band under the rows; empty for none, and the dialog is as
     * it always was. Fitted to its band like the names.
     */
    void SetPrize(const QString& prize);
    /** "Draw 17" in the frame's corner: the line the draw takes in the record; none hides it. */
    void SetDrawNumber(std::optional<int> number);

    /** True once the dialog is up and its introduction has played to the end. */
    bool IntroductionEnded() const { return IsModal() && introductions_ == 0 && !Timer1.Enabled(); }

    void FormActivate();
    void Timer1Timer();
    void OKBtnClick();
    void NewPlayersBtnClick();
    void CancelBtnClick();
    void FormClose(toolkit::CloseAction& action);

    /** 1 while the introduction runs at its own pace, 0 once the operator has had enough. */
    int DelayFactor = 1;

    toolkit::Bevel Bevel7;
    toolkit::Bevel Bevel1, Bevel2, Bevel3, Bevel4, Bevel5;
    presentation::TAnimated G1Smile, G2Salute, G3Growl, G4Talk, G5Glance;
    toolkit::Label Name1, Name2, Name3, Name4, Name5;
    toolkit::ImageControl Ship1, Ship2, Ship3, Ship4, Ship5;
    toolkit::Label Label1, Label2, Label3, Label4, Label5;
    // Made after the rows, so that it flashes over the rows a new activation leaves shown.
    toolkit::Label TodaysPlayers;
    toolkit::ImageControl SayingImg;
    toolkit::Label SayingLabel;
    toolkit::Label PrizeName;
    toolkit::Label DrawNumber;
    toolkit::Button OKBtn;
    toolkit::Button NewPlayersBtn;
    toolkit::Button CancelBtn;
    toolkit::Timer Timer1;

private:
    /** Every text of the dialog in the program's language: at creation, and again when it changes. */
    void TranslateTexts();
    /** One player's row: what appears together when the player is introduced. */
    struct Row {
        presentation::TAnimated& character;
        toolkit::Label& name;
        toolkit::ImageControl& ship;
        toolkit::Bevel& bevel;
        toolkit::Label& shipName;
    };
    std::array<Row, 5> Rows();

    void HideRows();
    /** The title, centred in the frame as large as its space allows. */
    void PlaceTitle();
    void OpenMusic();
    void CenterOnMainWindow();
    void CenterNames();
    void SetTitleColor(const QColor& color);
    void IntroduceRow(const Row& row);
    /** A wait of the introduction, cut to nothing once the operator has closed the dialog. */
    void Pause(int ms);
    /** `designMs` of the introduction's design at the pace it plays at. */
    toolkit::Tick Paced(int designMs) const;

    // A missing music file is reported once per showing: the box re-activates the dialog,
    // which would try the file again and report it again without end.
    bool musicFailureReported_ = false;
    int introductions_ = 0;
    QString prize_;
    std::optional<int> drawNumber_;
    presentation::Pace pace_ = presentation::Pace::Full;
};

}  // namespace dialogs
