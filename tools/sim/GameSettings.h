#pragma once

#include "evening/PlayerDraw.h"
#include "evening/Prizes.h"
#include "lists/ListFile.h"
#include "presentation/Pace.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace sim {

/** A moment of a game given on the command line: milliseconds after Start, or drawn from the seed. */
struct Moment {
    bool random = false;
    std::int64_t ms = 0;
};

/** Everything one simulated game depends on; the same settings replay the same game. */
struct GameSettings {
    int game = 1;
    std::uint32_t seed = 0;
    QString nameListPath;  // absolute, so the program's own idea of the current folder cannot matter
    bool animations = false;
    bool sound = false;
    presentation::Pace pace = presentation::Pace::Full;
    QString language = QStringLiteral("en");  // Options > Language: the dialogs and the show's words in it
    QString framesFolder;  // where to save the main window every framesEveryMs virtual ms; empty for none
    int framesEveryMs = 100;
    // When the operator confirms Options > Play, and when it closes the main window, in virtual
    // ms after Start; a random moment is resolved from the seed before the game starts.
    std::optional<std::int64_t> restartAtMs;
    std::optional<std::int64_t> closeAtMs;
    // The first draw's seed; without it, and for every later draw, seeds follow from `seed`.
    std::optional<std::uint64_t> drawSeed;
    // Where the draws are recorded, as the program records its own; empty for nowhere.
    QString recordPath;
    bool excludePastWinners = false;
    // The evening's prizes; with them, a one-program run goes on until every prize is drawn.
    evening::PrizeList prizes;
    bool quick = false;
    // The chance the operator says Not Here to a winner, drawn from the simulator's own generator.
    double absent = 0.0;
    // The rule the program draws by: an old record is replayed by the rule it was drawn by.
    evening::DrawRule drawRule = evening::kCurrentDrawRule;
    // For a replay by lines, how many lines the recorded draw's editor displayed.
    std::optional<int> linesWhenRecorded;
    // For a replay, what the recorded draw's battle carried over from the one before it.
    std::optional<int> followUpWhenRecorded;
    // How the operator imports a table in the import dialog: as the command line's options say
    // (the guess where they say nothing), or exactly as a record of a draw keeps it.
    lists::ImportOptions importOptions;
    std::optional<lists::ImportChoice> importChoice;
    // The desktop's own mouse pointer instead of one that goes wherever the program moves it.
    bool realPointer = false;
};

/**
 * The moment a game's settings use for `moment`: a random one is drawn from the game's seed,
 * uniformly in [0, spanMs), so the same seed gives the same moment. `salt` keeps the draws
 * for different purposes apart.
 */
std::int64_t ResolveMoment(const Moment& moment, std::uint32_t seed, std::uint32_t salt, std::int64_t spanMs);

}  // namespace sim
