// The falling sprites: where a fall goes step by step, and the save-under drawing that leaves
// the surface as it found it.

#include "presentation/Sprites.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

namespace {

using presentation::FallPath;
using presentation::PlanFall;

TEST(Sprites, MarginsFallAndPauseByRowRoundHalvesToEven) {
    struct Case {
        int row;
        presentation::FallStep bomb;
        presentation::FallStep plane;
    };
    const Case cases[] = {
        {0, {0, 0, 10, 1}, {0, 0, 1, 5}},
        {1, {2, 1, 10, 1}, {2, 2, 2, 7}},    // 1.5 rounds up to 2
        {3, {4, 4, 11, 1}, {7, 6, 3, 11}},   // 4.5 rounds down to 4
        {5, {8, 6, 12, 1}, {11, 10, 5, 15}}, // 7.5 to 8, 9.5 to 10
        {7, {10, 8, 13, 1}, {15, 13, 7, 19}},// 10.5 to 10
        {9, {14, 11, 14, 1}, {20, 17, 8, 23}},// 13.5 to 14
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const presentation::FallStep bomb = presentation::BombStep(c.row);
        const presentation::FallStep plane = presentation::PlaneStep(c.row);
        EXPECT_EQ(bomb.marginX, c.bomb.marginX);
        EXPECT_EQ(bomb.marginY, c.bomb.marginY);
        EXPECT_EQ(bomb.fall, c.bomb.fall);
        EXPECT_EQ(plane.marginX, c.plane.marginX);
        EXPECT_EQ(plane.marginY, c.plane.marginY);
        EXPECT_EQ(plane.fall, c.plane.fall);
        EXPECT_EQ(plane.pauseMs, c.plane.pauseMs);
    }
}

TEST(Sprites, ABombFallsStraightAndStopsAtTheFirstStepAtOrBelowItsTarget) {
    // The nearest row's first cell: the bomb starts at x 60 and falls 14 pixels a step.
    const FallPath path = PlanFall(60, -50, 323, 14, 0, false);
    EXPECT_EQ(path.end, QPoint(60, 328));
    ASSERT_FALSE(path.steps.empty());
    for (std::size_t i = 0; i < path.steps.size(); ++i) {
        EXPECT_EQ(path.steps[i].x, 60);
        EXPECT_EQ(path.steps[i].y, -50 + 14 * static_cast<int>(i));
        EXPECT_EQ(path.steps[i].dx, 0);
        EXPECT_EQ(path.steps[i].dy, 14);
    }
    EXPECT_TRUE(PlanFall(60, 330, 323, 14, 0, false).steps.empty()) << "already below: no step";
}

TEST(Sprites, ThePlaneSwervesBackExactlyOnceJustPastHalfItsFall) {
    for (const int drift : {-2, 2}) {
        SCOPED_TRACE(drift);
        const int target = 250;
        const FallPath path = PlanFall(100, -50, target, 5, drift, true);
        int reversals = 0;
        for (std::size_t i = 1; i < path.steps.size(); ++i) {
            const auto& before = path.steps[i - 1];
            const auto& now = path.steps[i];
            EXPECT_EQ(now.x - before.x, now.dx) << "each step starts one drift from the last";
            if (now.dx != before.dx) {
                ++reversals;
                EXPECT_EQ(now.dx, -before.dx);
                // The turn follows the first step that ends past half of the fall.
                EXPECT_GT(now.y, target / 2.0);
                EXPECT_LE(before.y, target / 2.0);
            }
        }
        EXPECT_EQ(reversals, 1);
        EXPECT_GE(path.end.y(), target);
    }
}

TEST(Sprites, ASpriteMovedAndPutBackLeavesTheSurfaceAsItWas) {
    // A surface with a pattern, so that any pixel out of place shows.
    QImage pixels(120, 120, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) pixels.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) % 256));
    const QImage original = pixels.copy();
    toolkit::Canvas surface(&pixels, [](const QRect&) {});

    toolkit::Picture sprite;
    QImage shape(10, 8, QImage::Format_RGB32);
    shape.fill(qRgb(255, 0, 255));
    shape.setPixel(0, 7, qRgb(0, 255, 0));  // the key colour, left out when drawn
    sprite.Assign(shape);
    sprite.SetTransparent(true);

    for (const int drift : {0, 3}) {
        SCOPED_TRACE(drift);
        toolkit::Picture save;
        toolkit::Picture work;
        const FallPath path = PlanFall(20, 5, 80, 7, drift, false);
        QRect r(20, 5, sprite.Width() + 4, sprite.Height() + 3);
        save.SetSize(r.width(), r.height());
        save.GetCanvas().CopyRect(QRect(QPoint(0, 0), r.size()), surface.Pixels(), r);
        bool seen = false;
        for (const auto& step : path.steps) {
            r.moveTo(step.x, step.y);
            presentation::MoveSprite(r, sprite, save, work, surface, step.x, step.y, step.dx, step.dy);
            // The sprite is on the surface where the step put it.
            seen = seen || pixels.pixel(step.x + step.dx + 5, step.y + step.dy + 4) == qRgb(255, 0, 255);
        }
        EXPECT_TRUE(seen);
        surface.CopyRect(QRect(path.end, save.Image().size()), save, QRect(QPoint(0, 0), save.Image().size()));
        EXPECT_EQ(pixels, original);
    }
}

}  // namespace
