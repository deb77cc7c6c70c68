#pragma once

#include <QRect>

class QPainter;

namespace assetgen {

// Simplified national flags, recognisable at the size the battle screen shows them.

void DrawBritishFlag(QPainter& painter, const QRect& area);
void DrawFrenchFlag(QPainter& painter, const QRect& area);
void DrawJapaneseFlag(QPainter& painter, const QRect& area);
void DrawGermanFlag(QPainter& painter, const QRect& area);
void DrawIrishFlag(QPainter& painter, const QRect& area);
void DrawCubanFlag(QPainter& painter, const QRect& area);
void DrawChineseFlag(QPainter& painter, const QRect& area);
void DrawAmericanFlag(QPainter& painter, const QRect& area);

}  // namespace assetgen
