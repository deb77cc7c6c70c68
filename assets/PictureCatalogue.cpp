/*
 * Builds the list of every picture the generator draws, pairing each run-folder path with its
 * pixel size, backdrop kind and a drawer function. The fixed pictures (the backdrop, the grid and
 * floor markers, the bomb, the plane and the flags) come from a literal list. Explosion frames and
 * ship pictures are appended in loops whose lambdas capture their parameters, so each drawer later
 * paints its own stage, letter or column. Ship sizes are looked up in the same fitted hull table
 * the ship drawers use, so each picture's size matches its drawing.
 */
#include "assets/PictureCatalogue.h"

#include "assets/BattleAreaPictures.h"
#include "assets/FlagPictures.h"
#include "assets/ShipPictures.h"

#include <QPainter>

namespace assetgen {

std::vector<PictureSpec> BuildPictureCatalogue() {
    using B = Backdrop;
    std::vector<PictureSpec> pictures{
        {"bmp/sunset4.bmp", QSize(640, 370), B::Opaque, DrawSunset},
        // The upright grid's cells are 24 by 21 inside their lines.
        {"bmp/hit.bmp", QSize(24, 21), B::Keyed, DrawGridHit},
        {"bmp/miss.bmp", QSize(24, 21), B::Keyed, DrawGridMiss},
        // Floor markers shrink with distance by up to 28 (hit), 9 (miss) and 12 (sunk) pixels
        // in each direction, so they must stay larger than that.
        {"bmp/hit2.bmp", QSize(40, 40), B::Keyed, DrawFloorHit},
        {"bmp/miss2.bmp", QSize(40, 18), B::Keyed, DrawFloorMiss},
        {"bmp/sunk.bmp", QSize(46, 20), B::Keyed, DrawSunkMarker},
        {"bmp/bomb.bmp", QSize(18, 34), B::Keyed, DrawBomb},
        {"bmp/kamakazi.bmp", QSize(64, 50), B::Keyed, DrawDivingPlane},
        {"flags2/Br.bmp", QSize(125, 75), B::Opaque, DrawBritishFlag},
        {"flags2/Fr.bmp", QSize(125, 75), B::Opaque, DrawFrenchFlag},
        {"flags2/Ja.bmp", QSize(125, 75), B::Opaque, DrawJapaneseFlag},
        {"flags2/Ge.bmp", QSize(125, 75), B::Opaque, DrawGermanFlag},
        {"flags2/Ir.bmp", QSize(125, 75), B::Opaque, DrawIraqiFlag},
        {"flags2/Cu.bmp", QSize(125, 75), B::Opaque, DrawCubanFlag},
        {"flags2/Ch.bmp", QSize(125, 75), B::Opaque, DrawChineseFlag},
        {"flags2/Un.bmp", QSize(125, 75), B::Opaque, DrawAmericanFlag},
    };
    // Five explosion frames, ex1 to ex5, each 60 by 60; stage is captured by value, so each frame
    // still draws its own stage after the loop has ended.
    for (int stage = 1; stage <= 5; ++stage) {
        pictures.push_back({QStringLiteral("bmp/ex%1.bmp").arg(stage), QSize(60, 60), B::Keyed,
                            [stage](QPainter& painter, const QRect& area) {
                                DrawExplosion(painter, area, stage);
                            }});
    }
    for (const char letter : kShipLetters) {
        const QString stem = QStringLiteral("ships/") + QLatin1Char(letter);
        // Columns 0 through 9 each get an upright-view picture; for letter 'C', column 3 gives
        // "ships/C3v.bmp", sized by that column's fit entry.
        for (int column = 0; column <= 9; ++column) {
            pictures.push_back({stem + QString::number(column) + QStringLiteral("v.bmp"),
                                ShipPictureSize(letter, column), B::Keyed,
                                [letter, column](QPainter& painter, const QRect& area) {
                                    DrawVerticalShip(painter, area, letter, column);
                                }});
        }
        // One lying-across picture per letter, such as "ships/Ch.bmp".
        pictures.push_back({stem + QStringLiteral("h.bmp"), HorizontalShipSize(letter), B::Keyed,
                            [letter](QPainter& painter, const QRect& area) {
                                DrawHorizontalShip(painter, area, letter);
                            }});
    }
    return pictures;
}

}  // namespace assetgen
