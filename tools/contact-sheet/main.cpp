// Lays every ship picture at every anchor it can take, and every floor and grid marker on
// every cell, over the battle background with both grids drawn, the way the battle screen
// composes them: one PNG per ship kind and orientation (again with the ship's cells outlined,
// "-cells"), one per marker, one of the bomb, plane and explosions, and one battle in progress.
// With --scale 2 or 3 the sheets are composed at that many pixels per battle-area pixel from the
// larger variants the generator draws for enlarged screens, to judge them where they stand.
// Usage: darivo-contact-sheet [--scale N] RUN_FOLDER OUT_FOLDER
//        darivo-contact-sheet --fit [PICTURE...]   (searches the generator's ship fit table
//            anew, all of it or the pictures named, such as C0v or Dh: it draws each candidate
//            with the generator's own drawing code, lays it at every anchor of the placement
//            tables and measures the hull's foot against the ship's cells as the asset tests
//            do. It starts from the table's entries and prints a line of the table for each
//            picture, with its worst miss in pixels and the entry's now. A whole run takes a
//            few minutes of processor time, spread over the cores.)
//        darivo-contact-sheet --places  (prints the placement tables, one place a line, for
//                                        the asset tests, which cannot link them)

#include "FloorOutline.h"
#include "presentation/CellScreenTable.h"
#include "presentation/ShipScreenTable.h"
#include "toolkit/Picture.h"

#include "model/FleetTable.h"

#include "assets/PictureRendering.h"
#include "assets/ScaledVariants.h"
#include "assets/ShipPictures.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kAreaWidth = 640;
constexpr int kAreaHeight = 370;
// The part of the battle area where ships can appear; ship tiles show only this band.
constexpr int kFloorBandTop = 150;

constexpr const std::array<int, 11>& kCrossLineY = floor_outline::kFloorLineY;
using floor_outline::DepthLineX;
using floor_outline::DistanceOutside;
using floor_outline::FloorArea;
constexpr std::array<int, 11> kCrossLineLeft{195, 183, 171, 159, 145, 129, 113, 97, 78, 59, 40};
constexpr std::array<int, 11> kCrossLineRight{445, 457, 469, 481, 495, 511, 527, 543, 562, 581, 600};

const char kLetters[] = {'C', 'B', 'R', 'S', 'D'};
const char* const kNames[] = {"Carrier", "Battleship", "Cruiser", "Submarine", "Destroyer"};

QString g_error;

/** Pixels per battle-area pixel of every sheet; above 1 the pictures are their larger variants. */
int g_scale = 1;

/**
 * The picture of the run folder, or at a larger scale its variant. Every image here carries the
 * sheet's scale as its device pixel ratio, so painters and placements work in battle-area
 * pixels whatever the scale.
 */
QImage Load(const QDir& run, const QString& relative) {
    const QString file = g_scale == 1 ? relative : assetgen::VariantPath(relative, g_scale);
    QImage image(run.filePath(file), g_scale == 1 ? "BMP" : "PNG");
    if (image.isNull()) {
        g_error = QStringLiteral("cannot read ") + run.filePath(file);
        return image;
    }
    image = image.convertToFormat(g_scale == 1 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(g_scale);
    return image;
}

/** A picture's size in battle-area pixels. */
QSize SizeOf(const QImage& picture) { return picture.deviceIndependentSize().toSize(); }

/** The part `area` (in battle-area pixels) of a picture. */
QImage Part(const QImage& picture, const QRect& area) {
    return picture.copy(QRect(area.topLeft() * g_scale, area.size() * g_scale));
}

/** The picture as the screen draws a transparent one: without its bottom-left pixel's colour. */
QImage Keyed(const QImage& picture) {
    // The larger variants carry real transparency instead of a key colour.
    if (g_scale > 1) return picture;
    return toolkit::CutOut(picture, picture.pixel(0, picture.height() - 1));
}

/** Stretches the picture over the rectangle with the screen's own (unsmoothed) scaling. */
void Blend(QImage& work, const QRect& rect, const QImage& keyed) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    QPainter painter(&work);
    painter.drawImage(rect, keyed);
}

void DrawGrids(QImage& work, const QColor& colour) {
    QPainter painter(&work);
    painter.setPen(QPen(colour, 0));
    for (int k = 0; k <= 10; ++k) {
        painter.drawLine(195, 1 + 22 * k, 445, 1 + 22 * k);
        painter.drawLine(195 + 25 * k, 1, 195 + 25 * k, 221);
        painter.drawLine(195 + 25 * k, 221, 40 + 56 * k, 366);
        painter.drawLine(kCrossLineLeft[k], kCrossLineY[k], kCrossLineRight[k], kCrossLineY[k]);
    }
}

/** The battle area as it stands once a game has started: background and both grids. */
QImage Stage(const QImage& background) {
    QImage work = background.copy();
    DrawGrids(work, QColor(192, 192, 192));
    DrawGrids(work, Qt::black);
    return work;
}

QPolygon FloorCell(int row, int column) {
    const double top = kCrossLineY[static_cast<std::size_t>(row)];
    const double bottom = kCrossLineY[static_cast<std::size_t>(row) + 1];
    QPolygon cell;
    cell << QPoint(qRound(DepthLineX(column, top)), qRound(top))
         << QPoint(qRound(DepthLineX(column + 1, top)), qRound(top))
         << QPoint(qRound(DepthLineX(column + 1, bottom)), qRound(bottom))
         << QPoint(qRound(DepthLineX(column, bottom)), qRound(bottom));
    return cell;
}

void Caption(QImage& image, const QRect& box, const QString& text) {
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.fillRect(box, QColor(0, 0, 0, 160));
    painter.setPen(Qt::white);
    painter.drawText(box.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

struct Tile {
    QImage image;
    QString caption;
};

QImage Sheet(const std::vector<Tile>& tiles, int perLine) {
    if (tiles.empty()) return {};
    const QSize tileSize = SizeOf(tiles.front().image);
    const int lines = (static_cast<int>(tiles.size()) + perLine - 1) / perLine;
    QImage sheet(QSize(perLine * (tileSize.width() + 4), lines * (tileSize.height() + 4)) * g_scale,
                 QImage::Format_RGB32);
    sheet.setDevicePixelRatio(g_scale);
    sheet.fill(QColor(40, 40, 40));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int at = static_cast<int>(i);
        const QPoint corner((at % perLine) * (tileSize.width() + 4), (at / perLine) * (tileSize.height() + 4));
        painter.drawImage(corner, tiles[i].image);
        painter.end();
        Caption(sheet, QRect(corner, QSize(tileSize.width(), 18)), tiles[i].caption);
        painter.begin(&sheet);
    }
    return sheet;
}

bool Save(const QImage& sheet, const QDir& out, const QString& name) {
    const QString path = out.filePath(name);
    if (!sheet.save(path, "PNG")) {
        g_error = QStringLiteral("cannot write ") + path;
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

/** One tile: the ship at one anchor, its cells outlined under it when `outline` is set. */
QImage ShipTile(const QImage& stage, const QImage& keyed, const presentation::ShipPlace& place,
                const std::vector<QPolygon>& cells, bool outline) {
    QImage work = stage.copy();
    if (outline) {
        QPainter painter(&work);
        painter.setPen(QPen(QColor(255, 230, 0), 1));
        for (const QPolygon& cell : cells) painter.drawPolygon(cell);
    }
    Blend(
        work,
        QRect(place.x, place.y, SizeOf(keyed).width() + place.widthAdjust, SizeOf(keyed).height() + place.heightAdjust),
        keyed);
    return Part(work, QRect(0, kFloorBandTop, kAreaWidth, kAreaHeight - kFloorBandTop));
}

bool ShipSheets(const QDir& run, const QDir& out, const QImage& stage, bool outline) {
    std::array<int, 5> sizes{};
    for (std::size_t k = 0; k < 5; ++k) sizes[k] = model::kShipSizes[k];
    const presentation::ShipScreenTable table = presentation::BuildShipScreenTable(sizes);
    const QString suffix = outline ? QStringLiteral("-cells") : QString();

    for (int kind = 0; kind < 5; ++kind) {
        const int size = sizes[static_cast<std::size_t>(kind)];
        const QString letter(QChar::fromLatin1(kLetters[kind]));

        // Pointing into the view: one line of tiles per column, nearest anchor first.
        std::vector<Tile> tiles;
        for (int column = 0; column < 10; ++column) {
            const QImage picture = Load(run, QStringLiteral("ships/%1%2v.bmp").arg(letter).arg(column));
            if (picture.isNull()) return false;
            const QImage keyed = Keyed(picture);
            for (int row = 9; row >= size - 1; --row) {
                std::vector<QPolygon> cells;
                for (int r = row; r > row - size; --r) cells.push_back(FloorCell(r, column));
                const presentation::ShipPlace& place = table.At(kind, row, column, 1);
                tiles.push_back({ShipTile(stage, keyed, place, cells, outline),
                                 QStringLiteral("%1 v col %2 row %3  adj %4  %5x%6")
                                     .arg(kNames[kind])
                                     .arg(column)
                                     .arg(row)
                                     .arg(place.widthAdjust)
                                     .arg(SizeOf(picture).width() + place.widthAdjust)
                                     .arg(SizeOf(picture).height() + place.heightAdjust)});
            }
        }
        if (!Save(Sheet(tiles, 11 - size), out, letter + QStringLiteral("-v") + suffix + ".png")) return false;

        // Lying across the view: one line of tiles per row, farthest row first.
        tiles.clear();
        const QImage picture = Load(run, QStringLiteral("ships/%1h.bmp").arg(letter));
        if (picture.isNull()) return false;
        const QImage keyed = Keyed(picture);
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column <= 10 - size; ++column) {
                std::vector<QPolygon> cells;
                for (int c = column; c < column + size; ++c) cells.push_back(FloorCell(row, c));
                const presentation::ShipPlace& place = table.At(kind, row, column, 2);
                tiles.push_back({ShipTile(stage, keyed, place, cells, outline),
                                 QStringLiteral("%1 h row %2 col %3  adj %4  %5x%6")
                                     .arg(kNames[kind])
                                     .arg(row)
                                     .arg(column)
                                     .arg(place.widthAdjust)
                                     .arg(SizeOf(picture).width() + place.widthAdjust)
                                     .arg(SizeOf(picture).height() + place.heightAdjust)});
            }
        }
        if (!Save(Sheet(tiles, 11 - size), out, letter + QStringLiteral("-h") + suffix + ".png")) return false;
    }
    return true;
}

/** Every floor cell with one marker, the upright grid with `gridMarker` where given. */
bool MarkerSheet(const QDir& run, const QDir& out, const QImage& stage, const QString& floorFile, int slot,
                 const QString& gridFile, const QString& gridSizeFile) {
    const presentation::CellScreenTable table = presentation::BuildCellScreenTable();
    const QImage floor = Load(run, floorFile);
    if (floor.isNull()) return false;
    const QImage floorKeyed = Keyed(floor);
    QImage work = stage.copy();
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const presentation::MarkerPlace& place = table.At(row, column, slot);
            Blend(work,
                  QRect(place.x, place.y, SizeOf(floor).width() - place.shrink, SizeOf(floor).height() - place.shrink),
                  floorKeyed);
        }
    }
    if (!gridFile.isEmpty()) {
        const QImage grid = Load(run, gridFile);
        const QImage sizeOf = Load(run, gridSizeFile);
        if (grid.isNull() || sizeOf.isNull()) return false;
        const QImage gridKeyed = Keyed(grid);
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                Blend(work, QRect(QPoint(196 + 25 * column, 2 + 22 * row), SizeOf(sizeOf)), gridKeyed);
            }
        }
    }
    const QString name = QFileInfo(floorFile).baseName() + QStringLiteral("-all-cells.png");
    return Save(work, out, name);
}

/** The bomb and plane over a few cells, and the final stage's explosions, over the grids. */
bool EffectsSheet(const QDir& run, const QDir& out, const QImage& stage) {
    const presentation::CellScreenTable table = presentation::BuildCellScreenTable();
    const QImage bomb = Load(run, QStringLiteral("bmp/bomb.bmp"));
    const QImage plane = Load(run, QStringLiteral("bmp/kamakazi.bmp"));
    if (bomb.isNull() || plane.isNull()) return false;
    QImage work = stage.copy();
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{9, 0}, {5, 5}, {0, 9}}) {
        const presentation::MarkerPlace& place = table.At(row, column, presentation::HitSlot);
        Blend(work, QRect(QPoint(place.x + 5, place.y - 40), SizeOf(bomb)), Keyed(bomb));
        Blend(work, QRect(QPoint(place.x - 10 + 40, place.y - 90), SizeOf(plane)), Keyed(plane));
    }
    std::vector<QImage> blasts;
    for (int stageNo = 1; stageNo <= 5; ++stageNo) {
        blasts.push_back(Load(run, QStringLiteral("bmp/ex%1.bmp").arg(stageNo)));
        if (blasts.back().isNull()) return false;
    }
    for (int step = 0; step <= 4; ++step) {
        const QImage& blast = blasts[static_cast<std::size_t>(step)];
        Blend(work, QRect(QPoint(200 + 45 * step, 10 + 40 * step), SizeOf(blast)), Keyed(blast));
    }
    // A sinking's explosions over the near row, as over a ship lying across it.
    for (int column = 0; column < 5; ++column) {
        const presentation::MarkerPlace& place = table.At(9, column, presentation::SunkSlot);
        const QImage& blast = blasts[static_cast<std::size_t>(column)];
        Blend(work, QRect(QPoint(place.x - 30, place.y - 40), SizeOf(blast)), Keyed(blast));
    }
    return Save(work, out, QStringLiteral("effects.png"));
}

/** One battle in progress: a whole fleet, flags, misses, hits and a sunk ship, for the look. */
bool BattleSheet(const QDir& run, const QDir& out, const QImage& stage) {
    std::array<int, 5> sizes{};
    for (std::size_t k = 0; k < 5; ++k) sizes[k] = model::kShipSizes[k];
    const presentation::ShipScreenTable ships = presentation::BuildShipScreenTable(sizes);
    const presentation::CellScreenTable cells = presentation::BuildCellScreenTable();
    struct Placed {
        int kind;
        int row;
        int column;
        int orientation;
    };
    // Farthest anchor first, so nearer ships cover farther ones.
    const Placed fleet[] = {{3, 2, 4, 2}, {4, 4, 5, 1}, {2, 6, 8, 1}, {0, 8, 1, 1}, {1, 9, 3, 2}};
    QImage work = stage.copy();
    const QImage flagLeft = Load(run, QStringLiteral("flags2/Un.bmp"));
    const QImage flagRight = Load(run, QStringLiteral("flags2/Ja.bmp"));
    const QImage miss2 = Load(run, QStringLiteral("bmp/miss2.bmp"));
    const QImage hit2 = Load(run, QStringLiteral("bmp/hit2.bmp"));
    const QImage miss = Load(run, QStringLiteral("bmp/miss.bmp"));
    if (flagLeft.isNull() || flagRight.isNull() || miss2.isNull() || hit2.isNull() || miss.isNull()) return false;
    {
        QPainter painter(&work);
        painter.drawImage(35, 48, flagLeft);
        painter.drawImage(480, 48, flagRight);
    }
    const auto marker = [&](const QImage& picture, int row, int column, int slot) {
        const presentation::MarkerPlace& place = cells.At(row, column, slot);
        Blend(work,
              QRect(place.x, place.y, SizeOf(picture).width() - place.shrink, SizeOf(picture).height() - place.shrink),
              Keyed(picture));
    };
    for (const auto& [row, column] :
         std::vector<std::pair<int, int>>{{0, 1}, {3, 7}, {5, 2}, {7, 5}, {9, 8}, {1, 8}, {6, 0}}) {
        marker(miss2, row, column, presentation::MissSlot);
    }
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{2, 3}, {5, 6}, {8, 1}}) {
        Blend(work, QRect(QPoint(196 + 25 * column, 2 + 22 * row), SizeOf(miss)), Keyed(miss));
    }
    for (const Placed& ship : fleet) {
        const presentation::ShipPlace& place = ships.At(ship.kind, ship.row, ship.column, ship.orientation);
        const QString file =
            ship.orientation == 1
                ? QStringLiteral("ships/%1%2v.bmp").arg(QChar::fromLatin1(kLetters[ship.kind])).arg(ship.column)
                : QStringLiteral("ships/%1h.bmp").arg(QChar::fromLatin1(kLetters[ship.kind]));
        const QImage picture = Load(run, file);
        if (picture.isNull()) return false;
        Blend(work,
              QRect(place.x, place.y, SizeOf(picture).width() + place.widthAdjust,
                    SizeOf(picture).height() + place.heightAdjust),
              Keyed(picture));
        // The Carrier has taken two hits, the Battleship one.
        if (ship.kind == 0) {
            marker(hit2, ship.row - 1, ship.column, presentation::HitSlot);
            marker(hit2, ship.row - 3, ship.column, presentation::HitSlot);
        } else if (ship.kind == 1) {
            marker(hit2, ship.row, ship.column + 2, presentation::HitSlot);
        }
    }
    // And a sunk ship somewhere, shown only by its markers.
    const QImage sunk = Load(run, QStringLiteral("bmp/sunk.bmp"));
    if (sunk.isNull()) return false;
    marker(sunk, 7, 7, presentation::SunkSlot);
    marker(sunk, 7, 8, presentation::SunkSlot);
    return Save(work, out, QStringLiteral("battle.png"));
}

/** Where a ship's hull should lie on the floor for one anchor, in battle-area pixels. */
struct Footprint {
    QPointF stern;     ///< middle of the near (vertical) or left (horizontal) end
    QPointF bow;       ///< middle of the far or right end
    double sternHalf;  ///< half the hull's width there
    double bowHalf;
};

QPointF Lerp(const QPointF& a, const QPointF& b, double t) { return a + (b - a) * t; }

Footprint IntoViewFootprint(int size, int row, int column) {
    const QPolygon near = FloorCell(row, column);
    const QPolygon far = FloorCell(row - size + 1, column);
    const QPointF nearMid = Lerp(near.point(2), near.point(3), 0.5);
    const QPointF nearTop = Lerp(near.point(0), near.point(1), 0.5);
    const QPointF farMid = Lerp(far.point(0), far.point(1), 0.5);
    const QPointF farBottom = Lerp(far.point(2), far.point(3), 0.5);
    return {Lerp(nearMid, nearTop, 0.12), Lerp(farMid, farBottom, 0.08), 0.26 * (near.point(2).x() - near.point(3).x()),
            0.26 * (far.point(1).x() - far.point(0).x())};
}

Footprint AcrossFootprint(int size, int row, int column) {
    const QPolygon left = FloorCell(row, column);
    const QPolygon right = FloorCell(row, column + size - 1);
    const QPointF leftMid = Lerp(left.point(0), left.point(3), 0.5);
    const QPointF rightMid = Lerp(right.point(1), right.point(2), 0.5);
    const double depth = left.point(3).y() - left.point(0).y();
    return {leftMid + QPointF(4, 0), rightMid - QPointF(4, 0), 0.3 * depth, 0.3 * depth};
}

/** One place the table puts a picture: where the screen stretches it, and what it must cover. */
struct Anchor {
    presentation::ShipPlace place;
    Footprint foot;
    QPolygonF cells;
};

/** One picture to fit: its name in the fit table and every anchor the table gives it. */
struct FitJob {
    std::string name;  ///< "C0v", "Ch"
    char letter = 'C';
    int column = -1;  ///< -1 for the picture lying across
    std::vector<Anchor> anchors;
};

std::vector<FitJob> FitJobs() {
    std::array<int, 5> sizes{};
    for (std::size_t k = 0; k < 5; ++k) sizes[k] = model::kShipSizes[k];
    const presentation::ShipScreenTable table = presentation::BuildShipScreenTable(sizes);
    const auto lineY = [](int k) { return double(kCrossLineY[static_cast<std::size_t>(k)]); };
    std::vector<FitJob> jobs;
    for (int kind = 0; kind < 5; ++kind) {
        const int size = sizes[static_cast<std::size_t>(kind)];
        const char letter = kLetters[kind];
        for (int column = 0; column < 10; ++column) {
            FitJob job{std::string(1, letter) + std::to_string(column) + "v", letter, column, {}};
            for (int row = 9; row >= size - 1; --row) {
                job.anchors.push_back({table.At(kind, row, column, 1), IntoViewFootprint(size, row, column),
                                       FloorArea(lineY(row - size + 1), lineY(row + 1), column, column)});
            }
            jobs.push_back(std::move(job));
        }
        FitJob job{std::string(1, letter) + "h", letter, -1, {}};
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column <= 10 - size; ++column) {
                job.anchors.push_back({table.At(kind, row, column, 2), AcrossFootprint(size, row, column),
                                       FloorArea(lineY(row), lineY(row + 1), column, column + size - 1)});
            }
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

/** How a drawn picture stands on its cells over all its anchors, in battle-area pixels. */
struct Standing {
    double worst = 1e9;       ///< the foot's largest distance outside the cells
    double meanSquare = 1e9;  ///< the mean of that distance squared, over every foot pixel
    double reach = 1e9;       ///< the farthest the drawn keel's ends land from their cell ends
};

/**
 * Draws the picture with `fit` as the generator would and measures it the way the asset tests
 * do: stretched unsmoothed over each anchor's rectangle, the foot is the lowest drawn pixel of
 * each screen column, and counts by how far it stands outside the ship's cells.
 */
Standing Measure(const FitJob& job, const assetgen::ShipFit& fit) {
    if (fit.size.width() <= 0 || fit.size.height() <= 0) return {};
    QLineF keel;
    const assetgen::PictureSpec spec{QStringLiteral("fit"), fit.size, assetgen::Backdrop::Keyed,
                                     [&](QPainter& painter, const QRect& area) {
                                         keel = assetgen::DrawShipWithFit(painter, area, job.letter, job.column, fit);
                                     }};
    const QImage picture = assetgen::RenderPicture(spec);
    const QRgb key = picture.pixel(0, picture.height() - 1);
    Standing standing{0, 0, 0};
    int footPixels = 0;
    std::vector<int> sourceRow;
    for (const Anchor& anchor : job.anchors) {
        const QRect rect(anchor.place.x, anchor.place.y, picture.width() + anchor.place.widthAdjust,
                         picture.height() + anchor.place.heightAdjust);
        if (rect.width() <= 0 || rect.height() <= 0) return {};
        sourceRow.resize(static_cast<std::size_t>(rect.height()));
        for (int y = 0; y < rect.height(); ++y) {
            sourceRow[static_cast<std::size_t>(y)] =
                std::min(picture.height() - 1, int((y + 0.5) * picture.height() / rect.height()));
        }
        bool anyDrawn = false;
        for (int x = 0; x < rect.width(); ++x) {
            const int sx = std::min(picture.width() - 1, int((x + 0.5) * picture.width() / rect.width()));
            // Scanning up from the bottom, the first drawn pixel is the foot.
            for (int y = rect.height() - 1; y >= 0; --y) {
                const auto* line =
                    reinterpret_cast<const QRgb*>(picture.constScanLine(sourceRow[static_cast<std::size_t>(y)]));
                if (line[sx] == key) continue;
                const double off = DistanceOutside(QPointF(rect.x() + x + 0.5, rect.y() + y + 0.5), anchor.cells);
                standing.worst = std::max(standing.worst, off);
                standing.meanSquare += off * off;
                ++footPixels;
                anyDrawn = true;
                break;
            }
        }
        if (!anyDrawn) return {};
        const double sx = double(rect.width()) / picture.width();
        const double sy = double(rect.height()) / picture.height();
        const auto onScreen = [&](const QPointF& p) { return QPointF(rect.x() + p.x() * sx, rect.y() + p.y() * sy); };
        for (const auto& [drawn, wanted] :
             {std::pair{keel.p1(), anchor.foot.stern}, std::pair{keel.p2(), anchor.foot.bow}}) {
            const QPointF at = onScreen(drawn);
            standing.reach = std::max(standing.reach, std::hypot(at.x() - wanted.x(), at.y() - wanted.y()));
        }
    }
    standing.meanSquare /= footPixels;
    return standing;
}

double Tenth(double value) { return std::round(value * 10) / 10; }

struct Fitted {
    assetgen::ShipFit fit;
    Standing standing;
    Standing before;  ///< the entry the table has now
};

/**
 * The entry whose drawn foot stands nearest its cells. A picture too narrow for its hull's lean
 * has its ends moved in when drawn, and the Carrier's wide deck overhangs its waterline, so
 * only the drawn pixels tell where the foot lands; the search therefore draws every candidate.
 * It starts from the table's entry and tries each picture size within 20 pixels of it, the hull
 * places scaled along, the half-beams what the footprints ask for on average at that size (into
 * the view; across the view they stay), then walks the stern and bow places in shrinking steps
 * down to a tenth of a pixel while that scores better. The score is the worst miss first; the
 * drawn keel's ends may then land at most half a pixel farther from their cell ends than the
 * entry's do (into the view, between 3.5 and 5.5 pixels), beyond which every pixel costs three
 * of the worst miss; and neither end of the keel may leave the picture's width.
 */
Fitted FitPicture(const FitJob& job) {
    const assetgen::ShipFit start = assetgen::ShipPictureFit(job.letter, job.column);
    const bool intoView = job.column >= 0;
    const Standing before = Measure(job, start);
    const double cap = intoView ? std::max(3.0, std::min(before.reach, 5.0)) + 0.5 : before.reach + 0.5;
    const auto outside = [&](const assetgen::ShipFit& fit, double x) {
        return std::max(0.0, x - (fit.size.width() - 1)) + std::max(0.0, -x);
    };
    const auto score = [&](const assetgen::ShipFit& fit, const Standing& standing) {
        return standing.worst + 3 * std::max(0.0, standing.reach - cap) + 0.05 * standing.meanSquare +
               0.02 * standing.reach + 100 * (outside(fit, fit.bow.x()) + outside(fit, fit.stern.x()));
    };
    Fitted best{start, before, before};
    double bestScore = score(start, before);
    for (int grow = -20; grow <= 20; ++grow) {
        assetgen::ShipFit fit = start;
        fit.size = start.size + QSize(grow, grow);
        if (fit.size.width() <= 0 || fit.size.height() <= 0) continue;
        const double kx = double(fit.size.width()) / start.size.width();
        const double ky = double(fit.size.height()) / start.size.height();
        fit.stern = QPointF(Tenth(start.stern.x() * kx), Tenth(start.stern.y() * ky));
        fit.bow = QPointF(Tenth(start.bow.x() * kx), Tenth(start.bow.y() * ky));
        if (intoView) {
            // The screen shrinks the picture by a different amount at each anchor; the mean of
            // what each anchor asks for, in the picture's pixels, serves them all.
            double sternHalf = 0;
            double bowHalf = 0;
            for (const Anchor& anchor : job.anchors) {
                const double grown = double(fit.size.width()) / (fit.size.width() + anchor.place.widthAdjust);
                sternHalf += anchor.foot.sternHalf * grown;
                bowHalf += anchor.foot.bowHalf * grown;
            }
            fit.sternHalf = Tenth(sternHalf / job.anchors.size());
            fit.bowHalf = Tenth(bowHalf / job.anchors.size());
        }
        Standing standing = Measure(job, fit);
        double current = score(fit, standing);
        for (const double step : {8.0, 4.0, 2.0, 1.0, 0.5, 0.2, 0.1}) {
            for (bool improved = true; improved;) {
                improved = false;
                for (int which = 0; which < 4; ++which) {
                    for (const double d : {-step, step}) {
                        assetgen::ShipFit tried = fit;
                        switch (which) {
                            case 0:
                                tried.stern.rx() = Tenth(tried.stern.x() + d);
                                break;
                            case 1:
                                // Across the view the keel stays level.
                                tried.stern.ry() = Tenth(tried.stern.y() + d);
                                if (!intoView) tried.bow.ry() = tried.stern.y();
                                break;
                            case 2:
                                tried.bow.rx() = Tenth(tried.bow.x() + d);
                                break;
                            default:
                                if (!intoView) continue;
                                tried.bow.ry() = Tenth(tried.bow.y() + d);
                        }
                        const Standing measured = Measure(job, tried);
                        const double s = score(tried, measured);
                        if (s < current - 1e-9) {
                            current = s;
                            fit = tried;
                            standing = measured;
                            improved = true;
                        }
                    }
                }
            }
        }
        if (current < bestScore) {
            bestScore = current;
            best.fit = fit;
            best.standing = standing;
        }
    }
    return best;
}

/**
 * Prints the fit of every ship picture, or of those named, as lines of the generator's fit
 * table, each with how far its foot stands off its cells at worst, and the entry's now.
 */
int PrintFits(const QStringList& names) {
    std::vector<FitJob> jobs;
    for (FitJob& job : FitJobs()) {
        if (names.isEmpty() || names.contains(QString::fromStdString(job.name))) jobs.push_back(std::move(job));
    }
    if (jobs.empty() || (!names.isEmpty() && jobs.size() != static_cast<std::size_t>(names.size()))) {
        std::fprintf(stderr, "darivo-contact-sheet: --fit takes picture names such as C0v or Dh\n");
        return 2;
    }
    // Pictures are independent and each search draws thousands of candidates: one per core.
    std::vector<Fitted> results(jobs.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) results[i] = FitPicture(jobs[i]);
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const Fitted& r = results[i];
        std::printf(
            "    {\"%s\", {%d, %d}, {%.1f, %.1f}, {%.1f, %.1f}, %.1f, %.1f},  // worst %.2f (now %.2f), ends %.2f (now "
            "%.2f)\n",
            jobs[i].name.c_str(), r.fit.size.width(), r.fit.size.height(), r.fit.stern.x(), r.fit.stern.y(),
            r.fit.bow.x(), r.fit.bow.y(), r.fit.sternHalf, r.fit.bowHalf, r.standing.worst, r.before.worst,
            r.standing.reach, r.before.reach);
    }
    return 0;
}

/**
 * Every ship place and hit-marker place of the tables, one a line:
 * "ship KIND ROW COLUMN ORIENTATION X Y WIDTH_ADJUST HEIGHT_ADJUST" for each anchor a ship
 * can take, "hit ROW COLUMN X Y SHRINK" for each floor cell.
 */
void PrintPlaces() {
    std::array<int, 5> sizes{};
    for (std::size_t k = 0; k < 5; ++k) sizes[k] = model::kShipSizes[k];
    const presentation::ShipScreenTable ships = presentation::BuildShipScreenTable(sizes);
    for (int kind = 0; kind < 5; ++kind) {
        const int size = sizes[static_cast<std::size_t>(kind)];
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                for (int orientation = 1; orientation <= 2; ++orientation) {
                    const bool anchors = orientation == 1 ? row >= size - 1 : column <= 10 - size;
                    if (!anchors) continue;
                    const presentation::ShipPlace& place = ships.At(kind, row, column, orientation);
                    std::printf("ship %c %d %d %d %d %d %d %d\n", kLetters[kind], row, column, orientation, place.x,
                                place.y, place.widthAdjust, place.heightAdjust);
                }
            }
        }
    }
    const presentation::CellScreenTable cells = presentation::BuildCellScreenTable();
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const presentation::MarkerPlace& place = cells.At(row, column, presentation::HitSlot);
            std::printf("hit %d %d %d %d %d\n", row, column, place.x, place.y, place.shrink);
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments().mid(1);
    if (!args.isEmpty() && args.at(0) == QStringLiteral("--fit")) return PrintFits(args.mid(1));
    if (args.size() == 1 && args.at(0) == QStringLiteral("--places")) {
        PrintPlaces();
        return 0;
    }
    if (args.size() == 4 && args.at(0) == QStringLiteral("--scale")) {
        g_scale = args.at(1).toInt();
        args = args.mid(2);
    }
    const bool drawn = g_scale == 1 || std::find(assetgen::kVariantScales.begin(), assetgen::kVariantScales.end(),
                                                 g_scale) != assetgen::kVariantScales.end();
    if (args.size() != 2 || !drawn) {
        std::fprintf(stderr, "usage: darivo-contact-sheet [--scale 2|3] RUN_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const QDir run(args.at(0));
    QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "darivo-contact-sheet: cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QImage background = Load(run, QStringLiteral("bmp/sunset4.bmp"));
    bool ok = !background.isNull();
    if (ok) {
        QImage area = background.scaled(QSize(kAreaWidth, kAreaHeight) * g_scale);
        area.setDevicePixelRatio(g_scale);
        const QImage stage = Stage(area);
        ok = Save(stage, out, QStringLiteral("grids.png")) &&
             MarkerSheet(run, out, stage, QStringLiteral("bmp/hit2.bmp"), presentation::HitSlot,
                         QStringLiteral("bmp/hit.bmp"), QStringLiteral("bmp/miss.bmp")) &&
             MarkerSheet(run, out, stage, QStringLiteral("bmp/miss2.bmp"), presentation::MissSlot,
                         QStringLiteral("bmp/miss.bmp"), QStringLiteral("bmp/miss.bmp")) &&
             MarkerSheet(run, out, stage, QStringLiteral("bmp/sunk.bmp"), presentation::SunkSlot, QString(),
                         QString()) &&
             EffectsSheet(run, out, stage) && BattleSheet(run, out, stage) && ShipSheets(run, out, stage, false) &&
             ShipSheets(run, out, stage, true);
    }
    if (!ok) {
        std::fprintf(stderr, "darivo-contact-sheet: %s\n", qPrintable(g_error));
        return 1;
    }
    return 0;
}
