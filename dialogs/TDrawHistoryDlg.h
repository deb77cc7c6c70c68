#pragma once

#include "evening/DrawRecord.h"
#include "toolkit/Button.h"
#include "toolkit/FileDialog.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"

#include <QString>

#include <vector>

namespace dialogs {

/**
 * The Draw History dialog: every draw on record, newest first, with a line saying how many
 * there are; the record can be exported as CSV for a spreadsheet, or cleared (it is kept as a
 * dated backup). Created once and reused; the record is read afresh each time it is shown.
 */
class TDrawHistoryDlg final : public toolkit::Form {
public:
    explicit TDrawHistoryDlg(toolkit::Application& app);

    /** Set by the program: the record of draws. Without one the dialog shows none. */
    evening::DrawRecord* Record = nullptr;

    /** Reads the record and shows it; a record that cannot be read is reported, and shows none. */
    void FormShow();
    /** Asks where to, then writes every draw on record as CSV, oldest first. */
    void ExportBtnClick();
    /** Asks first, then starts an empty record, the old one kept beside it as a backup. */
    void ClearBtnClick();

    toolkit::ListView Draws;
    toolkit::Label Summary;
    toolkit::Button ExportBtn;
    toolkit::Button ClearBtn;
    toolkit::Button CloseBtn;
    toolkit::FileDialog ExportDialog;

private:
    /** Shows `contents` in the table and the line under it, `note` after the count. */
    void ShowContents(const evening::DrawRecord::Contents& contents, const QString& note = {});

    // What the table shows, oldest first as the record keeps it: an export writes exactly this.
    std::vector<evening::DrawEntry> entries_;
    int skippedLines_ = 0;
};

}  // namespace dialogs
