#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Picture.h"

#include <QRect>

namespace presentation {

/**
 * One step of a sprite moving over a drawing surface without touching what the surface
 * shows underneath: `save` holds the surface's pixels under the sprite's last image and is
 * put back before the sprite is drawn `dx` across and `dy` down. `r` is the area tracked for
 * the sprite (its own size plus margins) at its last position; `work` is scratch space.
 * For dx < 0 the last image is taken to lie |dx| to the right of the work area's origin.
 */
void MoveSprite(QRect r, const toolkit::Picture& sprite, toolkit::Picture& save, toolkit::Picture& work,
                toolkit::Canvas& surface, int x, int y, int dx, int dy);

/** The tracked area's extra margins, fall per step and pause of a falling sprite, by row. */
struct FallStep {
    int marginX = 0;
    int marginY = 0;
    int fall = 0;
    int pauseMs = 0;
};

/** The bomb: a little wider margins and a faster fall for nearer rows. */
FallStep BombStep(int row);

/** The kamikaze plane: slower and steadier than the bomb, pausing longer near the viewer. */
FallStep PlaneStep(int row);

}  // namespace presentation
