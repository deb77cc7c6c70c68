/*
 * Builds the ResourceSpec lists for the animated character strips, the profile strips and the
 * winner pictures. Each spec pairs a path with the shared frame size, a frame count,
 * Backdrop::Opaque and a FrameDrawer callback that gets the painter and a frame index k. The
 * callbacks build Pose values and call DrawFigure, DrawHat and the scene effect helpers. Many
 * strips start or end on a frame identical to a neighbouring strip's, so switching between them
 * does not jump. Examples are the default pose in the blink strips, CalmSea between G1Drown and
 * Fish, and DrawG5Lying between G5Fall and G5Up.
 */
#include "assets/resources/CharacterStrips.h"

#include "assets/resources/CharacterFigure.h"
#include "assets/resources/ScenePieces.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>

namespace resources {

namespace {

// Repeats the figure's outline colour, because that constant is local to the other file; the
// toilet outlines use it.
const QColor kInk(0x20, 0x20, 0x24);
// Every strip and winner picture shares this frame size.
constexpr QSize kFrame(kFrameWidth, kFrameHeight);

/** The ratio of the frame being drawn, for pictures made to be drawn into it. */
int PixelRatio(const QPainter& p) { return qRound(p.device()->devicePixelRatio()); }

// Most drawers below index fixed-size arrays by k, so each frame count passed here must not exceed
// the arrays its drawer reads.
ResourceSpec Strip(const QString& path, int frames, FrameDrawer draw) {
    return ResourceSpec{path, kFrame, frames, Backdrop::Opaque, std::move(draw)};
}

/** A strip that only changes the pose: one pose per frame. */
template <std::size_t N>
ResourceSpec PoseStrip(const QString& path, const Look& look, const std::array<Pose, N>& poses) {
    // The look is captured by reference, which lasts because every Look function returns a static.
    // The poses array is copied into the lambda, so the caller's local array may go out of scope.
    return Strip(path, int(N), [&look, poses](QPainter& p, int k) { DrawFigure(p, look, poses[std::size_t(k)]); });
}

/** Opens and shuts the eyes; the first and last frames are the character's resting face. */
ResourceSpec BlinkStrip(const QString& path, const Look& look) {
    // Frames 0 and 3 keep the default pose, frame 1 is half shut and frame 2 is fully shut.
    std::array<Pose, 4> poses{};
    poses[1].lid = 0.55;
    poses[2].lid = 1;
    return PoseStrip(path, look, poses);
}

/** Looks left, then right, and back to the resting face on the last frame. */
ResourceSpec LookStrip(const QString& path, const Look& look) {
    // lean shifts the figure 0.8 units towards the side it looks at on the two extreme frames of
    // each sweep.
    constexpr std::array<double, 10> eyeX{0, -0.6, -1, -1, -0.3, 0.5, 1, 1, 0.4, 0};
    constexpr std::array<double, 10> lean{0, 0, -0.8, -0.8, 0, 0, 0.8, 0.8, 0, 0};
    std::array<Pose, 10> poses{};
    for (std::size_t k = 0; k < poses.size(); ++k) {
        poses[k].eyeX = eyeX[k];
        poses[k].offset.setX(lean[k]);
    }
    poses[3].lid = 0.35;  // a suspicious squint at either end
    poses[3].brow = -0.4;
    poses[7].lid = 0.35;
    poses[7].brow = -0.4;
    return PoseStrip(path, look, poses);
}

// ---- G1, the admiral -------------------------------------------------------------------------

ResourceSpec G1Talk() {
    // "Great!" with a raised fist; the last frame is the resting pose the blink strip takes over.
    std::array<Pose, 6> poses{};
    // Only frames 0–4 talk; frame 5 keeps the default pose. browLift alternates between 1.5 and
    // 0.5. The raised fist bobs between 158° and 150° on even and odd frames.
    const std::array<Mouth, 5> mouths{Mouth::Open, Mouth::Open, Mouth::Grin, Mouth::Open, Mouth::Oh};
    const std::array<double, 5> open{1.0, 0.35, 0.5, 0.8, 0.6};
    for (std::size_t k = 0; k < 5; ++k) {
        poses[k].mouth = mouths[k];
        poses[k].mouthOpen = open[k];
        poses[k].browLift = k % 2 == 0 ? 1.5 : 0.5;
        poses[k].right = Arm{150 + (k % 2 == 0 ? 8.0 : 0.0), 25, true};
        poses[k].eyes = k == 2 ? Eyes::Happy : Eyes::Normal;
    }
    return PoseStrip("characters/G1Talk1.png", AdmiralLook(), poses);
}

// This is the y of the water line. The floating cap sits 4 units above it.
constexpr double kSeaLevel = 37;

/** The admiral's cap bobbing where he went down. */
void FloatingCap(QPainter& p, int phase) {
    // The cap drifts right 0.35 units per phase, bobs ±0.8 and rocks ±6°. Its position depends
    // only on phase, which is why CalmSea(14) gives the same picture in both strips.
    const double x = 30 + phase * 0.35;
    const double bob = std::sin(phase * 0.9) * 0.8;
    DrawHat(p, AdmiralLook(), QPointF(x, kSeaLevel - 4 + bob), std::sin(phase * 0.7) * 6);
}

/** The calm sea after the admiral has gone down; shared by the last frame of his drowning and
 *  the first of the fish, so the swap between the two strips does not jump. */
void CalmSea(QPainter& p, int phase) {
    FloatingCap(p, phase);
    DrawWater(p, kSeaLevel, phase);
}

// level raises the water from the frame's bottom to kSeaLevel over frames 0–4 while sink lowers
// the admiral. From frame 9 the cap leaves his head and floats on its own. The water is drawn
// after the figure and the cap, so it lies over them. Frame 14 draws exactly what Fish draws for
// its frame 0.
ResourceSpec G1Drown() {
    return Strip("characters/G1Drown.png", 15, [](QPainter& p, int k) {
        if (k == 14) {
            CalmSea(p, 14);
            DrawBubble(p, QPointF(24, 44), 1.2);
            return;
        }
        const std::array<double, 14> level{54, 47, 41, 38, kSeaLevel, kSeaLevel, kSeaLevel, kSeaLevel,
                                           kSeaLevel, kSeaLevel, kSeaLevel, kSeaLevel, kSeaLevel, kSeaLevel};
        const std::array<double, 14> sink{0, 0, 0, 1, 4, 8, 13, 19, 26, 34, 42, 52, 60, 60};
        Pose pose;
        pose.offset = QPointF(0, sink[std::size_t(k)]);
        pose.eyes = Eyes::Wide;
        pose.mouth = k < 2 ? Mouth::Open : Mouth::Oh;
        pose.mouthOpen = 0.9;
        pose.brow = 1;
        pose.browLift = 1.5;
        pose.pale = k < 2 ? 0.0 : 0.3;
        // Arms flail above the head, in turn.
        pose.left = Arm{k % 2 == 0 ? 150.0 : 165.0, 15};
        pose.right = Arm{k % 2 == 0 ? 165.0 : 150.0, 15};
        // The cap stays afloat when its owner goes under.
        const bool capAfloat = k >= 9;
        pose.hatOff = capAfloat;
        // The figure is not drawn from frame 12 on.
        if (k < 12) DrawFigure(p, AdmiralLook(), pose);
        if (capAfloat) FloatingCap(p, k);
        DrawWater(p, level[std::size_t(k)], k);
        // From frame 7, four bubbles rise 5 units per frame, staggered 7 apart. fmod wraps them
        // every 18 units, so they loop between y 54 and 37. For example, k = 10 and b = 1 gives
        // rise 22 and y 50.
        for (int b = 0; b < 4 && k >= 7; ++b) {
            const double rise = (k - 7) * 5.0 + b * 7;
            const double y = 54 - std::fmod(rise, 18.0);
            DrawBubble(p, QPointF(26 + b * 4 + std::sin(k + b) * 1.5, y), 1.2 + (b % 2) * 0.8);
        }
    });
}

// phase continues from 14, so the cap's drift and bob carry on from the drowning. The fish crosses
// from x −10 at 4 units per frame, reaching 74 at frame 22. Frame 23 shows only the cap and the
// water.
ResourceSpec Fish() {
    return Strip("characters/Fish4.png", 24, [](QPainter& p, int k) {
        const int phase = 14 + k;
        if (k == 0) {
            // Exactly where the drowning left off.
            CalmSea(p, 14);
            DrawBubble(p, QPointF(24, 44), 1.2);
            return;
        }
        FloatingCap(p, phase);
        DrawWater(p, kSeaLevel, phase);
        if (k >= 1 && k <= 22) {
            const double x = -10 + (k - 1) * 4.0;
            // Halfway across, the fish stops swimming straight and peers up at the cap.
            const bool curious = k >= 10 && k <= 12;
            // On the curious frames 10–12 the fish holds at y 49. At other times it bobs ±1.5
            // around 47.
            const double y = curious ? 49 : 47 + std::sin(k * 0.8) * 1.5;
            DrawFish(p, QPointF(x, y), k % 2 == 0 ? 1 : -1);
            if (k % 3 == 0) DrawBubble(p, QPointF(x + 8, y - 5 - (k % 2)), 1.0);
            if (curious) {
                p.save();
                p.setRenderHint(QPainter::Antialiasing);
                QFont font;
                font.setPixelSize(9);
                font.setBold(true);
                p.setFont(font);
                p.setPen(Qt::white);
                // The text shows "?" on frames 10 and 12 and "?!" on frame 11, just above the
                // water line.
                p.drawText(QRectF(x - 1, 37, 10, 9), Qt::AlignCenter, k == 11 ? "?!" : "?");
                p.restore();
            }
        }
    });
}

// ---- G2, the gunner --------------------------------------------------------------------------

ResourceSpec G2Red() {
    // Seething: redder with every frame until the steam blows, then a breath out.
    std::array<Pose, 6> poses{};
    // red climbs to 1 at frame 4 and falls back to 0.45 on the last frame. Frame 4 also opens the
    // Teeth box fully and shifts the figure 1 unit right. Frame 5 returns to a Frown with brows at
    // −0.5.
    const std::array<double, 6> red{0.12, 0.35, 0.6, 0.82, 1.0, 0.45};
    for (std::size_t k = 0; k < poses.size(); ++k) {
        poses[k].red = red[k];
        poses[k].brow = k == 5 ? -0.5 : -1;
        poses[k].mouth = k == 0 ? Mouth::Frown : Mouth::Teeth;
        poses[k].mouthOpen = k == 4 ? 1 : 0;
        poses[k].left = Arm{25, 40, true};
        poses[k].right = Arm{25, 40, true};
    }
    poses[4].offset = QPointF(1, 0);
    poses[5].mouth = Mouth::Frown;
    return Strip("characters/G2Red.png", 6, [poses](QPainter& p, int k) {
        DrawFigure(p, GunnerLook(), poses[std::size_t(k)]);
        const double steam = std::array<double, 6>{0, 0, 0, 0.6, 1.2, 0.8}[std::size_t(k)];
        if (steam > 0) {
            // Out of the ears, up and away.
            DrawSteamPuff(p, QPointF(16 - steam * 3, 13 - steam * 5), 0.9 + steam * 0.9);
            DrawSteamPuff(p, QPointF(48 + steam * 3, 13 - steam * 5), 0.9 + steam * 0.9);
        }
    });
}

ResourceSpec G2Static() {
    // The picture breaks up like a lost television channel; frames 4 to 10 are full static
    // that the scene replays, and the last frame is the set switching off.
    return Strip("characters/G2Static.png", 12, [](QPainter& p, int k) {
        Pose pose;
        pose.eyes = k < 2 ? Eyes::Wide : Eyes::Normal;
        pose.mouth = Mouth::Oh;
        pose.mouthOpen = 0.4;
        if (k == 0) {
            DrawFigure(p, GunnerLook(), pose);
            return;
        }
        if (k == 11) {
            // Switched off: the picture collapses into a glowing line on a dark screen.
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x18, 0x18, 0x20));
            p.drawRoundedRect(QRectF(12, 25, 41, 10), 4, 4);
            p.setBrush(QColor(0xa0, 0xd0, 0xff));
            p.drawEllipse(QPointF(32, 30), 17, 1.6);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(32, 30), 8, 0.9);
            p.drawEllipse(QPointF(32, 30), 2, 2);
            return;
        }
        const QImage figure = FigureImage(GunnerLook(), pose, PixelRatio(p));
        const double amount = k == 1 ? 0.15 : k == 2 ? 0.45 : k == 3 ? 0.8 : 1.0;
        // The dark band rolls down the picture, once every seven frames of the loop.
        const int band = 4 + ((k - 4 + 7) % 7) * 8;
        p.drawImage(0, 0, StaticFigure(figure, 40 + k, amount, band));
    });
}

// ---- G3, the nervous sailor ------------------------------------------------------------------

ResourceSpec G3Look() {
    // Darting eyes, not the slow gaze of the others; the last frame is the resting face.
    constexpr std::array<double, 10> eyeX{0, -1, 1, -1, 1, -1, 1, -0.4, 0.3, 0};
    // The rest frames 0 and 9 have brow 0.4, a Neutral mouth and no offset, matching G3Rest.
    // During the darting frames 1–6 the figure jitters ±0.6 units, left on odd frames and right on
    // even ones.
    std::array<Pose, 10> poses{};
    for (std::size_t k = 0; k < poses.size(); ++k) {
        poses[k].eyeX = eyeX[k];
        poses[k].brow = k == 0 || k == 9 ? 0.4 : 0.9;
        poses[k].mouth = k == 0 || k == 9 ? Mouth::Neutral : Mouth::Wavy;
        poses[k].offset.setX(k >= 1 && k <= 6 ? (k % 2 == 0 ? 0.6 : -0.6) : 0);
    }
    poses[0].brow = 0.4;
    return Strip("characters/G3Look.png", 10, [poses](QPainter& p, int k) {
        DrawFigure(p, SailorLook(), poses[std::size_t(k)]);
        // The sweat drop slides down 2 units per frame over frames 3–7.
        if (k >= 3 && k <= 7) DrawSweatDrop(p, QPointF(44, 6 + (k - 3) * 2.0), 0.8);
    });
}

// A single static pose with worried brows at 0.4 and everything else at defaults. G3Fear, G3Smash
// and G3Growl start from it, so they match G3Look's resting frames.
const Pose& G3Rest() {
    static const Pose pose = [] {
        Pose rest;
        rest.brow = 0.4;
        return rest;
    }();
    return pose;
}

// pale rises to 0.8 through the middle of the strip and fades to 0.15 before frame 9 resets to the
// rest pose. On frame 1 the cap jumps 4 units, enough to bare the crown.
ResourceSpec G3Fear() {
    return Strip("characters/G3Fear.png", 10, [](QPainter& p, int k) {
        if (k == 9) {
            // Composed again: the resting face the look strip takes over with.
            DrawFigure(p, SailorLook(), G3Rest());
            return;
        }
        Pose pose = G3Rest();
        pose.eyes = Eyes::Wide;
        pose.brow = 1;
        pose.browLift = k >= 1 && k <= 7 ? 2 : 1;
        pose.pale = std::array<double, 10>{0.2, 0.5, 0.7, 0.75, 0.8, 0.8, 0.75, 0.7, 0.4, 0.15}[std::size_t(k)];
        if (k == 0) {
            pose.mouth = Mouth::Oh;
            pose.mouthOpen = 0.3;
        } else if (k == 1) {
            pose.mouth = Mouth::Oh;
            pose.mouthOpen = 1;
            pose.hatLift = 4;
        } else if (k <= 7) {
            // Trembling, teeth chattering, cap jumping on the head.
            pose.mouth = Mouth::Teeth;
            pose.mouthOpen = k % 2 == 0 ? 1 : 0;
            pose.offset = QPointF(k % 2 == 0 ? 1.3 : -1.3, 0);
            // A lift of 3 bares the crown and a lift of 1 does not, so the crown flickers in time
            // with the jumping cap.
            pose.hatLift = k % 2 == 0 ? 3 : 1;
            // A forearm angle of 35 + 115 = 150° brings both fists up in front of the chest.
            pose.left = Arm{35, 115, true};
            pose.right = Arm{35, 115, true};
        } else {
            pose.mouth = Mouth::Wavy;
        }
        DrawFigure(p, SailorLook(), pose);
        if (k >= 2 && k <= 7) {
            DrawShakeLines(p, 12, 18, false);
            DrawShakeLines(p, 52, 18, true);
        }
        // The modulo terms scatter the drops from frame to frame. For example, k = 5 puts the
        // first drop at (47, 7).
        if (k >= 1) DrawSweatDrop(p, QPointF(45 + (k % 3), 4 + (k * 3) % 12), 0.9);
        if (k >= 3 && k <= 8) DrawSweatDrop(p, QPointF(18 - (k % 2), 6 + (k * 5) % 10), 0.8);
    });
}

ResourceSpec G3Smash() {
    // Cracked like a dropped plate: the cracks spread, the pieces tumble into a heap, and the
    // cap lands on top of it.
    return Strip("characters/G3Smash.png", 24, [](QPainter& p, int k) {
        // Only frame 0 draws the figure whole with its cap. After that the hatless figure is
        // rendered to an image and handed to DrawShattered, while the cap is drawn separately
        // along its own track.
        Pose pose = G3Rest();
        pose.eyes = Eyes::Wide;
        pose.mouth = Mouth::Oh;
        pose.mouthOpen = 0.6;
        pose.pale = 0.3;
        pose.hatOff = true;
        if (k == 0) {
            pose.hatOff = false;
            DrawFigure(p, SailorLook(), pose);
            return;
        }
        const QImage figure = FigureImage(SailorLook(), pose, PixelRatio(p));
        // cracks reaches 1 at frame 5. fall stays at 0 through frame 6 and reaches 1 at frame 19,
        // since (19 − 6) / 13 = 1.
        const double cracks = qMin(1.0, k / 5.0);
        const double fall = k <= 6 ? 0.0 : qMin(1.0, (k - 6) / 13.0);
        // The cap: on the head while it cracks, thrown up when it breaks, and down on the heap.
        const std::array<double, 24> capY{7, 7, 7, 7, 7, 6, 5, 4, 3.5, 3.5, 4, 5, 7, 10, 14, 19, 25, 31, 38, 45, 43, 45, 44.5, 45};
        const std::array<double, 24> capTurn{0, 0, 0, 0, 0, 0, -5, -10, -14, -12, -6, 4, 14, 20, 16, 6, -6, -16, -20, -8, 6, -3, 1, 0};
        const double capY1 = capY[std::size_t(k)];
        DrawShattered(p, figure, cracks, fall);
        if (k >= 1 && k <= 3) DrawBurst(p, QPointF(40, 30), 5 + k * 2, 2 + k, 8, QColor(0xff, 0xff, 0xff), k * 10);
        // After frame 6 the cap also drifts right 0.5 units per frame.
        DrawHat(p, SailorLook(), QPointF(32 + (k > 6 ? (k - 6) * 0.5 : 0.0), capY1), capTurn[std::size_t(k)]);
        if (k >= 20) DrawSparkle(p, QPointF(k == 21 ? 24 : 44, k == 23 ? 40 : 44), k % 2 == 0 ? 2.5 : 1.5, Qt::white);
    });
}

// ---- G4, the submarine skipper ---------------------------------------------------------------

/** A white toilet seen from the front, its bowl in front of whoever sits on it. */
void DrawToiletBack(QPainter& p, double x) {
    // Drawn before the figure, so the skipper sits in front of the cistern.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(0xf4, 0xf4, 0xf8));
    p.drawRoundedRect(QRectF(x + 21, 26, 22, 12), 2, 2);  // the cistern
    p.setBrush(QColor(0xc0, 0xc8, 0xd0));
    p.drawRect(QRectF(x + 39, 28, 4, 2));                  // its handle
    p.restore();
}

// Drawn after the figure, so the bowl and seat cover his lower body. Both toilet parts share x, so
// they slide together.
void DrawToiletFront(QPainter& p, double x) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(0xf4, 0xf4, 0xf8));
    QPainterPath bowl;
    bowl.moveTo(x + 19, 42);
    bowl.lineTo(x + 45, 42);
    bowl.cubicTo(x + 45, 49, x + 40, 50, x + 38, 51);
    bowl.lineTo(x + 39, 55);
    bowl.lineTo(x + 25, 55);
    bowl.lineTo(x + 26, 51);
    bowl.cubicTo(x + 24, 50, x + 19, 49, x + 19, 42);
    p.drawPath(bowl);
    p.setBrush(QColor(0x8c, 0x58, 0x30));
    p.drawRoundedRect(QRectF(x + 17.5, 40, 29, 3.5), 1.5, 1.5);  // the wooden seat
    p.restore();
}

ResourceSpec G4Toilet() {
    return Strip("characters/G4Toilet.png", 17, [](QPainter& p, int k) {
        Pose pose;
        // The toilet slides in under the startled skipper, who drops onto it, strains a
        // moment, and comes out relieved with a thumbs-up after the flush.
        const std::array<double, 17> toiletX{60, 60, 60, 42, 22, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // toiletX slides the toilet in from the right over frames 3–6. lift first raises the
        // startled skipper slightly, since negative is up. From frame 7 it drops him 8 units onto
        // the seat and hides his legs.
        const std::array<double, 17> lift{0, -2, -3, -3.5, -3, -2.5, -2, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8};
        pose.offset = QPointF(0, lift[std::size_t(k)]);
        pose.legsHidden = k >= 7;
        if (k <= 6) {
            pose.eyes = Eyes::Wide;
            pose.mouth = k == 0 ? Mouth::Open : Mouth::Oh;
            pose.mouthOpen = 0.8;
            pose.brow = 1;
            pose.left = Arm{60 + k * 8.0, 20};
            pose.right = Arm{60 + k * 8.0, 20};
        } else if (k == 7 || k == 8) {
            pose.eyes = Eyes::Normal;
            pose.mouth = Mouth::Oh;
            pose.squash = k == 8 ? 0.96 : 1;
            pose.left = Arm{40, 60};
            pose.right = Arm{40, 60};
        } else if (k <= 11) {
            pose.eyes = Eyes::Squeezed;
            pose.mouth = Mouth::Teeth;
            pose.mouthOpen = 0;
            // While he strains, red rises through 0.2, 0.35 and 0.5 and he rocks 1 unit either
            // way.
            pose.red = 0.2 + (k - 9) * 0.15;
            pose.offset += QPointF(k % 2 == 0 ? 1 : -1, 0);
            pose.left = Arm{35, 100, true};
            pose.right = Arm{35, 100, true};
        } else if (k == 12) {
            pose.eyes = Eyes::Happy;
            pose.mouth = Mouth::Smile;
            pose.blush = true;
            pose.left = Arm{20, 20};
            pose.right = Arm{20, 20};
        } else if (k <= 15) {
            // Reaching for the cistern's handle.
            pose.eyes = Eyes::Happy;
            pose.mouth = Mouth::Smile;
            // The upper arm rises from 110° to 118°. A forearm bend of −50 folds the hand back
            // towards the handle.
            pose.right = Arm{110.0 + (k - 13) * 4, -50};
        } else {
            pose.eyes = Eyes::Normal;
            pose.mouth = Mouth::Grin;
            // Both the fist and thumbUp flags are set, giving a thumbs-up.
            pose.right = Arm{60, 85, true, true};
        }
        const double x = toiletX[std::size_t(k)];
        if (k >= 3) DrawToiletBack(p, x);
        DrawFigure(p, SkipperLook(), pose);
        if (k >= 3) DrawToiletFront(p, x);
        if (k == 1 || k == 2) {
            QFont font;
            font.setPixelSize(12);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(0xd0, 0x10, 0x10));
            p.drawText(QRectF(47, 0, 14, 16), Qt::AlignCenter, "!");
        }
        if (k >= 9 && k <= 11) {
            DrawShakeLines(p, 13, 28, false);
            DrawShakeLines(p, 51, 28, true);
        }
        if (k == 12) DrawSteamPuff(p, QPointF(44, 22), 0.9);
        if (k >= 13 && k <= 15) {
            // The flush: swirling lines above the bowl.
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(0x30, 0x70, 0xd0), 1.2, Qt::SolidLine, Qt::RoundCap));
            const double spin = (k - 13) * 60;
            for (int i = 0; i < 3; ++i) {
                // The arcs shrink with i and turn 60° per frame, in opposite directions on the two
                // sides. Qt's arc angles are in sixteenths of a degree.
                p.drawArc(QRectF(10 + i * 2, 30 + i * 2, 12 - i * 4, 8 - i * 2), int((spin + i * 90) * 16), 200 * 16);
                p.drawArc(QRectF(44 + i * 2, 30 + i * 2, 12 - i * 4, 8 - i * 2), int((-spin + i * 90) * 16), 200 * 16);
            }
            p.restore();
        }
        if (k == 16) DrawSparkle(p, QPointF(52, 20), 2.5);
    });
}

ResourceSpec G4Vanish() {
    // A wink, a shower of sparkles, and he is gone in a puff of smoke.
    return Strip("characters/G4Vanish.png", 15, [](QPainter& p, int k) {
        // gone is 0 up to frame 4 and then reaches 1 at frame 11, after which the figure is no
        // longer drawn.
        Pose pose;
        pose.eyes = k == 0 ? Eyes::Normal : Eyes::Wink;
        pose.mouth = k == 0 ? Mouth::Neutral : Mouth::Smile;
        pose.right = k >= 1 ? Arm{100, 60} : Arm{};
        const double gone = k <= 4 ? 0.0 : qMin(1.0, (k - 4) / 7.0);
        if (gone < 1) p.drawImage(0, 0, DissolvedFigure(FigureImage(SkipperLook(), pose, PixelRatio(p)), gone));
        if (k >= 2 && k <= 12) {
            for (int i = 0; i < 7; ++i) {
                const double x = 12 + Noise(i, 0, 17) * 40;
                // The sparkles rise 5 units per frame from frame 2. fmod wraps each one back to
                // the bottom after 52 units.
                const double y = 50 - std::fmod(Noise(i, 1, 17) * 40 + (k - 2) * 5.0, 52);
                const double r = 1.3 + 1.6 * std::fabs(std::sin((k + i) * 1.3));
                DrawSparkle(p, QPointF(x, y), r, i % 2 ? QColor(0xff, 0xf4, 0x80) : QColor(0xc0, 0xf0, 0xff));
            }
        }
        if (k >= 10) {
            // The puff table is indexed by k − 10, so it covers exactly frames 10–14.
            const double size = std::array<double, 5>{0.8, 1.6, 2.2, 1.8, 1.1}[std::size_t(k - 10)];
            DrawSteamPuff(p, QPointF(32, 32 - (k - 10) * 2.0), size * 2.2);
        }
    });
}

// The caller picks the frame count. Frame 0 keeps the default face and the last frame is a happy
// smile. The frames between cycle through the seven mouths starting at k − 1, so k = 9 gives Oh.
// Openness is cut to 80% on odd frames.
ResourceSpec G4Chatter(const QString& path, int frames) {
    // Spins a yarn: the mouth runs through its shapes, a finger up for the good bits.
    return Strip(path, frames, [frames](QPainter& p, int k) {
        const std::array<Mouth, 7> mouths{Mouth::Open, Mouth::Oh, Mouth::Open, Mouth::Smile, Mouth::Open, Mouth::Grin, Mouth::Oh};
        const std::array<double, 7> open{0.6, 0.5, 1.0, 0.5, 0.3, 0.5, 0.9};
        Pose pose;
        if (k == frames - 1) {
            pose.mouth = Mouth::Smile;
            pose.eyes = Eyes::Happy;
        } else if (k > 0) {
            pose.mouth = mouths[std::size_t(k - 1) % 7];
            pose.mouthOpen = open[std::size_t(k - 1) % 7] * (k % 2 == 0 ? 1 : 0.8);
            pose.browLift = (k / 2) % 2 ? 1.5 : 0;
            pose.eyeX = k % 5 == 3 ? 0.5 : 0;
        }
        // The pointing thumbs-up lasts from frame 3 to frames − 4, which is frames 3–8 for a
        // 12-frame strip.
        const bool pointing = k >= 3 && k <= frames - 4;
        pose.right = pointing ? Arm{70.0 + (k % 3) * 12, 70, true, true} : Arm{};
        pose.left = Arm{40, -70};  // hand on the hip
        DrawFigure(p, SkipperLook(), pose);
    });
}

// ---- G5, the deckhand ------------------------------------------------------------------------

/** Where circling stars go: over the head of a (possibly tilted) pose, on the screen. */
QPointF StarsOverHead(const Pose& pose) {
    // Follows DrawFigure's rotation about the feet. The head centre is 38 units above them,
    // rotated by tilt, and the stars then go 13 units straight up on screen. Squash is ignored.
    // For the lying pose, (32, 54) + (28, −15) + (−38, 0) + (0, −13) = (22, 26).
    const double a = qDegreesToRadians(pose.tilt);
    constexpr double feetToHeadCentre = 38;
    return QPointF(32, 54) + pose.offset + QPointF(feetToHeadCentre * std::sin(a), -feetToHeadCentre * std::cos(a)) +
           QPointF(0, -13);
}

/** The deckhand flat on his back, dazed: the last frame of the fall and the first of getting up. */
Pose G5Lying() {
    // A tilt of −90 swings the body to the left around the feet. The offset moves the feet to (60,
    // 39), so the whole body lies inside the frame.
    Pose pose;
    pose.tilt = -90;
    pose.offset = QPointF(28, -15);
    pose.eyes = Eyes::Dizzy;
    pose.mouth = Mouth::Wavy;
    pose.left = Arm{30, 10};
    pose.right = Arm{100, 10};
    return pose;
}

// This same picture ends G5Fall and starts G5Up.
void DrawG5Lying(QPainter& p) {
    DrawFigure(p, DeckhandLook(), G5Lying());
    DrawDizzyStars(p, StarsOverHead(G5Lying()), 0.6);
}

ResourceSpec G5Fall() {
    return Strip("characters/G5Fall.png", 8, [](QPainter& p, int k) {
        if (k == 7) {
            DrawG5Lying(p);
            return;
        }
        // Frame 6 overshoots slightly, at −82° and 3 units higher than lying, before frame 7 lands
        // in the exact lying pose. The arms rise 14° per frame.
        const std::array<double, 7> tilt{0, -10, -28, -48, -68, -86, -82};
        const std::array<double, 7> dx{0, 3, 8, 14, 21, 27, 28};
        const std::array<double, 7> dy{0, -1, -3, -6, -9, -13, -18};
        Pose pose;
        pose.tilt = tilt[std::size_t(k)];
        pose.offset = QPointF(dx[std::size_t(k)], dy[std::size_t(k)]);
        pose.eyes = k >= 5 ? Eyes::Dizzy : Eyes::Wide;
        pose.mouth = k >= 5 ? Mouth::Wavy : Mouth::Open;
        pose.mouthOpen = 1;
        pose.brow = 1;
        pose.left = Arm{60 + k * 14.0, 20};
        pose.right = Arm{60 + k * 14.0, 20};
        // The cap lifts 1.5, 3, 4.5 and 6 units on frames 2–5. The crown shows from frame 3, where
        // the lift passes 2.
        pose.hatLift = k >= 2 && k <= 5 ? (k - 1) * 1.5 : 0;
        DrawFigure(p, DeckhandLook(), pose);
        if (k == 6) DrawBurst(p, QPointF(9, 50), 6, 3, 6, QColor(0xe0, 0xe0, 0xe0));  // thump
    });
}

ResourceSpec G5Up() {
    return Strip("characters/G5Up.png", 9, [](QPainter& p, int k) {
        if (k == 0) {
            DrawG5Lying(p);
            return;
        }
        if (k == 8) {
            DrawFigure(p, DeckhandLook(), Pose{});
            return;
        }
        // The tables are indexed by k − 1, for frames 1–7, and roughly reverse the fall. Squash of
        // 0.94 on frames 4–5 shows the push up. Frame 8 is the default pose that the blink strip
        // also starts from.
        const std::array<double, 7> tilt{-90, -62, -38, -18, -6, 0, 0};
        const std::array<double, 7> dx{28, 20, 12, 6, 2, -1, 1};
        const std::array<double, 7> dy{-15, -10, -6, -2, 1, 0, 0};
        Pose pose;
        pose.tilt = tilt[std::size_t(k - 1)];
        pose.offset = QPointF(dx[std::size_t(k - 1)], dy[std::size_t(k - 1)]);
        pose.squash = k == 4 || k == 5 ? 0.94 : 1;
        pose.eyes = k == 1 ? Eyes::Normal : Eyes::Normal;
        // The lids go from half shut to a quarter shut, then open from frame 4.
        pose.lid = k == 1 ? 0.5 : k <= 3 ? 0.25 : 0;
        pose.mouth = k <= 4 ? Mouth::Wavy : k == 7 ? Mouth::Smile : Mouth::Neutral;
        pose.eyeX = k == 6 ? -0.5 : 0;
        pose.left = Arm{30, 10};
        pose.right = k >= 3 && k <= 5 ? Arm{120, 70} : k == 7 ? Arm{20, 60} : Arm{};
        DrawFigure(p, DeckhandLook(), pose);
        if (k <= 5) DrawDizzyStars(p, StarsOverHead(pose), 0.6 + k * 1.1);
        if (k == 7) {
            // Dusting himself off.
            DrawSteamPuff(p, QPointF(46, 44), 0.7);
        }
    });
}

// Frame 0 shows a lit fuse. Frames 1–3 show a startled figure behind growing bursts. Frames 4–7
// show the figure charred and hatless, with a single blink on frame 6.
ResourceSpec G5Expl() {
    return Strip("characters/G5Expl.png", 8, [](QPainter& p, int k) {
        Pose pose;
        if (k == 0) {
            pose.eyes = Eyes::Wide;
            pose.mouth = Mouth::Oh;
            DrawFigure(p, DeckhandLook(), pose);
            DrawSparkle(p, QPointF(40, 50), 2.5, QColor(0xff, 0xa0, 0x20));  // a lit fuse
            return;
        }
        if (k >= 4) {
            pose.charred = true;
            pose.hatOff = true;
            pose.lid = k == 6 ? 1 : 0;
            pose.mouth = k == 7 ? Mouth::Wavy : Mouth::Oh;
            pose.mouthOpen = 0.3;
            DrawFigure(p, DeckhandLook(), pose);
        } else {
            pose.eyes = Eyes::Wide;
            pose.mouth = Mouth::Open;
            pose.mouthOpen = 1;
            DrawFigure(p, DeckhandLook(), pose);
        }
        switch (k) {
        case 1:
            DrawBurst(p, QPointF(36, 46), 12, 5, 10, QColor(0xff, 0xe0, 0x40));
            break;
        case 2:
            DrawBurst(p, QPointF(32, 36), 28, 12, 12, QColor(0xff, 0x90, 0x20), 10);
            DrawBurst(p, QPointF(32, 36), 16, 7, 10, QColor(0xff, 0xf0, 0x60));
            break;
        case 3:
            DrawBurst(p, QPointF(32, 30), 34, 18, 14, QColor(0xe0, 0x40, 0x10), 5);
            DrawBurst(p, QPointF(32, 30), 24, 11, 12, QColor(0xff, 0xa0, 0x20));
            DrawBurst(p, QPointF(32, 30), 12, 6, 8, QColor(0xff, 0xff, 0xc0), 20);
            break;
        case 4:
            for (int i = 0; i < 6; ++i) {
                DrawSteamPuff(p, QPointF(14 + i * 7, 44 - (i % 2) * 6), 2.2);
            }
            break;
        case 5:
            DrawSteamPuff(p, QPointF(18, 40), 1.6);
            DrawSteamPuff(p, QPointF(48, 36), 1.4);
            break;
        default:
            // Only frames 6 and 7 reach this case: a small puff drifting from (46, 4) to (47, 2).
            DrawSteamPuff(p, QPointF(40 + k, 4 - (k - 6) * 2.0), 0.8);
            break;
        }
    });
}

// ---- The players' introduction ----------------------------------------------------------------

ResourceSpec G1Smile() {
    // The admiral's smile grows, he raises his cap and winks; he ends on his broad grin.
    std::array<Pose, 12> poses{};
    // The smile grows over frames 1–2 and the grin holds from frame 3. The right arm rises to 155°
    // and back. The cap lifts on frames 5–9.
    poses[1].mouth = Mouth::Smile;
    poses[2].mouth = Mouth::Smile;
    poses[2].eyes = Eyes::Happy;
    for (std::size_t k = 3; k < 12; ++k) poses[k].mouth = Mouth::Grin;
    const std::array<double, 12> armUp{0, 0, 0, 0, 60, 120, 150, 155, 150, 90, 40, 12};
    const std::array<double, 12> armBend{0, 0, 0, 0, 60, 60, 40, 35, 40, 50, 30, 0};
    const std::array<double, 12> cap{0, 0, 0, 0, 0, 1, 4, 6, 4, 1, 0, 0};
    for (std::size_t k = 0; k < 12; ++k) {
        poses[k].right = Arm{armUp[k], armBend[k]};
        poses[k].hatLift = cap[k];
    }
    poses[7].eyes = Eyes::Wink;
    poses[8].eyes = Eyes::Wink;
    return Strip("profiles/G1Smile.png", 12, [poses](QPainter& p, int k) {
        const Pose& pose = poses[std::size_t(k)];
        if (pose.hatLift > 0) {
            // The raised cap rides on his hand, not on his head.
            Pose bare = pose;
            bare.hatOff = true;
            DrawFigure(p, AdmiralLook(), bare);
            // The cap moves 0.8 units right and 1 unit up per unit of lift, and tilts 3° per unit.
            // At lift 6 that puts its centre at (36.8, 1), turned 18°. The figure is drawn hatless
            // so the crown shows beneath it.
            DrawHat(p, AdmiralLook(), QPointF(34 + pose.hatLift * 0.8, 7 - pose.hatLift), pose.hatLift * 3);
        } else {
            DrawFigure(p, AdmiralLook(), pose);
        }
        if (k >= 9) DrawSparkle(p, QPointF(39, 24), k == 10 ? 3.5 : 2.2, Qt::white);
    });
}

ResourceSpec G2Salute() {
    std::array<Pose, 9> poses{};
    // The right arm rises to 165° with a 30° bend into the salute, with stern brows at −0.3
    // throughout. A one-unit hop comes on frames 5, 6 and 8.
    const std::array<double, 9> upper{12, 40, 80, 120, 150, 165, 165, 165, 165};
    const std::array<double, 9> fore{0, 20, 40, 40, 35, 30, 30, 30, 30};
    for (std::size_t k = 0; k < 9; ++k) {
        poses[k].right = Arm{upper[k], fore[k]};
        poses[k].brow = -0.3;
    }
    poses[5].offset = QPointF(0, -1);
    poses[6].offset = QPointF(0, -1);
    poses[6].eyes = Eyes::Happy;
    poses[7].eyes = Eyes::Happy;
    poses[7].mouth = Mouth::Smile;
    poses[8].mouth = Mouth::Smile;
    poses[8].offset = QPointF(0, -1);
    poses[4].mouth = Mouth::Frown;
    poses[5].mouth = Mouth::Frown;
    return PoseStrip("profiles/G2Salute.png", GunnerLook(), poses);
}

ResourceSpec G3Growl() {
    // The nervous sailor tries to look fierce; his voice cracks and he ends with a sheepish grin.
    return Strip("profiles/G3Growl.png", 11, [](QPainter& p, int k) {
        Pose pose = G3Rest();
        // The brows go to −0.5 on frame 1 and −1 through frame 8, then flip to worried at 1 from
        // frame 9.
        if (k >= 1) pose.brow = k >= 9 ? 1 : k == 1 ? -0.5 : -1;
        if (k >= 2) {
            // Fists up in front of the chest, a boxer's guard.
            pose.left = Arm{15, -175, true};
            pose.right = Arm{15, -175, true};
        }
        if (k >= 3 && k <= 6) {
            pose.mouth = Mouth::Teeth;
            // mouthOpen alternates between 0 and 1, so the Teeth box grows and shrinks on
            // alternate frames.
            pose.mouthOpen = k % 2;
        }
        if (k >= 4 && k <= 7) pose.offset = QPointF(k % 2 == 0 ? 1 : -1, 0);
        if (k >= 6 && k <= 8) pose.red = 0.25 + (k - 6) * 0.1;
        if (k == 7 || k == 8) {
            pose.mouth = Mouth::Open;
            pose.mouthOpen = k == 8 ? 1 : 0.7;
            pose.browLift = k == 8 ? 1 : 0;
        }
        if (k == 9) {
            pose.eyes = Eyes::Wide;
            pose.mouth = Mouth::Oh;
            pose.mouthOpen = 0.3;
        }
        if (k == 10) {
            pose.mouth = Mouth::Smile;
            pose.blush = true;
            pose.eyeX = -0.5;
        }
        DrawFigure(p, SailorLook(), pose);
        if (k >= 4 && k <= 8) {
            QFont font;
            font.setPixelSize(8);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(0x80, 0x10, 0x10));
            // The text bobs one unit on alternate frames and grows to "GRR!" on frames 7–8.
            p.drawText(QRectF(44, 2 + (k % 2), 20, 10), Qt::AlignLeft, k >= 7 ? "GRR!" : "grr");
        }
        if (k >= 9) DrawSweatDrop(p, QPointF(44, 5 + (k - 9) * 3.0), 0.9);
    });
}

ResourceSpec G5Glance() {
    std::array<Pose, 12> poses{};
    // The eyes go right, then left, then back to the centre. Frame 8 adds a wink and a smile.
    // Frames 9–11 grin with a thumbs-up, and frame 9 winks as well.
    const std::array<double, 12> eyeX{0, 0.6, 1, 1, -0.5, -1, -1, 0, 0, 0, 0, 0};
    for (std::size_t k = 0; k < 12; ++k) poses[k].eyeX = eyeX[k];
    poses[3].offset = QPointF(0.8, 0);
    poses[3].brow = 0.4;
    poses[6].lid = 0.3;
    poses[6].offset = QPointF(-0.8, 0);
    poses[8].eyes = Eyes::Wink;
    poses[8].mouth = Mouth::Smile;
    for (std::size_t k = 9; k < 12; ++k) {
        poses[k].mouth = Mouth::Grin;
        poses[k].right = Arm{60, 80, true, true};
    }
    poses[9].eyes = Eyes::Wink;
    return Strip("profiles/G5Glance.png", 12, [poses](QPainter& p, int k) {
        DrawFigure(p, DeckhandLook(), poses[std::size_t(k)]);
        if (k == 11) DrawSparkle(p, QPointF(52, 14), 3, Qt::white);
    });
}

ResourceSpec Winner(const QString& path, const Look& look, int seed) {
    // A single-frame picture: 18 confetti rectangles cycling through four colours, then the
    // cheering figure with both fists up at 155°. The look is captured by reference, which lasts
    // because it is a static.
    return ResourceSpec{path, kFrame, 1, Backdrop::Opaque, [&look, seed](QPainter& p, int) {
        for (int i = 0; i < 18; ++i) {
            const QColor colours[] = {QColor(0xe0, 0x20, 0x20), QColor(0x20, 0x80, 0xe0), QColor(0xf0, 0xc0, 0x10),
                                      QColor(0x20, 0xa0, 0x40)};
            p.fillRect(QRectF(Noise(i, 0, seed) * 62, Noise(i, 1, seed) * 52, 2, 3), colours[i % 4]);
        }
        Pose pose;
        pose.eyes = Eyes::Happy;
        pose.mouth = Mouth::Grin;
        pose.blush = true;
        pose.left = Arm{155, 15, true};
        pose.right = Arm{155, 15, true};
        DrawFigure(p, look, pose);
        DrawSparkle(p, QPointF(9, 10), 3.5);
        DrawSparkle(p, QPointF(56, 12), 2.5);
    }};
}

}  // namespace

// Each call builds new specs. Nothing is painted here, since drawing happens only when a spec's
// FrameDrawer runs.
std::vector<ResourceSpec> MainWindowStrips() {
    return {
        BlinkStrip("characters/G1Blink.png", AdmiralLook()),
        LookStrip("characters/G1Look.png", AdmiralLook()),
        G1Talk(),
        G1Drown(),
        Fish(),
        BlinkStrip("characters/G2Blink.png", GunnerLook()),
        G2Red(),
        G2Static(),
        G3Look(),
        G3Fear(),
        G3Smash(),
        BlinkStrip("characters/G4Blink.png", SkipperLook()),
        G4Toilet(),
        G4Vanish(),
        G4Chatter("characters/G4Talk.png", 12),
        BlinkStrip("characters/G5Blink.png", DeckhandLook()),
        LookStrip("characters/G5Look.png", DeckhandLook()),
        G5Fall(),
        G5Up(),
        G5Expl(),
    };
}

// G4Chatter is used again here with 14 frames, so its pointing arm lasts from frame 3 to frame 10.
std::vector<ResourceSpec> ProfileStrips() {
    return {G1Smile(), G2Salute(), G3Growl(), G4Chatter("profiles/G4Talk.png", 14), G5Glance()};
}

// Each player's look gets its own seed, 1–5, for the Noise calls that place the confetti.
std::vector<ResourceSpec> WinnerPictures() {
    return {
        Winner("winner/Player1.png", AdmiralLook(), 1),
        Winner("winner/Player2.png", GunnerLook(), 2),
        Winner("winner/Player3.png", SailorLook(), 3),
        Winner("winner/Player4.png", SkipperLook(), 4),
        Winner("winner/Player5.png", DeckhandLook(), 5),
    };
}

}  // namespace resources
