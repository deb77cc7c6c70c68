#pragma once

#include "GameSettings.h"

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
    QString framesFolder;  // absolute; empty for no frames
    std::optional<Moment> restartAt;
    std::optional<Moment> closeAt;
    bool reportMemory = false;
    bool oneProgram = false;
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

}  // namespace sim
