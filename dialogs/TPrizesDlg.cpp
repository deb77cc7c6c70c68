#include "dialogs/TPrizesDlg.h"

#include "toolkit/Application.h"
#include "toolkit/ModalResult.h"

#include <QHash>

namespace dialogs {

namespace {
constexpr int kClientWidth = 560;
constexpr int kClientHeight = 348;
constexpr int kMargin = 8;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 27;
constexpr int kButtonGap = 6;
constexpr int kTableWidth = kClientWidth - 3 * kMargin - kButtonWidth;
constexpr int kTableHeight = 240;
// Room above and below the names for the taller faces of other scripts.
constexpr int kRowHeight = 22;
constexpr int kNoteTop = kMargin + kTableHeight + 6;
// Three lines at the font's own size.
constexpr int kNoteHeight = 48;
constexpr int kNoteMinPixels = 9;
constexpr int kOkTop = kClientHeight - kMargin - kButtonHeight;

// The marks in the Next column: the prize chosen with Draw Next; the chosen prize all drawn (the
// first with any left is played for instead, as the evening does); the first with any left.
//: The Next column: the prize the next Start plays for, chosen with Draw Next
const char* const kChosenMark = QT_TRANSLATE_NOOP("TPrizesDlg", "Next");
//: The Next column: the prize chosen with Draw Next has none left
const char* const kChosenDrawnMark = QT_TRANSLATE_NOOP("TPrizesDlg", "All drawn");
//: The Next column: the first prize with any left, played for when none is chosen
const char* const kDefaultMark = QT_TRANSLATE_NOOP("TPrizesDlg", "(next)");

// The side buttons, by their place: Add, Remove, Move Up, Move Down, Draw Next.
const char* const kSideCaptions[] = {
    QT_TRANSLATE_NOOP("TPrizesDlg", "&Add"),
    QT_TRANSLATE_NOOP("TPrizesDlg", "&Remove"),
    QT_TRANSLATE_NOOP("TPrizesDlg", "Move &Up"),
    QT_TRANSLATE_NOOP("TPrizesDlg", "Move &Down"),
    //: Chooses the selected prize as the one the next Start plays for
    QT_TRANSLATE_NOOP("TPrizesDlg", "Draw &Next"),
};
}  // namespace

TPrizesDlg::TPrizesDlg(toolkit::Application& app)
    : Form(app),
      Table(*this),
      Note(*this),
      AddBtn(*this),
      RemoveBtn(*this),
      MoveUpBtn(*this),
      MoveDownBtn(*this),
      DrawNextBtn(*this),
      OKBtn(*this),
      CancelBtn(*this) {
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(kClientWidth, kClientHeight);
    SetFont(toolkit::Font{QStringLiteral("Arial"), 12, false, false, Qt::black});

    using Kind = toolkit::EditColumn::Kind;
    Table.SetBounds(kMargin, kMargin, kTableWidth, kTableHeight);
    // Their captions come with the program's language, in TranslateTexts.
    Table.SetColumns({{QString(), 0, Kind::Text},
                      {QString(), 72, Kind::Number, 1, evening::kMaxPrizeCount, toolkit::Alignment::Center},
                      {QString(), 56, Kind::ReadOnly, 0, 0, toolkit::Alignment::Center},
                      {QString(), 72, Kind::ReadOnly, 0, 0, toolkit::Alignment::Center}});
    Table.SetRowHeight(kRowHeight);
    Table.OnChange = [this](int, int) { ShowState(); };
    Table.OnSelect = [this] { ShowState(); };

    Note.SetTextFit({kTableWidth, kNoteHeight, kNoteMinPixels, 0});
    Note.SetBounds(kMargin, kNoteTop, kTableWidth, kNoteHeight);

    const int buttonLeft = kClientWidth - kMargin - kButtonWidth;
    const struct {
        toolkit::Button& button;
        void (TPrizesDlg::*click)();
    } sideButtons[] = {
        {AddBtn, &TPrizesDlg::AddBtnClick},           {RemoveBtn, &TPrizesDlg::RemoveBtnClick},
        {MoveUpBtn, &TPrizesDlg::MoveUpBtnClick},     {MoveDownBtn, &TPrizesDlg::MoveDownBtnClick},
        {DrawNextBtn, &TPrizesDlg::DrawNextBtnClick},
    };
    int top = kMargin;
    for (const auto& side : sideButtons) {
        side.button.SetBounds(buttonLeft, top, kButtonWidth, kButtonHeight);
        side.button.OnClick = [this, click = side.click] { (this->*click)(); };
        top += kButtonHeight + kButtonGap;
        // Draw Next stands apart: it changes what is played for, not the list.
        if (&side.button == &MoveDownBtn) top += 2 * kButtonGap;
    }

    OKBtn.SetBounds(kClientWidth - 2 * (kMargin + kButtonWidth), kOkTop, kButtonWidth, kButtonHeight);
    // No modal result of its own: the dialog stays open while a prize is wrongly named.
    OKBtn.OnClick = [this] { OKBtnClick(); };
    OKBtn.SetDefault(true);
    CancelBtn.SetBounds(buttonLeft, kOkTop, kButtonWidth, kButtonHeight);
    CancelBtn.SetModalResult(toolkit::mrCancel);
    CancelBtn.SetCancel(true);

    TranslateTexts();
    OnLanguageChange = [this] { TranslateTexts(); };
    OnActivate = [this] {
        if (!Table.Editing()) Table.SetFocus();
    };
    CenterOnScreen();
}

void TPrizesDlg::TranslateTexts() {
    //: File > Prizes...: the title bar of the evening's list of prizes
    SetCaption(tr("Prizes"));
    // The columns' captions only: the rows stay as they are.
    //: The column of the prizes' names
    Table.SetColumnCaptions({tr("Prize"),
                             //: The column of how many there are of each prize
                             tr("How many"),
                             //: The column of how many of each prize went tonight to winners who were there
                             tr("Drawn"),
                             //: The column that marks the prize the next Start plays for
                             tr("Next")});
    Note.SetCaption(
        tr("Prizes are drawn from the top down. Drawn counts tonight's winners who were there to take "
           "theirs. The next Start plays for the prize marked Next: (next) is the first with any left, "
           "until you choose one with Draw Next."));
    toolkit::Button* sides[] = {&AddBtn, &RemoveBtn, &MoveUpBtn, &MoveDownBtn, &DrawNextBtn};
    for (std::size_t i = 0; i < std::size(sides); ++i) sides[i]->SetCaption(tr(kSideCaptions[i]));
    OKBtn.SetCaption(tr("OK"));
    CancelBtn.SetCaption(tr("Cancel"));
    ShowState();
}

bool TPrizesDlg::Edit(evening::PrizeList& prizes, const std::vector<evening::PrizeStanding>& progress,
                      std::optional<int>& drawNext) {
    std::vector<int> drawn;
    for (const evening::PrizeStanding& standing : progress) drawn.push_back(standing.drawn);
    ShowPrizes(prizes, drawn, drawNext);
    if (ShowModal() != toolkit::mrOk) return false;
    prizes = Prizes();
    drawNext = ChosenNext();
    return true;
}

void TPrizesDlg::ShowPrizes(const evening::PrizeList& prizes, const std::vector<int>& drawn,
                            std::optional<int> drawNext) {
    Table.Clear();
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const int drawnOfIt = i < drawn.size() ? drawn[i] : 0;
        Table.AddRow({prizes[i].name, QString::number(prizes[i].count), QString::number(drawnOfIt), QString()});
    }
    Table.SetMarkedRow(drawNext.value_or(-1));
    Table.SetSelected(Table.Count() > 0 ? 0 : -1);
    ShowState();
}

evening::PrizeList TPrizesDlg::Prizes() const {
    evening::PrizeList prizes;
    for (int row = 0; row < Table.Count(); ++row)
        prizes.push_back({evening::CleanPrizeName(Table.Cell(row, kPrizeColumn)), Table.Number(row, kCountColumn)});
    return prizes;
}

std::optional<int> TPrizesDlg::ChosenNext() const {
    const int marked = Table.MarkedRow();
    return marked >= 0 ? std::optional<int>(marked) : std::nullopt;
}

int TPrizesDlg::Left(int row) const {
    return std::max(0, Table.Number(row, kCountColumn) - Table.Cell(row, kDrawnColumn).toInt());
}

std::optional<int> TPrizesDlg::NextRow() const {
    if (const std::optional<int> chosen = ChosenNext(); chosen && Left(*chosen) > 0) return chosen;
    for (int row = 0; row < Table.Count(); ++row)
        if (Left(row) > 0) return row;
    return std::nullopt;
}

void TPrizesDlg::ShowState() {
    const std::optional<int> chosen = ChosenNext();
    const std::optional<int> next = NextRow();
    for (int row = 0; row < Table.Count(); ++row) {
        QString mark;
        if (row == chosen)
            mark = tr(row == next ? kChosenMark : kChosenDrawnMark);
        else if (row == next)
            mark = tr(kDefaultMark);
        if (Table.Cell(row, kNextColumn) != mark) Table.SetCell(row, kNextColumn, mark);
    }
    const int selected = Table.Selected();
    RemoveBtn.SetEnabled(selected >= 0);
    MoveUpBtn.SetEnabled(selected > 0);
    MoveDownBtn.SetEnabled(selected >= 0 && selected < Table.Count() - 1);
    // A prize with none left cannot be played for.
    DrawNextBtn.SetEnabled(selected >= 0 && selected != chosen && Left(selected) > 0);
}

void TPrizesDlg::AddBtnClick() {
    Table.FinishEditing();
    const int row = Table.AddRow({QString(), QStringLiteral("1"), QStringLiteral("0"), QString()});
    ShowState();
    Table.EditCell(row, kPrizeColumn);
}

void TPrizesDlg::RemoveBtnClick() {
    const int selected = Table.Selected();
    if (selected < 0) return;
    Table.RemoveRow(selected);
    Table.SetSelected(std::min(selected, Table.Count() - 1));
    ShowState();
}

void TPrizesDlg::MoveSelected(int by) {
    const int selected = Table.Selected();
    const int to = selected + by;
    if (selected < 0 || to < 0 || to >= Table.Count()) return;
    Table.MoveRow(selected, to);
    Table.SetSelected(to);
    ShowState();
}

void TPrizesDlg::MoveUpBtnClick() { MoveSelected(-1); }

void TPrizesDlg::MoveDownBtnClick() { MoveSelected(1); }

void TPrizesDlg::DrawNextBtnClick() {
    const int selected = Table.Selected();
    if (selected < 0 || Left(selected) == 0) return;
    Table.SetMarkedRow(selected);
    ShowState();
}

void TPrizesDlg::OKBtnClick() {
    Table.FinishEditing();
    const evening::PrizeList prizes = Prizes();
    QHash<QString, int> rowOfName;
    for (int row = 0; row < static_cast<int>(prizes.size()); ++row) {
        const QString& name = prizes[static_cast<std::size_t>(row)].name;
        if (name.isEmpty()) {
            Table.SetSelected(row);
            App().ShowError(tr("The prize in row %1 has no name: type one in, or remove the row.").arg(row + 1));
            return;
        }
        const QString folded = name.toCaseFolded();
        if (const auto first = rowOfName.constFind(folded); first != rowOfName.cend()) {
            Table.SetSelected(row);
            App().ShowError(tr("Two prizes are both called \"%1\": give each a name of its own.")
                                .arg(prizes[static_cast<std::size_t>(*first)].name));
            return;
        }
        rowOfName.insert(folded, row);
    }
    SetModalResult(toolkit::mrOk);
}

}  // namespace dialogs
