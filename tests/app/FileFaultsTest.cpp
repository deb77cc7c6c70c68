// The show's files are the show, not the draw: a picture or sound that is missing or broken, at
// start-up or in the middle of a game, is reported once and the draw still ends with a winner.

#include "BattleFixtures.h"
#include "app/ShowFiles.h"
#include "toolkit/Caches.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using presentation::FileKind;
using testing_support::GameOptions;
using testing_support::GameRun;
using testing_support::ProgramRun;

enum class Fault { Missing, Corrupt };

// What an interrupted copy or a bad download leaves: a few bytes that are no picture or sound.
const QByteArray kGarbage = QByteArray::fromHex("42d13ff00c9e17a2554c0b7e93d20000ff6a18c4e5f90d3b2a7710");

struct SpoiltFile {
    QString file;  // relative to the run folder
    Fault fault;
};

/** The run folder's files the program may read (not the programs themselves), relative to it. */
std::vector<QString> RunFolderFiles() {
    std::vector<QString> files;
    const QDir run(QStringLiteral(DARIVO_RUN_DIR));
    QDirIterator it(run.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (file.isExecutable()) continue;
        files.push_back(run.relativeFilePath(file.filePath()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

/** The program's own name of a file of the run folder ("bmp\hit.bmp"), as its messages quote it. */
QString ProgramName(const QString& relativePath) {
    QString name = relativePath;
    name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return name;
}

/**
 * A copy of the run folder made of links to its files, so that one file can be taken away or
 * spoilt without touching the real one.
 */
class MirroredRunFolder {
public:
    MirroredRunFolder() {
        const QDir run(QStringLiteral(DARIVO_RUN_DIR));
        for (const QString& file : RunFolderFiles()) {
            const QString target = dir_.filePath(file);
            QDir().mkpath(QFileInfo(target).path());
            QFile::link(run.absoluteFilePath(file), target);
        }
    }

    QString path() const { return dir_.path(); }

    void Spoil(const QString& relativePath, Fault fault) {
        const QString file = dir_.filePath(relativePath);
        ASSERT_TRUE(QFile::remove(file)) << relativePath.toStdString();
        if (fault == Fault::Missing) return;
        QFile garbage(file);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(kGarbage);
    }

private:
    QTemporaryDir dir_;
};

int Mentions(const QStringList& messages, const QString& fileName) {
    return static_cast<int>(
        std::count_if(messages.begin(), messages.end(), [&](const QString& text) { return text.contains(fileName); }));
}

/** The rules every finished game keeps, whatever was missing. */
void EndsWithOneSurvivor(GameRun& game) {
    ASSERT_FALSE(game.winner.isEmpty()) << "the draw reached the Winner dialog";
    const int slot = static_cast<int>(game.players.indexOf(game.winner)) + 1;
    ASSERT_GE(slot, 1) << "the winner was drawn: " << game.winner.toStdString();
    const std::vector<int>& sunk = game.run.state().Record.SunkOrder;
    EXPECT_EQ(sunk.size(), 4u);
    EXPECT_EQ(std::count(sunk.begin(), sunk.end(), slot), 0) << "the winner's ship is afloat";
}

// ---------------------------------------------------------------------------------------------
// At start-up

TEST(ShowFilesAtStartUp, EveryShippedPictureAndSoundIsCheckedAndNothingElse) {
    // The check must cover what the program reads, or a broken file would only show mid-show.
    QStringList shipped;
    for (const QString& file : RunFolderFiles()) {
        if (file.endsWith(QLatin1String(".bmp")) || file.endsWith(QLatin1String(".wav"))) shipped << ProgramName(file);
    }
    QStringList checked = app::ShowFiles::Files(FileKind::Picture) + app::ShowFiles::Files(FileKind::Sound);
    shipped.sort();
    checked.sort();
    EXPECT_EQ(checked, shipped);
}

TEST(ShowFilesAtStartUp, AnEmptyFolderGivesOneBoxThatNamesTenFilesAndCountsTheRest) {
    QTemporaryDir empty;
    ProgramRun run(empty.path());
    EXPECT_TRUE(run.toolkit().messages.errors.isEmpty()) << "nothing is said before the window shows";
    run.At(100, [&] { run.form().Close(); });
    run.Run();

    const QStringList& errors = run.toolkit().messages.errors;
    ASSERT_EQ(errors.size(), 1) << errors.join(QStringLiteral("\n---\n")).toStdString();
    const int all = static_cast<int>(app::ShowFiles::Files(FileKind::Picture).size() +
                                     app::ShowFiles::Files(FileKind::Sound).size());
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("%1 files of the show cannot be used.").arg(all)))
        << errors[0].toStdString();
    EXPECT_EQ(errors[0].count(QStringLiteral("Cannot open file")), app::ShowFiles::kListedAtStartUp);
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral("and %1 more.").arg(all - app::ShowFiles::kListedAtStartUp)));
    // Start-up went past the pictures that failed.
    EXPECT_EQ(run.form().MediaPlayer3.FileName(), QStringLiteral("sounds\\whoosh.wav"));
    EXPECT_TRUE(run.form().MediaPlayer3.IsOpen()) << "it plays silence in the missing sound's place";
}

TEST(ShowFilesAtStartUp, TheWindowShowsItsPictureBeforeTheFilesAreCheckedAndTheSoundsOpened) {
    // The check reads every file and opening a sound may wait for the sound server: a window
    // that waited for them would stand blank on the screen meanwhile.
    MirroredRunFolder folder;
    folder.Spoil(QStringLiteral("sounds/hit.wav"), Fault::Missing);
    ProgramRun run(folder.path());
    app::TMainForm& form = run.form();
    QRgb shownUnderTheBox = 0;
    bool soundsOpenUnderTheBox = false;
    run.toolkit().messages.whileOpen = [&] {
        if (shownUnderTheBox != 0) return;
        shownUnderTheBox = form.WindowCanvas().Pixels().pixel(320, 100) | 0xff000000u;
        soundsOpenUnderTheBox = form.MediaPlayer3.IsOpen() && form.MediaPlayer6.IsOpen();
    };
    run.At(100, [&] { form.Close(); });
    run.Run();

    ASSERT_EQ(run.toolkit().messages.errors.size(), 1) << "the start-up check's box";
    EXPECT_TRUE(run.toolkit().messages.errors[0].contains(QStringLiteral("hit.wav")));
    const QImage background(folder.path() + QStringLiteral("/bmp/sunset4.bmp"));
    ASSERT_FALSE(background.isNull());
    EXPECT_EQ(shownUnderTheBox, background.pixel(320, 100) | 0xff000000u) << "the window was painted first";
    EXPECT_TRUE(soundsOpenUnderTheBox) << "the loop's sounds are open by the time the box is read";
}

TEST(ShowFilesAtStartUp, AFileSpoiltAfterAnEarlierCheckOfTheRunIsFoundByTheNextOne) {
    // Each game of the simulator makes the program anew, hands it the files found usable so far,
    // and checks again; a file found usable the first time must not be taken on trust once it
    // has changed.
    const SpoiltFile cases[] = {{QStringLiteral("bmp/hit.bmp"), Fault::Missing},
                                {QStringLiteral("bmp/hit.bmp"), Fault::Corrupt},
                                {QStringLiteral("ships/C0v.bmp"), Fault::Corrupt},
                                {QStringLiteral("sounds/whoosh.wav"), Fault::Missing},
                                {QStringLiteral("sounds/whoosh.wav"), Fault::Corrupt}};
    const QString previous = QDir::currentPath();
    for (const SpoiltFile& spoilt : cases) {
        SCOPED_TRACE(spoilt.file.toStdString() + (spoilt.fault == Fault::Missing ? " missing" : " corrupt"));
        MirroredRunFolder folder;
        QDir::setCurrent(folder.path());
        toolkit::Caches shared(/*keepDecodedFiles=*/true);
        {
            testing_support::ToolkitHarness first(1000, &shared);
            EXPECT_TRUE(app::ShowFiles(first.app).CheckAll().empty());
        }
        folder.Spoil(spoilt.file, spoilt.fault);
        testing_support::ToolkitHarness next(1000, &shared);
        const std::vector<toolkit::FileError> again = app::ShowFiles(next.app).CheckAll();
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].FileName(), ProgramName(spoilt.file));
        QDir::setCurrent(previous);
    }
}

TEST(ShowFilesAtStartUp, ASoundThatCannotBeOpenedPlaysSilenceOfItsUsualLength) {
    testing_support::ToolkitHarness toolkit;
    app::ShowFiles files(toolkit.app);
    toolkit::MediaPlayer player(toolkit.app);
    QTemporaryDir empty;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(DARIVO_RUN_DIR));
    files.CheckAll();
    QDir::setCurrent(empty.path());

    const toolkit::Tick usual = files.UsualLengthMs(QStringLiteral("sounds\\cong.wav"));
    EXPECT_GT(usual, 100u) << "heard whole at the check";
    player.SetFileName(QStringLiteral("sounds\\cong.wav"));
    files.OpenSound(player);
    EXPECT_TRUE(player.IsOpen());
    EXPECT_EQ(player.LengthMs(), usual);
    player.Play();
    EXPECT_TRUE(player.Playing());
    toolkit.clock.Advance(usual + 1);
    EXPECT_FALSE(player.Playing()) << "the silence ends when the sound would have";

    player.SetFileName(QStringLiteral("sounds\\never-heard.wav"));
    files.OpenSound(player);
    EXPECT_EQ(player.LengthMs(), app::ShowFiles::kUnheardSoundMs);
    QDir::setCurrent(previous);
}

TEST(BattleLoop, AnErrorEscapingAPassIsReportedOnceAndTheNextGameStillPlays) {
    // Without opponents.txt the battle start shows a box; this once the box itself fails, out
    // of the middle of the battle loop's pass.
    MirroredRunFolder folder;
    folder.Spoil(QStringLiteral("opponents.txt"), Fault::Missing);
    GameRun game(3, GameOptions{false, false, folder.path()});
    testing_support::ScriptedMessages& messages = game.run.toolkit().messages;
    bool failed = false;
    messages.whileOpen = [&] {
        if (failed) return;
        failed = true;
        throw std::runtime_error("the box came apart");
    };
    bool loopStillRunning = false;
    game.run.At(60000, [&] {
        loopStillRunning = game.run.state().LoopRunning;
        // The first game never got its first turn; the operator starts another.
        game.run.form().DoItBtnClick();
    });
    game.Play();

    EXPECT_TRUE(failed);
    EXPECT_TRUE(loopStillRunning);
    EXPECT_EQ(messages.errors.count(QStringLiteral("the box came apart")), 1)
        << messages.errors.join('\n').toStdString();
    EXPECT_FALSE(game.winner.isEmpty()) << "the next game reached its winner";
}

// ---------------------------------------------------------------------------------------------
// One file spoilt before the program starts: every file of the run folder, both ways

class OneFileSpoilt : public testing::TestWithParam<SpoiltFile> {};

TEST_P(OneFileSpoilt, TheDrawStillEndsAndTheFileIsNamedOnce) {
    const SpoiltFile& spoilt = GetParam();
    MirroredRunFolder folder;
    folder.Spoil(spoilt.file, spoilt.fault);
    GameRun game(11, GameOptions{true, true, folder.path()});
    game.Play();

    EndsWithOneSurvivor(game);
    const QStringList& errors = game.run.toolkit().messages.errors;
    const QString name = ProgramName(spoilt.file);
    const bool showFile = app::ShowFiles::Files(FileKind::Picture).contains(name) ||
                          app::ShowFiles::Files(FileKind::Sound).contains(name);
    if (showFile) {
        // Named in the start-up box, and not again when the game meets it.
        ASSERT_EQ(Mentions(errors, name), 1) << errors.join('\n').toStdString();
        EXPECT_TRUE(errors[0].contains(name)) << "it is the start-up box that names it";
    } else {
        // A caption file: its own message and default, once in a game of one battle.
        EXPECT_LE(Mentions(errors, name), 1) << errors.join('\n').toStdString();
    }
}

std::vector<SpoiltFile> EveryFileBothWays() {
    std::vector<SpoiltFile> cases;
    for (const QString& file : RunFolderFiles()) {
        cases.push_back({file, Fault::Missing});
        cases.push_back({file, Fault::Corrupt});
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<SpoiltFile>& info) {
    std::string name = info.param.file.toStdString();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name + (info.param.fault == Fault::Missing ? "_Missing" : "_Corrupt");
}

INSTANTIATE_TEST_SUITE_P(RunFolder, OneFileSpoilt, testing::ValuesIn(EveryFileBothWays()), CaseName);

// ---------------------------------------------------------------------------------------------
// A file that goes bad in the middle of the show, after the start-up check found it whole

class FileSpoiltDuringTheShow : public testing::TestWithParam<SpoiltFile> {};

TEST_P(FileSpoiltDuringTheShow, IsReportedOnceWhenTheGameMeetsItAndTheDrawEnds) {
    const SpoiltFile& spoilt = GetParam();
    MirroredRunFolder folder;
    GameRun game(11, GameOptions{true, true, folder.path()});
    // After the check at the first showing, before Start.
    game.run.At(testing_support::kStartAt / 2, [&] { folder.Spoil(spoilt.file, spoilt.fault); });
    game.Play();

    EndsWithOneSurvivor(game);
    const QStringList& errors = game.run.toolkit().messages.errors;
    ASSERT_EQ(Mentions(errors, ProgramName(spoilt.file)), 1) << errors.join('\n').toStdString();
    EXPECT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
}

TEST(FileSpoiltDuringTheShow, TheWinnerDialogsMusicFailingGivesOneBoxAndTheDialogStillCloses) {
    // Gone after the Today's Players dialog has played it: the Winner dialog is the first to
    // meet it. Its box re-activates the dialog, whose activation plays the music again.
    MirroredRunFolder folder;
    GameRun game(11, GameOptions{true, true, folder.path()});
    game.run.At(30000, [&] { folder.Spoil(QStringLiteral("sounds/jungle.wav"), Fault::Missing); });
    game.Play();

    EndsWithOneSurvivor(game);
    const QStringList& errors = game.run.toolkit().messages.errors;
    EXPECT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_EQ(Mentions(errors, QStringLiteral("sounds\\jungle.wav")), 1);
}

// Files that every game of this seed reads after start-up: the background and a flag at the
// battle start, the grid and explosion sounds, the plane, the sinking's taps, the music of both
// dialogs and the Weapon X fanfare.
std::vector<SpoiltFile> FilesReadDuringAGame() {
    std::vector<SpoiltFile> cases;
    for (const char* file : {"bmp/sunset4.bmp", "flags2/Un.bmp", "bmp/kamakazi.bmp", "sounds/grid.wav",
                             "sounds/explosn3.wav", "sounds/fasttaps.wav", "sounds/jungle.wav", "sounds/cong.wav"}) {
        cases.push_back({QString::fromLatin1(file), Fault::Missing});
        cases.push_back({QString::fromLatin1(file), Fault::Corrupt});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(InTheShow, FileSpoiltDuringTheShow, testing::ValuesIn(FilesReadDuringAGame()), CaseName);

}  // namespace
