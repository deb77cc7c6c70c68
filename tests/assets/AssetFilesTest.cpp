// Reads back the run folder's pictures and sounds the way the program will, and checks the
// properties the battle screen relies on rather than any particular artwork.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringDecoder>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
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
    bool keyed;    // drawn without the colour of its bottom-left pixel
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
    for (const Reduction& ship : {Reduction{'C', 38, 145}, Reduction{'B', 42, 110},
                                  Reduction{'R', 42, 88}, Reduction{'S', 42, 88},
                                  Reduction{'D', 53, 64}}) {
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

INSTANTIATE_TEST_SUITE_P(RunFolder, PictureFileTest, testing::ValuesIn(PictureCases()),
                         PictureCaseName);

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

INSTANTIATE_TEST_SUITE_P(RunFolder, KeyedPictureTest, testing::ValuesIn(KeyedPictureCases()),
                         PictureCaseName);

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

INSTANTIATE_TEST_SUITE_P(
    RunFolder, SoundFileTest,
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
