// Reads the compiled-in 2x and 3x variants of the program's own pictures and checks what a
// loader choosing between sizes relies on: each 1x picture has both, at exactly two and three
// times its size with its frames in the same places, kept see-through the same way, and drawn
// afresh from the same shapes so that shrunk back it looks like the 1x picture, frame by frame.

#include "VariantChecks.h"

#include <QDirIterator>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr QRgb kKey = 0xffff00ff;
constexpr QRgb kSilver = 0xffc0c0c0;
constexpr int kFrameWidth = 65;
constexpr int kFrameHeight = 55;
const QString kFolders[] = {QStringLiteral("characters"), QStringLiteral("profiles"), QStringLiteral("winner")};

struct VariantCase {
    std::string path;  // of the 1x picture, without ":/"
    int scale;
};

std::ostream& operator<<(std::ostream& out, const VariantCase& c) { return out << c.path << " at " << c.scale << "x"; }

QString VariantOf(const std::string& path, int scale) {
    const QString name = QString::fromStdString(path);
    return name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@%1x.png").arg(scale);
}

/** A compiled-in picture counted in its own pixels (the reader gives "@2x" names a ratio of 2). */
QImage Load(const QString& path) {
    QImage image(QStringLiteral(":/") + path);
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32);
}

/** Every 1x picture compiled in, read from the resources themselves so that none is forgotten. */
std::vector<std::string> OneXPictures() {
    std::vector<std::string> pictures;
    for (const QString& folder : kFolders) {
        QDirIterator it(QStringLiteral(":/") + folder, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next().mid(2);
            if (!path.contains(QLatin1Char('@'))) pictures.push_back(path.toStdString());
        }
    }
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

std::vector<VariantCase> VariantCases() {
    std::vector<VariantCase> cases;
    for (const std::string& picture : OneXPictures()) {
        for (const int scale : {2, 3}) cases.push_back({picture, scale});
    }
    return cases;
}

bool Keyed(const QImage& picture) { return picture.pixel(0, picture.height() - 1) == kKey; }

/** Where each frame lies in the 1x picture: strips are 65 × 55 frames side by side. */
std::vector<QRect> Frames(const QImage& oneX) {
    const bool strip = oneX.height() == kFrameHeight && oneX.width() % kFrameWidth == 0;
    if (!strip) return {oneX.rect()};
    std::vector<QRect> frames;
    for (int x = 0; x < oneX.width(); x += kFrameWidth) frames.emplace_back(x, 0, kFrameWidth, kFrameHeight);
    return frames;
}

class ResourceVariantTest : public testing::TestWithParam<VariantCase> {};

TEST_P(ResourceVariantTest, IsCompiledInAtExactlyNTimesTheSize) {
    const VariantCase& c = GetParam();
    const QImage small = Load(QString::fromStdString(c.path));
    const QImage variant = Load(VariantOf(c.path, c.scale));
    ASSERT_FALSE(variant.isNull()) << "not compiled in";
    // Strips lie side by side, so this keeps the frame count and puts frame k at k × 65 × N.
    EXPECT_EQ(variant.size(), small.size() * c.scale);
}

TEST_P(ResourceVariantTest, KeepsTheTransparencyOfTheOneXPicture) {
    const VariantCase& c = GetParam();
    const QImage small = Load(QString::fromStdString(c.path));
    const QImage variant = Load(VariantOf(c.path, c.scale));
    ASSERT_EQ(variant.size(), small.size() * c.scale);
    // The program keys these by their bottom-left pixel's colour, or draws them whole.
    EXPECT_EQ(Keyed(variant), Keyed(small));
    int seeThrough = 0;
    int keyPixels = 0;
    int tinted = 0;
    for (int y = 0; y < variant.height(); ++y) {
        for (int x = 0; x < variant.width(); ++x) {
            const QRgb pixel = variant.pixel(x, y);
            seeThrough += qAlpha(pixel) != 255;
            keyPixels += pixel == kKey;
            // A smoothed edge blended with the key colour would show as a pink fringe.
            tinted += pixel != kKey && variant_checks::LeansTowardsMagenta(pixel);
        }
    }
    EXPECT_EQ(seeThrough, 0) << "the 1x pictures carry no alpha, nor may their variants";
    EXPECT_EQ(tinted, 0) << "pixels blending the figure with the key colour";
    if (Keyed(small)) {
        EXPECT_GT(keyPixels, variant.width() * variant.height() / 20) << "the key should surround the picture";
    } else {
        EXPECT_EQ(keyPixels, 0);
    }
}

TEST_P(ResourceVariantTest, ShrunkSmoothlyEachFrameLooksLikeTheOneXFrame) {
    // Catches a frame drawn from other shapes, out of order, shifted, or at the wrong scale.
    const VariantCase& c = GetParam();
    const QImage raw = Load(QString::fromStdString(c.path));
    const QImage small = variant_checks::WithoutKey(raw, Keyed(raw));
    const QImage variantRaw = Load(VariantOf(c.path, c.scale));
    const QImage variant = variant_checks::WithoutKey(variantRaw, Keyed(variantRaw));
    ASSERT_EQ(variant.size(), small.size() * c.scale);
    // The 1x picture lays the smoothed edges of a keyed drawing over the dialogs' silver.
    const std::optional<QRgb> ground = Keyed(raw) ? std::optional<QRgb>(kSilver) : std::nullopt;
    int k = 0;
    for (const QRect& frame : Frames(small)) {
        // Within a few levels: thin outlines smooth a little differently at each size, most in
        // the shattered sailor's frames of hairline cracks. One 1x pixel off, most frames of a
        // strip score well above this.
        EXPECT_LT(variant_checks::ScaledDownDifference(small, variant, frame, ground), 8.0) << "frame " << k;
        ++k;
    }
}

TEST_P(ResourceVariantTest, IsDrawnAfreshRatherThanEnlarged) {
    const VariantCase& c = GetParam();
    const QImage small = Load(QString::fromStdString(c.path));
    const QImage variant = Load(VariantOf(c.path, c.scale));
    ASSERT_EQ(variant.size(), small.size() * c.scale);
    // Every frame here has curved outlines, whose smoothed pixels an enlargement lacks.
    int k = 0;
    for (const QRect& frame : Frames(small)) {
        const double unlike = variant_checks::ShareUnlikeEnlargement(small, variant, frame);
        EXPECT_GT(unlike, 0.01) << "frame " << k;
        ++k;
    }
}

INSTANTIATE_TEST_SUITE_P(CompiledIn, ResourceVariantTest, testing::ValuesIn(VariantCases()),
                         [](const testing::TestParamInfo<VariantCase>& tested) {
                             std::string name = tested.param.path;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name + "_at_" + std::to_string(tested.param.scale) + "x";
                         });

TEST(ResourceVariantSetTest, EveryOneXPictureIsThereWithBothVariantsAndNoVariantIsAStray) {
    std::vector<std::string> variants;
    for (const QString& folder : kFolders) {
        QDirIterator it(QStringLiteral(":/") + folder, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next().mid(2);
            if (path.contains(QLatin1Char('@'))) variants.push_back(path.toStdString());
        }
    }
    ASSERT_FALSE(OneXPictures().empty());
    EXPECT_EQ(variants.size(), 2 * OneXPictures().size());
    for (const std::string& variant : variants) {
        const std::string oneX = variant.substr(0, variant.rfind('@')) + ".png";
        const bool named = variant.ends_with("@2x.png") || variant.ends_with("@3x.png");
        EXPECT_TRUE(named && !QImage(QString::fromStdString(":/" + oneX)).isNull())
            << variant << " belongs to no picture";
    }
}

}  // namespace
