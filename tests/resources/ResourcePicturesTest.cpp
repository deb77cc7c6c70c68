// Reads the compiled-in pictures the way the program's windows will and checks what the
// animations rely on: strip sizes, opaque frames, no dead or empty frames, seamless hand-overs
// from one strip to the next, and the see-through key of the dialog pictures.

#include "toolkit/Picture.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QResource>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Failures name the picture's size instead of dumping the object's bytes.
void PrintTo(const QImage& image, std::ostream* out) {
    *out << "QImage " << image.width() << " x " << image.height();
}

namespace {

constexpr int kW = 65;
constexpr int kH = 55;
constexpr QRgb kSilver = 0xffc0c0c0;

struct StripCase {
    const char* path;
    int frames;
};

std::ostream& operator<<(std::ostream& out, const StripCase& c) { return out << c.path; }

// Every character strip the main window and the players' introduction play.
const StripCase kStrips[] = {
    {"characters/G1Blink.png", 4},   {"characters/G1Look.png", 10},  {"characters/G1Talk1.png", 6},
    {"characters/G1Drown.png", 15},  {"characters/Fish4.png", 24},   {"characters/G2Blink.png", 4},
    {"characters/G2Red.png", 6},     {"characters/G2Static.png", 12}, {"characters/G3Look.png", 10},
    {"characters/G3Fear.png", 10},   {"characters/G3Smash.png", 24}, {"characters/G4Blink.png", 4},
    {"characters/G4Toilet.png", 17}, {"characters/G4Vanish.png", 15}, {"characters/G4Talk.png", 12},
    {"characters/G5Blink.png", 4},   {"characters/G5Look.png", 10},  {"characters/G5Fall.png", 8},
    {"characters/G5Up.png", 9},      {"characters/G5Expl.png", 8},   {"profiles/G1Smile.png", 12},
    {"profiles/G2Salute.png", 9},    {"profiles/G3Growl.png", 11},   {"profiles/G4Talk.png", 14},
    {"profiles/G5Glance.png", 12},
};

QImage Load(const QString& path) { return QImage(":/" + path).convertToFormat(QImage::Format_ARGB32); }

QImage Frame(const QImage& strip, int k) { return strip.copy(k * kW, 0, kW, kH); }

QImage Frame(const char* path, int k) { return Frame(Load(path), k); }

bool FullyOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255) return false;
        }
    }
    return true;
}

int CountPixelsUnlike(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != colour;
    }
    return count;
}

class StripTest : public testing::TestWithParam<StripCase> {};

TEST_P(StripTest, HoldsItsFramesSideBySideOpaqueAndNoneEmpty) {
    const StripCase& c = GetParam();
    const QImage strip = Load(c.path);
    ASSERT_FALSE(strip.isNull()) << "not compiled in";
    EXPECT_EQ(strip.size(), QSize(c.frames * kW, kH));
    EXPECT_TRUE(FullyOpaque(strip));
    for (int k = 0; k < c.frames; ++k) {
        // A frame with hardly anything on the silver lost its drawing off the edge.
        EXPECT_GT(CountPixelsUnlike(Frame(strip, k), kSilver), 40) << "frame " << k;
    }
    // Characters stand on the window's silver: the top corners of a frame show it.
    EXPECT_EQ(strip.pixel(0, 0), kSilver);
}

TEST_P(StripTest, HasNoDeadFrames) {
    const StripCase& c = GetParam();
    const QImage strip = Load(c.path);
    ASSERT_FALSE(strip.isNull());
    for (int k = 1; k < c.frames; ++k) {
        EXPECT_NE(Frame(strip, k - 1), Frame(strip, k)) << "frame " << k << " repeats frame " << k - 1;
    }
}

INSTANTIATE_TEST_SUITE_P(AllStrips, StripTest, testing::ValuesIn(kStrips), [](const testing::TestParamInfo<StripCase>& strip) {
    std::string name = strip.param.path;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

// When a sequence swaps one strip for another, the frame left and the frame shown are the same
// picture, so the character does not jump.
struct HandOver {
    const char* from;
    int fromFrame;
    const char* to;
    int toFrame;
};

TEST(StripHandOverTest, SwappedStripsMeetOnTheSamePicture) {
    const HandOver cases[] = {
        {"characters/G1Blink.png", 0, "characters/G1Blink.png", 3},  // a blink ends as it began
        {"characters/G2Blink.png", 0, "characters/G2Blink.png", 3},
        {"characters/G4Blink.png", 0, "characters/G4Blink.png", 3},
        {"characters/G5Blink.png", 0, "characters/G5Blink.png", 3},
        {"characters/G1Look.png", 0, "characters/G1Blink.png", 3},   // resting pose at the start
        {"characters/G1Look.png", 9, "characters/G1Blink.png", 3},   // looked around, back to blinking
        {"characters/G1Talk1.png", 5, "characters/G1Blink.png", 3},  // talked, back to blinking
        {"characters/G1Drown.png", 14, "characters/Fish4.png", 0},   // the fish takes over the sea
        {"characters/G3Look.png", 0, "characters/G3Look.png", 9},
        {"characters/G3Fear.png", 9, "characters/G3Look.png", 9},
        {"characters/G5Look.png", 0, "characters/G5Blink.png", 0},
        {"characters/G5Look.png", 9, "characters/G5Blink.png", 0},
        {"characters/G5Fall.png", 7, "characters/G5Up.png", 0},      // lying where he fell
        {"characters/G5Up.png", 8, "characters/G5Blink.png", 0},     // standing again
    };
    for (const HandOver& c : cases) {
        EXPECT_EQ(Frame(c.from, c.fromFrame), Frame(c.to, c.toFrame))
            << c.from << " frame " << c.fromFrame << " vs " << c.to << " frame " << c.toFrame;
    }
}

TEST(StripHandOverTest, TheStaticLoopDiffersFromTheIntactPictureAndRejoinsWithoutARepeat) {
    const QImage strip = Load("characters/G2Static.png");
    ASSERT_EQ(strip.width(), 12 * kW);
    // The scene replays frames 4 to 10 and then shows 11: all static, all different.
    std::set<std::pair<int, int>> seen;
    for (int a = 4; a <= 10; ++a) {
        EXPECT_NE(Frame(strip, a), Frame(strip, 0)) << "frame " << a << " is the intact picture";
        for (int b = a + 1; b <= 11; ++b) {
            EXPECT_NE(Frame(strip, a), Frame(strip, b)) << a << " and " << b;
        }
    }
    EXPECT_NE(Frame(strip, 10), Frame(strip, 4));
}

TEST(CharacterTest, TheFiveCharactersLookDifferentAtRestAndAsWinners) {
    const QImage rest[] = {Frame("characters/G1Blink.png", 3), Frame("characters/G2Blink.png", 3),
                           Frame("characters/G3Look.png", 9), Frame("characters/G4Blink.png", 3),
                           Frame("characters/G5Blink.png", 0)};
    std::vector<QImage> winners;
    for (int k = 1; k <= 5; ++k) winners.push_back(Load(QString("winner/Player%1.png").arg(k)));
    for (int a = 0; a < 5; ++a) {
        ASSERT_EQ(winners[std::size_t(a)].size(), QSize(kW, kH)) << "winner " << a + 1;
        EXPECT_TRUE(FullyOpaque(winners[std::size_t(a)]));
        for (int b = a + 1; b < 5; ++b) {
            // Far apart, not a pixel or two: each is its own figure.
            int differing = 0;
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) differing += rest[a].pixel(x, y) != rest[b].pixel(x, y);
            }
            EXPECT_GT(differing, 400) << "G" << a + 1 << " and G" << b + 1;
            EXPECT_NE(winners[std::size_t(a)], winners[std::size_t(b)]);
        }
    }
}

TEST(CharacterTest, EachCharacterKeepsItsColoursInEveryStrip) {
    // The colours that fill most of a character's resting frame (hat, shirt, skin) are mostly
    // there in the first frame of every strip of its own (a face may already blush or pale);
    // a strip drawn with the wrong character loses them.
    const std::vector<std::pair<const char*, std::vector<const char*>>> characters = {
        {"characters/G1Blink.png", {"characters/G1Look.png", "characters/G1Talk1.png", "characters/G1Drown.png", "profiles/G1Smile.png", "winner/Player1.png"}},
        {"characters/G2Blink.png", {"characters/G2Red.png", "characters/G2Static.png", "profiles/G2Salute.png", "winner/Player2.png"}},
        {"characters/G3Look.png", {"characters/G3Fear.png", "characters/G3Smash.png", "profiles/G3Growl.png", "winner/Player3.png"}},
        {"characters/G4Blink.png", {"characters/G4Toilet.png", "characters/G4Vanish.png", "characters/G4Talk.png", "profiles/G4Talk.png", "winner/Player4.png"}},
        {"characters/G5Blink.png", {"characters/G5Look.png", "characters/G5Fall.png", "characters/G5Expl.png", "profiles/G5Glance.png", "winner/Player5.png"}},
    };
    const auto mainColours = [](const QImage& frame) {
        std::map<QRgb, int> counts;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) ++counts[frame.pixel(x, y)];
        }
        counts.erase(kSilver);
        std::set<QRgb> colours;
        for (const auto& [colour, count] : counts) {
            if (count >= 60) colours.insert(colour);
        }
        return colours;
    };
    for (const auto& [restPath, strips] : characters) {
        const std::set<QRgb> signature = mainColours(Frame(restPath, 0));
        ASSERT_GE(signature.size(), 2u) << restPath;
        for (const char* strip : strips) {
            const std::set<QRgb> own = mainColours(Frame(strip, 0));
            std::size_t kept = 0;
            for (QRgb colour : signature) kept += own.count(colour);
            EXPECT_GE(2 * kept, signature.size()) << strip << " keeps " << kept << " of " << signature.size()
                                                  << " main colours of " << restPath;
        }
    }
}

struct KeyedCase {
    const char* path;
    QSize size;
};

TEST(DialogPictureTest, KeyedPicturesHaveTheirSizeAndASeeThroughBottomLeft) {
    const KeyedCase cases[] = {
        {"profiles/Ship1.png", {89, 20}}, {"profiles/Ship2.png", {75, 21}}, {"profiles/Ship3.png", {60, 15}},
        {"profiles/Ship4.png", {60, 15}}, {"profiles/Ship5.png", {45, 17}}, {"profiles/Saying.png", {145, 110}},
        {"profiles/NewPlayers.png", {36, 18}},
    };
    for (const KeyedCase& c : cases) {
        const QImage image = Load(c.path);
        ASSERT_EQ(image.size(), c.size) << c.path;
        const QRgb key = image.pixel(0, image.height() - 1);
        // The key must surround the picture, and the picture must be more than its key.
        EXPECT_EQ(image.pixel(image.width() - 1, 0), key) << c.path;
        const int drawn = CountPixelsUnlike(image, key);
        EXPECT_GT(drawn, image.width() * image.height() / 5) << c.path;
        EXPECT_LT(drawn, image.width() * image.height()) << c.path;
    }
}

TEST(DialogPictureTest, TheSpeechBubbleLeavesRoomForTheSaying) {
    const QImage bubble = Load("profiles/Saying.png");
    ASSERT_EQ(bubble.size(), QSize(145, 110));
    const QRgb key = bubble.pixel(0, 109);
    // The saying sits 6 px in and 22 px down, 127 × 81 at most: its middle band is inside.
    for (int x = 20; x <= 125; ++x) EXPECT_NE(bubble.pixel(x, 50), key) << x;
    for (int y = 20; y <= 85; ++y) EXPECT_NE(bubble.pixel(72, y), key) << y;
}

TEST(DialogPictureTest, TheNewPlayersGlyphHasTwoDifferentStates) {
    const QImage glyph = Load("profiles/NewPlayers.png");
    ASSERT_EQ(glyph.size(), QSize(36, 18));
    const QImage ready = glyph.copy(0, 0, 18, 18);
    const QImage greyed = glyph.copy(18, 0, 18, 18);
    EXPECT_NE(ready, greyed);
    EXPECT_EQ(ready.pixel(0, 17), glyph.pixel(0, 17));
    EXPECT_EQ(greyed.pixel(0, 17), glyph.pixel(0, 17));
    // The greyed state has no colour: red, green and blue equal in every drawn pixel.
    const QRgb key = glyph.pixel(0, 17);
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 18; ++x) {
            const QRgb c = greyed.pixel(x, y);
            if (c == key) continue;
            EXPECT_LE(std::abs(qRed(c) - qBlue(c)) + std::abs(qGreen(c) - qBlue(c)), 6) << x << "," << y;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Decoded once, the compressed bytes of a picture are given back to the system; they must read
// the same when wanted again, and no other picture may suffer for it.

TEST(CompiledInBytesTest, APictureDecodedAndGivenBackReadsTheSameAgainAndSoDoTheOthers) {
    QStringList pictures;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) pictures << it.next();
    pictures.sort();
    ASSERT_GT(pictures.size(), 20);
    std::map<QString, QImage> before;
    for (const QString& path : pictures) before[path] = QImage(path).convertToFormat(QImage::Format_ARGB32);

    int givenBack = 0;
    for (const QString& path : pictures) {
        if (QResource(path).compressionAlgorithm() == QResource::NoCompression) ++givenBack;
        EXPECT_FALSE(toolkit::Picture::FromResource(path).Image().isNull()) << path.toStdString();
    }
    EXPECT_GT(givenBack, 0) << "the pictures are kept as they are in the program, so their pages can go";
    for (const QString& path : pictures)
        EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_ARGB32), before[path]) << path.toStdString();
}
