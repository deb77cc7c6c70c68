#pragma once

#include <QRect>

class QPainter;

namespace assetgen {

// Simplified national flags, recognisable at the size the battle screen shows them. Each is
// the flag of the country the program names for its file, by the name's first two letters:
// "Ir" is Iraq, "Un" the United States.

void DrawBritishFlag(QPainter& painter, const QRect& area);
void DrawFrenchFlag(QPainter& painter, const QRect& area);
void DrawJapaneseFlag(QPainter& painter, const QRect& area);
void DrawGermanFlag(QPainter& painter, const QRect& area);
void DrawIraqiFlag(QPainter& painter, const QRect& area);
void DrawCubanFlag(QPainter& painter, const QRect& area);
void DrawChineseFlag(QPainter& painter, const QRect& area);
void DrawAmericanFlag(QPainter& painter, const QRect& area);

}  // namespace assetgen
