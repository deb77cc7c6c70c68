// The caption files: one random line, or the default with a message that says why.

#include "ScriptedRandom.h"
#include "dialogs/Captions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::ScriptedRandom;

class CaptionFile : public testing::Test {
protected:
    // previous_ is taken in the initializer list, before the body changes folders; folder_ is
    // declared first, so the temporary folder already exists when setCurrent points at it.
    CaptionFile() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    // The destructor body runs before folder_ is destroyed, so the old folder is current again by
    // the time the temporary one is removed.
    ~CaptionFile() override { QDir::setCurrent(previous_); }

    // WriteOnly truncates, so each call replaces the whole file and a table loop can reuse the one
    // name case after case; a failed ASSERT returns from this helper only, not from the test.
    void Write(const QByteArray& bytes) {
        QFile file(QStringLiteral("team.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The reporter appends to messages instead of showing anything, so a test sees each message as
    // text; an empty string returned is the default.
    QString Read(ScriptedRandom& random) {
        return dialogs::ReadRandomLineOrDefault(QStringLiteral("team.txt"), random,
                                                [this](const QString& text) { messages << text; });
    }

    QTemporaryDir folder_;
    QString previous_;
    QStringList messages;
};

// With no file written, the reader returns an empty QString as the default and reports exactly one
// message naming the file as it was asked for.
TEST_F(CaptionFile, AMissingFileGivesTheDefaultWithItsMessage) {
    ScriptedRandom random;
    EXPECT_EQ(Read(random), QString());
    EXPECT_EQ(messages, QStringList{QStringLiteral("File not found: team.txt.  Using default.")});
}

// Each case is written, then read with a random scripted to answer draw; the line drawn, the
// message, and the one range the reader asked for are compared. For example "A\r\nB\r\n" counts
// two lines, so the range asked is 2 and the answer 1 picks "B".
TEST_F(CaptionFile, LinesAreCountedAndOneIsDrawn) {
    struct Case {
        const char* what;
        QByteArray bytes;
        int draw;
        std::optional<int> expectedCount;  // the draw's range, when a draw is made
        QString line;
        QString message;
    };
    const QString empty = QStringLiteral("The text file team.txt is empty.  Using default.");
    const QString blank = QStringLiteral("File team.txt contained a blank line!  Using default.");
    const Case cases[] = {
        {"zero length", "", 0, std::nullopt, {}, empty},
        {"one line, no line end", "Boat Sinker", 0, 1, QStringLiteral("Boat Sinker"), {}},
        {"a final line end starts no line", "A\r\nB\r\n", 1, 2, QStringLiteral("B"), {}},
        {"bare line feeds", "A\nB\nC", 2, 3, QStringLiteral("C"), {}},
        {"an empty last line counts", "Zorble\r\n\r\n", 1, 2, {}, blank},
        {"a lone line break is one blank line", "\n", 0, 1, {}, blank},
        {"a line of spaces is kept", "A\r\n   \r\n", 1, 2, QStringLiteral("   "), {}},
        {"Latin-1 is read as such", "Ca\xf1on\r\n", 0, 1, QString::fromUtf8("Ca\xc3\xb1on"), {}},
        {"an accented letter at the very end is kept", "Avast\r\nOl\xe9", 1, 2, QStringLiteral("Olé"), {}},
        {"not UTF-8 is Windows-1252, its quote mark included", "O\x92Malley\r\n", 0, 1, QStringLiteral("O’Malley"), {}},
        {"UTF-8 with its mark",
         "\xef\xbb\xbf"
         "Ahoy\r\nOl\xc3\xa9",
         0,
         2,
         QStringLiteral("Ahoy"),
         {}},
        {"UTF-16 BE with its mark",
         QByteArray("\xfe\xff\0A\0h\0o\0y\0\r\0\n\0O\0l\0\xe9", 20),
         1,
         2,
         QStringLiteral("Olé"),
         {}},
        {"UTF-32 LE with its mark",
         QByteArray("\xff\xfe\0\0"
                    "A\0\0\0\n\0\0\0\xe9\0\0\0",
                    16),
         1,
         2,
         QStringLiteral("é"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages build up across Read calls, so they are cleared before each case.
        messages.clear();
        Write(c.bytes);
        // The scripted random gives c.draw as its answer and records in Asked() each range it was
        // asked for.
        ScriptedRandom random{c.draw};
        EXPECT_EQ(Read(random), c.line);
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // An empty file is refused before any draw, so Asked() stays empty; otherwise exactly one
        // draw is made, over the counted lines.
        if (c.expectedCount) {
            ASSERT_EQ(random.Asked().size(), 1u);
            EXPECT_EQ(random.Asked()[0], *c.expectedCount);
        } else {
            EXPECT_TRUE(random.Asked().empty()) << "no draw from an empty file";
        }
    }
}

// A folder named team.txt exists but cannot be read as a file; only the file's name and the common
// ending are checked, and the words between them are left free.
TEST_F(CaptionFile, AFileThatCannotBeReadIsNamedAndTheDefaultUsed) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("team.txt")));  // exists, but no file can be read from it
    ScriptedRandom random;
    EXPECT_EQ(Read(random), QString());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("team.txt")));
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral(".  Using default.")));
}

/**
 * A caption file in each of two folders where the program looks: the current folder (the
 * operator's own) and an installed copy's data folder, reached as the desktop names it.
 */
class CaptionLanguages : public testing::Test {
protected:
    // The current folder and XDG_DATA_HOME are both saved before being pointed at the two
    // temporary folders; the installed copy's files go in a brimvale-darivo folder under the
    // second, where CaptionFileFor is expected to find them.
    CaptionLanguages() : previousFolder_(QDir::currentPath()), previousData_(qgetenv("XDG_DATA_HOME")) {
        QDir::setCurrent(operatorFolder_.path());
        qputenv("XDG_DATA_HOME", installed_.path().toLocal8Bit());
        QDir(installed_.path()).mkpath(QStringLiteral("brimvale-darivo"));
    }
    // Both are restored in the destructor body, which runs before the temporary folders are
    // destroyed.
    ~CaptionLanguages() override {
        QDir::setCurrent(previousFolder_);
        qputenv("XDG_DATA_HOME", previousData_);
    }
    // operators picks the folder: true writes into the current folder, false into the
    // brimvale-darivo folder under the installed data folder.
    void Put(bool operators, const char* name, const QByteArray& bytes) {
        QFile file((operators ? operatorFolder_.path() : installed_.filePath(QStringLiteral("brimvale-darivo"))) +
                   QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir operatorFolder_;
    QTemporaryDir installed_;
    QString previousFolder_;
    QByteArray previousData_;
};

// The cases fix the search order: the operator's folder before the installed one, and within each,
// the language's file before the English one. With no file anywhere, the English name is still
// returned so that a later message can name it.
TEST_F(CaptionLanguages, EachFolderIsSearchedForTheLanguagesFileThenTheEnglishOne) {
    const struct {
        const char* why;
        std::vector<std::pair<bool, const char*>> files;  // the operator's folder?, name
        const char* language;
        const char* read;
    } cases[] = {
        {"the language's own, installed", {{false, "team.de.txt"}, {false, "team.txt"}}, "de", "team.de.txt"},
        {"no copy in the language: the English", {{false, "team.txt"}}, "de", "team.txt"},
        {"another language's copy is no help", {{false, "team.fr.txt"}, {false, "team.txt"}}, "de", "team.txt"},
        {"the operator's own English wins over an installed German",
         {{true, "team.txt"}, {false, "team.de.txt"}},
         "de",
         "team.txt"},
        {"the operator's own German wins over both",
         {{true, "team.txt"}, {true, "team.de.txt"}, {false, "team.de.txt"}},
         "de",
         "team.de.txt"},
        {"English reads the English even beside a German",
         {{false, "team.de.txt"}, {false, "team.txt"}},
         "en",
         "team.txt"},
        {"none anywhere: the English name, for the message", {}, "pt_BR", "team.txt"},
        {"a language with a country", {{false, "team.pt_BR.txt"}, {false, "team.txt"}}, "pt_BR", "team.pt_BR.txt"},
    };
    // Per case the files are put in place, the lookup is compared by name, and then every file is
    // removed, so no case sees another's files.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        for (const auto& [operators, name] : c.files) Put(operators, name, "Die Hafenrabauken\n");
        EXPECT_EQ(dialogs::CaptionFileFor(QStringLiteral("team.txt"), QLatin1String(c.language)),
                  QLatin1String(c.read));
        for (const auto& [operators, name] : c.files) {
            // A bare name is removed from the current folder, which is the operator's; the next
            // line removes the installed copy, and a file that is not there only makes remove
            // return false.
            QFile::remove(QLatin1String(name));
            QFile::remove(installed_.filePath(QStringLiteral("brimvale-darivo/")) + QLatin1String(name));
        }
    }
}

// Both lookups ask for German. The first finds team.de.txt and draws its one line with the
// scripted 0. The second finds an empty captions.de.txt, so no draw is made and the message names
// that file rather than captions.txt.
TEST_F(CaptionLanguages, TheLanguagesFileIsReadAndAFaultInItIsNamedByItsOwnName) {
    Put(false, "team.de.txt", "Die Hafenrabauken\n");
    Put(false, "captions.de.txt", "");
    ScriptedRandom random{0};
    QStringList messages;
    const auto report = [&messages](const QString& text) { messages << text; };
    EXPECT_EQ(dialogs::ReadRandomLineOrDefault(
                  dialogs::CaptionFileFor(QStringLiteral("team.txt"), QStringLiteral("de")), random, report),
              QStringLiteral("Die Hafenrabauken"));
    EXPECT_EQ(dialogs::ReadRandomLineOrDefault(
                  dialogs::CaptionFileFor(QStringLiteral("captions.txt"), QStringLiteral("de")), random, report),
              QString());
    EXPECT_EQ(messages, QStringList{QStringLiteral("The text file captions.de.txt is empty.  Using default.")});
}

// Draws 0 to 6 each pick one opponent. Its flag file is the name's first two letters in a flags2
// folder with a backslash separator, the same pattern as the home side's Un.bmp.
TEST(Countries, SevenOpponentsAndTheirFlagsAndTheHomeSide) {
    const char* const expected[][2] = {{"Britain", "Br"}, {"France", "Fr"}, {"Japan", "Ja"}, {"Germany", "Ge"},
                                       {"Iraq", "Ir"},    {"Cuba", "Cu"},   {"China", "Ch"}};
    for (int draw = 0; draw < 7; ++draw) {
        const dialogs::Country country = dialogs::OpponentCountry(draw);
        EXPECT_EQ(country.name, QString::fromLatin1(expected[draw][0]));
        EXPECT_EQ(country.flagFile, QStringLiteral("flags2\\%1.bmp").arg(QString::fromLatin1(expected[draw][1])));
    }
    EXPECT_EQ(dialogs::HomeCountry().name, QStringLiteral("United States"));
    EXPECT_EQ(dialogs::HomeCountry().flagFile, QStringLiteral("flags2\\Un.bmp"));
}

}  // namespace
