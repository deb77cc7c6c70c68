#include "dialogs/TKeysDlg.h"

#include "toolkit/ModalResult.h"

namespace dialogs {

namespace {
constexpr int kMargin = 8;
constexpr int kClientWidth = 736;
constexpr int kRowHeight = 22;
constexpr int kRows = 8;
constexpr int kTableHeight = (kRows + 1) * kRowHeight + 8;
constexpr int kNoteTop = kMargin + kTableHeight + 6;
constexpr int kNoteHeight = 32;
constexpr int kButtonWidth = 93;
constexpr int kButtonHeight = 27;
constexpr int kButtonTop = kNoteTop + kNoteHeight + 6;
constexpr int kClientHeight = kButtonTop + kButtonHeight + kMargin;
// The first column names the moment; the rest share what is left by how much each has to say.
constexpr int kColumnWidths[] = {150, 140, 84, 176, 92, 0};
}  // namespace

TKeysDlg::TKeysDlg(toolkit::Application& app) : Form(app), Table(*this), Note(*this), OKBtn(*this) {
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(kClientWidth, kClientHeight);
    SetFont(toolkit::Font{QStringLiteral("Arial"), 12, false, false, Qt::black});

    Table.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, kTableHeight);
    Table.SetRowHeight(kRowHeight);

    Note.SetWordWrap(true);
    Note.SetAutoSize(false);
    Note.SetBounds(kMargin, kNoteTop, kClientWidth - 2 * kMargin, kNoteHeight);

    OKBtn.SetBounds(kClientWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    OKBtn.SetModalResult(toolkit::mrOk);
    OKBtn.SetDefault(true);
    OKBtn.SetCancel(true);

    TranslateTexts();
    OnLanguageChange = [this] { TranslateTexts(); };
}

void TKeysDlg::TranslateTexts() {
    //: Help > Keys...: the title bar of the table of keys
    SetCaption(tr("Keys"));
    Note.SetCaption(
        tr("Next is Page Down, Right, Space or Enter, as a presenter's remote sends them. F11 also "
           "switches full screen, and a click lifts the black screen. No key stops or restarts a battle."));
    OKBtn.SetCaption(tr("OK"));
    if (tableSource_) tableSource_(*this);
}

void TKeysDlg::SetTableSource(std::function<void(TKeysDlg&)> source) {
    tableSource_ = std::move(source);
    if (tableSource_) tableSource_(*this);
}

void TKeysDlg::SetTable(const QStringList& headings, const std::vector<QStringList>& rows) {
    std::vector<toolkit::ListColumn> columns;
    for (qsizetype i = 0; i < headings.size(); ++i)
        columns.push_back({headings[i], i < qsizetype(std::size(kColumnWidths)) ? kColumnWidths[i] : 0});
    Table.SetColumns(columns);
    for (const QStringList& row : rows) Table.AddRow(row);
}

}  // namespace dialogs
