#pragma once

#include <QString>

#include <cstdint>

namespace sim {

/** Everything one simulated game depends on; the same settings replay the same game. */
struct GameSettings {
    int game = 1;
    std::uint32_t seed = 0;
    QString nameListPath;  // absolute, so the program's own idea of the current folder cannot matter
    bool animations = false;
    bool sound = false;
    QString framesFolder;  // where to save the main window every 100 virtual ms; empty for none
};

}  // namespace sim
