/*
 * Tracks tonight's draws around a DrawRecord: what has been written, what could not be, the
 * prizes, and the draw now under way. A draw moves through Begin, Drawn, BattleBegan, Decided and
 * End; Drawn, Decided and End do nothing when the step they need has not happened. End and
 * RecordQuickDraw hand finished entries to Keep, which appends them or holds them in unwritten_.
 * Draws() merges the record, read afresh, with unwritten_, and eligibility and prize progress work
 * from that, so an entry that failed to write still counts. QuickPicks draws names from a pool
 * without replacement, from one random source.
 */
#include "evening/Evening.h"

#include "model/ShipKind.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace evening {

namespace {
// Why a draw cannot be made, for the operator.
struct EveningWords {
    // Gives tr() its own translation context for the refusal messages below.
    Q_DECLARE_TR_FUNCTIONS(EveningWords)
};
}  // namespace

// For example, with pool [A, B, C, D] and r = 1, B is taken and D moves into its place, giving [A,
// D, C] and place 1. The same seed and pool give the same sequence only while this swap order is
// kept.
std::optional<QString> QuickPicks::Next() {
    if (pool_.isEmpty()) return std::nullopt;
    const int r = random_.Random(static_cast<int>(pool_.size()));
    QString name = std::move(pool_[r]);
    // Without shifting the rest: a pick among a hundred thousand names costs no more than among ten.
    if (r != pool_.size() - 1) pool_[r] = std::move(pool_.back());
    pool_.removeLast();
    ++place_;
    return name;
}

// The record's entries come first, then unwritten_ in the order kept. When the record cannot be
// read, error is set and only unwritten_ remains. Each call reads the file again.
DrawRecord::Contents Evening::Draws() const {
    DrawRecord::Contents contents;
    if (record_ != nullptr) contents = record_->Read();
    contents.entries.insert(contents.entries.end(), unwritten_.begin(), unwritten_.end());
    return contents;
}

// A chosen index past the end of the new list is dropped, so NextPrize falls back to the first
// prize with any left.
void Evening::SetPrizes(PrizeList prizes) {
    prizes_ = std::move(prizes);
    if (chosen_ && *chosen_ >= static_cast<int>(prizes_.size())) chosen_.reset();
}

// With no prizes set, the record is not read at all.
std::vector<PrizeStanding> Evening::Progress() const {
    if (prizes_.empty()) return {};
    return PrizeProgress(prizes_, Draws().entries);
}

std::optional<PrizeStanding> Evening::NextPrize() const { return evening::NextPrize(Progress(), chosen_); }

// With 3 of the next prize left, it is drawn quickly; with 1 left, none is returned, so the last
// one gets a battle.
std::optional<PrizeStanding> Evening::QuickDrawPrize(bool quickDrawsOn) const {
    if (!quickDrawsOn) return std::nullopt;
    std::optional<PrizeStanding> prize = NextPrize();
    if (!prize || prize->Left() <= 1) return std::nullopt;
    return prize;
}

QString Evening::PrizeForNextDraw() const {
    const std::optional<PrizeStanding> prize = NextPrize();
    return prize ? prize->name : QString();
}

// A read error refuses the draw only when past winners must be left out. Otherwise the draw goes
// on, and the absent it can see are only those in unwritten_.
Eligibility Evening::Eligible(const QStringList& candidates, DrawRule rule, bool excludePastWinners, int needed) const {
    Eligibility result;
    const DrawRecord::Contents tonight = Draws();
    if (!tonight.error.isEmpty() && excludePastWinners) {
        result.refusal = EveningWords::tr(
                             "The record of past winners cannot be read (%1), so they cannot be left out of "
                             "this draw. Turn off Options > Exclude Past Winners to draw from everyone.")
                             .arg(tonight.error);
        return result;
    }
    // Looked up by key, so that a list of a hundred thousand costs one pass.
    QSet<QString> winners;
    if (excludePastWinners)
        for (const QString& winner : PastWinners(tonight.entries)) winners.insert(PersonKey(winner));
    QSet<QString> absent;
    for (const QString& name : AbsentNames(tonight.entries)) absent.insert(PersonKey(name));
    int leftOutWon = 0;
    int leftOutAbsent = 0;
    for (const QString& candidate : candidates) {
        // Blank candidates stay in place, because a draw by lines picks by position, but they are
        // neither counted nor excluded.
        if (!IsBlank(candidate, rule)) {
            const QString key = PersonKey(candidate);
            // Absent is checked first, so someone both absent and a past winner is counted as
            // absent.
            if (absent.contains(key)) {
                ++leftOutAbsent;
                continue;
            }
            if (winners.contains(key)) {
                ++leftOutWon;
                continue;
            }
            ++result.names;
        }
        result.candidates.append(candidate);
    }
    if (result.names >= needed) return result;
    // The message depends on what was left out: with none absent, the first message; with some
    // absent and no past winners, the second; with both, the third, which gives both counts.
    if (leftOutAbsent == 0) {
        result.refusal = EveningWords::tr(
                             "Only %1 of the names have not won before, and a draw needs %2. Add names, or "
                             "turn off Options > Exclude Past Winners to draw from everyone.")
                             .arg(result.names)
                             .arg(needed);
    } else if (leftOutWon == 0) {
        //: %3 is how many were drawn tonight and said Not Here
        result.refusal = EveningWords::tr(
                             "Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and "
                             "not here. Add names, or start a new evening (File > New Evening...).")
                             .arg(result.names)
                             .arg(needed)
                             .arg(leftOutAbsent);
    } else {
        //: %3 is how many were drawn tonight and said Not Here, %4 how many won before
        result.refusal = EveningWords::tr(
                             "Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and "
                             "not here, and %4 have won before. Add names, or start a new evening (File > New "
                             "Evening...).")
                             .arg(result.names)
                             .arg(needed)
                             .arg(leftOutAbsent)
                             .arg(leftOutWon);
    }
    return result;
}

// The prize is fixed when the draw begins, as whatever NextPrize gives at that moment.
DrawEntry Evening::EntryOf(const DrawStart& start) const {
    DrawEntry entry;
    entry.time = start.time;
    entry.listFile = start.listFile;
    entry.listSha256 = HashListText(start.listText);
    entry.rule = start.rule;
    if (start.rule == DrawRule::Lines)
        entry.listLines = start.displayedLines;
    else
        entry.listNames = static_cast<int>(NamesOf(start.listText).size());
    entry.import = start.import;
    entry.seed = start.seed;
    entry.excludePastWinners = start.excludePastWinners;
    entry.followUp = start.followUp;
    entry.prize = PrizeForNextDraw();
    return entry;
}

// begun_ outlives End, so PrizeOfDraw keeps answering after the draw is over.
void Evening::Begin(const DrawStart& start) {
    begun_ = EntryOf(start);
    open_.reset();
    battleBegan_ = false;
    decided_.reset();
}

// Copies begun_ rather than moving it, so a second Drawn after the same Begin starts again from
// the same seed and prize.
void Evening::Drawn(const QStringList& players) {
    if (!begun_) return;
    open_ = *begun_;
    open_->players = players;
    battleBegan_ = false;
    decided_.reset();
}

// A second call replaces the earlier sinkings.
void Evening::Decided(const std::vector<int>& sunk) {
    if (!open_ || !battleBegan_) return;
    decided_ = sunk;
}

// Exactly one fewer sinking than players is needed, and the survivor is the slot that does not
// appear: {3, 1, 5, 2} leaves slot 4, returned as index 3.
std::optional<int> Evening::WinnerSlot() const {
    if (!decided_ || static_cast<int>(decided_->size()) != model::kPlayerCount - 1) return std::nullopt;
    for (int slot = 1; slot <= model::kPlayerCount; ++slot)
        if (std::find(decided_->begin(), decided_->end(), slot) == decided_->end()) return slot - 1;
    return std::nullopt;
}

// WinnerSlot reads decided_, so it must run before decided_ is reset below. Without a decision it
// gives nothing, and an entry ended as Won then has no winner, so TookPrize is false for it.
void Evening::End(DrawEnding ending, const std::vector<int>& sunk) {
    if (!open_) return;
    DrawEntry entry = std::move(*open_);
    open_.reset();
    if (decided_) {
        // The room has seen the survivor: whatever happens next, the draw was won.
        if (ending != DrawEnding::Absent) ending = DrawEnding::Won;
        entry.sunkOrder = QList<int>(decided_->begin(), decided_->end());
    } else if (battleBegan_) {
        entry.sunkOrder = QList<int>(sunk.begin(), sunk.end());
    }
    if (ending == DrawEnding::Won || ending == DrawEnding::Absent) {
        const std::optional<int> slot = WinnerSlot();
        if (slot) entry.winner = entry.players.value(*slot);
    }
    entry.ending = ending;
    battleBegan_ = false;
    decided_.reset();
    Keep({entry});
}

// Every pick shares the start's seed and prize. Sorting by place makes the record's lines follow
// the picking order, and a pick marked not present is stored as Absent, so later draws leave that
// person out.
void Evening::RecordQuickDraw(const DrawStart& start, const std::vector<QuickPick>& picks) {
    DrawEntry started = EntryOf(start);
    started.quick = true;
    std::vector<QuickPick> inOrder = picks;
    std::sort(inOrder.begin(), inOrder.end(), [](const QuickPick& a, const QuickPick& b) { return a.place < b.place; });
    std::vector<DrawEntry> entries;
    for (const QuickPick& pick : inOrder) {
        DrawEntry entry = started;
        entry.place = pick.place;
        entry.winner = pick.name;
        entry.ending = pick.present ? DrawEnding::Won : DrawEnding::Absent;
        entries.push_back(std::move(entry));
    }
    Keep(entries);
}

// warned_ is cleared by a successful write, so a later failure will warn again.
void Evening::Keep(const std::vector<DrawEntry>& entries) {
    if (entries.empty()) return;
    if (record_ == nullptr) {
        unwritten_.insert(unwritten_.end(), entries.begin(), entries.end());
        return;
    }
    const QString error = record_->AppendAll(entries);
    if (error.isEmpty()) {
        warned_ = false;
        return;
    }
    // Not written, the draws still happened: tonight's winners stay out and its prizes stay drawn.
    unwritten_.insert(unwritten_.end(), entries.begin(), entries.end());
    if (warned_) return;
    warned_ = true;
    if (OnWriteFailed) OnWriteFailed(error);
}

// If the backup cannot be made, nothing changes, including unwritten_. Prizes stay set, and their
// progress starts over because the record is now empty.
QString Evening::StartNewEvening(QString* backupPath) {
    if (record_ != nullptr) {
        const QString error = record_->Clear(backupPath);
        if (!error.isEmpty()) return error;
    }
    unwritten_.clear();
    chosen_.reset();
    return {};
}

}  // namespace evening
