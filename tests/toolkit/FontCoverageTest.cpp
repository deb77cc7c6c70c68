// A name is drawn whole in whatever script it is written: behind each of the program's faces the
// toolkit names faces that cover every script, and scripts/setup installs them. Without them a
// Chinese name comes out as a row of empty boxes in front of the whole room.

#include "NameFixtures.h"
#include "toolkit/Font.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

using testing_support::kNamesInEveryScript;
using testing_support::MissingGlyphs;

// Every family the program gives a control, by the name the design uses.
const char* const kProgramFamilies[] = {"Arial", "MS Sans Serif", "Times New Roman", "Courier New"};

struct Style {
    const char* name;
    bool bold;
    bool italic;
};
const Style kStyles[] = {
    {"regular", false, false},
    {"bold", true, false},
    {"italic", false, true},
    {"bold italic", true, true},
};

TEST(NameFonts, EveryFaceTheToolkitNamesIsInstalled) {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : kProgramFamilies) {
        for (const QString& face : toolkit::FacesFor(toolkit::Font{QLatin1String(family)})) {
            EXPECT_TRUE(installed.contains(face))
                << family << " falls back on \"" << face.toStdString()
                << "\", which is not installed: scripts/setup installs the fonts of every script "
                   "(fonts-liberation, fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji)";
        }
    }
}

TEST(NameFonts, EveryFaceAndStyleDrawsANameInEveryScriptWithoutAnEmptyBox) {
    for (const char* family : kProgramFamilies) {
        for (const Style& style : kStyles) {
            // The sizes of the name labels, and one the Winner dialog grows to.
            for (const int pixels : {8, 13, 16, 40}) {
                const QFont font =
                    toolkit::ToQFont(toolkit::Font{QLatin1String(family), pixels, style.bold, style.italic});
                for (const auto& [script, name] : kNamesInEveryScript) {
                    const QStringList missing = MissingGlyphs(name, font);
                    EXPECT_TRUE(missing.isEmpty()) << family << ' ' << style.name << ' ' << pixels << " px, " << script
                                                   << " name \"" << name.toStdString() << "\" has no glyph for "
                                                   << missing.join(QStringLiteral(", ")).toStdString()
                                                   << "; scripts/setup installs the fonts of every script";
                }
            }
        }
    }
}

TEST(NameFonts, TheDesignFaceComesFirstSoLatinTextKeepsItsMetrics) {
    const std::pair<const char*, const char*> faces[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& [family, face] : faces) {
        SCOPED_TRACE(family);
        const QFont font = toolkit::ToQFont(toolkit::Font{QLatin1String(family), 16});
        EXPECT_EQ(QFontInfo(font).family(), QLatin1String(face)) << "the face the window system gives for it";
    }
}

}  // namespace
