#pragma once

#include "assets/resources/ResourceSpec.h"

#include <vector>

namespace resources {

/** The strips of the main window's characters, under "characters/". */
std::vector<ResourceSpec> MainWindowStrips();

/** The strips of the players' introduction, under "profiles/". */
std::vector<ResourceSpec> ProfileStrips();

/** One picture per character for the winner's announcement, under "winner/". */
std::vector<ResourceSpec> WinnerPictures();

}  // namespace resources
