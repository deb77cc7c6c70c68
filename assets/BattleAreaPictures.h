#pragma once

#include <QRect>

class QPainter;

namespace assetgen {

// Artwork for the battle area: the background, markers, bomb, plane and explosions. Keyed
// drawers paint only their subject.

void DrawSunset(QPainter& painter, const QRect& area);

void DrawGridHit(QPainter& painter, const QRect& area);
void DrawGridMiss(QPainter& painter, const QRect& area);
void DrawFloorHit(QPainter& painter, const QRect& area);
void DrawFloorMiss(QPainter& painter, const QRect& area);
void DrawSunkMarker(QPainter& painter, const QRect& area);

void DrawBomb(QPainter& painter, const QRect& area);
void DrawDivingPlane(QPainter& painter, const QRect& area);

/** Stage 1..5 of an explosion: a fireball that grows for three stages, then thins to smoke. */
void DrawExplosion(QPainter& painter, const QRect& area, int stage);

}  // namespace assetgen
