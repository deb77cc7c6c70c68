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

/**
 * Draws `spec` again from its shapes at `scale` times its size (`scale` ≥ 2), for screens that
 * show the program enlarged. Opaque pictures come out RGB32. Keyed ones come out ARGB32 with real
 * transparency instead of a key colour: the uncovered area has alpha 0 and the subject's edges
 * are smoothed against nothing, so they blend with whatever the program draws them over. Like
 * the 1x picture's bottom-left pixel, its bottom-left `scale` × `scale` pixels are left clear.
 * No pixel carries kKeyColour, so a loader that still keys by colour loses nothing.
 */
QImage RenderPictureVariant(const PictureSpec& spec, int scale);

}  // namespace assetgen
