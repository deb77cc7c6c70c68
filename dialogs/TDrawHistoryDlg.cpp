#include "dialogs/TDrawHistoryDlg.h"

#include "toolkit/Application.h"
#include "toolkit/FileError.h"
#include "toolkit/ModalResult.h"
#include "toolkit/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace dialogs {

namespace {
// Wide enough that the five players keep room beside the prize and the winner.
constexpr int kClientWidth = 780;
constexpr int kClientHeight = 360;
constexpr int kMargin = 8;
constexpr int kTableHeight = 268;
// Room above and below the names for the taller faces of other scripts.
constexpr int kRowHeight = 20;
constexpr int kSummaryTop = kMargin + kTableHeight + 6;
// Two lines: a backup's path may need the second.
constexpr int kSummaryHeight = 32;
constexpr int kSummaryMinPixels = 9;
constexpr int kCellMinPixels = 9;
constexpr int kButtonTop = 324;
constexpr int kButtonHeight = 27;
constexpr int kButtonWidth = 128;

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

// The winner, or what became of a draw nobody won, in the words of the buttons and menus that
// ended it.
QString Outcome(const evening::DrawEntry& entry) {
    switch (entry.ending) {
        case evening::DrawEnding::Won:
            return entry.winner;
        case evening::DrawEnding::Cancelled:
            //: Draw History: a draw ended with Cancel in Today's Players
            return TDrawHistoryDlg::tr("Cancelled");
        case evening::DrawEnding::Redrawn:
            //: Draw History: a draw ended with New Players in Today's Players, named as the button is
            return TDrawHistoryDlg::tr("New Players");
        case evening::DrawEnding::Stopped:
            //: Draw History: a draw's battle stopped with the right mouse button
            return TDrawHistoryDlg::tr("Stopped");
        case evening::DrawEnding::Restarted:
            //: Draw History: a draw started over before it ended
            return TDrawHistoryDlg::tr("Restarted");
        case evening::DrawEnding::Closed:
            //: Draw History: a draw ended by closing the program
            return TDrawHistoryDlg::tr("Closed");
        case evening::DrawEnding::Absent:
            // The words first: a cell cut short by its width must still not read as a winner.
            //: Draw History: the winner drawn was not in the room
            return TDrawHistoryDlg::tr("Not here: %1").arg(entry.winner);
    }
    return {};
}

QStringList RowOf(const evening::DrawEntry& entry) {
    // The hour of this computer, whatever zone the draw was recorded in.
    const QString time = entry.time.toLocalTime().toString(kTimeFormat);
    // Only the file's own name: the folders would crowd out the players.
    //: Draw History: the names of a draw were typed in, not opened from a file
    const QString list = entry.listFile.isEmpty() ? TDrawHistoryDlg::tr("(typed in)")
                                                  : QFileInfo(toolkit::SystemPath(entry.listFile)).fileName();
    // A quick pick had no five and no battle, only its place in the quick draw.
    //: Draw History: a pick of a quick draw, which had no five players, and its place in it
    const QString players = entry.quick ? TDrawHistoryDlg::tr("Quick draw, place %1").arg(entry.place)
                                        //: Draw History: between the five players' names
                                        : entry.players.join(TDrawHistoryDlg::tr(", "));
    return {time, list, players, entry.prize, Outcome(entry)};
}

QString SkippedNote(int skippedLines) {
    if (skippedLines == 0) return {};
    return TDrawHistoryDlg::tr("%n unreadable line(s) of the record were skipped.", nullptr, skippedLines);
}

QString Joined(const QStringList& sentences) {
    QStringList present;
    for (const QString& sentence : sentences)
        if (!sentence.isEmpty()) present << sentence;
    return present.join(QLatin1Char(' '));
}
}  // namespace

TDrawHistoryDlg::TDrawHistoryDlg(toolkit::Application& app)
    : Form(app),
      Draws(*this),
      Summary(*this),
      ExportBtn(*this),
      ExportWinnersBtn(*this),
      ClearBtn(*this),
      CloseBtn(*this),
      ExportDialog(app, toolkit::FileDialog::Kind::Save),
      WinnersDialog(app, toolkit::FileDialog::Kind::Save) {
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(kClientWidth, kClientHeight);
    SetFont(toolkit::Font{QStringLiteral("Arial"), 12, false, false, Qt::black});

    Draws.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, kTableHeight);
    // Their captions come with the program's language, in TranslateTexts.
    Draws.SetColumns({{QString(), 112}, {QString(), 100}, {QString(), 0}, {QString(), 150}, {QString(), 150}});
    Draws.SetRowHeight(kRowHeight);
    // Five players' names, in a language that writes wide commas between them, shrink before they are cut.
    Draws.SetMinPixelSize(kCellMinPixels);

    Summary.SetTextFit({kClientWidth - 2 * kMargin, kSummaryHeight, kSummaryMinPixels, 0});
    Summary.SetBounds(kMargin, kSummaryTop, kClientWidth - 2 * kMargin, kSummaryHeight);

    ExportBtn.SetBounds(kMargin, kButtonTop, kButtonWidth, kButtonHeight);
    ExportBtn.OnClick = [this] { ExportBtnClick(); };

    ExportWinnersBtn.SetBounds(kMargin + (kButtonWidth + kMargin), kButtonTop, kButtonWidth, kButtonHeight);
    ExportWinnersBtn.OnClick = [this] { ExportWinnersBtnClick(); };

    ClearBtn.SetBounds(kMargin + 2 * (kButtonWidth + kMargin), kButtonTop, kButtonWidth, kButtonHeight);
    ClearBtn.OnClick = [this] { ClearBtnClick(); };

    CloseBtn.SetBounds(kClientWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    CloseBtn.SetModalResult(toolkit::mrOk);
    CloseBtn.SetDefault(true);
    CloseBtn.SetCancel(true);

    ExportDialog.SetDefaultExt(QStringLiteral("csv"));
    ExportDialog.SetConfirmOverwrite(true);

    WinnersDialog.SetDefaultExt(QStringLiteral("csv"));
    WinnersDialog.SetConfirmOverwrite(true);

    TranslateTexts();
    OnLanguageChange = [this] { TranslateTexts(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { CloseBtn.SetFocus(); };
    CenterOnScreen();
}

void TDrawHistoryDlg::TranslateTexts() {
    //: File > Draw History...: the title bar of the list of tonight's draws
    SetCaption(tr("Draw History"));
    //: Draw History: the column of when each draw was made
    Draws.SetColumnCaptions({tr("Time"),
                             //: Draw History: the column of the name list each draw was made from
                             tr("Name list"),
                             //: Draw History: the column of the five players drawn
                             tr("Players"),
                             //: Draw History: the column of the prize each draw was for
                             tr("Prize"),
                             //: Draw History: the column of each draw's winner, or what ended it
                             tr("Winner")});
    ExportBtn.SetCaption(tr("&Export CSV..."));
    ExportWinnersBtn.SetCaption(tr("Export &Winners..."));
    ClearBtn.SetCaption(tr("C&lear..."));
    CloseBtn.SetCaption(tr("&Close"));
    // The buttons on the left take what their captions need, side by side: the row has room.
    int left = kMargin;
    for (toolkit::Button* button : {&ExportBtn, &ExportWinnersBtn, &ClearBtn}) {
        const int width = std::max(kButtonWidth, button->NeededWidth(button->DesignFont()));
        button->SetBounds(left, kButtonTop, width, kButtonHeight);
        left += width + kMargin;
    }
    const QString filter =
        tr("CSV files (%1)").arg(QStringLiteral("*.csv")) + QStringLiteral(";;") + tr("All files (*)");
    //: The title of the save dialog of Export CSV...
    ExportDialog.SetTitle(tr("Export Draw History"));
    ExportDialog.SetFilter(filter);
    //: The title of the save dialog of Export Winners...
    WinnersDialog.SetTitle(tr("Export Winners"));
    WinnersDialog.SetFilter(filter);
    ShowContents({entries_, skippedLines_, {}});
}

void TDrawHistoryDlg::FormShow() {
    evening::DrawRecord::Contents contents = Tonight != nullptr ? Tonight->Draws() : evening::DrawRecord::Contents{};
    ShowContents(contents);
    if (!contents.error.isEmpty()) {
        const evening::DrawRecord* record = Tonight->Record();
        App().ShowError(
            tr("The record of draws %1 could not be read. %2")
                .arg(record != nullptr ? QDir::toNativeSeparators(record->Path()) : QString(), contents.error));
    }
}

void TDrawHistoryDlg::ShowContents(const evening::DrawRecord::Contents& contents, const QString& note) {
    entries_ = contents.entries;
    skippedLines_ = contents.skippedLines;
    Draws.Clear();
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) Draws.AddRow(RowOf(*entry));

    QString count;
    if (!contents.error.isEmpty())
        count = tr("The record of draws could not be read.");
    else if (!entries_.empty())
        count = tr("%n draw(s) on record.", nullptr, static_cast<int>(entries_.size()));
    else if (skippedLines_ == 0)
        count = tr("No draws on record yet.");
    else
        count = tr("No draw on record could be read.");
    Summary.SetCaption(Joined({count, SkippedNote(skippedLines_), note}));

    ExportBtn.SetEnabled(!entries_.empty());
    ExportWinnersBtn.SetEnabled(!evening::PastWinners(entries_).isEmpty());
    // A record of nothing but unreadable lines can still be put aside.
    ClearBtn.SetEnabled(Tonight != nullptr && (!entries_.empty() || skippedLines_ > 0));
}

void TDrawHistoryDlg::SetListFolder(const QString& folder) {
    // Another list, another event: its exports start beside it again.
    if (folder == listFolder_) return;
    listFolder_ = folder;
    exportFolder_.clear();
}

bool TDrawHistoryDlg::ExportTo(toolkit::FileDialog& dialog, const QString& defaultName, const QByteArray& bytes,
                               const QString& failure) {
    if (exportFolder_.isEmpty())
        exportFolder_ =
            !listFolder_.isEmpty() ? listFolder_ : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = dialog.FileName().isEmpty() ? defaultName : QFileInfo(dialog.FileName()).fileName();
    dialog.SetFileName(QDir(exportFolder_).filePath(name));
    if (!dialog.Execute()) return false;
    const QString path = dialog.FileName();
    // The next export starts where this one was aimed, written or not: a full stick is swapped in place.
    exportFolder_ = QFileInfo(path).absolutePath();
    try {
        toolkit::SaveWholeFile(path, bytes);
    } catch (const toolkit::FileError& error) {
        App().ShowError(failure.arg(error.Message()));
        return false;
    }
    return true;
}

void TDrawHistoryDlg::ExportBtnClick() {
    if (entries_.empty()) return;
    if (!ExportTo(ExportDialog, QStringLiteral("draws.csv"), evening::DrawsToCsv(entries_),
                  tr("The draws could not be exported.\n\n%1")))
        return;
    evening::DrawRecord::Contents shown{entries_, skippedLines_, {}};
    ShowContents(shown, tr("Exported to %1.").arg(QDir::toNativeSeparators(ExportDialog.FileName())));
}

void TDrawHistoryDlg::ExportWinnersBtnClick() {
    const qsizetype winners = evening::PastWinners(entries_).size();
    if (winners == 0) return;
    if (!ExportTo(WinnersDialog, QStringLiteral("winners.csv"), evening::WinnersToCsv(entries_),
                  tr("The winners could not be exported.\n\n%1")))
        return;
    evening::DrawRecord::Contents shown{entries_, skippedLines_, {}};
    ShowContents(shown, tr("%n winner(s) exported to %1.", nullptr, static_cast<int>(winners))
                            .arg(QDir::toNativeSeparators(WinnersDialog.FileName())));
}

void TDrawHistoryDlg::ClearBtnClick() {
    if (Tonight == nullptr) return;
    const int draws = static_cast<int>(entries_.size());
    //: Draw History > Clear...: the question names what the record holds
    const QString question = draws > 0 && skippedLines_ > 0
                                 ? tr("Clear the record of all %n draw(s) and its unreadable lines?", nullptr, draws)
                             : draws > 0 ? tr("Clear the record of all %n draw(s)?", nullptr, draws)
                                         : tr("Clear the record of all %n unreadable line(s)?", nullptr, skippedLines_);
    const evening::DrawRecord* record = Tonight->Record();
    const QString kept = record != nullptr
                             ? tr("The record is not deleted: it is kept as a dated backup beside it, in %1.")
                                   .arg(QDir::toNativeSeparators(QFileInfo(record->Path()).absolutePath()))
                             : QString();
    // Clearing is how a new evening starts, so the operator must know tonight's winners come back.
    const QString consequence =
        tr("Everyone who won tonight can then be drawn and win again, even with Exclude Past Winners on, anyone who "
           "was not here can be drawn again, and every prize counts as not yet drawn.");
    if (!App().Confirm(question + QStringLiteral("\n\n") + Joined({kept, consequence}))) return;
    QString backup;
    if (const QString error = Tonight->StartNewEvening(&backup); !error.isEmpty()) {
        App().ShowError(tr("The record of draws could not be cleared. %1\n\nIt is as it was.").arg(error));
        return;
    }
    ShowContents({});
    // No backup when the record had gone from its folder meanwhile: there was nothing to keep.
    if (!backup.isEmpty())
        Summary.SetCaption(
            tr("The record was cleared. The old one is kept as %1.").arg(QDir::toNativeSeparators(backup)));
}

}  // namespace dialogs
