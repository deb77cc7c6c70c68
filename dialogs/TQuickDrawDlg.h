#pragma once

#include "evening/Evening.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace dialogs {

/**
 * The Winners dialog of a quick draw: every winner of a prize drawn at once, without a battle,
 * named to the room one after another and then listed together. A winner who is not there is
 * replaced in the same row by the next pick.
 */
class TQuickDrawDlg final : public toolkit::Form {
    Q_DECLARE_TR_FUNCTIONS(TQuickDrawDlg)

public:
    explicit TQuickDrawDlg(toolkit::Application& app);

    /** Plays a short sound (silent when sound is off); wired by the program. */
    std::function<void(const QString& programFileName)> PlaySound;

    /**
     * Draws `places` winners of `prize` (empty: no prize is named) one after another through
     * `nextPick`, which gives the next pick's place number and name, or none once nobody is left
     * to draw. Returns every pick as the operator left it, absent ones included, once the dialog
     * closes.
     */
    std::vector<evening::QuickPick> Run(const QString& prize, int places,
                                        const std::function<std::optional<std::pair<int, QString>>()>& nextPick);

    /** Whether every place has been named, or nobody is left to name. */
    bool AllShown() const { return allShown_; }

    /** How long each name is shown before the next one comes. */
    static constexpr int kRevealMs = 500;

    toolkit::Label Heading;
    /** A row per place: its place number, its winner, and its Not Here button. */
    toolkit::ListView Winners;
    /** Why some places have no winner; hidden while every place has one. */
    toolkit::Label OpenPlaces;
    toolkit::Button ShowAllBtn;
    toolkit::Button OKBtn;
    toolkit::Timer RevealTimer;

    static constexpr int kPlaceColumn = 0;
    static constexpr int kNameColumn = 1;
    static constexpr int kNotHereColumn = 2;

private:
    /** Every text of the dialog in the program's language: at creation, and again when it changes. */
    void TranslateTexts();
    void FormActivate();
    void FormClose(toolkit::CloseAction& action);
    /** Names the next winner; false once the reveal has ended. */
    bool RevealNext();
    void ShowAll();
    void FinishReveal();
    void NotHere(int row);
    /** The next pick, or none; once none, `nextPick_` is not asked again. */
    std::optional<std::pair<int, QString>> Draw();
    void ShowOpenPlaces();

    std::function<std::optional<std::pair<int, QString>>()> nextPick_;
    int places_ = 0;
    // Every pick in the order it was drawn, and which of them each row shows now.
    std::vector<evening::QuickPick> picks_;
    std::vector<std::size_t> rowPick_;
    bool revealStarted_ = false;
    bool allShown_ = false;
    bool nobodyLeft_ = false;
};

}  // namespace dialogs
