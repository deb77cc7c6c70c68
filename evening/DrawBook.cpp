/*
 * Tracks one draw from Begin through Drawn to End: Begin holds the entry, Drawn copies it with the
 * players into the open draw, and End writes that open draw to the record once, warning of a
 * failed write only until a write succeeds again.
 */
#include "evening/DrawBook.h"

namespace evening {

void DrawBook::Begin(DrawEntry started) {
    begun_ = std::move(started);
    open_.reset();
    battleBegan_ = false;
}

void DrawBook::Drawn(const QStringList& players) {
    if (!begun_) return;
    // Copied, not moved, so a second Drawn after the same Begin starts again from the same entry.
    open_ = *begun_;
    open_->players = players;
    battleBegan_ = false;
}

void DrawBook::End(DrawEnding ending, const std::vector<int>& sunk, const QString& winner) {
    if (!open_) return;
    DrawEntry entry = std::move(*open_);
    open_.reset();
    entry.ending = ending;
    // Sunk slots are kept only once BattleBegan has been called for this draw.
    if (battleBegan_) entry.sunkOrder = QList<int>(sunk.begin(), sunk.end());
    if (ending == DrawEnding::Won) entry.winner = winner;
    battleBegan_ = false;
    if (record_ == nullptr) return;
    const QString error = record_->Append(entry);
    if (error.isEmpty()) {
        warned_ = false;
        return;
    }
    if (warned_) return;
    warned_ = true;
    if (OnWriteFailed) OnWriteFailed(error);
}

QStringList DrawBook::PastWinners(QString& error) const {
    error.clear();
    if (record_ == nullptr) return {};
    const DrawRecord::Contents contents = record_->Read();
    error = contents.error;
    return evening::PastWinners(contents.entries);
}

}  // namespace evening
