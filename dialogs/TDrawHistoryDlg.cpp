#include "dialogs/TDrawHistoryDlg.h"

#include "toolkit/Application.h"
#include "toolkit/FileError.h"
#include "toolkit/ModalResult.h"
#include "toolkit/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
constexpr int kButtonTop = 324;
constexpr int kButtonHeight = 27;
constexpr int kButtonWidth = 128;

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

QString Counted(qsizetype count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

// The winner, or what became of a draw nobody won, in the words of the buttons and menus that
// ended it.
QString Outcome(const evening::DrawEntry& entry) {
    switch (entry.ending) {
        case evening::DrawEnding::Won:
            return entry.winner;
        case evening::DrawEnding::Cancelled:
            return QStringLiteral("Cancelled");
        case evening::DrawEnding::Redrawn:
            return QStringLiteral("New Players");
        case evening::DrawEnding::Stopped:
            return QStringLiteral("Stopped");
        case evening::DrawEnding::Restarted:
            return QStringLiteral("Restarted");
        case evening::DrawEnding::Closed:
            return QStringLiteral("Closed");
        case evening::DrawEnding::Absent:
            // The words first: a cell cut short by its width must still not read as a winner.
            return QStringLiteral("Not here: %1").arg(entry.winner);
    }
    return {};
}

QStringList RowOf(const evening::DrawEntry& entry) {
    // The hour of this computer, whatever zone the draw was recorded in.
    const QString time = entry.time.toLocalTime().toString(kTimeFormat);
    // Only the file's own name: the folders would crowd out the players.
    const QString list = entry.listFile.isEmpty() ? QStringLiteral("(typed in)")
                                                  : QFileInfo(toolkit::SystemPath(entry.listFile)).fileName();
    // A quick pick had no five and no battle, only its place in the quick draw.
    const QString players = entry.quick ? QStringLiteral("Quick draw, place %1").arg(entry.place)
                                        : entry.players.join(QStringLiteral(", "));
    return {time, list, players, entry.prize, Outcome(entry)};
}

QString SkippedNote(int skippedLines) {
    if (skippedLines == 0) return {};
    return skippedLines == 1 ? QStringLiteral("1 unreadable line of the record was skipped.")
                             : QStringLiteral("%1 unreadable lines of the record were skipped.").arg(skippedLines);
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
    SetCaption(QStringLiteral("Draw History"));
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(kClientWidth, kClientHeight);
    SetFont(toolkit::Font{QStringLiteral("Arial"), 12, false, false, Qt::black});

    Draws.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, kTableHeight);
    Draws.SetColumns({{QStringLiteral("Time"), 112},
                      {QStringLiteral("Name list"), 100},
                      {QStringLiteral("Players"), 0},
                      {QStringLiteral("Prize"), 150},
                      {QStringLiteral("Winner"), 150}});
    Draws.SetRowHeight(kRowHeight);

    Summary.SetTextFit({kClientWidth - 2 * kMargin, kSummaryHeight, kSummaryMinPixels, 0});
    Summary.SetBounds(kMargin, kSummaryTop, kClientWidth - 2 * kMargin, kSummaryHeight);

    ExportBtn.SetBounds(kMargin, kButtonTop, kButtonWidth, kButtonHeight);
    ExportBtn.SetCaption(QStringLiteral("&Export CSV..."));
    ExportBtn.OnClick = [this] { ExportBtnClick(); };

    ExportWinnersBtn.SetBounds(kMargin + (kButtonWidth + kMargin), kButtonTop, kButtonWidth, kButtonHeight);
    ExportWinnersBtn.SetCaption(QStringLiteral("Export &Winners..."));
    ExportWinnersBtn.OnClick = [this] { ExportWinnersBtnClick(); };

    ClearBtn.SetBounds(kMargin + 2 * (kButtonWidth + kMargin), kButtonTop, kButtonWidth, kButtonHeight);
    ClearBtn.SetCaption(QStringLiteral("C&lear..."));
    ClearBtn.OnClick = [this] { ClearBtnClick(); };

    CloseBtn.SetBounds(kClientWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    CloseBtn.SetCaption(QStringLiteral("&Close"));
    CloseBtn.SetModalResult(toolkit::mrOk);
    CloseBtn.SetDefault(true);
    CloseBtn.SetCancel(true);

    ExportDialog.SetTitle(QStringLiteral("Export Draw History"));
    ExportDialog.SetFilter(QStringLiteral("CSV files (*.csv);;All files (*)"));
    ExportDialog.SetDefaultExt(QStringLiteral("csv"));
    ExportDialog.SetConfirmOverwrite(true);

    WinnersDialog.SetTitle(QStringLiteral("Export Winners"));
    WinnersDialog.SetFilter(QStringLiteral("CSV files (*.csv);;All files (*)"));
    WinnersDialog.SetDefaultExt(QStringLiteral("csv"));
    WinnersDialog.SetConfirmOverwrite(true);

    ShowContents({});
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { CloseBtn.SetFocus(); };
    CenterOnScreen();
}

void TDrawHistoryDlg::FormShow() {
    evening::DrawRecord::Contents contents = Tonight != nullptr ? Tonight->Draws() : evening::DrawRecord::Contents{};
    ShowContents(contents);
    if (!contents.error.isEmpty()) {
        const evening::DrawRecord* record = Tonight->Record();
        App().ShowError(
            QStringLiteral("The record of draws %1 could not be read. %2")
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
        count = QStringLiteral("The record of draws could not be read.");
    else if (!entries_.empty())
        count = Counted(static_cast<qsizetype>(entries_.size()), "draw", "draws") + QStringLiteral(" on record.");
    else if (skippedLines_ == 0)
        count = QStringLiteral("No draws on record yet.");
    else
        count = QStringLiteral("No draw on record could be read.");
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
                               const QString& what) {
    if (exportFolder_.isEmpty())
        exportFolder_ = !listFolder_.isEmpty() ? listFolder_
                                               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = dialog.FileName().isEmpty() ? defaultName : QFileInfo(dialog.FileName()).fileName();
    dialog.SetFileName(QDir(exportFolder_).filePath(name));
    if (!dialog.Execute()) return false;
    const QString path = dialog.FileName();
    // The next export starts where this one was aimed, written or not: a full stick is swapped in place.
    exportFolder_ = QFileInfo(path).absolutePath();
    try {
        toolkit::SaveWholeFile(path, bytes);
    } catch (const toolkit::FileError& error) {
        App().ShowError(QStringLiteral("The %1 could not be exported.\n\n%2").arg(what, error.Message()));
        return false;
    }
    return true;
}

void TDrawHistoryDlg::ExportBtnClick() {
    if (entries_.empty()) return;
    if (!ExportTo(ExportDialog, QStringLiteral("draws.csv"), evening::DrawsToCsv(entries_), QStringLiteral("draws")))
        return;
    evening::DrawRecord::Contents shown{entries_, skippedLines_, {}};
    ShowContents(shown, QStringLiteral("Exported to %1.").arg(QDir::toNativeSeparators(ExportDialog.FileName())));
}

void TDrawHistoryDlg::ExportWinnersBtnClick() {
    const qsizetype winners = evening::PastWinners(entries_).size();
    if (winners == 0) return;
    if (!ExportTo(WinnersDialog, QStringLiteral("winners.csv"), evening::WinnersToCsv(entries_),
                  QStringLiteral("winners")))
        return;
    evening::DrawRecord::Contents shown{entries_, skippedLines_, {}};
    ShowContents(shown,
                 QStringLiteral("%1 exported to %2.")
                     .arg(Counted(winners, "winner", "winners"), QDir::toNativeSeparators(WinnersDialog.FileName())));
}

void TDrawHistoryDlg::ClearBtnClick() {
    if (Tonight == nullptr) return;
    QStringList what;
    if (!entries_.empty()) what << Counted(static_cast<qsizetype>(entries_.size()), "draw", "draws");
    if (skippedLines_ > 0) what << Counted(skippedLines_, "unreadable line", "unreadable lines");
    const evening::DrawRecord* record = Tonight->Record();
    const QString kept =
        record != nullptr ? QStringLiteral("The record is not deleted: it is kept as a dated backup beside it, in %1.")
                                .arg(QDir::toNativeSeparators(QFileInfo(record->Path()).absolutePath()))
                          : QString();
    // Clearing is how a new evening starts, so the operator must know tonight's winners come back.
    const QString consequence = QStringLiteral(
        "Everyone who won tonight can then be drawn and win again, even with Exclude Past Winners on, anyone "
        "who was not here can be drawn again, and every prize counts as not yet drawn.");
    if (!App().Confirm(QStringLiteral("Clear the record of all %1?\n\n%2")
                           .arg(what.join(QStringLiteral(" and ")), Joined({kept, consequence}))))
        return;
    QString backup;
    if (const QString error = Tonight->StartNewEvening(&backup); !error.isEmpty()) {
        App().ShowError(QStringLiteral("The record of draws could not be cleared. %1\n\nIt is as it was.").arg(error));
        return;
    }
    ShowContents({});
    // No backup when the record had gone from its folder meanwhile: there was nothing to keep.
    if (!backup.isEmpty())
        Summary.SetCaption(
            QStringLiteral("The record was cleared. The old one is kept as %1.").arg(QDir::toNativeSeparators(backup)));
}

}  // namespace dialogs
