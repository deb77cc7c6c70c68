#pragma once

#include "assets/PictureSpec.h"

#include <QImage>

namespace assetgen {

/**
 * Draws `spec` into an opaque RGB32 image of its size. Keyed pictures get hard edges: a pixel is
 * either fully the subject or exactly kKeyColour, because a blend of subject and key would
 * survive the program's colour keying as a fringe.
 */
QImage RenderPicture(const PictureSpec& spec);

}  // namespace assetgen
