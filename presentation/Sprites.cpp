/*
 * Moves sprites over a canvas by restoring and re-saving the pixels under them, and plans the
 * falls of the bomb and the kamikaze plane. PlanFall turns a start, a target and per-step sizes
 * into a list of steps, each with the position and move that MoveSprite takes. BombStep and
 * PlaneStep give those sizes by board row. Across calls, `save` carries the pixels hidden by the
 * sprite, so the steps of one fall must run in order with the same `save`.
 */
#include "presentation/Sprites.h"

#include "model/SeededRandom.h"

#include <cstdlib>

namespace presentation {

void MoveSprite(QRect r, const toolkit::Picture& sprite, toolkit::Picture& save, toolkit::Picture& work,
                toolkit::Canvas& surface, int x, int y, int dx, int dy) {
    const int w = r.width();
    const int h = r.height();
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    const QRect whole(0, 0, w + ax, h + ay);

    // The scratch area is the tracked area widened by the move on each axis, so both the old image
    // and the new one fit inside it.
    work.SetSize(w + ax, h + ay, toolkit::DrawingRatioFor(surface.Ratio()));
    work.GetCanvas().CopyRect(whole, surface.Pixels(), QRect(r.left(), r.top(), w + ax, h + ay));
    const QRect saved(0, 0, save.Width(), save.Height());
    if (dx < 0) {
        // With a leftward move, the old image lies |dx| to the right of the work origin; that is
        // where the saved pixels are put back, and the new spot at (0, dy) is saved before the
        // sprite is drawn there.
        work.GetCanvas().CopyRect(saved.translated(ax, 0), save, saved);
        save.GetCanvas().CopyRect(saved, work, saved.translated(0, dy));
        work.GetCanvas().Draw(0, dy, sprite);
    } else {
        work.GetCanvas().CopyRect(saved, save, saved);
        save.GetCanvas().CopyRect(saved, work, saved.translated(dx, dy));
        work.GetCanvas().Draw(dx, dy, sprite);
    }
    // A single copy writes back the whole area, which erases the old image and shows the new one
    // at the same time.
    surface.CopyRect(whole.translated(x, y), work, whole);
}

FallPath PlanFall(int x, int y, int target, int fall, int drift, bool swerve) {
    FallPath path;
    bool swerved = false;
    while (y < target) {
        path.steps.push_back({x, y, drift, fall});
        y += fall;
        // The comparison uses target / 2.0, so an odd target is halved exactly; with y from 0,
        // fall 10 and target 100, the drift turns when y reaches 60.
        if (swerve && !swerved && y > target / 2.0) {
            drift = -drift;
            swerved = true;
        }
        x += drift;
    }
    // The end can pass the target: from y 0 with fall 30 and target 100, the last y is 120.
    path.end = QPoint(x, y);
    return path;
}

FallStep BombStep(int row) {
    // Row 10 gives margins 15 and 12, a fall of 15 and a 1 ms pause.
    return FallStep{model::RoundHalfEven(1.5 * row), model::RoundHalfEven(1.2 * row), row / 2 + 10, 1};
}

FallStep PlaneStep(int row) {
    // Row 10 gives margins 22 and 19, a fall of 9 and a 25 ms pause, so a nearer row pauses
    // longer.
    return FallStep{model::RoundHalfEven(2.2 * row), model::RoundHalfEven(1.9 * row),
                    model::RoundHalfEven(0.8 * row) + 1, 2 * row + 5};
}

}  // namespace presentation
