#pragma once

#include "assets/resources/ResourceSpec.h"

#include <vector>

namespace resources {

/** The introduction's ship pictures, speech bubble and New Players glyph, under "profiles/". */
std::vector<ResourceSpec> DialogPictures();

}  // namespace resources
