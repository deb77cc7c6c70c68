#pragma once

#include "evening/Prizes.h"
#include "toolkit/Button.h"
#include "toolkit/EditTable.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

#include <QCoreApplication>

#include <optional>
#include <vector>

namespace dialogs {

/**
 * File > Prizes...: the evening's prizes in the order they are drawn, how many of each, how many
 * were drawn tonight, and which the next Start plays for. Created once and reused.
 */
class TPrizesDlg final : public toolkit::Form {
    Q_DECLARE_TR_FUNCTIONS(TPrizesDlg)

public:
    /** The table's columns. */
    enum Column { kPrizeColumn, kCountColumn, kDrawnColumn, kNextColumn };

    explicit TPrizesDlg(toolkit::Application& app);

    /**
     * Shows `prizes` in drawing order, with how many of each were drawn tonight (`progress[i].drawn` for
     * prize i; `progress` may be empty when none were) and `drawNext` (the prize the operator chose for
     * the next Start, none = the first in the order with any left). OK: true, and the three hold what the
     * operator left; Cancel: false and nothing is changed.
     */
    bool Edit(evening::PrizeList& prizes, const std::vector<evening::PrizeStanding>& progress,
              std::optional<int>& drawNext);

    /** Shows `prizes`, `drawn` (by row; missing ones are none) and `drawNext` as Edit opens them. */
    void ShowPrizes(const evening::PrizeList& prizes, const std::vector<int>& drawn, std::optional<int> drawNext);
    /** The prizes as the table holds them now, their names cleaned. */
    evening::PrizeList Prizes() const;
    /** The row the operator chose with Draw Next, if any. */
    std::optional<int> ChosenNext() const;
    /** The row the next Start would play for as the table stands: the chosen one, else the first with any left. */
    std::optional<int> NextRow() const;

    /** A new prize at the bottom, one of it, its name open for typing. */
    void AddBtnClick();
    void RemoveBtnClick();
    void MoveUpBtnClick();
    void MoveDownBtnClick();
    /** The selected prize is the one the next Start plays for. */
    void DrawNextBtnClick();
    /** Closes with OK unless a prize has no name or shares one with another: that is said, and the dialog stays. */
    void OKBtnClick();

    toolkit::EditTable Table;
    toolkit::Label Note;
    toolkit::Button AddBtn;
    toolkit::Button RemoveBtn;
    toolkit::Button MoveUpBtn;
    toolkit::Button MoveDownBtn;
    toolkit::Button DrawNextBtn;
    toolkit::Button OKBtn;
    toolkit::Button CancelBtn;

private:
    /** Every text of the dialog in the program's language: at creation, and again when it changes. */
    void TranslateTexts();
    /** Puts the draw-next mark in the Next column and sets which buttons can act. */
    void ShowState();
    void MoveSelected(int by);
    int Left(int row) const;
};

}  // namespace dialogs
