// The name editor counts its lines without laying out its whole document, many lines at a time;
// a draw is made from those lines, so they must be exactly the lines the editor itself shows.

#include "NameFixtures.h"
#include "ToolkitHarness.h"
#include "toolkit/Form.h"
#include "toolkit/Memo.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::ToolkitHarness;

/** The lines as the shown editor lays out its own blocks, each at the width of its text area. */
QStringList LinesTheEditorShows(toolkit::Memo& memo) {
    auto* editor = static_cast<QPlainTextEdit*>(memo.Widget());
    QTextDocument* document = editor->document();
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty() && !block.next().isValid()) break;
        // Laid out on demand, as scrolling to it would.
        document->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

/** The lines one to a row, each in brackets so that spaces show: a failure reads as the editor. */
std::string Rows(const QStringList& lines) {
    std::string rows;
    for (const QString& line : lines) rows += "[" + line.toStdString() + "]\n";
    return rows;
}

struct ShownEditor {
    ToolkitHarness toolkit;
    toolkit::Form form{toolkit.app};
    toolkit::Memo memo{form};

    // As the main window lays out its name editor.
    ShownEditor() {
        form.SetClientSize(640, 445);
        memo.SetBounds(168, 8, 313, 329);
        memo.SetFont(toolkit::Font{QStringLiteral("Arial"), 13, false, false, Qt::black});
        form.Show();
        toolkit.app.ProcessMessages();
    }
};

TEST(MemoLines, AreTheLinesTheEditorShowsInEveryScriptAndShape) {
    ShownEditor shown;
    const QString longWord = QStringLiteral("Wolfeschlegelsteinhausenbergerdorffwelchevoralternwarengewissenhaft");
    const QString longName = QStringLiteral("Maximiliana Theodora Wilhelmina von Aschenbrenner-Hohenzollern");
    struct Case {
        const char* name;
        QString text;
    };
    std::vector<Case> cases = {
        {"short names", QStringLiteral("Ann\nBob\nCy")},
        {"names that wrap at a space", QStringLiteral("Ann\n") + longName + QStringLiteral("\nBob")},
        {"empty lines between, at the start and before the end", QStringLiteral("\nAnn\n\n\nBob\n\n")},
        {"a word wider than the editor breaks anywhere", longWord + QLatin1Char('\n') + longWord + longWord},
        {"spaces after a name that wraps", longName + QStringLiteral("          \nBob")},
        {"a line of spaces wider than the editor", QString(120, QLatin1Char(' ')) + QStringLiteral("\nAnn")},
        {"a tab", QStringLiteral("Ann\tSmith\nBob")},
        {"a no-break space", QStringLiteral("Ann\u00A0Smith\nBob\n")},
        {"a line separator inside a line", QStringLiteral("Ann") + QChar(QChar::LineSeparator) + QStringLiteral("Bob")},
        {"CJK without spaces, wider than the editor",
         QString(40, QChar(0x738B)) + QStringLiteral("\n小林 一茶\n王小明")},
        {"right to left after left to right, and back",
         QStringLiteral("Ann\nفاطمة الزهراء\nנועה כהן\nBob\nمحمد ") + longName},
        {"right to left wider than the editor",
         QStringLiteral("فاطمة الزهراء عبد الرحمن بن عبد العزيز آل سعود الحسيني القرشي الهاشمي\nנועה כהן")},
        {"an embedding left open, then lines of the other direction",
         QStringLiteral("\u202BAnn (12) Bob\nCy Smith\n\u2067محمد\nفاطمة ") + longName},
        {"left to right that starts with a digit and parentheses", QStringLiteral("(12) Ann\n[x] ") + longName},
    };
    // Lines that come again, at other places and among other directions, break as they did the
    // first time: the wrapping ones, the ones with direction controls and the empty ones too.
    const QStringList repeated = {QStringLiteral("Ann Smith"),
                                  longName,
                                  QStringLiteral("\u202BAnn (12) Bob"),
                                  QStringLiteral("محمد ") + longName,
                                  QString(),
                                  longWord,
                                  QStringLiteral("\u2067محمد"),
                                  QStringLiteral("Cy Smith")};
    QString again;
    for (int i = 0; i < 120; ++i) again += repeated[(i * 5 + i / 8) % repeated.size()] + QLatin1Char('\n');
    cases.push_back({"the same lines again and again in another order", again});
    QString everyScript;
    for (const auto& entry : testing_support::kNamesInEveryScript) everyScript += entry.name + QLatin1Char('\n');
    cases.push_back({"a name in every script", everyScript});
    // More lines than are laid out together, the directions changing at uneven places.
    QString many;
    for (int i = 0; i < 700; ++i) {
        many += (i % 7 == 3 || i % 11 == 0) ? QStringLiteral("محمد الحسيني") : QStringLiteral("Ann Smith");
        if (i % 50 == 0) many += QLatin1Char(' ') + longName;
        many += QLatin1Char('\n');
    }
    cases.push_back({"hundreds of lines of both directions", many});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.memo.SetText(c.text);
        shown.toolkit.app.ProcessMessages();
        const QStringList displayed = shown.memo.DisplayedLines();
        EXPECT_EQ(Rows(displayed), Rows(LinesTheEditorShows(shown.memo)));
        // As many lines as written means none was broken: a replay by lines relies on it.
        const QStringList written = shown.memo.WrittenLines();
        if (written.size() == displayed.size()) {
            EXPECT_EQ(Rows(written), Rows(displayed));
        }
    }
}

// A line the editor's font draws with plain letters is known to fit without shaping when it is
// far enough under the width; shaping may still move its letters (kerning, ligatures, marks,
// letters from a fallback font), and a line at the very width may go either way. Each line is
// shown at every width from a little under its own to far over it, where no shaping could make it
// wrap, and must break as the editor breaks it at each.
TEST(MemoLines, AreTheLinesTheEditorShowsAtEveryWidthAroundALinesOwn) {
    ShownEditor shown;
    auto* editor = static_cast<QPlainTextEdit*>(shown.memo.Widget());
    struct Case {
        const char* name;
        QString line;
    };
    const Case cases[] = {
        {"pairs that kern", QStringLiteral("AVAVA Tomás Wyatt LTAY")},
        {"ligatures", QStringLiteral("Gaffney Official Fiona Rafflesia")},
        {"combining marks", QStringLiteral("Zoe\u0308 Rene\u0301e Ngo\u0323c Nguye\u0302\u0303n")},
        {"letters of a fallback font", QStringLiteral("Ann 李 Smith 🙂 Bob")},
        {"letters of a fallback font among the plain scripts' code points", QStringLiteral("Ann თამარ Արամ अनन्या Lee")},
        {"right to left among plain letters", QStringLiteral("Ann (נועה) Lee [12]")},
        {"Greek and Cyrillic", QStringLiteral("Παναγιώτης Мария Иванова")},
        {"digits and punctuation", QStringLiteral("(12) O'Connor-Whitfield, Jr. #3")},
        {"no-break and thin spaces", QStringLiteral("Ann\u00A0Lee\u2009Smith\u00A0Jr")},
        {"a soft hyphen and a joiner", QStringLiteral("Maxi\u00ADmiliana Ann\u200DLee")},
        {"spaces after the name", QStringLiteral("Bartholomew Smith        ")},
        {"one wide letter again and again", QString(36, QLatin1Char('W'))},
    };
    const toolkit::Font fonts[] = {
        {QStringLiteral("Arial"), 13, false, false, Qt::black},
        {QStringLiteral("Arial"), 13, true, true, Qt::black},
        {QStringLiteral("Times New Roman"), 21, false, true, Qt::black},
    };
    for (const toolkit::Font& font : fonts) {
        shown.memo.SetFont(font);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(font.name.toStdString() + (font.italic ? " italic" : ""));
            shown.memo.SetBounds(168, 8, 313, 329);
            shown.memo.SetText(c.line);
            shown.toolkit.app.ProcessMessages();
            // What the editor takes for its frame, scroll bar and margins.
            const int around =
                313 - editor->viewport()->width() + 2 * static_cast<int>(editor->document()->documentMargin());
            const int own = static_cast<int>(QFontMetricsF(editor->font()).horizontalAdvance(c.line));
            const int em = editor->fontInfo().pixelSize();
            for (int width = own - 6; width <= own + 3 * em + c.line.size() * em / 2; ++width) {
                // The editor lays itself out again as it is resized.
                shown.memo.SetBounds(168, 8, width + around, 329);
                const QStringList shownLines = LinesTheEditorShows(shown.memo);
                ASSERT_EQ(Rows(shown.memo.DisplayedLines()), Rows(shownLines)) << "at a width of " << width;
            }
            EXPECT_EQ(LinesTheEditorShows(shown.memo).size(), 1) << "the widest width tried must fit the line";
        }
    }
}

TEST(MemoLines, AreCountedAgainWhenTheTextTheWidthOrTheFontChanges) {
    ShownEditor shown;
    const QString name = QStringLiteral("Maximiliana Theodora Wilhelmina von Aschenbrenner-Hohenzollern");
    shown.memo.SetText(name);
    const int atFirst = shown.memo.DisplayedLineCount();
    ASSERT_GT(atFirst, 1) << "the name must wrap for this test to show anything";

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"text set", [&] { shown.memo.SetText(name + QLatin1Char('\n') + name); }},
        {"narrower", [&] { shown.memo.SetBounds(168, 8, 160, 329); }},
        {"wider", [&] { shown.memo.SetBounds(168, 8, 620, 329); }},
        {"larger font",
         [&] {
             shown.memo.SetFont(toolkit::Font{QStringLiteral("Arial"), 30, false, false, Qt::black});
         }},
        {"typed",
         [&] {
             auto* editor = static_cast<QPlainTextEdit*>(shown.memo.Widget());
             editor->moveCursor(QTextCursor::End);
             editor->insertPlainText(QStringLiteral("\nBob\nCy"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = shown.memo.DisplayedLines();
        c.change();
        shown.toolkit.app.ProcessMessages();
        const QStringList after = shown.memo.DisplayedLines();
        EXPECT_NE(Rows(after), Rows(before));
        EXPECT_EQ(Rows(after), Rows(LinesTheEditorShows(shown.memo)));
    }
}

}  // namespace
