#pragma once

#include "MemoryUse.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

/** What one simulated game showed: who played, who won, how the battle went, and what went wrong. */
struct GameReport {
    int game = 0;
    std::uint32_t seed = 0;
    // The seed of the draw the report's players come from; what a record of draws keeps.
    std::uint64_t drawSeed = 0;
    // The five drawn names as they stood when the battle began, slot 1 first; empty when no draw happened.
    QStringList players;
    // The two sides as the battle screen shows them: the drawn players' team, the computer's
    // captain, and each side's country, the players' first; empty when no battle began.
    QString team;
    QString opponent;
    QStringList countries;
    QString winner;
    // The prize the draw was for; empty when no prizes were set.
    QString prize;
    // Everyone the operator said was not there, in the order they were drawn: a battle's winners
    // before the one who took the prize, or a quick draw's picks.
    QStringList absent;
    // A quick draw: its winners who were there, in their places' order; no players and no battle.
    bool quick = false;
    QStringList winners;
    // The surviving slot (1..5) by the battle's own record; 0 when the record names no single survivor.
    int winnerSlot = 0;
    std::vector<int> sunkOrder;
    std::vector<int> kamikazeTurns;
    int computerTurns = 0;
    int computerShots = 0;
    int forcedPicks = 0;
    int hits = 0;
    int misses = 0;
    int leftShots = 0;
    // Glances that saw the program's own drawn cursor at a new place: 0 while the desktop's
    // pointer follows the program, more once the window system keeps it (Wayland does).
    int drawnCursorMoves = 0;
    // Every message box, in the order it came up.
    QStringList messages;
    // Virtual time from the press of Start to the Winner dialog's close, or to giving up.
    std::int64_t virtualMs = 0;
    // The show's length: virtual time from the press of Start to the moment the Winner dialog
    // came up (the last one, after a Not Here), the operator's time in it left out; none when no
    // Winner dialog came up. The pace the battle played at beside it.
    std::optional<std::int64_t> showMs;
    QString pace;
    // When Options > Play was confirmed, and when the main window was closed, in virtual ms
    // after Start; absent when it did not happen.
    std::optional<std::int64_t> restartedAt;
    std::optional<std::int64_t> closedAt;
    // The simulator's memory once the game was over, when asked for.
    std::optional<MemoryUse> memory;
    // Why the game did not end as it should (with a winner, or promptly after a close); empty
    // when it did.
    QString error;

    bool Succeeded() const { return error.isEmpty(); }

    /** One object per game; "error" appears only on a game that failed. */
    QJsonObject ToJson() const;
};

}  // namespace sim
