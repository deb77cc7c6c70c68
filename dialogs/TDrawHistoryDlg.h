#pragma once

#include "evening/DrawRecord.h"
#include "evening/Evening.h"
#include "toolkit/Button.h"
#include "toolkit/FileDialog.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace dialogs {

/**
 * The Draw History dialog: tonight's draws, newest first, with a line saying how many there are;
 * they can be exported as CSV for a spreadsheet, the winners alone for the prize desk, or cleared
 * to start a new evening (the record is kept as a dated backup). Created once and reused; the
 * draws are read afresh each time it is shown.
 */
class TDrawHistoryDlg final : public toolkit::Form {
    Q_DECLARE_TR_FUNCTIONS(TDrawHistoryDlg)

public:
    explicit TDrawHistoryDlg(toolkit::Application& app);

    /** Set by the program: tonight's draws and their record. Without it the dialog shows none. */
    evening::Evening* Tonight = nullptr;

    /**
     * The folder of the list the draws are drawn from: the exports start there, until one is
     * aimed elsewhere. Empty: the documents folder.
     */
    void SetListFolder(const QString& folder);
    /** Reads tonight's draws and shows them; a record that cannot be read is reported, and shows none. */
    void FormShow();
    /** Asks where to, then writes every draw shown as CSV, oldest first. */
    void ExportBtnClick();
    /** Asks where to, then writes the prize, name, time and number of each draw's winner who was there. */
    void ExportWinnersBtnClick();
    /** Asks first, then starts a new evening: an empty record, the old one kept beside it as a backup. */
    void ClearBtnClick();

    toolkit::ListView Draws;
    toolkit::Label Summary;
    toolkit::Button ExportBtn;
    toolkit::Button ExportWinnersBtn;
    toolkit::Button ClearBtn;
    toolkit::Button CloseBtn;
    toolkit::FileDialog ExportDialog;
    toolkit::FileDialog WinnersDialog;

private:
    /** Every text of the dialog in the program's language: at creation, and again when it changes. */
    void TranslateTexts();
    /**
     * Asks `dialog` for a file, starting in the folder of the last export with the name it chose
     * last or `defaultName`, then writes `bytes` there whole; false when cancelled or not written,
     * the operator then told `failure` with the reason in place of its %1.
     */
    bool ExportTo(toolkit::FileDialog& dialog, const QString& defaultName, const QByteArray& bytes,
                  const QString& failure);

    /** Shows `contents` in the table and the line under it, `note` after the count. */
    void ShowContents(const evening::DrawRecord::Contents& contents, const QString& note = {});

    // What the table shows, oldest first as the record keeps it: an export writes exactly this.
    std::vector<evening::DrawEntry> entries_;
    int skippedLines_ = 0;
    // Both exports start where the last one went, so a USB stick is chosen once an evening.
    QString exportFolder_;
    QString listFolder_;
};

}  // namespace dialogs
