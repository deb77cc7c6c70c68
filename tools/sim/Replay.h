#pragma once

#include "GameReport.h"
#include "evening/DrawRecord.h"

#include <QString>

namespace sim {

/** How a replayed draw compares with its record. */
struct ReplayVerdict {
    bool playersMatch = false;
    bool sunkOrderMatches = false;
    bool winnerMatches = false;
    /** One line per comparison, for a person to read. */
    QString text;

    bool Matches() const { return playersMatch && sunkOrderMatches && winnerMatches; }
};

/**
 * Compares a draw played again with its record. A draw that ended before its battle did
 * (cancelled, re-drawn, stopped, restarted, closed) is compared as far as it went: the five,
 * and the ships it saw sunk as the first of the replay's.
 */
ReplayVerdict CompareReplay(const evening::DrawEntry& recorded, const GameReport& replayed);

}  // namespace sim
