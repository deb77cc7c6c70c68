#include "dialogs/TImportDlg.h"

#include "toolkit/Application.h"
#include "toolkit/FileError.h"
#include "toolkit/ModalResult.h"

#include <QFileInfo>

namespace dialogs {

namespace {
constexpr int kClientWidth = 520;
constexpr int kClientHeight = 440;
constexpr int kMargin = 10;
constexpr int kRowHeight = 20;
constexpr int kBoxHeight = 24;
constexpr int kLabelWidth = 96;
constexpr int kColumnBoxWidth = 150;
constexpr int kPlusWidth = 20;
constexpr int kPreviewTop = 160;
constexpr int kPreviewHeight = 190;
constexpr int kSummaryTop = kPreviewTop + kPreviewHeight + 8;
constexpr int kSummaryHeight = 34;
constexpr int kSummaryMinPixels = 9;
constexpr int kButtonTop = 404;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 27;
// How many repeated names the list of them shows before it only counts the rest.
constexpr int kRepeatedListed = 30;

// In the order of lists::Separator.
const char* const kSeparators[] = {
    //: A separator of a text file's values, with the character itself in brackets
    QT_TRANSLATE_NOOP("TImportDlg", "Comma ( , )"),
    //: A separator of a text file's values, with the character itself in brackets
    QT_TRANSLATE_NOOP("TImportDlg", "Semicolon ( ; )"),
    //: A separator of a text file's values: the tab character
    QT_TRANSLATE_NOOP("TImportDlg", "Tab"),
};
}  // namespace

QString ImportSummary(const lists::ImportedNames& names) {
    const auto count = [](qsizetype n) { return static_cast<int>(n); };
    //: Part of the import's summary: how many names the draw will take
    QStringList parts{TImportDlg::tr("%n name(s)", nullptr, count(names.names.size()))};
    if (names.emptyRows > 0)
        //: Part of the import's summary, after the count of names
        parts << TImportDlg::tr("%n empty row(s) left out", nullptr, count(names.emptyRows));
    if (!names.repeated.empty())
        //: Part of the import's summary, after the count of names
        parts << TImportDlg::tr("%n name(s) appear more than once", nullptr, count(names.repeated.size()));
    //: Between the parts of the import's summary ("412 names; 3 empty rows left out")
    return parts.join(TImportDlg::tr("; "));
}

TImportDlg::TImportDlg(toolkit::Application& app)
    : Form(app),
      FileLabel(*this),
      SheetLabel(*this),
      SheetBox(*this),
      SeparatorLabel(*this),
      SeparatorBox(*this),
      HeaderBox(*this),
      ColumnsLabel(*this),
      Preview(*this),
      Summary(*this),
      RepeatedBtn(*this),
      OKBtn(*this),
      CancelBtn(*this) {
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(kClientWidth, kClientHeight);
    SetFont(toolkit::Font{QStringLiteral("Arial"), 12, false, false, Qt::black});

    const int wide = kClientWidth - 2 * kMargin;
    FileLabel.SetTextFit({wide, kRowHeight, kSummaryMinPixels, 0});
    FileLabel.SetBounds(kMargin, kMargin, wide, kRowHeight);

    // The sheet of a workbook and the separator of a text file share a row: a file has one or
    // the other.
    const int choiceTop = 40;
    for (toolkit::Label* label : {&SheetLabel, &SeparatorLabel})
        label->SetBounds(kMargin, choiceTop + 4, kLabelWidth, kRowHeight);
    for (toolkit::ComboBox* box : {&SheetBox, &SeparatorBox})
        box->SetBounds(kMargin + kLabelWidth, choiceTop, wide - kLabelWidth, kBoxHeight);
    SheetBox.OnChange = [this] { SheetBoxChange(); };
    SeparatorBox.OnChange = [this] { SeparatorBoxChange(); };

    HeaderBox.SetBounds(kMargin, 74, wide, kRowHeight + 2);
    HeaderBox.OnClick = [this] { HeaderBoxClick(); };

    ColumnsLabel.SetBounds(kMargin, 104, wide, kRowHeight);
    for (int i = 0; i < kNameColumns; ++i) {
        ColumnBoxes[i] = std::make_unique<toolkit::ComboBox>(*this);
        ColumnBoxes[i]->SetBounds(kMargin + i * (kColumnBoxWidth + kPlusWidth + 2), 126, kColumnBoxWidth, kBoxHeight);
        ColumnBoxes[i]->OnChange = [this] { ColumnBoxChange(); };
        if (i == 0) continue;
        PlusLabels[i - 1] = std::make_unique<toolkit::Label>(*this);
        PlusLabels[i - 1]->SetBounds(kMargin + i * (kColumnBoxWidth + kPlusWidth + 2) - kPlusWidth + 4, 130, kPlusWidth,
                                     kRowHeight);
        PlusLabels[i - 1]->SetCaption(QStringLiteral("+"));
    }

    Preview.SetBounds(kMargin, kPreviewTop, wide, kPreviewHeight);
    Preview.SetRowHeight(kRowHeight);

    Summary.SetTextFit({wide - kButtonWidth - kMargin - 30, kSummaryHeight, kSummaryMinPixels, 0});
    Summary.SetBounds(kMargin, kSummaryTop, wide - kButtonWidth - kMargin - 30, kSummaryHeight);
    RepeatedBtn.SetBounds(kClientWidth - kMargin - kButtonWidth - 30, kSummaryTop, kButtonWidth + 30, kButtonHeight);
    RepeatedBtn.OnClick = [this] { RepeatedBtnClick(); };

    OKBtn.SetBounds(kClientWidth - 2 * (kMargin + kButtonWidth), kButtonTop, kButtonWidth, kButtonHeight);
    OKBtn.SetModalResult(toolkit::mrOk);
    OKBtn.SetDefault(true);
    CancelBtn.SetBounds(kClientWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    CancelBtn.SetModalResult(toolkit::mrCancel);
    CancelBtn.SetCancel(true);

    TranslateTexts();
    OnLanguageChange = [this] { TranslateTexts(); };
    OnActivate = [this] { OKBtn.SetFocus(); };
    CenterOnScreen();
}

void TImportDlg::TranslateTexts() {
    //: The title of the dialog that takes the names out of a spreadsheet or a table's columns
    SetCaption(tr("Choose the Names"));
    //: The workbook's sheet the names are taken from
    SheetLabel.SetCaption(tr("&Sheet:"));
    //: What separates a text file's values: comma, semicolon or tab
    SeparatorLabel.SetCaption(tr("Separated &by:"));
    QStringList separators;
    for (const char* separator : kSeparators) separators << tr(separator);
    const int separator = SeparatorBox.ItemIndex();
    SeparatorBox.SetItems(separators);
    SeparatorBox.SetItemIndex(std::max(separator, 0));
    HeaderBox.SetCaption(tr("The &first row holds the column names"));
    //: Over up to three boxes of columns, joined by "+": First Name + Last Name
    ColumnsLabel.SetCaption(tr("A name is made of the &columns:"));
    //: The heading of the preview of the names
    Preview.SetColumns({{tr("The names as the draw will take them"), 0}});
    RepeatedBtn.SetCaption(tr("Show &Repeated..."));
    OKBtn.SetCaption(tr("OK"));
    CancelBtn.SetCaption(tr("Cancel"));
}

bool TImportDlg::Choose(lists::ListSource& source, lists::ImportChoice& choice) {
    source_ = &source;
    //: The file the names are taken from
    FileLabel.SetCaption(tr("From %1").arg(QFileInfo(source.path).fileName()));
    const bool separated = source.format == lists::ListFormat::SeparatedValues;
    QStringList sheets;
    for (const lists::Sheet& sheet : source.book.sheets) sheets << sheet.name;
    SheetBox.SetItems(sheets);
    SheetLabel.SetVisible(!separated && sheets.size() > 1);
    SheetBox.SetVisible(!separated && sheets.size() > 1);
    SeparatorLabel.SetVisible(separated);
    SeparatorBox.SetVisible(separated);
    SetChoice(choice);
    const bool ok = ShowModal() == toolkit::mrOk;
    if (ok) choice = choice_;
    source_ = nullptr;
    return ok;
}

void TImportDlg::SetChoice(const lists::ImportChoice& choice) {
    choice_ = choice;
    if (source_ != nullptr) lists::ChangeSeparator(*source_, choice_.separator);
    ShowChoice();
}

void TImportDlg::ShowChoice() {
    if (source_ == nullptr) return;
    SheetBox.SetItemIndex(std::max(0, static_cast<int>(SheetBox.Items().indexOf(choice_.sheet))));
    SeparatorBox.SetItemIndex(static_cast<int>(choice_.separator));
    HeaderBox.SetChecked(choice_.columns.header);
    const lists::Sheet* sheet = lists::ChosenSheet(*source_, choice_.sheet);
    const QStringList titles = sheet != nullptr ? lists::ColumnTitles(*sheet, choice_.columns.header) : QStringList();
    for (int i = 0; i < kNameColumns; ++i) {
        toolkit::ComboBox& box = *ColumnBoxes[i];
        // Only the first column is needed; the others may be none.
        //: The choice of no column in the second and third column boxes
        box.SetItems(i == 0 ? titles : QStringList{tr("(none)")} + titles);
        const bool chosen = i < static_cast<int>(choice_.columns.columns.size());
        const int column = chosen ? choice_.columns.columns[static_cast<std::size_t>(i)] : -1;
        box.SetItemIndex(i == 0 ? std::max(0, column) : column + 1);
    }
    ShowNames();
}

void TImportDlg::ShowNames() {
    names_ = {};
    Preview.Clear();
    try {
        if (source_ != nullptr) names_ = lists::NamesOf(*source_, choice_);
    } catch (const toolkit::FileError& error) {
        Summary.SetCaption(error.Message());
        OKBtn.SetEnabled(false);
        RepeatedBtn.SetVisible(false);
        return;
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(names_.names.size(), kPreviewNames); ++i)
        Preview.AddRow({names_.names[i]});
    Summary.SetCaption(ImportSummary(names_));
    OKBtn.SetEnabled(!names_.names.isEmpty());
    RepeatedBtn.SetVisible(!names_.repeated.empty());
}

void TImportDlg::TakeColumns() {
    std::vector<int> columns{std::max(0, ColumnBoxes[0]->ItemIndex())};
    for (int i = 1; i < kNameColumns; ++i) {
        const int index = ColumnBoxes[i]->ItemIndex();
        if (index > 0) columns.push_back(index - 1);
    }
    choice_.columns.columns = columns;
    ShowNames();
}

void TImportDlg::SheetBoxChange() {
    if (source_ == nullptr) return;
    // Another sheet is another table: its own header and columns.
    choice_ = lists::GuessChoice(*source_, SheetBox.Items().value(SheetBox.ItemIndex()));
    ShowChoice();
}

void TImportDlg::SeparatorBoxChange() {
    if (source_ == nullptr) return;
    lists::ChangeSeparator(*source_, static_cast<lists::Separator>(std::max(0, SeparatorBox.ItemIndex())));
    // Split otherwise, the file has other columns.
    choice_ = lists::GuessChoice(*source_);
    ShowChoice();
}

void TImportDlg::HeaderBoxClick() {
    choice_.columns.header = HeaderBox.Checked();
    ShowChoice();
}

void TImportDlg::ColumnBoxChange() { TakeColumns(); }

void TImportDlg::RepeatedBtnClick() {
    QStringList lines;
    const int listed = std::min<int>(static_cast<int>(names_.repeated.size()), kRepeatedListed);
    for (int i = 0; i < listed; ++i) {
        const auto& [name, count] = names_.repeated[static_cast<std::size_t>(i)];
        //: A repeated name and how often it appears in the list
        lines << tr("%1 (%n times)", nullptr, count).arg(name);
    }
    if (static_cast<int>(names_.repeated.size()) > listed)
        //: After the first repeated names listed: how many more there are
        lines << tr("and %n more.", nullptr, static_cast<int>(names_.repeated.size()) - listed);
    App().ShowWarning(tr("These names appear more than once in the list:\n\n%1").arg(lines.join(QLatin1Char('\n'))));
}

}  // namespace dialogs
