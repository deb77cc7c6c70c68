#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

namespace resources {

enum class Hat { AdmiralCap, Helmet, SailorCap, KnitCap, Beanie };
enum class Whiskers { None, Moustache, Stubble, Beard };

/** What makes one character recognisable in every strip: build, colours, hat and face. */
struct Look {
    Hat hat;
    Whiskers whiskers;
    QColor skin;
    QColor shirt;
    QColor stripe;    ///< second shirt colour: braid, collar or stripes
    QColor trousers;
    QColor hatMain;
    QColor hatTrim;
    QColor hair;
    double shoulders;  ///< half the shoulder width
    bool stripedShirt = false;
    bool sailorCollar = false;
    bool epaulettes = false;
    bool bandolier = false;  ///< a cartridge belt across the chest
};

const Look& AdmiralLook();   // the Carrier's
const Look& GunnerLook();    // the Battleship's
const Look& SailorLook();    // the Cruiser's
const Look& SkipperLook();   // the Submarine's
const Look& DeckhandLook();  // the Destroyer's

enum class Mouth { Neutral, Smile, Grin, Open, Oh, Frown, Teeth, Wavy };
enum class Eyes { Normal, Wide, Happy, Squeezed, Dizzy, Wink };

/** One arm: the upper arm's angle from hanging straight down (positive = outwards), the
 *  forearm's bend relative to it (positive = further up/outwards), in degrees. */
struct Arm {
    double upper = 12;
    double fore = 0;
    bool fist = false;
    bool thumbUp = false;
};

/** Everything that changes from frame to frame. The default pose is the character at rest. */
struct Pose {
    QPointF offset{0, 0};
    double tilt = 0;      ///< degrees clockwise about the feet
    double squash = 1;    ///< vertical scale about the feet
    double eyeX = 0;      ///< pupils, -1 (looking left) .. 1
    double eyeY = 0;
    double lid = 0;       ///< 0 open .. 1 shut
    Eyes eyes = Eyes::Normal;
    Mouth mouth = Mouth::Neutral;
    double mouthOpen = 0.5;
    double brow = 0;      ///< -1 angry .. 1 worried
    double browLift = 0;  ///< pixels up
    double red = 0;       ///< rage, 0..1
    double pale = 0;      ///< fright, 0..1
    bool charred = false;
    Arm left;             ///< the arm on the picture's left
    Arm right;
    double hatLift = 0;   ///< pixels; a lifted cap floats above the head
    bool hatOff = false;
    bool legsHidden = false;
    bool blush = false;
};

/** Draws the character in `pose` with its feet at (32, 54) of a 65 × 55 frame. */
void DrawFigure(QPainter& painter, const Look& look, const Pose& pose);

/** The same on a transparent 65 × 55 picture, for effects that cut the figure up. The picture
 *  has `pixelRatio` times as many pixels each way (that ratio set on it), so that drawn into a
 *  frame of the same ratio it stays as sharp as the figure drawn there directly. */
QImage FigureImage(const Look& look, const Pose& pose, int pixelRatio);

/** Draws only the hat of `look`, centred at `centre`, turned by `angle` degrees. */
void DrawHat(QPainter& painter, const Look& look, QPointF centre, double angle);

}  // namespace resources
