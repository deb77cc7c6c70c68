/*
 * Checks a replayed draw against its recorded entry on three points: the five players, the order
 * of sinkings and the winner. It writes one readable line for each point. A draw recorded as won
 * or absent is held to its full sunk order and its winner. Any other ending is held only to the
 * part of the sunk order it recorded, and its winner is not compared.
 */
#include "Replay.h"

#include <QStringList>

#include <algorithm>

namespace sim {

namespace {

// Joins the slot numbers with spaces, so {3, 1} reads "3 1"; an empty list reads "none".
QString Slots(const QList<int>& slots) {
    QStringList words;
    for (const int slot : slots) words << QString::number(slot);
    return words.isEmpty() ? QStringLiteral("none") : words.join(QLatin1Char(' '));
}

// Qt compares two empty lists by handing memcmp a null pointer; the sanitized build stops at it.
bool Same(const QList<int>& a, const QList<int>& b) {
    // The size test runs first, so std::equal never reads past b, and two empty lists compare
    // equal without touching either buffer.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// A match shows the recorded value once; a difference shows both, recorded first.
QString Line(const char* what, bool match, const QString& recorded, const QString& replayed) {
    return match
               ? QStringLiteral("%1: match (%2)\n").arg(QLatin1String(what), recorded)
               : QStringLiteral("%1: DIFFER (recorded %2, replayed %3)\n").arg(QLatin1String(what), recorded, replayed);
}

}  // namespace

ReplayVerdict CompareReplay(const evening::DrawEntry& recorded, const GameReport& replayed) {
    ReplayVerdict verdict;
    const QList<int> replayedSunk(replayed.sunkOrder.begin(), replayed.sunkOrder.end());
    // A winner who was not there was still the battle's survivor.
    const bool won = recorded.ending == evening::DrawEnding::Won || recorded.ending == evening::DrawEnding::Absent;

    verdict.playersMatch = replayed.players == recorded.players;
    // For an unfinished draw, only the replay's first entries are compared. Recorded {2, 4}
    // against a replayed {2, 4, 1, 5} matches, while a replay that sank only {2} differs in size
    // and fails.
    verdict.sunkOrderMatches =
        won ? Same(replayedSunk, recorded.sunkOrder) : Same(replayedSunk.mid(0, recorded.sunkOrder.size()), recorded.sunkOrder);
    // A draw with no recorded winner counts as a match here, so Matches rests on the players and
    // the sunk order alone.
    verdict.winnerMatches = !won || replayed.winner == recorded.winner;

    const QString separator = QStringLiteral(", ");
    verdict.text +=
        Line("five players", verdict.playersMatch, recorded.players.join(separator), replayed.players.join(separator));
    verdict.text += Line(won ? "sunk order" : "sunk order so far", verdict.sunkOrderMatches, Slots(recorded.sunkOrder),
                         Slots(replayedSunk));
    if (won)
        verdict.text += Line("winner", verdict.winnerMatches, recorded.winner, replayed.winner);
    else
        verdict.text +=
            QStringLiteral("winner: none recorded, the draw was %1\n").arg(evening::EndingName(recorded.ending));
    return verdict;
}

}  // namespace sim
