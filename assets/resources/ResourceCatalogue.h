#pragma once

#include "assets/resources/ResourceSpec.h"

#include <vector>

namespace resources {

/** Every picture compiled into the program: character strips, winner and dialog pictures. */
std::vector<ResourceSpec> BuildResourceCatalogue();

}  // namespace resources
