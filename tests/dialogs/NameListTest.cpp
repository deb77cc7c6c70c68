#include "ScriptedRandom.h"
#include "dialogs/NameFile.h"
#include "dialogs/PlayerDraw.h"
#include "model/SeededRandom.h"
#include "toolkit/FileError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dialogs::DecodeNameFile;
using dialogs::EncodeNameFile;
using dialogs::PickPlayers;
using testing_support::ScriptedRandom;

TEST(NameFile, DecodesUtf8WithoutItsMarkFallsBackToLatin1AndUnifiesLineEnds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"plain UTF-8", QByteArray("Zo\xC3\xAB\nJos\xC3\xA9"), QStringLiteral("Zoë\nJosé")},
        {"a byte-order mark is not part of the first name", QByteArray("\xEF\xBB\xBF" "Ann\r\nBob"),
         QStringLiteral("Ann\nBob")},
        {"not UTF-8: read as Latin-1", QByteArray("Jos\xE9\r\nZo\xEB"), QStringLiteral("José\nZoë")},
        {"bare CR and bare LF are line ends too", QByteArray("A\rB\nC\r\nD"), QStringLiteral("A\nB\nC\nD")},
        {"a final line end stays", QByteArray("A\r\nB\r\n"), QStringLiteral("A\nB\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeNameFile(c.bytes), c.text);
    }
    EXPECT_EQ(EncodeNameFile(QStringLiteral("Zoë\nBob")), QByteArray("Zo\xC3\xAB\r\nBob"))
        << "CR LF between lines, nothing added after the last";
}

TEST(NameFile, SavingReplacesTheFileWholeAndAFailedSaveIsReported) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("names.txt"));
    dialogs::WriteNameFile(path, QStringLiteral("Ann\nBob"));
    dialogs::WriteNameFile(path, QStringLiteral("Cy"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Cy"));
    EXPECT_EQ(dialogs::ReadNameFile(path), QStringLiteral("Cy"));

    const QString nowhere = folder.filePath(QStringLiteral("no/such/folder/names.txt"));
    EXPECT_THROW(dialogs::WriteNameFile(nowhere, QStringLiteral("Ann")), toolkit::FileError);
    EXPECT_THROW(dialogs::ReadNameFile(nowhere), toolkit::FileError);
}

const QStringList kFive{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"), QStringLiteral("Di"),
                        QStringLiteral("Ed")};

TEST(PickPlayers, FollowsEachPicksRuleForChoosingItsLine) {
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
        const auto outcome = PickPlayers(c.lines, random);
        EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        EXPECT_EQ(outcome.names, c.names);
        for (const int n : random.Asked()) EXPECT_EQ(n, c.lines.size()) << "every draw is over the whole list";
    }
}

TEST(PickPlayers, GivesUpAfterAHundredBlankTriesWithTheMessageOfThePick) {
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
        model::SeededRandom random(3);
        const auto outcome = PickPlayers(c.lines, random);
        EXPECT_EQ(outcome.names.size(), c.namesDrawn);
        EXPECT_EQ(outcome.error, c.error);
    }
}

}  // namespace
