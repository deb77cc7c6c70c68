/*
 * Tests how name lists are read, written and drawn from. DecodeNameFile turns raw bytes into text:
 * it reads a byte-order mark where there is one, falls back from UTF-8 to Windows-1252, and turns
 * every line end into LF. EncodeNameFile and WriteNameFile write UTF-8 with CR LF, and
 * ReadNameFile and WriteNameFile report failure by throwing FileError. One fixture opens a file
 * into a memo and saves the memo's text back, checking that every character survives. The rest
 * checks NamesOf and the two draw rules: ScriptedRandom supplies the draws in a set order and
 * records the bound each draw asked for, and SeededRandom gives repeatable runs from a seed.
 */
#include "ScriptedOperator.h"
#include "ScriptedRandom.h"
#include "evening/PlayerDraw.h"
#include "lists/NameFile.h"
#include "model/SeededRandom.h"
#include "toolkit/Application.h"
#include "toolkit/FileError.h"
#include "toolkit/Form.h"
#include "toolkit/Memo.h"
#include "toolkit/VirtualClock.h"

#include <QApplication>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using evening::PickFromLines;
using evening::PickFromNames;
using lists::DecodeNameFile;
using lists::EncodeNameFile;
using testing_support::ScriptedRandom;

// Each case pairs the raw bytes of a file with the text DecodeNameFile must return for them. The
// cases cover the mark, the Windows-1252 fallback, and line ends, including a final one.
TEST(NameFile, ReadsEveryCharacterOfUtf8OrWindows1252AndUnifiesLineEnds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"plain UTF-8", QByteArray("Zo\xC3\xAB\nJos\xC3\xA9"), QStringLiteral("Zoë\nJosé")},
        {"a byte-order mark is not part of the first name", QByteArray("\xEF\xBB\xBF" "Ann\r\nBob"),
         QStringLiteral("Ann\nBob")},
        {"only the first mark is the file's; a second is the text's", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "Ann"),
         QStringLiteral("\uFEFFAnn")},
        {"not UTF-8: Windows-1252, its quote mark and an accented last letter included",
         QByteArray("Sin\xE9" "ad O\x92" "Brien\r\nZo\xEB"), QStringLiteral("Sinéad O’Brien\nZoë")},
        {"Windows-1252's euro sign, and a byte it leaves undefined kept as a character", QByteArray("\x80" "5\x81"),
         QStringLiteral("€5\u0081")},
        {"a UTF-8 letter cut short at the end makes the file Windows-1252", QByteArray("Caf\xC3"),
         QStringLiteral("CafÃ")},
        {"bare CR and bare LF are line ends too", QByteArray("A\rB\nC\r\nD"), QStringLiteral("A\nB\nC\nD")},
        {"a final line end stays", QByteArray("A\r\nB\r\n"), QStringLiteral("A\nB\n")},
        {"UTF-16 with a lone surrogate and a stray last byte: each broken character shows as such",
         QByteArray("\xFF\xFE" "A\0\x00\xD8" "B\0" "C", 9), QStringLiteral("A\uFFFDB\uFFFD")},
    };
    for (const auto& c : cases) {
        // All the cases share one expectation, so the trace labels a failure with the name of its
        // case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeNameFile(c.bytes), c.text);
    }
    // Writing is the reverse of reading: each LF becomes CR LF, and no break is added after a text
    // that has none.
    EXPECT_EQ(EncodeNameFile(QStringLiteral("Zoë\nBob")), QByteArray("Zo\xC3\xAB\r\nBob"))
        << "CR LF between lines, nothing added after the last";
}

TEST(NameFile, AListSavedAsUnicodeTextReadsAsTheSameNames) {
    // Names from several scripts, one beyond the 16-bit range, with Windows line ends.
    const QString names = QStringLiteral("Sinéad O’Brien\r\nZoë\u00A0Ng\r\n李娜\r\nΑλέξης 🙂\r\n");
    // The text expected back is the same names with each CR LF turned into LF, keeping the final
    // break.
    const QString read = QStringLiteral("Sinéad O’Brien\nZoë\u00A0Ng\n李娜\nΑλέξης 🙂\n");
    struct Case {
        const char* name;
        QStringConverter::Encoding encoding;
        bool mark;
    };
    const Case cases[] = {
        {"UTF-16 LE", QStringConverter::Utf16LE, true}, {"UTF-16 BE", QStringConverter::Utf16BE, true},
        {"UTF-32 LE", QStringConverter::Utf32LE, true}, {"UTF-32 BE", QStringConverter::Utf32BE, true},
        {"UTF-8 with its mark", QStringConverter::Utf8, true}, {"UTF-8", QStringConverter::Utf8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // WriteBom puts the encoding's mark in front of the text. Only the plain UTF-8 case has no
        // mark, so the decoder must find UTF-16 and UTF-32 by their mark alone.
        QStringEncoder encoder(c.encoding, c.mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        const QByteArray bytes = encoder.encode(names);
        EXPECT_EQ(DecodeNameFile(bytes), read);
    }
}

TEST(NameFile, SavingReplacesTheFileWholeAndAFailedSaveIsReported) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("names.txt"));
    // The second, shorter write must leave nothing of the first, so the bytes on disk are exactly
    // the second text.
    lists::WriteNameFile(path, QStringLiteral("Ann\nBob"));
    lists::WriteNameFile(path, QStringLiteral("Cy"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reading the raw bytes checks what is on disk apart from any decoding; the next check reads
    // it through ReadNameFile.
    EXPECT_EQ(file.readAll(), QByteArray("Cy"));
    EXPECT_EQ(lists::ReadNameFile(path), QStringLiteral("Cy"));

    // The folders on this path do not exist inside the temporary folder, so opening the file fails
    // both for writing and for reading.
    const QString nowhere = folder.filePath(QStringLiteral("no/such/folder/names.txt"));
    EXPECT_THROW(lists::WriteNameFile(nowhere, QStringLiteral("Ann")), toolkit::FileError);
    EXPECT_THROW(lists::ReadNameFile(nowhere), toolkit::FileError);
}

/**
 * The main window's editor, between the file opened into it and the file saved from it. This
 * suite runs without the test support's Qt main, so it starts Qt and a toolkit of its own, with
 * services that fail the test if the editor ever reaches for them.
 */
class NameEditor : public testing::Test {
protected:
    // Every message method records a test failure carrying its text, so any message the editor
    // raises fails the test. Confirm and Choose still return an answer, false and 0, after
    // recording.
    struct NoMessages final : toolkit::MessageService {
        void ShowError(const QString&, const QString& text) override { ADD_FAILURE() << text.toStdString(); }
        void ShowWarning(const QString&, const QString& text) override { ADD_FAILURE() << text.toStdString(); }
        bool Confirm(const QString&, const QString& text) override {
            ADD_FAILURE() << text.toStdString();
            return false;
        }
        int Choose(const QString&, const QString& text, const QStringList&) override {
            ADD_FAILURE() << text.toStdString();
            return 0;
        }
    };
    struct NoFileDialogs final : toolkit::FileDialogService {
        // Both file dialogs answer as if cancelled, so code that asks for a path gets none.
        std::optional<QString> GetOpenFileName(const toolkit::FileDialogRequest&) override { return std::nullopt; }
        std::optional<QString> GetSaveFileName(const toolkit::FileDialogRequest&) override { return std::nullopt; }
    };

    // The argument count, the arguments and the application are static: Qt keeps the argument
    // pointers for the application's lifetime, and only one QApplication may exist in the process.
    // The offscreen platform is used only when the environment names no other, so the test runs
    // without a display.
    static QApplication& StartQt() {
        static int argc = 1;
        static char name[] = "dialogs_test";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
        return app;
    }

    // Members are built in the order they are declared, so Qt is started before the toolkit. The
    // services must exist before app_ takes their addresses, and form_ and memo_ are built on
    // app_.
    QApplication& qt_ = StartQt();
    toolkit::VirtualClock clock_;
    NoMessages messages_;
    NoFileDialogs fileDialogs_;
    sim::ObedientCursor cursor_;
    sim::SilentAudioDevice audio_;
    toolkit::Application app_{{&clock_, &messages_, &fileDialogs_, &cursor_, &audio_}};
    toolkit::Form form_{app_};
    toolkit::Memo memo_{form_};
    QTemporaryDir folder_;
};

// Each case writes raw bytes, opens them into the memo, saves the memo's text, and compares the
// saved bytes; every expected save is UTF-8 with CR LF.
TEST_F(NameEditor, AListOpenedAndSavedKeepsEveryCharacterAndIsSavedAsUtf8) {
    struct Case {
        const char* name;
        QByteArray opened;
        QByteArray saved;
    };
    const Case cases[] = {
        {"UTF-8 with no-break spaces", QByteArray("Ann\xC2\xA0Lee\r\nBo\xC2\xA0\xC2\xA0" "Di\r\n"),
         QByteArray("Ann\xC2\xA0Lee\r\nBo\xC2\xA0\xC2\xA0" "Di\r\n")},
        {"Windows-1252 with a no-break space and a quote mark",
         QByteArray("Jos\xE9\xA0Mar\xED" "a\r\nO\x92Neil"),
         QByteArray("Jos\xC3\xA9\xC2\xA0Mar\xC3\xAD" "a\r\nO\xE2\x80\x99Neil")},
        {"UTF-16 LE with its mark", QByteArray("\xFF\xFE" "A\0\xA0\0" "B\0\n\0", 10), QByteArray("A\xC2\xA0" "B\r\n")},
    };
    const QString opened = folder_.filePath(QStringLiteral("opened.txt"));
    const QString saved = folder_.filePath(QStringLiteral("saved.txt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope closes the file before it is read, so all the written bytes are on
            // disk.
            QFile file(opened);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.opened);
        }
        // The memo sits between reading and writing, so its text must come back exactly, with its
        // no-break spaces.
        memo_.SetText(lists::ReadNameFile(opened));
        lists::WriteNameFile(saved, memo_.Text());
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.saved);
        // Bytes can differ between the two files, so the decoded texts are compared as well.
        EXPECT_EQ(lists::ReadNameFile(saved), lists::ReadNameFile(opened)) << "the saved list opens as it was";
    }
}

// Exactly five names, the smallest list the draw accepts.
const QStringList kFive{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"), QStringLiteral("Di"),
                        QStringLiteral("Ed")};

// ---- The draw by names: one chance for each person ------------------------------------------

TEST(NamesOf, TakesTheListsLinesAsHeldTrimmedWithTheEmptyOnesLeftOut) {
    struct Case {
        const char* list;
        QString text;
        QStringList names;
    };
    // This name is longer than one displayed line, which checks that NamesOf splits only at line
    // breaks.
    const QString longName = QStringLiteral(
        "Maximiliana Konstantinopoulou-Brzęczyszczykiewicz von Hohenzollern-Sigmaringen the Third of Many");
    const Case cases[] = {
        {"a name too long for one displayed line is one name", QStringLiteral("Ann\n") + longName + "\nBob",
         {"Ann", longName, "Bob"}},
        {"lines of spaces and tabs are no names", QStringLiteral("Ann\n   \n\t\nBob"), {"Ann", "Bob"}},
        {"the spaces around a name go, those inside it stay", QStringLiteral("  Ann  Lee \n\u00a0Bob\u3000"),
         {"Ann  Lee", "Bob"}},
        {"a final line break and blank lines add nothing", QStringLiteral("\n\nAnn\n\n\nBob\n"), {"Ann", "Bob"}},
        {"the same name twice is two names", QStringLiteral("Ann\nAnn"), {"Ann", "Ann"}},
        {"an empty list", QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // NamesOf trims the space around each name, including no-break and ideographic spaces, and
        // drops the lines left empty. It keeps repeated names.
        EXPECT_EQ(evening::NamesOf(c.text), c.names);
    }
}

// A worked case: the draws 1, 1, 1, 2, 0, 3, 4 give index 1 first. The two draws of 1 after it
// repeat that pick and are drawn again, and 2, 0, 3 and 4 follow, so seven draws make five picks.
TEST(PickFromNames, DrawsEachPickOverAllTheNamesAgainWhileItRepeatsOne) {
    struct Case {
        const char* rule;
        std::initializer_list<int> draws;
        QStringList names;
    };
    const Case cases[] = {
        {"five different numbers are five players", {4, 0, 3, 1, 2}, {"Ed", "Ann", "Di", "Bob", "Cy"}},
        {"pick 2 repeating pick 1 draws again, like every later pick", {1, 1, 1, 2, 0, 3, 4},
         {"Bob", "Cy", "Ann", "Di", "Ed"}},
        {"the last name repeated is drawn again too", {4, 4, 2, 0, 1, 3}, {"Ed", "Cy", "Ann", "Bob", "Di"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ScriptedRandom random(c.draws);
        const auto outcome = PickFromNames(kFive, random);
        EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        EXPECT_EQ(outcome.names, c.names);
        // The number of draws must equal the script's length: none skipped and none extra.
        EXPECT_EQ(random.Asked().size(), c.draws.size()) << "no more and no fewer draws than the picks need";
        // As this test uses it, Asked() holds the bound passed to each draw. Here every bound must
        // be the full count of five.
        for (const int n : random.Asked()) EXPECT_EQ(n, kFive.size()) << "every draw is over all the names";
    }
}

TEST(PickFromNames, KeepsTheStreamOfTheDrawByLinesForAListOfNamesOnly) {
    // A list of names and nothing else draws the same five by both rules, but where pick 2
    // repeated pick 1: records and their replays stay comparable across the change of rule.
    const QStringList thirty = [] {
        QStringList names;
        for (int i = 0; i < 30; ++i) names << QStringLiteral("Name %1").arg(i);
        return names;
    }();
    int same = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        model::SeededRandom byLines(seed);
        model::SeededRandom byNames(seed);
        // peek is built from the same seed and replays the first two draws, to learn whether pick
        // 2 repeats pick 1. That is the only case in which the two rules may pick differently.
        model::SeededRandom peek(seed);
        const int first = peek.Random(30);
        const bool pick2Repeats = peek.Random(30) == first;
        const auto lines = PickFromLines(thirty, byLines);
        const auto names = PickFromNames(thirty, byNames);
        ASSERT_EQ(names.names.size(), 5);
        if (pick2Repeats) continue;
        EXPECT_EQ(names.names, lines.names) << "seed " << seed;
        ++same;
    }
    // The floor checks that most seeds were compared rather than skipped.
    EXPECT_GT(same, 150);
}

// The empty list and the list of four get different messages, and neither makes a draw.
TEST(PickFromNames, RefusesFewerThanFiveNamesWithoutDrawing) {
    struct Case {
        QStringList names;
        QString error;
    };
    const Case cases[] = {
        {{}, QStringLiteral("There are only blank lines in the text file.")},
        {{"Ann", "Bob", "Cy", "Di"}, QStringLiteral("There must be at least 5 names in the text file.")},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        const auto outcome = PickFromNames(c.names, random);
        EXPECT_TRUE(outcome.names.isEmpty());
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_TRUE(random.Asked().empty());
    }
}

TEST(PickFromNames, FindsFiveNamesAmongHundredsOfBlankLinesEveryTime) {
    // The draw by lines gave up after a hundred blank tries and refused such a list at random.
    QString text;
    // i % 80 == 7 holds for i = 7, 87, 167, 247 and 327. That makes five names among 400 lines,
    // and every other line is spaces.
    for (int i = 0; i < 400; ++i) text += (i % 80 == 7 ? QStringLiteral("Name %1").arg(i) : QStringLiteral("   ")) + '\n';
    const QStringList names = evening::NamesOf(text);
    ASSERT_EQ(names.size(), 5);
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        model::SeededRandom random(seed);
        const auto outcome = PickFromNames(names, random);
        EXPECT_TRUE(outcome.error.isEmpty());
        QStringList sorted = outcome.names;
        sorted.sort();
        QStringList all = names;
        all.sort();
        // Sorting both lists checks that the outcome holds the five names in some order, each
        // exactly once.
        EXPECT_EQ(sorted, all) << "exactly five names: each drawn once";
    }
}

// ---- The draw by displayed lines, kept to replay the draws recorded by it --------------------

TEST(PickFromLines, FollowsEachPicksRuleForChoosingItsLine) {
    // In the case where pick 2 repeats the last line, the draws 4, 4 give index 4 and then index
    // 5. Index 5 is past the end and counts as a blank try, so the next draw of 2 takes its place.
    // In the case of picks 3 to 5, the repeated draws 0 and 1 are simply drawn again.
    struct Case {
        const char* rule;
        QStringList lines;
        std::initializer_list<int> draws;
        QStringList names;
    };
    const Case cases[] = {
        {"five different lines are five players", kFive, {4, 0, 3, 1, 2}, {"Ed", "Ann", "Di", "Bob", "Cy"}},
        {"pick 2 repeating pick 1 takes the line after it", kFive, {1, 1, 0, 3, 4}, {"Bob", "Cy", "Ann", "Di", "Ed"}},
        {"pick 2 repeating the last line reads past the end, a blank try", kFive,
         {4, 4, 2, 0, 1, 3}, {"Ed", "Cy", "Ann", "Bob", "Di"}},
        {"picks 3 to 5 draw again until they differ, without counting a try", kFive,
         {0, 1, 0, 1, 2, 2, 0, 3, 3, 4}, {"Ann", "Bob", "Cy", "Di", "Ed"}},
        {"a blank line is tried and passed over; a line of spaces is a name",
         {"Ann", "", "   ", "Di", "Ed", "Fay"}, {1, 0, 2, 3, 4, 5}, {"Ann", "   ", "Di", "Ed", "Fay"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ScriptedRandom random(c.draws);
        const auto outcome = PickFromLines(c.lines, random);
        EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        EXPECT_EQ(outcome.names, c.names);
        // Every draw is over the whole list, blank lines included.
        for (const int n : random.Asked()) EXPECT_EQ(n, c.lines.size()) << "every draw is over the whole list";
    }
}

TEST(PickFromLines, GivesUpAfterAHundredBlankTriesWithTheMessageOfThePick) {
    struct Case {
        const char* situation;
        QStringList lines;
        int namesDrawn;
        QString error;
    };
    const Case cases[] = {
        {"only blank lines", {"", "", "", "", ""}, 0, QStringLiteral("There are only blank lines in the text file.")},
        {"four names and a blank line", {"Ann", "", "Cy", "Di", "Ed"}, 4,
         QStringLiteral("There must be at least 5 names in the text file.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // The seed is fixed because giving up takes at least a hundred draws, too many to script.
        model::SeededRandom random(3);
        const auto outcome = PickFromLines(c.lines, random);
        // Names drawn before giving up stay in the outcome, which is four in the second case.
        EXPECT_EQ(outcome.names.size(), c.namesDrawn);
        EXPECT_EQ(outcome.error, c.error);
    }
}

}  // namespace
