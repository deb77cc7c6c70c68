#include "dialogs/TKeysDlg.h"

#include "toolkit/ModalResult.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace dialogs {

namespace {
constexpr int kMargin = 8;
constexpr int kClientWidth = 736;
constexpr int kRowHeight = 22;
constexpr int kRows = 8;
constexpr int kTableHeight = (kRows + 1) * kRowHeight + 8;
constexpr int kNoteTop = kMargin + kTableHeight + 6;
// Three lines at the font's own size, for a language that says it at length.
constexpr int kNoteHeight = 48;
constexpr int kNoteMinPixels = 9;
constexpr int kButtonWidth = 93;
constexpr int kButtonHeight = 27;
constexpr int kButtonTop = kNoteTop + kNoteHeight + 6;
constexpr int kClientHeight = kButtonTop + kButtonHeight + kMargin;
// The first column names the moment; the rest share what is left by how much each has to say.
constexpr int kColumnWidths[] = {150, 140, 84, 176, 92, 0};
// The room a cell keeps around its text, and the view's frame and scroll bar beside the columns.
constexpr int kCellRoom = 14;
constexpr int kViewRoom = 24;
}  // namespace

TKeysDlg::TKeysDlg(toolkit::Application& app) : Form(app), Table(*this), Note(*this), OKBtn(*this) {
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(kClientWidth, kClientHeight);
    SetFont(toolkit::Font{QStringLiteral("Arial"), 12, false, false, Qt::black});

    Table.SetRowHeight(kRowHeight);
    LayOut(kClientWidth);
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

void TKeysDlg::LayOut(int clientWidth) {
    SetClientSize(clientWidth, kClientHeight);
    Table.SetBounds(kMargin, kMargin, clientWidth - 2 * kMargin, kTableHeight);
    Note.SetTextFit({clientWidth - 2 * kMargin, kNoteHeight, kNoteMinPixels, 0});
    Note.SetBounds(kMargin, kNoteTop, clientWidth - 2 * kMargin, kNoteHeight);
    OKBtn.SetBounds(clientWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
}

void TKeysDlg::SetTable(const QStringList& headings, const std::vector<QStringList>& rows) {
    // Each column is at least as wide as the longest thing it says, in whatever language: the box
    // grows rather than cut a key's deed short.
    const QFontMetricsF metrics(toolkit::ToQFont(GetFont()));
    std::vector<toolkit::ListColumn> columns;
    int width = 0;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        qreal widest = metrics.horizontalAdvance(headings[i]);
        for (const QStringList& row : rows) widest = std::max(widest, metrics.horizontalAdvance(row.value(i)));
        const int needed = static_cast<int>(std::ceil(widest)) + kCellRoom;
        const int design = i < qsizetype(std::size(kColumnWidths)) ? kColumnWidths[i] : 0;
        columns.push_back({headings[i], design == 0 ? 0 : std::max(design, needed)});
        width += std::max(design, needed);
    }
    LayOut(std::max(kClientWidth, width + 2 * kMargin + kViewRoom));
    Table.SetColumns(columns);
    for (const QStringList& row : rows) Table.AddRow(row);
}

}  // namespace dialogs
