#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Picture.h"

#include <QPoint>
#include <QRect>

#include <vector>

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

/** One step of a fall: MoveSprite's position and move for it. */
struct SpriteStep {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    friend bool operator==(const SpriteStep&, const SpriteStep&) = default;
};

/** Every step of a fall from (x, y) until the sprite is at or below `target`, and where it stops. */
struct FallPath {
    std::vector<SpriteStep> steps;
    QPoint end;
};

/**
 * A sprite falling `fall` pixels a step and drifting `drift` pixels sideways; with `swerve`, the
 * drift turns back once, after the first step that takes it past half of the fall.
 */
FallPath PlanFall(int x, int y, int target, int fall, int drift, bool swerve);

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
