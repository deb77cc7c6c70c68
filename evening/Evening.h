#pragma once

#include "evening/DrawRecord.h"
#include "evening/PlayerDraw.h"
#include "evening/Prizes.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace evening {

/** Which candidates of a list a draw may pick from tonight, or why it cannot be drawn. */
struct Eligibility {
    /** In the list's order; a draw by lines keeps its blank lines, as its pick reads them. */
    QStringList candidates;
    int names = 0;    ///< of the candidates, those that are not blank
    QString refusal;  ///< why the draw cannot be made; empty when it can
};

/** What a draw is drawn from, as the main window has it when the draw begins. */
struct DrawStart {
    QDateTime time;
    QString listFile;  ///< empty for names typed in
    QString listText;  ///< as the editor holds it
    DrawRule rule = kCurrentDrawRule;
    int displayedLines = 0;  ///< the editor's lines as displayed, for a draw by lines
    QJsonObject import;      ///< how a table's names were taken from it; empty for a plain list
    std::uint64_t seed = 0;
    bool excludePastWinners = false;
    int followUp = 0;  ///< what the battle before left of the computer's count towards a sure hit
};

/** One pick of a quick draw as the operator left it: `place` in its sequence, and whether they were there. */
struct QuickPick {
    int place = 0;
    QString name;
    bool present = true;
};

/**
 * The picks of a quick draw from one seed: each pick is a number from 0 to n-1 over the n names
 * not yet picked; the name there is taken and the last of them moves into its place. A
 * replacement for someone not there is simply the next pick.
 */
class QuickPicks {
public:
    /** `random` is seeded with the quick draw's seed and serves it alone from here on. */
    QuickPicks(QStringList pool, model::RandomSource& random) : pool_(std::move(pool)), random_(random) {}

    /** The next pick, numbered by Place(); none once every name is picked. */
    std::optional<QString> Next();
    int Place() const { return place_; }
    int Left() const { return static_cast<int>(pool_.size()); }

private:
    QStringList pool_;
    model::RandomSource& random_;
    int place_ = 0;
};

/**
 * Tonight's draws: the record of them, who won and who was not there, the prizes and how far
 * each has been drawn, who may be drawn next, and the draw under way from its start to its one
 * ending. The main window tells it what happened and asks it what to show.
 *
 * Tonight is everything since the record was last cleared. Without a record (tests, the
 * simulator unless asked) it is the draws since the evening was made.
 */
class Evening {
public:
    void SetRecord(DrawRecord* record) { record_ = record; }
    DrawRecord* Record() const { return record_; }

    /**
     * Told when an ending cannot be written, with why; once, until a write succeeds again, so
     * a full disk does not stop every draw of the evening with a box.
     */
    std::function<void(const QString&)> OnWriteFailed;

    /**
     * Tonight's draws, oldest first: the record's, read afresh, and those it could not take. The
     * error says why the record could not be read.
     */
    DrawRecord::Contents Draws() const;

    // The prizes. With none set, no draw is for a prize.
    void SetPrizes(PrizeList prizes);
    const PrizeList& Prizes() const { return prizes_; }
    /** Draw Next: the prize the next draws are for while it has any left; none for the first with any left. */
    void ChooseNextPrize(std::optional<int> index) { chosen_ = index; }
    std::optional<int> ChosenPrize() const { return chosen_; }
    std::vector<PrizeStanding> Progress() const;
    /** The prize the next draw is for; none when no prize is set or every one is drawn. */
    std::optional<PrizeStanding> NextPrize() const;
    /**
     * The prize a Start draws at once, without a battle, when the operator asked for quick draws:
     * the next prize, when more than one of it is left. A single prize always gets its battle.
     */
    std::optional<PrizeStanding> QuickDrawPrize(bool quickDrawsOn) const;
    /** Prizes are set and every one of them has been drawn. */
    bool EveryPrizeDrawn() const { return !prizes_.empty() && !NextPrize(); }

    /**
     * Which of `candidates` (a list's names, or its displayed lines for a draw by lines) may be
     * drawn: not those who were not there tonight, nor, when `excludePastWinners`, those who won;
     * and a draw needs `needed` names that are not blank.
     */
    Eligibility Eligible(const QStringList& candidates, DrawRule rule, bool excludePastWinners, int needed) const;

    // A draw's life.
    /** A draw begins, for the next prize. Any draw still under way is forgotten. */
    void Begin(const DrawStart& start);
    /** The five were drawn: from now on the draw is under way and its ending is recorded. */
    void Drawn(const QStringList& players);
    /** The battle of the draw under way began, so sinkings count from now. */
    void BattleBegan() { battleBegan_ = true; }
    bool BattleUnderWay() const { return open_.has_value() && battleBegan_ && !decided_; }
    /** The draw under way's battle has begun, and the room has not yet met its winner. */
    bool BattleShowing() const { return open_.has_value() && battleBegan_; }
    /** The draw under way, if any. */
    const std::optional<DrawEntry>& Current() const { return open_; }
    /**
     * The number the next draw written takes (its line in the record, as a replay counts them):
     * the draw under way's while it is under way. None without a record, or one that cannot be read.
     */
    std::optional<int> NumberOfNextDraw() const { return record_ ? record_->NextLineNumber() : std::nullopt; }
    /** The prize of the draw begun last; empty for none. */
    QString PrizeOfDraw() const { return begun_ ? begun_->prize : QString(); }
    /**
     * The last ship but one went down (`sunk`, slots 1..5 in order): the survivor is known. The
     * draw ends once the room has met the winner: Won, or Absent when they are not there.
     */
    void Decided(const std::vector<int>& sunk);
    /** The survivor's slot (0 for the first player) once the battle is decided. */
    std::optional<int> WinnerSlot() const;
    /**
     * Ends the draw under way, if any, as `ending`; `sunk` is the slots sunk so far. A decided draw
     * stopped, started over or closed on still ends as Won: its winner was shown.
     */
    void End(DrawEnding ending, const std::vector<int>& sunk = {});

    /**
     * A quick draw for the next prize: every pick as the operator left it, each a line of the
     * record in the order of its place.
     */
    void RecordQuickDraw(const DrawStart& start, const std::vector<QuickPick>& picks);

    /**
     * A new evening: the record moves aside as a dated backup (`backupPath`) and tonight starts
     * empty; the prizes stay, none drawn. An empty result, or why the record could not be moved.
     */
    QString StartNewEvening(QString* backupPath = nullptr);

private:
    /** Writes `entries`, and keeps them for tonight if the record cannot take them. */
    void Keep(const std::vector<DrawEntry>& entries);
    QString PrizeForNextDraw() const;
    DrawEntry EntryOf(const DrawStart& start) const;

    DrawRecord* record_ = nullptr;
    std::vector<DrawEntry> unwritten_;
    PrizeList prizes_;
    std::optional<int> chosen_;
    std::optional<DrawEntry> begun_;
    std::optional<DrawEntry> open_;
    bool battleBegan_ = false;
    std::optional<std::vector<int>> decided_;
    bool warned_ = false;
};

}  // namespace evening
