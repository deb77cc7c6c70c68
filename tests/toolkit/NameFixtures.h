#pragma once

// Names as an event may bring them: one in each script a name list may be written in, and names
// as long as a line of the list may be, for the tests of every label that shows a name.

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace testing_support {

struct ScriptName {
    const char* script;
    QString name;
};

inline const std::vector<ScriptName> kNamesInEveryScript{
    {"Latin with diacritics", QStringLiteral("Zoë Ångström-Ñúñez")},
    {"Greek", QStringLiteral("Αλέξανδρος Παπαδόπουλος")},
    {"Cyrillic", QStringLiteral("Дмитрий Соколов")},
    {"Arabic", QStringLiteral("فاطمة الزهراء")},
    {"Hebrew", QStringLiteral("נועה כהן")},
    {"Devanagari", QStringLiteral("अर्जुन शर्मा")},
    {"Thai", QStringLiteral("สมชาย ใจดี")},
    {"Chinese", QStringLiteral("王小明")},
    {"Japanese", QStringLiteral("さくら 山田")},
    {"Korean", QStringLiteral("김민준")},
};

struct LongName {
    const char* kind;
    QString name;
    // Forty wide characters, or one word of forty letters, are more than any place of a name
    // holds at its design size; the others may fit there in lines.
    bool tooLongForAnyDesignSize;
};

/** Forty characters, the longest a name line is expected to be, in the widest ways it can be. */
inline const std::vector<LongName> kFortyCharacterNames{
    {"Latin", QStringLiteral("Anna-Katharina Wolfeschlegelstein-Müller"), false},
    {"wide CJK", QStringLiteral("上官婉儿与东方不败及其他三十位江湖好汉共同组成的中华龙舟队第一分队队长和副队长们"),
     true},
    {"Arabic", QStringLiteral("عبد الرحمن بن محمد بن إبراهيم بن عبدالله"), false},
    {"one unbroken word", QStringLiteral("Wolfeschlegelsteinhausenbergerdorffvoral"), true},
};

/**
 * What of `text` `font` draws as the missing-glyph box (glyph 0), after every fallback face Qt
 * tries, each as "U+XXXX 'c' (face)". Empty when every character has its glyph.
 */
inline QStringList MissingGlyphs(const QString& text, const QFont& font) {
    QStringList missing;
    const auto layOut = [&font](const QString& piece) {
        QTextLayout layout(piece, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        return layout.glyphRuns();
    };
    bool anyMissing = false;
    for (const QGlyphRun& run : layOut(text))
        for (quint32 glyph : run.glyphIndexes()) anyMissing = anyMissing || glyph == 0;
    if (!anyMissing) return missing;
    // Which characters: each one alone, with the face that was asked for it last.
    for (const uint codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
        if (character.trimmed().isEmpty()) continue;
        for (const QGlyphRun& run : layOut(character)) {
            const QList<quint32> glyphs = run.glyphIndexes();
            if (std::find(glyphs.begin(), glyphs.end(), 0u) == glyphs.end()) continue;
            missing << QStringLiteral("U+%1 '%2' (%3)")
                           .arg(codePoint, 4, 16, QLatin1Char('0'))
                           .arg(character, run.rawFont().familyName());
        }
    }
    if (missing.isEmpty()) missing << QStringLiteral("a glyph of the shaped text");
    return missing;
}

}  // namespace testing_support
