#pragma once

#include "assets/PictureSpec.h"

#include <vector>

namespace assetgen {

/** Every picture the program loads from the run folder, with how to draw it. */
std::vector<PictureSpec> BuildPictureCatalogue();

}  // namespace assetgen
