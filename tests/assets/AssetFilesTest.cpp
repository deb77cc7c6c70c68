// Reads back the run folder's pictures and sounds the way the program will, and checks the
// properties the battle screen relies on rather than any particular artwork.

#include "VariantChecks.h"

#include <QByteArray>
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringDecoder>
#include <QtEndian>

#include "FloorOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

QString RunPath(const std::string& relative) {
    return QDir(QStringLiteral(DARIVO_RUN_DIR)).filePath(QString::fromStdString(relative));
}

std::optional<QByteArray> ReadAll(const std::string& relative) {
    QFile file(RunPath(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

std::uint16_t U16At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + offset);
}

std::uint32_t U32At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

// ---------------------------------------------------------------------------------------------
// Pictures

struct PictureCase {
    std::string path;
    bool keyed;     // drawn without the colour of its bottom-left pixel
    QSize minimum;  // inclusive
    QSize maximum;  // inclusive
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.path; }

constexpr int kAny = 100000;

std::vector<PictureCase> PictureCases() {
    std::vector<PictureCase> cases{
        {"bmp/sunset4.bmp", false, {640, 370}, {640, 370}},
        // Drawn one pixel inside an upright-grid cell, whose inside is 24 by 21.
        {"bmp/hit.bmp", true, {1, 1}, {24, 21}},
        {"bmp/miss.bmp", true, {1, 1}, {24, 21}},
        // Floor markers are shrunk in both directions by up to 28, 9 and 12 pixels.
        {"bmp/hit2.bmp", true, {29, 29}, {kAny, kAny}},
        {"bmp/miss2.bmp", true, {10, 10}, {kAny, kAny}},
        {"bmp/sunk.bmp", true, {13, 13}, {kAny, kAny}},
        {"bmp/bomb.bmp", true, {1, 1}, {kAny, kAny}},
        {"bmp/kamakazi.bmp", true, {1, 1}, {kAny, kAny}},
    };
    for (int stage = 1; stage <= 5; ++stage) {
        cases.push_back({"bmp/ex" + std::to_string(stage) + ".bmp", true, {1, 1}, {kAny, kAny}});
    }
    // The right-hand flag goes at x = 480 of the 640-pixel battle area.
    for (const char* country : {"Br", "Fr", "Ja", "Ge", "Ir", "Cu", "Ch", "Un"}) {
        cases.push_back({std::string("flags2/") + country + ".bmp", false, {1, 1}, {160, kAny}});
    }
    // Ships are drawn reduced in both directions by as much as the placement table ever takes
    // off their kind and orientation (into the view: 38, 42, 42, 42, 53 pixels; across: 145,
    // 110, 88, 88, 64); a picture no larger would be drawn empty or mirrored.
    struct Reduction {
        char letter;
        int intoView;
        int across;
    };
    for (const Reduction& ship : {Reduction{'C', 38, 145}, Reduction{'B', 42, 110}, Reduction{'R', 42, 88},
                                  Reduction{'S', 42, 88}, Reduction{'D', 53, 64}}) {
        const std::string stem = std::string("ships/") + ship.letter;
        const QSize intoView(ship.intoView + 1, ship.intoView + 1);
        const QSize across(ship.across + 1, ship.across + 1);
        for (int column = 0; column <= 9; ++column) {
            cases.push_back({stem + std::to_string(column) + "v.bmp", true, intoView, {kAny, kAny}});
        }
        cases.push_back({stem + "h.bmp", true, across, {kAny, kAny}});
    }
    return cases;
}

std::string PictureCaseName(const testing::TestParamInfo<PictureCase>& tested) {
    std::string name;
    for (const char ch : tested.param.path) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

class PictureFileTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFileTest, IsUncompressed24BitBmpOfUsableSize) {
    const PictureCase& c = GetParam();
    const std::optional<QByteArray> bytes = ReadAll(c.path);
    ASSERT_TRUE(bytes.has_value()) << "missing";
    ASSERT_GE(bytes->size(), 54) << "shorter than a BMP header";
    EXPECT_EQ(bytes->left(2), QByteArray("BM"));
    EXPECT_EQ(U16At(*bytes, 28), 24) << "bits per pixel";
    EXPECT_EQ(U32At(*bytes, 30), 0u) << "compression";

    const QImage image = QImage::fromData(*bytes, "BMP");
    ASSERT_FALSE(image.isNull()) << "does not decode";
    EXPECT_GE(image.width(), c.minimum.width());
    EXPECT_GE(image.height(), c.minimum.height());
    EXPECT_LE(image.width(), c.maximum.width());
    EXPECT_LE(image.height(), c.maximum.height());
}

INSTANTIATE_TEST_SUITE_P(RunFolder, PictureFileTest, testing::ValuesIn(PictureCases()), PictureCaseName);

class KeyedPictureTest : public testing::TestWithParam<PictureCase> {};

std::vector<PictureCase> KeyedPictureCases() {
    std::vector<PictureCase> keyed;
    for (const PictureCase& c : PictureCases()) {
        if (c.keyed) {
            keyed.push_back(c);
        }
    }
    return keyed;
}

TEST_P(KeyedPictureTest, ShowsSomethingBesidesItsKey) {
    const PictureCase& c = GetParam();
    const QImage image(RunPath(c.path), "BMP");
    ASSERT_FALSE(image.isNull());
    const QRgb key = image.pixel(0, image.height() - 1);
    int visible = 0;
    int keyed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            (image.pixel(x, y) == key ? keyed : visible) += 1;
        }
    }
    EXPECT_GT(visible, 0) << "nothing but the key colour: the picture would be invisible";
    EXPECT_GT(keyed, 1) << "only the bottom-left pixel is keyed: the picture would be a box";
}

INSTANTIATE_TEST_SUITE_P(RunFolder, KeyedPictureTest, testing::ValuesIn(KeyedPictureCases()), PictureCaseName);

// ---------------------------------------------------------------------------------------------
// Larger variants of the pictures, for screens that show the program enlarged

constexpr std::array<int, 2> kScales{2, 3};

/** "bmp/hit.bmp" drawn `scale` times larger: "bmp/hit@2x.png", as the program looks for it. */
std::string VariantOf(const std::string& path, int scale) {
    return path.substr(0, path.rfind('.')) + "@" + std::to_string(scale) + "x.png";
}

/** A picture as decoded, counted in its own pixels (the reader gives "@2x" files a ratio of 2). */
QImage LoadPixels(const std::string& relative, const char* format) {
    QImage image(RunPath(relative), format);
    image.setDevicePixelRatio(1);
    return image;
}

struct VariantCase {
    PictureCase picture;
    int scale;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << VariantOf(c.picture.path, c.scale); }

std::vector<VariantCase> VariantCases(bool keyedOnly) {
    std::vector<VariantCase> cases;
    for (const PictureCase& picture : PictureCases()) {
        if (keyedOnly && !picture.keyed) continue;
        for (const int scale : kScales) cases.push_back({picture, scale});
    }
    return cases;
}

std::string VariantCaseName(const testing::TestParamInfo<VariantCase>& tested) {
    std::string name;
    for (const char ch : tested.param.picture.path) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name + "_at_" + std::to_string(tested.param.scale) + "x";
}

class PictureVariantTest : public testing::TestWithParam<VariantCase> {};

TEST_P(PictureVariantTest, IsExactlyNTimesTheSizeAndNamesTheBytesOfItsOneXFile) {
    const VariantCase& c = GetParam();
    const std::optional<QByteArray> oneX = ReadAll(c.picture.path);
    ASSERT_TRUE(oneX.has_value()) << "1x picture missing";
    const QImage small = QImage::fromData(*oneX, "BMP");
    const QImage variant = LoadPixels(VariantOf(c.picture.path, c.scale), "PNG");
    ASSERT_FALSE(variant.isNull()) << "missing or not a PNG";
    EXPECT_EQ(variant.size(), small.size() * c.scale);
    // The loader trusts a variant only while the 1x file is the one it was drawn beside.
    const QString sha1 = QString::fromLatin1(QCryptographicHash::hash(*oneX, QCryptographicHash::Sha1).toHex());
    EXPECT_EQ(variant.text(QStringLiteral("Darivo-Source")).toStdString(), sha1.toStdString());
}

TEST_P(PictureVariantTest, ShrunkSmoothlyItLooksLikeTheOneXPicture) {
    // Catches a variant drawn from other shapes, shifted, or drawn at the wrong scale.
    const VariantCase& c = GetParam();
    const QImage small = variant_checks::WithoutKey(LoadPixels(c.picture.path, "BMP"), c.picture.keyed);
    const QImage variant = LoadPixels(VariantOf(c.picture.path, c.scale), "PNG");
    ASSERT_FALSE(small.isNull());
    ASSERT_EQ(variant.size(), small.size() * c.scale);
    // Smoothing leaves opaque pictures within a fraction of a level and keyed ones within a few
    // levels, on their thin outlines; the same variant one 1x pixel off scores well above both.
    const double allowed = c.picture.keyed ? 6.0 : 1.0;
    EXPECT_LT(variant_checks::ScaledDownDifference(small, variant, small.rect()), allowed);
}

INSTANTIATE_TEST_SUITE_P(RunFolder, PictureVariantTest, testing::ValuesIn(VariantCases(false)), VariantCaseName);

class FreshVariantTest : public testing::TestWithParam<VariantCase> {};

std::vector<VariantCase> CurvedPictureVariantCases() {
    std::vector<VariantCase> cases = VariantCases(false);
    // Straight bands on whole pixels come out the same drawn afresh or enlarged.
    std::erase_if(cases, [](const VariantCase& c) {
        return c.picture.path == "flags2/Fr.bmp" || c.picture.path == "flags2/Ge.bmp";
    });
    return cases;
}

TEST_P(FreshVariantTest, IsDrawnAfreshRatherThanEnlarged) {
    const VariantCase& c = GetParam();
    const QImage small = variant_checks::WithoutKey(LoadPixels(c.picture.path, "BMP"), c.picture.keyed);
    const QImage variant = LoadPixels(VariantOf(c.picture.path, c.scale), "PNG");
    ASSERT_EQ(variant.size(), small.size() * c.scale);
    // Every curved or slanted edge gives smoothed pixels an enlargement cannot have: about one
    // and a half in a hundred in the plainest of these, the background and the Chinese flag.
    EXPECT_GT(variant_checks::ShareUnlikeEnlargement(small, variant, small.rect()), 0.005);
}

INSTANTIATE_TEST_SUITE_P(RunFolder, FreshVariantTest, testing::ValuesIn(CurvedPictureVariantCases()), VariantCaseName);

class KeyedVariantTest : public testing::TestWithParam<VariantCase> {};

TEST_P(KeyedVariantTest, IsSeeThroughWhereTheOneXShowsItsKeyAndCarriesNoKeyColour) {
    const VariantCase& c = GetParam();
    const QImage small = LoadPixels(c.picture.path, "BMP");
    const QImage variant = LoadPixels(VariantOf(c.picture.path, c.scale), "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(variant.size(), small.size() * c.scale);
    const QRgb key = small.pixel(0, small.height() - 1);
    // Away from the edges, where the 1x picture and all its neighbours two pixels around are
    // key, the variant must be wholly clear. The picture's own border counts as an edge: a shape
    // it cuts off may leave a sliver there that the 1x picture's threshold drops.
    const auto keyAround = [&](int x, int y) {
        if (x < 2 || y < 2 || x >= small.width() - 2 || y >= small.height() - 2) return false;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (small.pixel(x + dx, y + dy) != key) return false;
            }
        }
        return true;
    };
    int notClear = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            if (!keyAround(x, y)) continue;
            for (int v = 0; v < c.scale; ++v) {
                for (int u = 0; u < c.scale; ++u)
                    notClear += qAlpha(variant.pixel(x * c.scale + u, y * c.scale + v)) != 0;
            }
        }
    }
    EXPECT_EQ(notClear, 0) << "pixels drawn where the 1x picture shows nothing";
    int keyColoured = 0;
    int fringe = 0;
    int shown = 0;
    for (int y = 0; y < variant.height(); ++y) {
        for (int x = 0; x < variant.width(); ++x) {
            const QRgb pixel = variant.pixel(x, y);
            if (qAlpha(pixel) == 0) continue;
            ++shown;
            keyColoured += (pixel | 0xff000000u) == key;
            // An edge smoothed against the key colour rather than against nothing.
            fringe += variant_checks::LeansTowardsMagenta(pixel);
        }
    }
    EXPECT_EQ(keyColoured, 0) << "a loader that still keys by colour would punch holes there";
    EXPECT_EQ(fringe, 0) << "edge pixels tinted by the key colour";
    EXPECT_GT(shown, 0) << "nothing drawn";
    EXPECT_TRUE(variant.hasAlphaChannel());
}

INSTANTIATE_TEST_SUITE_P(RunFolder, KeyedVariantTest, testing::ValuesIn(VariantCases(true)), VariantCaseName);

TEST(RunFolderVariants, EveryPictureHasBothVariantsAndEveryVariantItsPicture) {
    // Read from the folder itself, so a picture the tables above forget is still covered.
    const QDir run(QStringLiteral(DARIVO_RUN_DIR));
    std::vector<std::string> pictures;
    std::vector<std::string> variants;
    for (const char* folder : {"bmp", "ships", "flags2"}) {
        QDirIterator it(run.filePath(QString::fromLatin1(folder)), QDir::Files);
        while (it.hasNext()) {
            const std::string file = run.relativeFilePath(it.next()).toStdString();
            (file.ends_with(".png") ? variants : pictures).push_back(file);
        }
    }
    EXPECT_EQ(pictures.size(), PictureCases().size());
    for (const std::string& picture : pictures) {
        for (const int scale : kScales) {
            EXPECT_TRUE(QFileInfo::exists(RunPath(VariantOf(picture, scale)))) << VariantOf(picture, scale);
        }
    }
    for (const std::string& variant : variants) {
        const std::string stem = variant.substr(0, variant.rfind('@'));
        const bool named = variant.ends_with("@2x.png") || variant.ends_with("@3x.png");
        EXPECT_TRUE(named && QFileInfo::exists(RunPath(stem + ".bmp"))) << variant << " belongs to no picture";
    }
}

TEST(RunFolderVariants, OpaquePicturesStayOpaqueAtEverySize) {
    for (const VariantCase& c : VariantCases(false)) {
        if (c.picture.keyed) continue;
        SCOPED_TRACE(VariantOf(c.picture.path, c.scale));
        const QImage variant = LoadPixels(VariantOf(c.picture.path, c.scale), "PNG");
        ASSERT_FALSE(variant.isNull());
        const QImage argb = variant.convertToFormat(QImage::Format_ARGB32);
        int seeThrough = 0;
        for (int y = 0; y < argb.height(); ++y) {
            for (int x = 0; x < argb.width(); ++x) seeThrough += qAlpha(argb.pixel(x, y)) != 255;
        }
        EXPECT_EQ(seeThrough, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Flags: each file shows the flag of the country the program names for it

enum class Hue { Red, White, Black, Blue, Green, Yellow, Orange };

const char* HueName(Hue hue) {
    static const char* const names[] = {"red", "white", "black", "blue", "green", "yellow", "orange"};
    return names[static_cast<int>(hue)];
}

/** The flag colour nearest to `colour`. */
Hue HueOf(QRgb colour) {
    struct Reference {
        Hue hue;
        QRgb rgb;
    };
    static const Reference references[] = {
        {Hue::Red, qRgb(205, 20, 40)},     {Hue::White, qRgb(255, 255, 255)}, {Hue::Black, qRgb(0, 0, 0)},
        {Hue::Blue, qRgb(20, 40, 130)},    {Hue::Green, qRgb(0, 122, 61)},    {Hue::Yellow, qRgb(255, 220, 0)},
        {Hue::Orange, qRgb(255, 136, 62)},
    };
    const auto distance = [colour](QRgb other) {
        const int r = qRed(colour) - qRed(other);
        const int g = qGreen(colour) - qGreen(other);
        const int b = qBlue(colour) - qBlue(other);
        return r * r + g * g + b * b;
    };
    return std::min_element(std::begin(references), std::end(references),
                            [&](const Reference& a, const Reference& b) { return distance(a.rgb) < distance(b.rgb); })
        ->hue;
}

struct FlagSpot {
    double x;  ///< share of the width from the hoist
    double y;  ///< share of the height from the top
    Hue hue;
};

struct FlagCase {
    const char* file;
    const char* country;  // as the program names it
    std::vector<FlagSpot> spots;
};

TEST(FlagTest, EachFlagShowsItsCountrysColoursWhereTheyBelongAtEverySize) {
    using H = Hue;
    const FlagCase cases[] = {
        {"flags2/Br.bmp",
         "Britain",
         {{0.5, 0.5, H::Red}, {0.5, 0.05, H::Red}, {0.25, 0.1, H::Blue}, {0.75, 0.9, H::Blue}}},
        {"flags2/Fr.bmp", "France", {{0.15, 0.5, H::Blue}, {0.5, 0.5, H::White}, {0.85, 0.5, H::Red}}},
        {"flags2/Ja.bmp", "Japan", {{0.5, 0.5, H::Red}, {0.1, 0.15, H::White}, {0.9, 0.85, H::White}}},
        {"flags2/Ge.bmp", "Germany", {{0.5, 0.15, H::Black}, {0.5, 0.5, H::Red}, {0.5, 0.85, H::Yellow}}},
        {"flags2/Ir.bmp",
         "Iraq",
         {{0.5, 0.15, H::Red}, {0.12, 0.5, H::White}, {0.88, 0.5, H::White}, {0.5, 0.85, H::Black}}},
        {"flags2/Cu.bmp",
         "Cuba",
         {{0.9, 0.1, H::Blue}, {0.9, 0.3, H::White}, {0.9, 0.5, H::Blue}, {0.3, 0.5, H::Red}, {0.17, 0.5, H::White}}},
        {"flags2/Ch.bmp", "China", {{0.8, 0.7, H::Red}, {0.167, 0.25, H::Yellow}}},
        {"flags2/Un.bmp",
         "United States",
         {{0.7, 0.03, H::Red}, {0.7, 0.115, H::White}, {0.7, 0.96, H::Red}, {0.2, 0.96, H::Red}}},
    };
    for (const FlagCase& c : cases) {
        for (const int scale : {1, 2, 3}) {
            const std::string file = scale == 1 ? c.file : VariantOf(c.file, scale);
            SCOPED_TRACE(file + " (" + c.country + ")");
            const QImage flag = LoadPixels(file, scale == 1 ? "BMP" : "PNG");
            ASSERT_FALSE(flag.isNull());
            for (const FlagSpot& spot : c.spots) {
                const Hue seen = HueOf(flag.pixel(int(spot.x * flag.width()), int(spot.y * flag.height())));
                EXPECT_EQ(HueName(seen), std::string(HueName(spot.hue))) << "at " << spot.x << ", " << spot.y;
            }
        }
    }
}

TEST(FlagTest, IraqsFlagCarriesAGreenMarkInItsWhiteBandAndNowhereElse) {
    // Its three bands alone would be Yemen's; the green script in the middle makes it Iraq's.
    for (const int scale : {1, 2, 3}) {
        const std::string file = scale == 1 ? "flags2/Ir.bmp" : VariantOf("flags2/Ir.bmp", scale);
        SCOPED_TRACE(file);
        const QImage flag = LoadPixels(file, scale == 1 ? "BMP" : "PNG");
        ASSERT_FALSE(flag.isNull());
        std::array<int, 3> greenPerBand{};
        for (int y = 0; y < flag.height(); ++y) {
            for (int x = 0; x < flag.width(); ++x) {
                if (HueOf(flag.pixel(x, y)) == Hue::Green) ++greenPerBand[std::size_t(3 * y / flag.height())];
            }
        }
        EXPECT_EQ(greenPerBand[0], 0) << "in the red band";
        EXPECT_EQ(greenPerBand[2], 0) << "in the black band";
        // A mark, not a dot nor a stripe: a few percent of the white band.
        const int band = flag.width() * flag.height() / 3;
        EXPECT_GT(greenPerBand[1], band / 50);
        EXPECT_LT(greenPerBand[1], band / 4);
    }
}

// ---------------------------------------------------------------------------------------------
// Ships and flames where the battle screen puts them: every ship picture at every anchor it can
// take, and the floor's hit flame on every cell, measured against the cells they stand for.

using floor_outline::DistanceOutside;
using floor_outline::FloorArea;
using floor_outline::kFloorLineY;

/**
 * The placement tables as the program builds them, printed by the contact-sheet tool (this
 * test cannot link the presentation layer): "ship ..." and "hit ..." lines, split in words.
 */
std::vector<QStringList> PlacementLines() {
    const QString tool =
        QDir(QStringLiteral(DARIVO_RUN_DIR)).filePath(QStringLiteral("../tools/contact-sheet/darivo-contact-sheet"));
    QProcess process;
    process.start(tool, {QStringLiteral("--places")});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) return {};
    std::vector<QStringList> lines;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty()) lines.push_back(QString::fromLatin1(line).split(QLatin1Char(' ')));
    }
    return lines;
}

/** The pixels a keyed picture shows when stretched over `rect` as the screen does, unsmoothed. */
std::vector<QPoint> DrawnPixels(const QImage& picture, const QRect& rect) {
    const QRgb key = picture.pixel(0, picture.height() - 1);
    std::vector<QPoint> drawn;
    for (int y = 0; y < rect.height(); ++y) {
        const int sy = std::min(picture.height() - 1, int((y + 0.5) * picture.height() / rect.height()));
        for (int x = 0; x < rect.width(); ++x) {
            const int sx = std::min(picture.width() - 1, int((x + 0.5) * picture.width() / rect.width()));
            if (picture.pixel(sx, sy) != key) drawn.push_back(rect.topLeft() + QPoint(x, y));
        }
    }
    return drawn;
}

struct ShipFitCase {
    std::string picture;  // "ships/D3v.bmp"
    double allowed;       // the farthest, in battle-area pixels, the hull's foot may stand off its cells
};

void PrintTo(const ShipFitCase& c, std::ostream* os) { *os << c.picture; }

// How far each picture's foot stands off its cells at its worst anchor, as measured on the
// pictures the generator draws, rounded up with half a pixel to spare. Most stay within two
// pixels; the ones listed are the fit's known weak places, where the table's steps and the
// floor's lines part ways, kept here so they cannot grow unnoticed. The Carrier pointing into
// the view from the edge columns must lean its wide flight deck along a steeply slanted column,
// and its picture leaves the bow only just room for it; lying across, the Destroyer's two cells
// widen more slowly from column to column than the table steps it along the row. Before the
// pictures were refitted against their drawn foot rather than their waterline points alone,
// C0v stood 11.5 px off, C9v 10.5, Dh 8.5 and C8v 6.5: the hull that was too wide for its
// picture was pulled in at the bow, and its deck then stood off the far cell.
constexpr double kShipAllowed = 2.0;

double ShipAllowed(const std::string& picture) {
    static const std::map<std::string, double> weak{
        {"C0v", 3.5}, {"C1v", 3.0}, {"C8v", 3.0}, {"C9v", 3.0}, {"Ch", 1.5}, {"Dh", 5.5},
    };
    const auto found = weak.find(picture);
    return found == weak.end() ? kShipAllowed : found->second;
}

std::vector<ShipFitCase> ShipFitCases() {
    std::vector<ShipFitCase> cases;
    for (const char letter : {'C', 'B', 'R', 'S', 'D'}) {
        for (int column = 0; column <= 9; ++column) {
            const std::string name = std::string(1, letter) + std::to_string(column) + "v";
            cases.push_back({"ships/" + name + ".bmp", ShipAllowed(name)});
        }
        const std::string name = std::string(1, letter) + "h";
        cases.push_back({"ships/" + name + ".bmp", ShipAllowed(name)});
    }
    return cases;
}

std::string ShipFitCaseName(const testing::TestParamInfo<ShipFitCase>& tested) {
    std::string name;
    for (const char ch : tested.param.picture) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

class ShipOnItsCellsTest : public testing::TestWithParam<ShipFitCase> {};

TEST_P(ShipOnItsCellsTest, AtEveryAnchorTheHullsFootStaysOnItsCells) {
    // The foot is the lowest drawn pixel of each screen column the ship covers: the waterline
    // along the near side, the stern and the bow. Masts and towers rise above the cells, so
    // only the foot is held to them.
    const ShipFitCase& c = GetParam();
    const QImage picture(RunPath(c.picture), "BMP");
    ASSERT_FALSE(picture.isNull());
    const char letter = c.picture[6];
    const bool intoView = c.picture.ends_with("v.bmp");
    const int pictureColumn = intoView ? c.picture[7] - '0' : -1;
    const std::vector<QStringList> lines = PlacementLines();
    ASSERT_FALSE(lines.empty()) << "the contact-sheet tool, beside the run folder, prints no placement tables";
    // Ship lengths in fleet order: Carrier 5, Battleship 4, Cruiser 3, Submarine 3, Destroyer 2.
    const int length = letter == 'C' ? 5 : letter == 'B' ? 4 : letter == 'D' ? 2 : 3;
    double worst = 0;
    std::string worstAt;
    int anchors = 0;
    for (const QStringList& words : lines) {
        if (words.size() != 9 || words[0] != QStringLiteral("ship") || words[1] != QString(QChar::fromLatin1(letter)))
            continue;
        const int row = words[2].toInt();
        const int column = words[3].toInt();
        const int orientation = words[4].toInt();
        if (intoView != (orientation == 1) || (intoView && column != pictureColumn)) continue;
        ++anchors;
        const QRect rect(words[5].toInt(), words[6].toInt(), picture.width() + words[7].toInt(),
                         picture.height() + words[8].toInt());
        const QPolygonF cells = intoView ? FloorArea(kFloorLineY[std::size_t(row - length + 1)],
                                                     kFloorLineY[std::size_t(row) + 1], column, column)
                                         : FloorArea(kFloorLineY[std::size_t(row)], kFloorLineY[std::size_t(row) + 1],
                                                     column, column + length - 1);
        std::map<int, int> foot;
        for (const QPoint& p : DrawnPixels(picture, rect))
            foot[p.x()] = std::max(foot.count(p.x()) ? foot[p.x()] : p.y(), p.y());
        ASSERT_FALSE(foot.empty()) << "row " << row << " column " << column << ": nothing drawn";
        for (const auto& [x, y] : foot) {
            const double off = DistanceOutside(QPointF(x + 0.5, y + 0.5), cells);
            if (off > worst) {
                worst = off;
                worstAt =
                    "row " + std::to_string(row) + " column " + std::to_string(column) + " at x " + std::to_string(x);
            }
        }
    }
    EXPECT_GT(anchors, 0) << "the tables place this picture nowhere";
    EXPECT_LE(worst, c.allowed) << "stands " << worst << " px off its cells, " << worstAt;
}

INSTANTIATE_TEST_SUITE_P(RunFolder, ShipOnItsCellsTest, testing::ValuesIn(ShipFitCases()), ShipFitCaseName);

// Measured: the flame keeps within 6.1 px of its cell at every cell, its worst on the right of
// rows 7 and 8, where the table's step runs ahead of the cells; the flame before this one, as
// wide as the whole marker, reached 16.3 px past.
constexpr double kFlameAllowed = 6.5;

TEST(HitFlameOnItsCell, OnEveryCellTheFlameStandsOnItsCellAndFitsTheSmallestShip) {
    // A hit flame burns on a deck, so it may rise one row above its cell, as the Destroyer
    // pointing into the view covers two rows, but no wider than the cell, and its base within it.
    const QImage flame(RunPath("bmp/hit2.bmp"), "BMP");
    ASSERT_FALSE(flame.isNull());
    const std::vector<QStringList> lines = PlacementLines();
    ASSERT_FALSE(lines.empty()) << "the contact-sheet tool, beside the run folder, prints no placement tables";
    int cells = 0;
    for (const QStringList& words : lines) {
        if (words.size() != 6 || words[0] != QStringLiteral("hit")) continue;
        ++cells;
        const int row = words[1].toInt();
        const int column = words[2].toInt();
        SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
        const int shrink = words[5].toInt();
        const QRect rect(words[3].toInt(), words[4].toInt(), flame.width() - shrink, flame.height() - shrink);
        const double top = kFloorLineY[std::size_t(row)];
        const double bottom = kFloorLineY[std::size_t(row) + 1];
        const QPolygonF standing = FloorArea(top - (bottom - top), bottom, column, column);
        const std::vector<QPoint> drawn = DrawnPixels(flame, rect);
        ASSERT_FALSE(drawn.empty());
        double outside = 0;
        int base = drawn.front().y();
        for (const QPoint& p : drawn) {
            outside = std::max(outside, DistanceOutside(QPointF(p.x() + 0.5, p.y() + 0.5), standing));
            base = std::max(base, p.y());
        }
        EXPECT_LE(outside, kFlameAllowed) << "flame reaches " << outside << " px past its cell";
        EXPECT_GE(base + 0.5, top - kFlameAllowed) << "base above the cell";
        EXPECT_LE(base + 0.5, bottom + kFlameAllowed) << "base below the cell";
    }
    EXPECT_EQ(cells, 100);
}

// ---------------------------------------------------------------------------------------------
// Sounds

class SoundFileTest : public testing::TestWithParam<std::string> {};

TEST_P(SoundFileTest, IsMonoPcm16At22050) {
    const std::optional<QByteArray> bytes = ReadAll("sounds/" + GetParam());
    ASSERT_TRUE(bytes.has_value()) << "missing";
    ASSERT_GE(bytes->size(), 12);
    ASSERT_EQ(bytes->left(4), QByteArray("RIFF"));
    EXPECT_EQ(U32At(*bytes, 4), static_cast<std::uint32_t>(bytes->size() - 8)) << "RIFF size";
    ASSERT_EQ(bytes->mid(8, 4), QByteArray("WAVE"));

    // Walk the chunks rather than assume a 44-byte header: recorded files often carry more.
    bool sawFormat = false;
    std::optional<std::uint32_t> dataBytes;
    qsizetype at = 12;
    while (at + 8 <= bytes->size()) {
        const QByteArray id = bytes->mid(at, 4);
        const std::uint32_t size = U32At(*bytes, at + 4);
        const qsizetype body = at + 8;
        ASSERT_LE(body + static_cast<qsizetype>(size), bytes->size())
            << "chunk " << id.constData() << " runs past the end";
        if (id == "fmt ") {
            ASSERT_GE(size, 16u);
            EXPECT_EQ(U16At(*bytes, body), 1) << "format tag (1 = PCM)";
            EXPECT_EQ(U16At(*bytes, body + 2), 1) << "channels";
            EXPECT_EQ(U32At(*bytes, body + 4), 22050u) << "sample rate";
            EXPECT_EQ(U32At(*bytes, body + 8), 44100u) << "byte rate";
            EXPECT_EQ(U16At(*bytes, body + 12), 2) << "block align";
            EXPECT_EQ(U16At(*bytes, body + 14), 16) << "bits per sample";
            sawFormat = true;
        } else if (id == "data") {
            EXPECT_TRUE(sawFormat) << "data before fmt";
            dataBytes = size;
        }
        at = body + size + (size % 2);
    }
    EXPECT_TRUE(sawFormat) << "no fmt chunk";
    ASSERT_TRUE(dataBytes.has_value()) << "no data chunk";
    EXPECT_GT(*dataBytes, 0u) << "an empty sound ends before a player can report it started";
    EXPECT_EQ(*dataBytes % 2, 0u) << "half a sample";
}

INSTANTIATE_TEST_SUITE_P(RunFolder, SoundFileTest,
                         testing::Values("whoosh.wav", "hit.wav", "grid.wav", "flag2.wav", "bugle.wav", "battcall.wav",
                                         "explosn3.wav", "kamakazi.wav", "cong.wav", "click.wav", "great.wav",
                                         "comeon.wav", "pay.wav", "man_stat.wav", "red.wav", "scared.wav", "toilet.wav",
                                         "ahh4.wav", "um.wav", "bubble2.wav", "static.wav", "break.wav", "vanish.wav",
                                         "fasttaps.wav", "jungle.wav"),
                         [](const testing::TestParamInfo<std::string>& tested) {
                             return tested.param.substr(0, tested.param.find('.'));
                         });

// ---------------------------------------------------------------------------------------------
// Sample name list

TEST(SampleNameList, IsPlainUtf8WithUnixLineEnds) {
    const std::optional<QByteArray> bytes = ReadAll("names.txt");
    ASSERT_TRUE(bytes.has_value()) << "missing";
    EXPECT_FALSE(bytes->startsWith("\xEF\xBB\xBF")) << "a byte-order mark would join the first name";
    EXPECT_FALSE(bytes->contains('\r')) << "carriage returns would end up inside names";

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(*bytes);
    EXPECT_FALSE(decoder.hasError()) << "not valid UTF-8";
    EXPECT_FALSE(text.trimmed().isEmpty());
}

}  // namespace
