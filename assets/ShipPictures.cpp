#include "assets/ShipPictures.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

/**
 * Where the hull lies inside one picture. The battle screen scales each picture by a fixed
 * number of pixels per anchor, so the picture size and the hull's place in it decide where
 * the hull lands on the floor. The waterline points alone do not tell where the foot lands: a
 * picture too narrow for its hull's lean has its bow pulled in or its stern pushed in below
 * (DrawShip), and the Carrier's high, wide deck overhangs its waterline. So the entries come
 * from `darivo-contact-sheet --fit`, which draws each candidate with this file's code, lays it
 * at every anchor and searches size and hull places for the least worst distance of the drawn
 * foot outside the ship's cells, as the asset tests measure it, while each keel end stays
 * about as near its cell end as the entry it replaces. Rerun it after changing how a ship is
 * drawn or where the tables put it; take an entry only where it lowers that worst distance
 * and the contact sheet still looks right.
 */
struct HullFit {
    const char* name;  ///< ship letter, then the column digit and "v", or "h"
    QSize size;
    QPointF stern;  ///< middle of the stern at the waterline
    QPointF bow;
    double sternHalf;  ///< half the beam there: pixels across (into the view: the floor's depth)
    double bowHalf;
};

const HullFit kFits[] = {
    {"C0v", {115, 115}, {15.4, 102.6}, {110.3, 13.1}, 14.4, 9.7},
    {"C1v", {119, 119}, {18.4, 107.2}, {86.8, 20.5}, 15.0, 10.1},
    {"C2v", {110, 110}, {19.9, 112.0}, {68.9, 22.3}, 15.0, 10.0},
    {"C3v", {119, 119}, {27.3, 104.4}, {52.4, 18.1}, 14.6, 9.9},
    {"C4v", {114, 114}, {24.1, 102.2}, {33.2, 17.5}, 14.8, 9.9},
    {"C5v", {117, 117}, {87.2, 101.7}, {78.0, 16.6}, 14.9, 9.9},
    {"C6v", {114, 114}, {84.3, 105.6}, {61.3, 18.8}, 14.8, 10.0},
    {"C7v", {131, 131}, {83.9, 106.4}, {45.1, 22.6}, 14.4, 9.6},
    {"C8v", {110, 110}, {88.0, 109.3}, {25.5, 21.3}, 15.3, 10.2},
    {"C9v", {109, 109}, {93.2, 103.6}, {15.9, 17.2}, 14.6, 9.8},
    {"Ch", {274, 246}, {10.8, 60.2}, {274.0, 60.2}, 6.3, 6.3},
    {"B0v", {110, 110}, {10.1, 92.9}, {73.7, 26.8}, 14.0, 10.2},
    {"B1v", {121, 121}, {12.0, 93.4}, {62.4, 25.4}, 14.4, 10.4},
    {"B2v", {140, 140}, {14.3, 88.0}, {47.6, 23.9}, 13.5, 9.8},
    {"B3v", {131, 131}, {15.1, 93.2}, {36.1, 27.7}, 13.9, 10.1},
    {"B4v", {117, 117}, {18.1, 94.2}, {25.5, 25.2}, 14.7, 10.6},
    {"B5v", {108, 108}, {95.0, 94.3}, {87.4, 23.4}, 15.1, 10.9},
    {"B6v", {117, 117}, {93.7, 94.9}, {72.0, 27.2}, 14.4, 10.5},
    {"B7v", {131, 131}, {95.1, 89.2}, {60.9, 24.9}, 13.7, 9.9},
    {"B8v", {113, 113}, {101.5, 94.5}, {50.4, 26.2}, 14.6, 10.6},
    {"B9v", {111, 111}, {100.0, 92.6}, {34.0, 24.0}, 14.5, 10.5},
    {"Bh", {213, 207}, {8.0, 73.4}, {212.7, 73.4}, 6.1, 6.1},
    {"R0v", {103, 103}, {9.4, 79.0}, {56.5, 28.2}, 14.1, 11.1},
    {"R1v", {97, 97}, {11.2, 80.4}, {49.8, 28.7}, 14.5, 11.4},
    {"R2v", {101, 101}, {12.5, 79.4}, {39.6, 28.4}, 14.2, 11.2},
    {"R3v", {120, 120}, {14.9, 77.8}, {31.4, 27.1}, 14.0, 11.1},
    {"R4v", {113, 113}, {15.4, 80.2}, {20.9, 28.9}, 14.3, 11.2},
    {"R5v", {133, 133}, {93.5, 77.3}, {88.1, 27.2}, 14.0, 10.9},
    {"R6v", {119, 119}, {92.8, 76.4}, {76.5, 25.7}, 14.1, 11.1},
    {"R7v", {125, 125}, {95.4, 75.5}, {69.5, 26.9}, 13.5, 10.6},
    {"R8v", {111, 111}, {100.1, 77.5}, {62.8, 27.7}, 14.0, 11.0},
    {"R9v", {115, 115}, {105.0, 76.9}, {57.4, 27.4}, 13.7, 10.8},
    {"Rh", {162, 150}, {6.0, 60.4}, {160.6, 60.4}, 6.3, 6.3},
    {"S0v", {105, 105}, {9.4, 64.3}, {52.8, 13.7}, 14.0, 11.0},
    {"S1v", {106, 106}, {7.7, 65.7}, {42.7, 12.0}, 14.1, 11.1},
    {"S2v", {96, 96}, {9.8, 65.0}, {35.7, 12.2}, 14.7, 11.5},
    {"S3v", {100, 100}, {9.7, 66.7}, {22.7, 14.6}, 14.5, 11.4},
    {"S4v", {106, 106}, {13.9, 68.2}, {19.4, 16.9}, 14.3, 11.2},
    {"S5v", {119, 119}, {98.1, 66.1}, {92.5, 14.5}, 14.4, 11.3},
    {"S6v", {118, 118}, {102.5, 63.8}, {86.5, 14.0}, 13.8, 10.9},
    {"S7v", {122, 122}, {102.7, 60.4}, {76.4, 10.8}, 13.8, 10.8},
    {"S8v", {121, 121}, {104.2, 63.4}, {67.6, 14.5}, 13.7, 10.8},
    {"S9v", {121, 121}, {107.7, 65.8}, {59.1, 15.5}, 13.9, 11.0},
    {"Sh", {173, 173}, {7.5, 49.0}, {160.8, 49.0}, 6.0, 6.0},
    {"D0v", {118, 118}, {12.3, 53.9}, {40.1, 21.7}, 13.4, 11.5},
    {"D1v", {113, 113}, {11.9, 54.8}, {31.9, 19.0}, 13.7, 11.7},
    {"D2v", {99, 99}, {9.5, 55.1}, {27.5, 20.9}, 14.2, 12.1},
    {"D3v", {101, 101}, {11.5, 54.3}, {22.3, 20.4}, 14.1, 12.0},
    {"D4v", {126, 126}, {13.5, 52.9}, {17.1, 19.9}, 13.8, 11.7},
    {"D5v", {116, 116}, {97.8, 50.7}, {94.8, 16.6}, 14.5, 12.3},
    {"D6v", {114, 114}, {100.3, 53.3}, {89.4, 19.2}, 14.2, 12.1},
    {"D7v", {121, 121}, {98.8, 52.7}, {81.7, 20.5}, 13.4, 11.4},
    {"D8v", {117, 117}, {102.9, 53.1}, {78.6, 20.7}, 13.6, 11.6},
    {"D9v", {114, 114}, {103.8, 52.1}, {70.2, 17.4}, 14.4, 12.3},
    {"Dh", {111, 91}, {7.3, 41.5}, {109.5, 41.5}, 6.2, 6.2},
};

const HullFit& FitOf(char letter, int column) {
    std::string name(1, letter);
    name += column < 0 ? std::string("h") : std::to_string(column) + "v";
    for (const HullFit& fit : kFits) {
        if (name == fit.name) return fit;
    }
    throw std::invalid_argument("no ship picture " + name);
}

// ---------------------------------------------------------------------------------------------
// A ship is modelled in its own frame: u runs along it from the stern (0) to the bow (1),
// v across it in half-beams (+1 starboard), z up in half-beams from the waterline. The view
// maps that frame onto the picture the way the floor's perspective would.

// Superstructure heights are kept a little low: seen from above and small, tall towers read
// as clutter rather than as a ship.
constexpr double kHeightScale = 0.75;

struct View {
    QPointF stern;
    QPointF bow;
    double sternHalf;
    double bowHalf;
    bool across;        ///< lying across the view, bow to the right
    double beam;        ///< the kind's beam relative to the fitted footprint
    double acrossUnit;  ///< across the view: pixels per half-beam of height

    double HalfAt(double u) const { return (sternHalf + (bowHalf - sternHalf) * u) * beam; }

    QPointF At(double u, double v, double z) const {
        const QPointF keel = stern + (bow - stern) * u;
        if (across) {
            // The far side is higher up the picture; heights rise at the ship's own scale.
            return keel + QPointF(0, -v * sternHalf * beam * 0.75 - z * acrossUnit * beam * kHeightScale);
        }
        const double half = HalfAt(u);
        return keel + QPointF(v * half, -z * half * kHeightScale);
    }

    /** Pixels per half-beam near `u`, for line widths. */
    double Scale(double u) const { return across ? acrossUnit * beam : HalfAt(u); }
};

const QColor kOutline(28, 30, 36);

double SignedArea(const QPolygonF& polygon) {
    double area = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2;
}

QColor Shade(const QColor& base, double factor) {
    return QColor(std::clamp(static_cast<int>(base.red() * factor), 0, 255),
                  std::clamp(static_cast<int>(base.green() * factor), 0, 255),
                  std::clamp(static_cast<int>(base.blue() * factor), 0, 255));
}

void Fill(QPainter& painter, const QPolygonF& polygon, const QColor& colour, double pen = 0.8) {
    painter.setPen(QPen(kOutline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPolygon(polygon);
}

/** A block standing on the ship: only the faces turned towards the viewer are drawn. */
void Box(QPainter& painter, const View& view, double u0, double u1, double v0, double v1, double z0, double z1,
         const QColor& colour) {
    const auto p = [&](double u, double v, double z) { return view.At(u, v, z); };
    const QPolygonF top{p(u0, v0, z1), p(u1, v0, z1), p(u1, v1, z1), p(u0, v1, z1)};
    const double facing = SignedArea(top) >= 0 ? 1.0 : -1.0;
    struct Face {
        QPolygonF corners;
        double light;
    };
    // Outward windings; the sun sets on the left, so faces turned left catch it.
    const Face faces[] = {
        {{p(u0, v1, z0), p(u0, v1, z1), p(u1, v1, z1), p(u1, v1, z0)}, view.across ? 0.9 : 0.78},
        {{p(u0, v0, z0), p(u1, v0, z0), p(u1, v0, z1), p(u0, v0, z1)}, view.across ? 0.95 : 1.02},
        {{p(u1, v0, z0), p(u1, v1, z0), p(u1, v1, z1), p(u1, v0, z1)}, 0.85},
        {{p(u0, v0, z0), p(u0, v0, z1), p(u0, v1, z1), p(u0, v1, z0)}, 0.72},
    };
    const double pen = std::max(0.6, view.Scale(u0) * 0.06);
    for (const Face& face : faces) {
        if (SignedArea(face.corners) * facing > 0.05) Fill(painter, face.corners, Shade(colour, face.light), pen);
    }
    Fill(painter, top, Shade(colour, 1.18), pen);
}

/** A gun turret with its barrels, pointing to the bow (`towards` +1) or the stern (-1). */
void Turret(QPainter& painter, const View& view, double u, double halfLength, double halfWidth, double z0,
            double height, int barrels, double barrelLength, int towards, const QColor& colour) {
    const double front = u + towards * halfLength * 0.7;
    const double zBarrel = z0 + height * 0.55;
    const double width = std::max(1.0, view.Scale(u) * 0.16);
    const auto drawBarrels = [&] {
        painter.setPen(QPen(kOutline, width + 1.2, Qt::SolidLine, Qt::FlatCap));
        for (int b = 0; b < barrels; ++b) {
            const double v = barrels == 1 ? 0.0 : -halfWidth * 0.5 + halfWidth * b / (barrels - 1);
            painter.drawLine(view.At(front, v, zBarrel), view.At(front + towards * barrelLength, v, zBarrel));
        }
        painter.setPen(QPen(Shade(colour, 0.9), width, Qt::SolidLine, Qt::FlatCap));
        for (int b = 0; b < barrels; ++b) {
            const double v = barrels == 1 ? 0.0 : -halfWidth * 0.5 + halfWidth * b / (barrels - 1);
            painter.drawLine(view.At(front, v, zBarrel), view.At(front + towards * barrelLength, v, zBarrel));
        }
    };
    // Barrels pointing away from the viewer are hidden behind the turret; draw them first.
    const bool barrelsBehind = !view.across && towards > 0;
    if (barrelsBehind) drawBarrels();
    Box(painter, view, u - halfLength, u + halfLength, -halfWidth, halfWidth, z0, z0 + height, colour);
    if (!barrelsBehind) drawBarrels();
}

void Mast(QPainter& painter, const View& view, double u, double z0, double z1, double yard, double v = 0.0) {
    const double width = std::max(0.8, view.Scale(u) * 0.09);
    painter.setPen(QPen(kOutline, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(view.At(u, v, z0), view.At(u, v, z1));
    if (yard > 0) {
        const double at = z1 - 0.25 * (z1 - z0);
        painter.drawLine(view.At(u, v - yard, at), view.At(u, v + yard, at));
    }
}

/** The hull's half-width along the ship, as a fraction of the beam. */
using BeamProfile = double (*)(double u);

double WarshipBeam(double u) {
    if (u < 0.3) return 0.72 + 0.28 * std::sin(u / 0.3 * std::numbers::pi / 2);
    if (u < 0.62) return 1.0;
    const double t = (u - 0.62) / 0.38;
    return std::max(0.0, std::cos(t * std::numbers::pi / 2) * (1.0 - 0.15 * t));
}

double CarrierBeam(double u) {
    if (u < 0.85) return 1.0;
    return 1.0 - 0.5 * (u - 0.85) / 0.15;
}

double SubmarineBeam(double u) {
    // A long cigar: round at both ends.
    const double t = 2 * u - 1;
    return std::sqrt(std::max(0.0, 1 - std::pow(std::abs(t), 2.6)));
}

struct HullLook {
    BeamProfile beamProfile;
    double freeboard;  ///< deck height above the waterline, half-beams
    QColor hull;
    QColor deck;
    bool bootTopping;  ///< the dark red band at the waterline
};

/** Draws the hull and deck; returns nothing, the superstructure goes on top. */
void Hull(QPainter& painter, const View& view, const HullLook& look, double hullBeam = 1.0) {
    constexpr int kSteps = 40;
    const double f = look.freeboard;
    const auto beamAt = [&](double u) { return look.beamProfile(u) * hullBeam; };
    // Into the view, the side turned towards the middle of the floor shows; across, the near one.
    const double sideSign = view.across ? -1.0 : (view.bow.x() >= view.stern.x() ? 1.0 : -1.0);
    const double pen = std::max(0.8, view.Scale(0) * 0.07);

    // A bow wave curling away on both sides, under the hull, so the ship looks under way.
    QPainterPath foam;
    const double b = beamAt(0.8);
    foam.moveTo(view.At(0.74, -b * 1.2, 0));
    foam.quadTo(view.At(0.9, -b * 1.0, 0), view.At(1.015, 0, 0));
    foam.quadTo(view.At(0.9, b * 1.0, 0), view.At(0.74, b * 1.2, 0));
    foam.quadTo(view.At(0.86, b * 0.7, 0), view.At(0.96, 0, 0));
    foam.quadTo(view.At(0.86, -b * 0.7, 0), view.At(0.74, -b * 1.2, 0));
    painter.setPen(QPen(QColor(150, 176, 204), std::max(0.8, pen * 0.8)));
    painter.setBrush(QColor(236, 244, 250));
    painter.drawPath(foam);

    QPolygonF side;
    for (int i = 0; i <= kSteps; ++i) {
        const double u = static_cast<double>(i) / kSteps;
        side << view.At(u, sideSign * beamAt(u), f);
    }
    for (int i = kSteps; i >= 0; --i) {
        const double u = static_cast<double>(i) / kSteps;
        side << view.At(u, sideSign * beamAt(u) * 0.88, 0);
    }
    QLinearGradient sideShade(view.At(0.5, sideSign, f), view.At(0.5, sideSign, 0));
    sideShade.setColorAt(0.0, Shade(look.hull, view.across ? 1.05 : (sideSign > 0 ? 0.85 : 1.0)));
    sideShade.setColorAt(1.0, Shade(look.hull, 0.62));
    painter.setPen(QPen(kOutline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(sideShade);
    painter.drawPolygon(side);

    if (look.bootTopping) {
        QPolygonF band;
        for (int i = 0; i <= kSteps; ++i) {
            const double u = static_cast<double>(i) / kSteps;
            band << view.At(u, sideSign * beamAt(u) * 0.9, f * 0.18);
        }
        for (int i = kSteps; i >= 0; --i) {
            const double u = static_cast<double>(i) / kSteps;
            band << view.At(u, sideSign * beamAt(u) * 0.88, 0);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(120, 36, 32));
        painter.drawPolygon(band);
    }

    if (!view.across) {
        // The stern faces the viewer.
        const double b0 = beamAt(0);
        Fill(painter,
             QPolygonF{view.At(0, -b0, f), view.At(0, b0, f), view.At(0, b0 * 0.88, 0), view.At(0, -b0 * 0.88, 0)},
             Shade(look.hull, 0.7), pen);
    }

    QPolygonF deck;
    for (int i = 0; i <= kSteps; ++i) {
        const double u = static_cast<double>(i) / kSteps;
        deck << view.At(u, -beamAt(u), f);
    }
    for (int i = kSteps; i >= 0; --i) {
        const double u = static_cast<double>(i) / kSteps;
        deck << view.At(u, beamAt(u), f);
    }
    Fill(painter, deck, look.deck, pen);
}

/** A row of dark openings along the visible side of the hull: hangar bays or portholes. */
void SideOpenings(QPainter& painter, const View& view, BeamProfile beamProfile, double u0, double u1, int count,
                  double z0, double z1, double width) {
    const double sideSign = view.across ? -1.0 : (view.bow.x() >= view.stern.x() ? 1.0 : -1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(44, 46, 52));
    for (int i = 0; i < count; ++i) {
        const double u = u0 + (u1 - u0) * (count == 1 ? 0.5 : static_cast<double>(i) / (count - 1));
        const double a = u - width / 2;
        const double b = u + width / 2;
        painter.drawPolygon(
            QPolygonF{view.At(a, sideSign * beamProfile(a), z0), view.At(b, sideSign * beamProfile(b), z0),
                      view.At(b, sideSign * beamProfile(b), z1), view.At(a, sideSign * beamProfile(a), z1)});
    }
}

const QColor kNavyGrey(132, 138, 146);
const QColor kSuperstructure(168, 174, 180);
const QColor kDeckGrey(98, 102, 108);

void DrawCarrier(QPainter& painter, const View& view) {
    const double f = 1.3;
    Hull(painter, view, {CarrierBeam, f, kNavyGrey, QColor(82, 84, 88), true});
    SideOpenings(painter, view, CarrierBeam, 0.12, 0.7, 6, f * 0.5, f * 0.82, 0.05);
    // Flight deck markings: the centre line and the edge lines.
    const double pen = std::max(0.8, view.Scale(0.5) * 0.08);
    painter.setPen(QPen(QColor(236, 236, 226), pen, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(view.At(0.04, 0, f), view.At(0.9, 0, f));
    painter.setPen(QPen(QColor(230, 200, 80), pen * 0.8, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(view.At(0.02, -0.8, f), view.At(0.82, -0.8, f));
    painter.drawLine(view.At(0.02, 0.8, f), view.At(0.82, 0.8, f));
    // A few parked aircraft near the bow, seen from above as small crosses.
    painter.setPen(QPen(QColor(60, 72, 84), std::max(1.0, view.Scale(0.8) * 0.14), Qt::SolidLine, Qt::RoundCap));
    for (const double u : {0.76, 0.84}) {
        for (const double v : {-0.45, 0.35}) {
            painter.drawLine(view.At(u - 0.025, v, f), view.At(u + 0.025, v, f));
            painter.drawLine(view.At(u + 0.01, v - 0.3, f), view.At(u + 0.01, v + 0.3, f));
        }
    }
    // The island stands on the starboard edge.
    Box(painter, view, 0.54, 0.66, 0.66, 0.98, f, f + 1.3, kSuperstructure);
    Box(painter, view, 0.555, 0.6, 0.7, 0.94, f + 1.3, f + 1.9, kSuperstructure);
    Box(painter, view, 0.61, 0.65, 0.72, 0.92, f + 1.3, f + 1.8, QColor(70, 72, 76));  // funnel
    Mast(painter, view, 0.575, f + 1.9, f + 2.9, 0.25, 0.82);
}

void DrawBattleship(QPainter& painter, const View& view) {
    const double f = 1.0;
    Hull(painter, view, {WarshipBeam, f, kNavyGrey, QColor(150, 128, 98), true});
    SideOpenings(painter, view, WarshipBeam, 0.08, 0.8, 12, f * 0.62, f * 0.74, 0.012);
    const QColor turret(150, 156, 162);
    Turret(painter, view, 0.22, 0.05, 0.55, f, 0.5, 3, 0.12, -1, turret);
    Box(painter, view, 0.34, 0.58, -0.55, 0.55, f, f + 0.8, kSuperstructure);
    Box(painter, view, 0.38, 0.44, -0.3, 0.3, f + 0.8, f + 1.6, QColor(72, 74, 80));  // funnel
    Box(painter, view, 0.48, 0.56, -0.35, 0.35, f + 0.8, f + 2.2, kSuperstructure);   // tower
    Box(painter, view, 0.49, 0.55, -0.45, 0.45, f + 2.2, f + 2.5, QColor(90, 94, 100));
    Mast(painter, view, 0.52, f + 2.5, f + 3.5, 0.35);
    Turret(painter, view, 0.64, 0.05, 0.55, f + 0.25, 0.5, 3, 0.12, 1, turret);
    Turret(painter, view, 0.75, 0.05, 0.55, f, 0.5, 3, 0.12, 1, turret);
}

void DrawCruiser(QPainter& painter, const View& view) {
    const double f = 0.95;
    Hull(painter, view, {WarshipBeam, f, QColor(140, 144, 150), kDeckGrey, true});
    SideOpenings(painter, view, WarshipBeam, 0.1, 0.8, 10, f * 0.6, f * 0.74, 0.012);
    const QColor turret(160, 166, 172);
    Turret(painter, view, 0.18, 0.05, 0.5, f, 0.45, 2, 0.12, -1, turret);
    Box(painter, view, 0.36, 0.43, -0.32, 0.32, f, f + 1.3, QColor(76, 78, 84));  // aft funnel
    Box(painter, view, 0.46, 0.53, -0.32, 0.32, f, f + 1.4, QColor(76, 78, 84));  // fore funnel
    Box(painter, view, 0.55, 0.66, -0.5, 0.5, f, f + 1.0, kSuperstructure);       // bridge
    Box(painter, view, 0.57, 0.64, -0.35, 0.35, f + 1.0, f + 1.5, kSuperstructure);
    Mast(painter, view, 0.6, f + 1.5, f + 2.8, 0.3);
    Turret(painter, view, 0.72, 0.045, 0.5, f + 0.2, 0.45, 2, 0.11, 1, turret);
    Turret(painter, view, 0.81, 0.045, 0.5, f, 0.45, 2, 0.11, 1, turret);
}

void DrawSubmarine(QPainter& painter, const View& view) {
    const double f = 0.45;
    const QColor hull(96, 104, 116);
    Hull(painter, view, {SubmarineBeam, f, hull, QColor(78, 84, 96), false}, 0.85);
    // A light casing line along the deck.
    painter.setPen(QPen(QColor(140, 148, 158), std::max(0.8, view.Scale(0.5) * 0.08)));
    painter.drawLine(view.At(0.12, 0, f), view.At(0.9, 0, f));
    // Rudder at the stern, the conning tower forward of the middle with its periscopes.
    Box(painter, view, 0.0, 0.035, -0.08, 0.08, f, f + 0.6, hull);
    Box(painter, view, 0.55, 0.7, -0.34, 0.34, f, f + 1.4, QColor(110, 118, 130));
    Box(painter, view, 0.57, 0.67, -0.42, 0.42, f + 0.9, f + 1.0, QColor(110, 118, 130));  // planes
    Mast(painter, view, 0.6, f + 1.4, f + 2.4, 0.0);
    Mast(painter, view, 0.655, f + 1.4, f + 2.0, 0.0);
    Turret(painter, view, 0.8, 0.025, 0.15, f, 0.25, 1, 0.05, 1, QColor(82, 88, 98));  // deck gun
}

void DrawDestroyer(QPainter& painter, const View& view) {
    const double f = 0.85;
    Hull(painter, view, {WarshipBeam, f, QColor(150, 156, 162), kDeckGrey, true});
    const QColor turret(170, 176, 182);
    Turret(painter, view, 0.12, 0.05, 0.4, f, 0.5, 1, 0.1, -1, turret);
    Box(painter, view, 0.25, 0.36, -0.2, 0.2, f, f + 0.3, QColor(110, 114, 120));  // torpedo tubes
    Box(painter, view, 0.4, 0.47, -0.35, 0.35, f, f + 1.3, QColor(76, 78, 84));    // funnel
    Box(painter, view, 0.56, 0.68, -0.5, 0.5, f, f + 1.1, kSuperstructure);        // bridge
    Box(painter, view, 0.58, 0.64, -0.35, 0.35, f + 1.1, f + 1.5, QColor(60, 66, 74));
    Mast(painter, view, 0.55, f + 1.1, f + 2.6, 0.3);
    Turret(painter, view, 0.78, 0.05, 0.4, f, 0.5, 1, 0.1, 1, turret);
}

struct KindLook {
    char letter;
    int cells;
    double beam;  ///< relative to the fitted footprint
    void (*draw)(QPainter&, const View&);
    double transom;  ///< the stern's width relative to the beam
};

const KindLook kKinds[] = {
    {'C', 5, 1.5, DrawCarrier, 1.0},   {'B', 4, 1.35, DrawBattleship, 0.72}, {'R', 3, 1.2, DrawCruiser, 0.72},
    {'S', 3, 1.1, DrawSubmarine, 0.4}, {'D', 2, 1.15, DrawDestroyer, 0.72},
};

const KindLook& KindOf(char letter) {
    for (const KindLook& kind : kKinds) {
        if (kind.letter == letter) return kind;
    }
    throw std::invalid_argument("no ship is lettered " + std::string(1, letter));
}

QLineF DrawShip(QPainter& painter, const QRect& area, char letter, int column, const ShipFit& fit) {
    const KindLook& kind = KindOf(letter);
    const QPointF origin = area.topLeft();
    QPointF stern = fit.stern;
    if (column >= 0) {
        // Some anchors leave the stern close to the picture's edge; rather than cut the hull
        // off there, the stern moves in by the difference.
        const double transom = fit.sternHalf * kind.beam * kind.transom + 1.5;
        const double full = fit.sternHalf * kind.beam + 1.5;
        // Towards the bow the hull widens to its full beam while the keel has hardly moved.
        const bool leansRight = fit.bow.x() >= fit.stern.x();
        const double leftRoom = leansRight ? transom : full;
        const double rightRoom = leansRight ? full : transom;
        stern.setX(std::clamp(stern.x(), leftRoom, fit.size.width() - rightRoom));
    }
    View view{origin + stern, origin + fit.bow, fit.sternHalf, fit.bowHalf, column < 0, kind.beam, 0.0};
    if (column >= 0) {
        // Likewise the wide forward deck of a ship leaning hard towards the middle may reach
        // past the picture's side: the bow leans a little less, by what sticks out.
        for (int pass = 0; pass < 4; ++pass) {
            double overflow = 0;
            for (int i = 10; i <= 20; ++i) {
                const double u = i / 20.0;
                for (const double v : {-1.0, 1.0}) {
                    const double x = view.At(u, v, 0).x() - origin.x();
                    const double past = x < 1 ? x - 1 : (x > fit.size.width() - 1 ? x - fit.size.width() + 1 : 0);
                    if (std::abs(past / u) > std::abs(overflow)) overflow = past / u;
                }
            }
            view.bow.rx() -= overflow;
        }
    }
    // Across the view, heights keep the proportions the same ship has into the view: a
    // half-beam is about a quarter of a cell's width.
    view.acrossUnit = 0.26 * (fit.bow.x() - fit.stern.x()) / kind.cells;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    kind.draw(painter, view);
    painter.restore();
    return QLineF(view.stern - origin, view.bow - origin);
}

}  // namespace

QSize HorizontalShipSize(char letter) { return FitOf(letter, -1).size; }

QSize ShipPictureSize(char letter, int column) { return FitOf(letter, column).size; }

ShipFit ShipPictureFit(char letter, int column) {
    const HullFit& fit = FitOf(letter, column);
    return {fit.size, fit.stern, fit.bow, fit.sternHalf, fit.bowHalf};
}

void DrawVerticalShip(QPainter& painter, const QRect& area, char letter, int column) {
    DrawShip(painter, area, letter, column, ShipPictureFit(letter, column));
}

void DrawHorizontalShip(QPainter& painter, const QRect& area, char letter) {
    DrawShip(painter, area, letter, -1, ShipPictureFit(letter, -1));
}

QLineF DrawShipWithFit(QPainter& painter, const QRect& area, char letter, int column, const ShipFit& fit) {
    return DrawShip(painter, area, letter, column, fit);
}

}  // namespace assetgen
