#pragma once

#include "GameSettings.h"
#include "evening/Prizes.h"
#include "presentation/Pace.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace sim {

/** The simulator's command line, checked. */
struct SimOptions {
    int games = 1;
    std::uint32_t firstSeed = 0;
    bool seedFromClock = true;
    QString nameListPath;  // absolute
    bool animations = false;
    bool sound = false;
    presentation::Pace pace = presentation::Pace::Full;  // Options > Pace
    QString language = QStringLiteral("en");             // Options > Language, a code the program speaks
    QString framesFolder;                                // absolute; empty for no frames
    int framesEveryMs = 100;
    std::optional<Moment> restartAt;
    std::optional<Moment> closeAt;
    bool reportMemory = false;
    bool oneProgram = false;
    double scale = 1.0;           // the screen's display scale, applied through QT_SCALE_FACTOR
    bool namesGiven = false;      // --names was on the command line
    QString recordPath;           // absolute; where the draws are recorded, empty for nowhere
    QString replayPath;           // absolute; the record of a draw to play again, empty for none
    int replayDraw = 0;           // 1 for the record's first draw; 0 for its last
    int fairnessDraws = 0;        // draws of a fairness report; 0 for none
    bool realPointer = false;     // the toolkit's own pointer service instead of one that always follows
    lists::ImportOptions import;  // how a table given with --names is imported, as darivo --print-names takes it
    evening::PrizeList prizes;    // the evening's prizes, in drawing order; none: draws are for no prize
    bool quick = false;           // Options > Quick Draw
    bool excludePastWinners = false;
    double absent = 0.0;  // the chance the operator says Not Here to a winner
};

/** The outcome of reading the command line: options, a request for help, or what is wrong. */
struct ParsedCommandLine {
    std::optional<SimOptions> options;
    bool helpRequested = false;
    QString helpText;
    QString error;
};

/** Reads `arguments` (the program name first); relative paths are taken from the current folder. */
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

/** The largest display scale --scale takes: beyond any screen's, where a frame passes 5000 pixels across. */
inline constexpr double kMaxScale = 8.0;

/** A display scale as --scale gives it: a number above 0 and at most kMaxScale, or nothing. */
std::optional<double> ScaleOf(const QString& value);

/**
 * The last value of --scale in the raw command line ("--scale F" or "--scale=F"), read before
 * Qt starts, since Qt takes the display scale from QT_SCALE_FACTOR only while it starts; an
 * empty string when there is none. The parser checks the same option again with the rest.
 */
QString RawScaleArgument(int argc, const char* const* argv);

}  // namespace sim
