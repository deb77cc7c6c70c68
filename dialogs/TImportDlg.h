#pragma once

#include "lists/ListFile.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"

#include <QCoreApplication>

#include <array>
#include <memory>

namespace dialogs {

/**
 * "Choose the Names": how a table's rows become names. The sheet (for a workbook of more than
 * one), whether the first row holds the columns' names, the columns that make a name in their
 * order (First Name + Last Name), the separator of a text file; a preview of the first names as
 * the draw will take them, and a line that counts them, the empty rows left out and the names
 * that appear more than once, which a button shows. Created once and reused.
 */
class TImportDlg final : public toolkit::Form {
    Q_DECLARE_TR_FUNCTIONS(TImportDlg)

public:
    /** How many names the preview shows. */
    static constexpr int kPreviewNames = 200;
    /** How many columns may make a name. */
    static constexpr int kNameColumns = 3;

    explicit TImportDlg(toolkit::Application& app);

    /**
     * Shows `source` with `choice` made, and lets the operator change it. True for OK, with
     * `choice` as the operator left it; `source` is read again when the separator changes. The
     * source must stay until the dialog has closed.
     */
    bool Choose(lists::ListSource& source, lists::ImportChoice& choice);

    /** The table shown while the dialog is up; none otherwise. */
    const lists::ListSource* Source() const { return source_; }
    /** The choice the controls show now. */
    const lists::ImportChoice& Choice() const { return choice_; }
    /** Makes `choice` the one shown, as the operator would by choosing it. */
    void SetChoice(const lists::ImportChoice& choice);
    /** The names the choice makes now. */
    const lists::ImportedNames& Names() const { return names_; }

    void SheetBoxChange();
    void SeparatorBoxChange();
    void HeaderBoxClick();
    void ColumnBoxChange();
    /** Lists the names that appear more than once, with how often. */
    void RepeatedBtnClick();

    toolkit::Label FileLabel;
    toolkit::Label SheetLabel;
    toolkit::ComboBox SheetBox;
    toolkit::Label SeparatorLabel;
    toolkit::ComboBox SeparatorBox;
    toolkit::CheckBox HeaderBox;
    toolkit::Label ColumnsLabel;
    std::array<std::unique_ptr<toolkit::ComboBox>, kNameColumns> ColumnBoxes;
    std::array<std::unique_ptr<toolkit::Label>, kNameColumns - 1> PlusLabels;
    toolkit::ListView Preview;
    toolkit::Label Summary;
    toolkit::Button RepeatedBtn;
    toolkit::Button OKBtn;
    toolkit::Button CancelBtn;

private:
    /** Every text of the dialog in the program's language: at creation, and again when it changes. */
    void TranslateTexts();
    /** Puts the choice into the controls and shows what it makes. */
    void ShowChoice();
    /** Reads the columns the boxes name into the choice, and shows what it makes. */
    void TakeColumns();
    void ShowNames();

    lists::ListSource* source_ = nullptr;
    lists::ImportChoice choice_;
    lists::ImportedNames names_;
};

/** The line under an import's preview: "412 names; 3 empty rows left out; 2 names appear more than once". */
QString ImportSummary(const lists::ImportedNames& names);

}  // namespace dialogs
