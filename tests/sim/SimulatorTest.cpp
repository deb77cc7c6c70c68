// darivo-sim plays the real program headless. These runs check what every game of the draw must
// show whatever the seed and the options, where the two sides' names come from, that a game
// replays from its seed alone, and that a run which cannot produce a winner says so instead of
// hanging.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kBatchSeed = 1;
constexpr int kSlots = 5;

const QString kTooFewNames = QStringLiteral("There must be at least 5 names to choose from.");
const QString kNoOpponents = QStringLiteral("File not found: opponents.txt.  Using default.");
const QString kDefaultOpponent = QStringLiteral("Cranky Wobbick");
const QString kHomeCountry = QStringLiteral("United States");
const QStringList kOpponentCountries{QStringLiteral("Britain"), QStringLiteral("France"), QStringLiteral("Japan"),
                                     QStringLiteral("Germany"), QStringLiteral("Iraq"),   QStringLiteral("Cuba"),
                                     QStringLiteral("China")};

struct SimRun {
    bool finished = false;
    int exitCode = -1;
    QString errors;
    QByteArray output;
    std::vector<QJsonObject> games;
    // Lines on stdout that are not a game's JSON; the simulator prints nothing else there.
    QList<QByteArray> strayLines;
};

// Runs darivo-sim in `folder`, which holds what the program reads: by default the run folder.
SimRun RunSimulator(const QStringList& arguments, const QString& folder = QStringLiteral(DARIVO_RUN_DIR),
                    const QString& program = QStringLiteral(DARIVO_SIM)) {
    QProcess sim;
    sim.setWorkingDirectory(folder);
    sim.start(program, arguments);
    SimRun run;
    // Only a hang takes this long; a game's own watchdog is virtual time, so a stuck game ends well before.
    if (!sim.waitForFinished(300000) || sim.exitStatus() != QProcess::NormalExit) {
        sim.kill();
        sim.waitForFinished();
        return run;
    }
    run.finished = true;
    run.exitCode = sim.exitCode();
    run.errors = QString::fromLocal8Bit(sim.readAllStandardError());
    run.output = sim.readAllStandardOutput();
    QList<QByteArray> lines = run.output.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QByteArray& line : lines) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            run.games.push_back(document.object());
        else
            run.strayLines << line;
    }
    return run;
}

std::vector<int> Ints(const QJsonValue& value) {
    std::vector<int> numbers;
    for (const QJsonValue& item : value.toArray()) numbers.push_back(item.toInt(-1));
    return numbers;
}

QStringList Strings(const QJsonValue& value) {
    QStringList strings;
    for (const QJsonValue& item : value.toArray()) strings << item.toString();
    return strings;
}

// The lines of a text file shipped in the run folder, as the program reads them.
QStringList RunFolderLines(const QString& fileName) {
    QFile file(QDir(QStringLiteral(DARIVO_RUN_DIR)).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

std::string Describe(const QJsonObject& game) {
    return QJsonDocument(game).toJson(QJsonDocument::Compact).toStdString();
}

// What every game must show, whatever its seed. Each rule reads one game's line.
void WinnerIsTheDrawnPlayerOfTheSurvivingSlot(const QJsonObject& game) {
    const QStringList players = Strings(game[QStringLiteral("players")]);
    ASSERT_EQ(players.size(), kSlots);
    EXPECT_EQ(QSet<QString>(players.begin(), players.end()).size(), kSlots) << "five different names are drawn";
    EXPECT_FALSE(players.contains(QString())) << "every slot has a name";
    const int slot = game[QStringLiteral("winner_slot")].toInt();
    ASSERT_GE(slot, 1);
    ASSERT_LE(slot, kSlots);
    EXPECT_EQ(game[QStringLiteral("winner")].toString(), players[slot - 1]);
}

void TheOtherFourShipsSinkEachOnce(const QJsonObject& game) {
    const std::vector<int> sunk = Ints(game[QStringLiteral("sunk_order")]);
    const int winner = game[QStringLiteral("winner_slot")].toInt();
    ASSERT_EQ(sunk.size(), 4u);
    QSet<int> seen;
    for (int slot : sunk) {
        EXPECT_GE(slot, 1);
        EXPECT_LE(slot, kSlots);
        EXPECT_NE(slot, winner) << "the winner's ship is afloat";
        EXPECT_FALSE(seen.contains(slot)) << "slot " << slot << " sank twice";
        seen.insert(slot);
    }
}

void KamikazeRunsComeEveryFourToEightComputerTurns(const QJsonObject& game) {
    const std::vector<int> runs = Ints(game[QStringLiteral("kamikaze_turns")]);
    const int turns = game[QStringLiteral("computer_turns")].toInt();
    int previous = 0;
    for (int run : runs) {
        EXPECT_GE(run - previous, 4);
        EXPECT_LE(run - previous, 8);
        EXPECT_LE(run, turns);
        previous = run;
    }
    // The next run was due at most eight turns after the last: a game that got that far
    // without one has lost it.
    EXPECT_LT(turns - previous, 8);
}

void EveryComputerTurnIsOneAimedShotOrOneKamikazeRun(const QJsonObject& game) {
    const int shots = game[QStringLiteral("computer_shots")].toInt();
    const int runs = static_cast<int>(game[QStringLiteral("kamikaze_turns")].toArray().size());
    EXPECT_EQ(shots + runs, game[QStringLiteral("computer_turns")].toInt());
    EXPECT_EQ(game[QStringLiteral("hits")].toInt() + game[QStringLiteral("misses")].toInt(), shots)
        << "every aimed shot is a hit or a miss";
    EXPECT_LE(game[QStringLiteral("forced_picks")].toInt(), shots);
}

void EndsWithTheWinnerDialog(const QJsonObject& game) {
    EXPECT_FALSE(game.contains(QStringLiteral("error")));
    EXPECT_GT(game[QStringLiteral("virtual_ms")].toInteger(), 0);
}

struct GameRule {
    const char* name;
    void (*check)(const QJsonObject&);
};

const GameRule kGameRules[] = {
    {"EndsWithTheWinnerDialog", EndsWithTheWinnerDialog},
    {"WinnerIsTheDrawnPlayerOfTheSurvivingSlot", WinnerIsTheDrawnPlayerOfTheSurvivingSlot},
    {"TheOtherFourShipsSinkEachOnce", TheOtherFourShipsSinkEachOnce},
    {"KamikazeRunsComeEveryFourToEightComputerTurns", KamikazeRunsComeEveryFourToEightComputerTurns},
    {"EveryComputerTurnIsOneAimedShotOrOneKamikazeRun", EveryComputerTurnIsOneAimedShotOrOneKamikazeRun},
};

void EveryGameIsAFairDraw(const std::vector<QJsonObject>& games) {
    for (const QJsonObject& game : games) {
        SCOPED_TRACE(Describe(game));
        for (const GameRule& rule : kGameRules) {
            SCOPED_TRACE(rule.name);
            rule.check(game);
        }
    }
}

// With the run folder's own files every caption is found, so no message box comes up, and the
// battle screen shows a line of each file and the drawn countries.
void TheSidesComeFromTheShippedFiles(const QJsonObject& game) {
    static const QStringList opponents = RunFolderLines(QStringLiteral("opponents.txt"));
    static const QStringList teams = RunFolderLines(QStringLiteral("team.txt"));
    ASSERT_FALSE(opponents.isEmpty() || teams.isEmpty()) << "the run folder ships opponents.txt and team.txt";
    EXPECT_EQ(Strings(game[QStringLiteral("messages")]), QStringList());
    EXPECT_TRUE(opponents.contains(game[QStringLiteral("opponent")].toString()));
    EXPECT_TRUE(teams.contains(game[QStringLiteral("team")].toString()));
    const QStringList countries = Strings(game[QStringLiteral("countries")]);
    ASSERT_EQ(countries.size(), 2);
    EXPECT_EQ(countries[0], kHomeCountry);
    EXPECT_TRUE(kOpponentCountries.contains(countries[1])) << countries[1].toStdString();
}

struct BatchCase {
    const char* name;
    int games;
    std::uint32_t firstSeed;
    QStringList options;
};

// Animations and sound change how a battle is paced, never who plays or how it ends.
const BatchCase kBatches[] = {
    // Enough games to meet the rare paths of the battle, few enough for a sanitized build.
    {"Plain", 20, kBatchSeed, {}},
    {"AnimationsAndSound",
     10,
     101,
     {QStringLiteral("--animations"), QStringLiteral("on"), QStringLiteral("--sound"), QStringLiteral("on")}},
};

void PrintTo(const BatchCase& batch, std::ostream* out) { *out << batch.name; }

class SimulatorBatch : public testing::TestWithParam<BatchCase> {};

// One run over consecutive seeds, with the sample list of the run folder (thirty names).
TEST_P(SimulatorBatch, EveryGameIsAFairDrawBetweenTheShippedSidesAndTheRunSucceeds) {
    const BatchCase& batch = GetParam();
    const SimRun run = RunSimulator(QStringList{QStringLiteral("--games"), QString::number(batch.games),
                                                QStringLiteral("--seed"), QString::number(batch.firstSeed)} +
                                    batch.options);
    ASSERT_TRUE(run.finished) << "darivo-sim did not finish";
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.strayLines.isEmpty()) << run.strayLines.join('\n').toStdString();
    ASSERT_EQ(run.games.size(), static_cast<std::size_t>(batch.games)) << run.output.toStdString();
    EveryGameIsAFairDraw(run.games);
    QSet<QString> opponents;
    QSet<QString> teams;
    for (int i = 0; i < batch.games; ++i) {
        const QJsonObject& game = run.games[i];
        SCOPED_TRACE(Describe(game));
        EXPECT_EQ(game[QStringLiteral("game")].toInt(), i + 1);
        EXPECT_EQ(game[QStringLiteral("seed")].toInteger(), static_cast<qint64>(batch.firstSeed) + i)
            << "consecutive seeds";
        TheSidesComeFromTheShippedFiles(game);
        EXPECT_EQ(game[QStringLiteral("drawn_cursor_moves")].toInt(-1), 0)
            << "a pointer that follows the glide is never drawn over";
        opponents.insert(game[QStringLiteral("opponent")].toString());
        teams.insert(game[QStringLiteral("team")].toString());
    }
    // The first line of each file is also its default; a run that never leaves it has not
    // drawn from the file at all.
    EXPECT_GT(opponents.size(), 1);
    EXPECT_GT(teams.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Simulator, SimulatorBatch, testing::ValuesIn(kBatches),
                         [](const testing::TestParamInfo<BatchCase>& batch) { return std::string(batch.param.name); });

TEST(Simulator, WithoutOpponentsTxtEveryBattleSaysSoOnceAndFacesTheDefaultOpponent) {
    // A folder like the run folder in all but opponents.txt.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir runFolder(QStringLiteral(DARIVO_RUN_DIR));
    const QDir copy(folder.path());
    for (const char* entry : {"bmp", "ships", "flags2", "sounds", "names.txt", "team.txt", "captions.txt"}) {
        const QString name = QString::fromLatin1(entry);
        ASSERT_TRUE(QFile::link(runFolder.absoluteFilePath(name), copy.filePath(name))) << entry;
    }
    // The simulator with it: beside the original, the run folder's opponents.txt would be found.
    const QString program = copy.filePath(QStringLiteral("darivo-sim"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DARIVO_SIM), program));

    constexpr int kGames = 3;
    const SimRun run = RunSimulator(
        {QStringLiteral("--games"), QString::number(kGames), QStringLiteral("--seed"), QString::number(kBatchSeed)},
        folder.path(), program);
    ASSERT_TRUE(run.finished) << "darivo-sim did not finish";
    EXPECT_EQ(run.exitCode, 0) << "a missing caption file is no failure: " << run.errors.toStdString();
    ASSERT_EQ(run.games.size(), static_cast<std::size_t>(kGames)) << run.output.toStdString();
    EveryGameIsAFairDraw(run.games);
    for (const QJsonObject& game : run.games) {
        SCOPED_TRACE(Describe(game));
        EXPECT_EQ(Strings(game[QStringLiteral("messages")]), QStringList{kNoOpponents});
        EXPECT_EQ(game[QStringLiteral("opponent")].toString(), kDefaultOpponent);
    }
}

QStringList LinesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines) line.remove(QLatin1Char('\r'));
    return lines;
}

TEST(Simulator, InAnotherLanguageTheSameDrawsPlayWithThatLanguagesTeamsAndOpponents) {
    const QStringList game{QStringLiteral("--games"), QStringLiteral("3"), QStringLiteral("--seed"),
                           QString::number(kBatchSeed)};
    const SimRun english = RunSimulator(game);
    const SimRun german = RunSimulator(game + QStringList{QStringLiteral("--language"), QStringLiteral("de")});
    ASSERT_TRUE(english.finished && german.finished);
    ASSERT_EQ(english.games.size(), 3u) << english.errors.toStdString();
    ASSERT_EQ(german.games.size(), 3u) << german.errors.toStdString();
    const QStringList teams = LinesOf(QStringLiteral(DARIVO_RUN_DIR "/team.de.txt"));
    const QStringList opponents = LinesOf(QStringLiteral(DARIVO_RUN_DIR "/opponents.de.txt"));
    ASSERT_FALSE(teams.isEmpty());
    for (std::size_t i = 0; i < german.games.size(); ++i) {
        const QJsonObject& inGerman = german.games[i];
        SCOPED_TRACE(Describe(inGerman));
        // The language is the show's, never the draw's.
        for (const char* key : {"players", "winner", "sunk_order", "draw_seed"})
            EXPECT_EQ(inGerman[QLatin1String(key)], english.games[i][QLatin1String(key)]) << key;
        EXPECT_TRUE(teams.contains(inGerman[QStringLiteral("team")].toString()));
        EXPECT_TRUE(opponents.contains(inGerman[QStringLiteral("opponent")].toString()));
    }
}

TEST(Simulator, AGameReplaysAloneFromItsSeed) {
    // The second game of a run, played on its own: nothing may carry over from the game before.
    const SimRun pair = RunSimulator(
        {QStringLiteral("--games"), QStringLiteral("2"), QStringLiteral("--seed"), QString::number(kBatchSeed)});
    const SimRun alone = RunSimulator(
        {QStringLiteral("--games"), QStringLiteral("1"), QStringLiteral("--seed"), QString::number(kBatchSeed + 1)});
    ASSERT_TRUE(pair.finished && alone.finished);
    ASSERT_EQ(pair.games.size(), 2u) << pair.errors.toStdString();
    ASSERT_EQ(alone.games.size(), 1u) << alone.errors.toStdString();
    QJsonObject inRun = pair.games[1];
    QJsonObject replay = alone.games[0];
    EXPECT_EQ(replay[QStringLiteral("game")].toInt(), 1);
    inRun.remove(QStringLiteral("game"));
    replay.remove(QStringLiteral("game"));
    EXPECT_EQ(replay, inRun) << "alone:    " << Describe(replay) << "\nin a run: " << Describe(inRun);
}

TEST(Simulator, AStartTheProgramRefusesEndsTheGameAtOnceQuotingTheMessage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("three.txt"));
    QFile list(path);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Ann\nBob\nCyril\n");
    list.close();

    const SimRun run = RunSimulator({QStringLiteral("--names"), path, QStringLiteral("--seed"), QStringLiteral("1")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1) << "a failed game, not a bad command line";
    EXPECT_TRUE(run.errors.contains(kTooFewNames)) << run.errors.toStdString();
    ASSERT_EQ(run.games.size(), 1u) << run.output.toStdString();
    const QJsonObject& game = run.games[0];
    EXPECT_EQ(game[QStringLiteral("error")].toString(), QStringLiteral("Start was refused: ") + kTooFewNames)
        << Describe(game);
    EXPECT_LT(game[QStringLiteral("virtual_ms")].toInteger(), 1000) << "no wait for the watchdog";
    EXPECT_TRUE(game[QStringLiteral("winner")].toString().isEmpty());
}

// Options > Play at a moment of the game: the new game is the one the line reports, and it
// must keep every rule a game keeps.
TEST(Simulator, AGameStartedOverAtAnyMomentReachesItsWinner) {
    const QStringList animated{QStringLiteral("--animations"), QStringLiteral("on"), QStringLiteral("--sound"),
                               QStringLiteral("on")};
    {
        SCOPED_TRACE("at 30 s, in the middle of the battle");
        const SimRun run =
            RunSimulator(QStringList{QStringLiteral("--games"), QStringLiteral("3"), QStringLiteral("--seed"),
                                     QStringLiteral("1"), QStringLiteral("--restart-at"), QStringLiteral("30000")} +
                         animated);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.games.size(), 3u) << run.output.toStdString();
        EveryGameIsAFairDraw(run.games);
        for (const QJsonObject& game : run.games) {
            SCOPED_TRACE(Describe(game));
            EXPECT_EQ(game[QStringLiteral("restarted_at")].toInteger(), 30000);
            EXPECT_TRUE(Strings(game[QStringLiteral("messages")])
                            .contains(QStringLiteral("Are you sure you want to reset and start play over?")));
        }
    }
    {
        SCOPED_TRACE("at random moments");
        constexpr int kGames = 12;
        const SimRun run =
            RunSimulator(QStringList{QStringLiteral("--games"), QString::number(kGames), QStringLiteral("--seed"),
                                     QStringLiteral("40"), QStringLiteral("--restart-at"), QStringLiteral("random")} +
                         animated);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.games.size(), static_cast<std::size_t>(kGames)) << run.output.toStdString();
        EveryGameIsAFairDraw(run.games);
        QSet<qint64> moments;
        for (const QJsonObject& game : run.games) {
            ASSERT_TRUE(game.contains(QStringLiteral("restarted_at"))) << Describe(game);
            moments.insert(game[QStringLiteral("restarted_at")].toInteger());
        }
        EXPECT_GT(moments.size(), kGames / 2) << "the moments differ from game to game";
        // The moment comes from the seed: a game replays alone, restart and all.
        const SimRun alone = RunSimulator(QStringList{QStringLiteral("--seed"), QStringLiteral("43"),
                                                      QStringLiteral("--restart-at"), QStringLiteral("random")} +
                                          animated);
        ASSERT_EQ(alone.games.size(), 1u);
        QJsonObject inRun = run.games[3];
        QJsonObject replay = alone.games[0];
        inRun.remove(QStringLiteral("game"));
        replay.remove(QStringLiteral("game"));
        EXPECT_EQ(replay, inRun);
    }
}

TEST(Simulator, OneProgramPlaysDrawAfterDrawAsAtAnEvent) {
    constexpr int kDraws = 4;
    const SimRun run =
        RunSimulator({QStringLiteral("--games"), QString::number(kDraws), QStringLiteral("--seed"), QStringLiteral("9"),
                      QStringLiteral("--one-program"), QStringLiteral("--animations"), QStringLiteral("on"),
                      QStringLiteral("--sound"), QStringLiteral("on")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.games.size(), static_cast<std::size_t>(kDraws)) << run.output.toStdString();
    EveryGameIsAFairDraw(run.games);
    QSet<QString> fives;
    for (int i = 0; i < kDraws; ++i) {
        const QJsonObject& game = run.games[i];
        SCOPED_TRACE(Describe(game));
        EXPECT_EQ(game[QStringLiteral("game")].toInt(), i + 1);
        EXPECT_EQ(game[QStringLiteral("seed")].toInteger(), 9) << "the program's seed";
        EXPECT_TRUE(Strings(game[QStringLiteral("messages")]).isEmpty())
            << "Options > Play after a winner asks nothing";
        fives.insert(Strings(game[QStringLiteral("players")]).join('|'));
    }
    EXPECT_EQ(fives.size(), kDraws) << "every draw draws its own five";
}

TEST(Simulator, ClosingTheWindowAtAnyMomentEndsTheProgramWithinASecond) {
    constexpr int kGames = 12;
    const SimRun run = RunSimulator({QStringLiteral("--games"), QString::number(kGames), QStringLiteral("--seed"),
                                     QStringLiteral("70"), QStringLiteral("--close-at"), QStringLiteral("random"),
                                     QStringLiteral("--animations"), QStringLiteral("on"), QStringLiteral("--sound"),
                                     QStringLiteral("on")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.games.size(), static_cast<std::size_t>(kGames)) << run.output.toStdString();
    for (const QJsonObject& game : run.games) {
        SCOPED_TRACE(Describe(game));
        EXPECT_FALSE(game.contains(QStringLiteral("error")));
        ASSERT_TRUE(game.contains(QStringLiteral("closed_at")));
        const qint64 closedAt = game[QStringLiteral("closed_at")].toInteger();
        const qint64 ended = game[QStringLiteral("virtual_ms")].toInteger();
        EXPECT_GE(ended, closedAt);
        EXPECT_LE(ended - closedAt, 1000);
    }
}

// The frames of a run, oldest first (their names sort by virtual time).
QStringList FramesIn(const QString& folder) {
    QStringList frames = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (QString& frame : frames) frame = QDir(folder).filePath(frame);
    return frames;
}

// How far apart two images are over a rectangle of the same pixels: the mean difference of a
// colour channel, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * area.width() * area.height());
}

QRect Scaled(const QRect& design, double scale) {
    const auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    return QRect(QPoint(at(design.left()), at(design.top())),
                 QPoint(at(design.right() + 1) - 1, at(design.bottom() + 1) - 1));
}

// Where the battle screen shows the two sides' flags, and a strip of plain sky beside each that
// nothing covers during a battle, in design pixels.
constexpr QPoint kFlagCorners[] = {{35, 48}, {480, 48}};
const QRect kSkyBesideFlags[] = {QRect(6, 60, 24, 50), QRect(612, 60, 24, 50)};
// Each pixel of a flag is far from the sky it covers; the sky itself only differs from the
// background file by how it was scaled.
constexpr double kCoveredDifference = 40;
constexpr double kPlainDifference = 8;

// A display scale between the art's ratios (1.5) draws at the next ratio and scales on the way
// out; the frames must show the screen's own pixels, and the flags drawn straight on the window
// must be there like everything else (at 1.5 they once were not).
TEST(Simulator, OnAScaledScreenTheGameReachesItsWinnerAndTheFramesShowTheScreensPixels) {
    const QDir runFolder(QStringLiteral(DARIVO_RUN_DIR));
    const QImage background(runFolder.filePath(QStringLiteral("bmp/sunset4.bmp")));
    const QImage flag(runFolder.filePath(QStringLiteral("flags2/Un.bmp")));
    ASSERT_FALSE(background.isNull() || flag.isNull()) << "the run folder holds the show's pictures";

    QSize plainFrame;
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "--scale " << scale);
        QTemporaryDir frames;
        ASSERT_TRUE(frames.isValid());
        // A frame a second is plenty to find the middle of the battle, and quick to write.
        const SimRun run = RunSimulator({QStringLiteral("--seed"), QString::number(kBatchSeed),
                                         QStringLiteral("--scale"), QString::number(scale), QStringLiteral("--frames"),
                                         frames.path(), QStringLiteral("--frames-every"), QStringLiteral("1000")});
        ASSERT_TRUE(run.finished) << "darivo-sim did not finish";
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.games.size(), 1u) << run.output.toStdString();
        EveryGameIsAFairDraw(run.games);

        const QStringList saved = FramesIn(frames.path());
        ASSERT_GT(saved.size(), 10) << "frames all through the game";
        const QImage first(saved.first());
        const QImage last(saved.last());
        ASSERT_FALSE(first.isNull() || last.isNull());
        EXPECT_EQ(first.size(), last.size()) << "one screen, one frame size";
        if (scale == 1.0) {
            plainFrame = first.size();
        } else {
            ASSERT_TRUE(plainFrame.isValid());
            EXPECT_NEAR(first.width(), plainFrame.width() * scale, 1.0);
            EXPECT_NEAR(first.height(), plainFrame.height() * scale, 1.0);
        }

        // Half-way through, the battle is on: both flags are up, the sky beside them is bare.
        const QImage middle = QImage(saved[saved.size() / 2]).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(middle.isNull());
        const double frameScale = middle.width() / double(plainFrame.width());
        const QSize battleArea(static_cast<int>(std::lround(background.width() * frameScale)),
                               static_cast<int>(std::lround(background.height() * frameScale)));
        const QImage sky = background.scaled(battleArea, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(testing::Message()
                         << "flag " << side + 1 << ", frame " << saved[saved.size() / 2].toStdString());
            // A margin inside the flag's edges, which a smooth scale blends with the sky.
            const QRect flagArea = Scaled(QRect(kFlagCorners[side], flag.size()), frameScale).adjusted(4, 4, -4, -4);
            EXPECT_GT(MeanDifference(middle, sky, flagArea), kCoveredDifference) << "the flag is drawn";
            EXPECT_LT(MeanDifference(middle, sky, Scaled(kSkyBesideFlags[side], frameScale)), kPlainDifference)
                << "the frame lines up with the background";
        }
    }
}

// The eliminations hold the last frame of their scene in a busy wait, when the program handles
// nothing; that held frame is what the room looks at, so the frames must keep their rhythm
// through it rather than leave a hole. Filming must not change the game either.
TEST(Simulator, FramesKeepTheirRhythmThroughTheHeldEndsOfTheScenes) {
    constexpr int kEveryMs = 250;
    const QStringList game = {QStringLiteral("--seed"), QString::number(kBatchSeed), QStringLiteral("--animations"),
                              QStringLiteral("on")};
    QTemporaryDir frames;
    ASSERT_TRUE(frames.isValid());
    const SimRun filmed = RunSimulator(game + QStringList{QStringLiteral("--frames"), frames.path(),
                                                          QStringLiteral("--frames-every"), QString::number(kEveryMs)});
    const SimRun unfilmed = RunSimulator(game);
    ASSERT_TRUE(filmed.finished && unfilmed.finished) << "darivo-sim did not finish";
    ASSERT_EQ(filmed.exitCode, 0) << filmed.errors.toStdString();
    EXPECT_EQ(filmed.output, unfilmed.output) << "the same game, filmed or not";
    ASSERT_EQ(filmed.games.size(), 1u) << filmed.output.toStdString();
    const qint64 played = filmed.games[0][QStringLiteral("virtual_ms")].toInteger();

    const QStringList saved = FramesIn(frames.path());
    ASSERT_GT(saved.size(), played / kEveryMs) << "frames all through the game";
    for (qsizetype i = 0; i < saved.size(); ++i) {
        const QString name = QFileInfo(saved[i]).completeBaseName();
        const qint64 due = qint64{kEveryMs} * (i + 1);
        if (name.section(QLatin1Char('-'), 1).toLongLong() != due) {
            ADD_FAILURE() << "frame " << i + 1 << " is " << name.toStdString() << ", not at " << due << " ms";
            break;
        }
    }
}

TEST(Simulator, RejectsABadCommandLineWithExitCodeTwo) {
    const QStringList cases[] = {
        {QStringLiteral("--games"), QStringLiteral("0")},
        {QStringLiteral("--games"), QStringLiteral("many")},
        {QStringLiteral("--seed"), QStringLiteral("-1")},
        {QStringLiteral("--seed"), QStringLiteral("4294967296")},
        {QStringLiteral("--animations"), QStringLiteral("yes")},
        {QStringLiteral("--sound"), QStringLiteral("1")},
        {QStringLiteral("--names"), QStringLiteral("no-such-list.txt")},
        {QStringLiteral("--colour"), QStringLiteral("on")},
        {QStringLiteral("--restart-at"), QStringLiteral("soon")},
        {QStringLiteral("--close-at"), QStringLiteral("-5")},
        {QStringLiteral("--one-program"), QStringLiteral("--restart-at"), QStringLiteral("100")},
        {QStringLiteral("--scale"), QStringLiteral("0")},
        {QStringLiteral("--scale"), QStringLiteral("-1.5")},
        {QStringLiteral("--scale=big")},
        {QStringLiteral("--scale"), QStringLiteral("nan")},
        {QStringLiteral("--scale"), QStringLiteral("100")},
        {QStringLiteral("--frames-every"), QStringLiteral("0")},
        {QStringLiteral("--pace"), QStringLiteral("fast")},
        {QStringLiteral("--pace"), QStringLiteral("Brisk")},
        {QStringLiteral("--language"), QStringLiteral("klingon")},
        {QStringLiteral("extra")},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const SimRun run = RunSimulator(arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
        EXPECT_FALSE(run.errors.trimmed().isEmpty());
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The record of draws, replayed; and the fairness report

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(SimulatorReplay, ARecordedDrawPlaysAgainToTheSameFiveSunkOrderAndWinner) {
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("draws.jsonl"));
    // Recorded with animations and sound on; replayed with both off, so nothing of the show counts.
    const SimRun recorded =
        RunSimulator({QStringLiteral("--games"), QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("77"),
                      QStringLiteral("--animations"), QStringLiteral("on"), QStringLiteral("--sound"),
                      QStringLiteral("on"), QStringLiteral("--record"), record});
    ASSERT_TRUE(recorded.finished);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors.toStdString();
    ASSERT_EQ(ReadBytes(record).count('\n'), 2);

    for (const int draw : {1, 2}) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        const SimRun replay = RunSimulator({QStringLiteral("--replay"), record, QStringLiteral("--draw"),
                                            QString::number(draw), QStringLiteral("--seed"), QStringLiteral("3")});
        ASSERT_TRUE(replay.finished);
        EXPECT_EQ(replay.exitCode, 0) << replay.output.toStdString() << replay.errors.toStdString();
        const QJsonObject& game = recorded.games[static_cast<std::size_t>(draw - 1)];
        EXPECT_TRUE(replay.output.contains("the replay matches the record"));
        EXPECT_TRUE(replay.output.contains(
            ("winner: match (" + game.value(QStringLiteral("winner")).toString() + ")").toUtf8()))
            << replay.output.toStdString();
    }

    // A record changed afterwards no longer matches: the replay is a real check.
    QByteArray lines = ReadBytes(record);
    const QString winner = recorded.games[0].value(QStringLiteral("winner")).toString();
    const QString other = recorded.games[0].value(QStringLiteral("players")).toArray().at(0).toString() == winner
                              ? recorded.games[0].value(QStringLiteral("players")).toArray().at(1).toString()
                              : recorded.games[0].value(QStringLiteral("players")).toArray().at(0).toString();
    const QByteArray firstLine = lines.left(lines.indexOf('\n'));
    QByteArray forged = firstLine;
    forged.replace(("\"winner\":\"" + winner + "\"").toUtf8(), ("\"winner\":\"" + other + "\"").toUtf8());
    ASSERT_NE(forged, firstLine);
    lines.replace(firstLine, forged);
    WriteBytes(record, lines);
    const SimRun mismatch =
        RunSimulator({QStringLiteral("--replay"), record, QStringLiteral("--draw"), QStringLiteral("1")});
    ASSERT_TRUE(mismatch.finished);
    EXPECT_EQ(mismatch.exitCode, 1);
    EXPECT_TRUE(mismatch.output.contains("winner: DIFFER")) << mismatch.output.toStdString();
}

TEST(SimulatorReplay, EachDrawOfAnEveningOnOneProgramReplaysAlone) {
    // A battle hands on to the next one how near the computer is to a sure hit; the record keeps
    // it, or every draw of an evening but the first would replay differently on its own.
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("draws.jsonl"));
    const SimRun evening =
        RunSimulator({QStringLiteral("--games"), QStringLiteral("4"), QStringLiteral("--seed"), QStringLiteral("5"),
                      QStringLiteral("--one-program"), QStringLiteral("--record"), record});
    ASSERT_TRUE(evening.finished);
    ASSERT_EQ(evening.exitCode, 0) << evening.errors.toStdString();
    ASSERT_TRUE(ReadBytes(record).contains("\"followUp\"")) << "a battle carried something over";
    for (const int draw : {2, 3, 4}) {
        SCOPED_TRACE(draw);
        const SimRun replay =
            RunSimulator({QStringLiteral("--replay"), record, QStringLiteral("--draw"), QString::number(draw)});
        ASSERT_TRUE(replay.finished);
        EXPECT_EQ(replay.exitCode, 0) << replay.output.toStdString();
    }
}

TEST(SimulatorReplay, ADifferentNameListIsRefusedRatherThanReplayed) {
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("draws.jsonl"));
    const QString list = dir.filePath(QStringLiteral("guests.txt"));
    WriteBytes(list, "Ann\r\nBob\r\nCy\r\nDi\r\nEd\r\nFay\r\n");
    const SimRun recorded = RunSimulator({QStringLiteral("--names"), list, QStringLiteral("--seed"),
                                          QStringLiteral("4"), QStringLiteral("--record"), record});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors.toStdString();
    // The list the record names, as it is: the same draw.
    EXPECT_EQ(RunSimulator({QStringLiteral("--replay"), record}).exitCode, 0);

    // One name added after the draw.
    WriteBytes(list, "Ann\r\nBob\r\nCy\r\nDi\r\nEd\r\nFay\r\nGus\r\n");
    const SimRun refused = RunSimulator({QStringLiteral("--replay"), record});
    ASSERT_TRUE(refused.finished);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("SHA-256 differs"))) << refused.errors.toStdString();
    EXPECT_FALSE(refused.output.contains("match"));
}

TEST(SimulatorFairness, EveryNameHasAnEqualChanceToBeDrawnAndToWin) {
    // Ten names, so each expects 100 draws and 20 wins over 200 draws: enough to see a name
    // favoured by a fifth. A fixed seed: the same report every run, never a flaky one. One name
    // is too long for a line of the editor, and blank lines and a line of spaces lie between:
    // each person still has one chance.
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("ten.txt"));
    WriteBytes(list,
               "Ann\nBob\n\n   \nCy\nDi\nEd\nFay\n"
               "Maximiliana Konstantinopoulou-Brz\xC4\x99\x63zyszczykiewicz von Hohenzollern-Sigmaringen the "
               "Third of Many\n\nHal\nIda\nJo\n");
    const SimRun run = RunSimulator({QStringLiteral("--fairness"), QStringLiteral("200"), QStringLiteral("--names"),
                                     list, QStringLiteral("--seed"), QStringLiteral("2026")});
    ASSERT_TRUE(run.finished);
    const QString report = QString::fromUtf8(run.output);
    EXPECT_EQ(run.exitCode, 0) << report.toStdString() << run.errors.toStdString();
    const auto pValueOf = [&report](const QString& test) {
        const qsizetype at = report.indexOf(test);
        if (at < 0) return -1.0;
        const QString line = report.mid(at, report.indexOf(QLatin1Char('\n'), at) - at);
        return line.section(QStringLiteral(" p "), 1).section(QLatin1Char(':'), 0, 0).toDouble();
    };
    EXPECT_GT(pValueOf(QStringLiteral("Times drawn per name:")), 0.001) << report.toStdString();
    EXPECT_GT(pValueOf(QStringLiteral("Wins per name:")), 0.001) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("200 draws had a winner"))) << report.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Lists as they come: a table imported by the operator in the dialog, and replayed as recorded

TEST(SimulatorImport, ATableIsImportedAsTheCommandLineSaysAndItsDrawReplaysAsRecorded) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("guests.csv"));
    WriteBytes(list,
               "Nr.;Vorname;Nachname;E-Mail\r\n1;Ann;Lee;a@x.org\r\n2;Bob;Roe;b@x.org\r\n3;Cy;Poe;c@x.org\r\n"
               "4;Di;Fox;d@x.org\r\n5;Ed;Yu;e@x.org\r\n6;Fay;Ng;f@x.org\r\n");
    const QStringList firstLast{"Ann Lee", "Bob Roe", "Cy Poe", "Di Fox", "Ed Yu", "Fay Ng"};
    const QStringList lastOnly{"Lee", "Roe", "Poe", "Fox", "Yu", "Ng"};
    struct Case {
        const char* what;
        QStringList options;
        QStringList candidates;
    };
    const Case cases[] = {
        {"the import's own guess: first name and last name", {}, firstLast},
        {"a column chosen by its header", {"--column", "Nachname"}, lastOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString record = dir.filePath(QStringLiteral("draws-%1.jsonl").arg(c.options.size()));
        const SimRun run = RunSimulator(QStringList{"--names", list, "--seed", "8", "--record", record} + c.options);
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.games.size(), 1u);
        const QJsonArray players = run.games[0].value(QStringLiteral("players")).toArray();
        ASSERT_EQ(players.size(), 5);
        for (const QJsonValue& player : players)
            EXPECT_TRUE(c.candidates.contains(player.toString())) << player.toString().toStdString();

        const SimRun replay = RunSimulator({QStringLiteral("--replay"), record});
        EXPECT_EQ(replay.exitCode, 0) << replay.output.toStdString() << replay.errors.toStdString();
        EXPECT_TRUE(replay.output.contains("the replay matches the record")) << replay.output.toStdString();
    }

    const SimRun refused = RunSimulator({"--names", list, "--seed", "8", "--column", "Email"});
    ASSERT_TRUE(refused.finished);
    EXPECT_EQ(refused.exitCode, 1);
    ASSERT_EQ(refused.games.size(), 1u);
    EXPECT_TRUE(refused.games[0].value(QStringLiteral("error")).toString().contains(QStringLiteral("no column headed")))
        << refused.games[0].value(QStringLiteral("error")).toString().toStdString();
}

namespace {

std::vector<QJsonObject> RecordLines(const QString& path) {
    std::vector<QJsonObject> lines;
    for (const QByteArray& line : ReadBytes(path).split('\n'))
        if (!line.trimmed().isEmpty()) lines.push_back(QJsonDocument::fromJson(line).object());
    return lines;
}

}  // namespace

TEST(SimulatorEvening, AWholeEveningGivesEachPrizeItsWinnersNobodyTwiceNoAbsentAgainAndReplays) {
    QTemporaryDir dir;
    QStringList guests;
    for (int i = 1; i <= 100; ++i) guests << QStringLiteral("Guest %1").arg(i);
    guests[6] = QStringLiteral("Zoë Ångström");
    guests[42] = QStringLiteral("王小明");
    const QString list = dir.filePath(QStringLiteral("guests.txt"));
    WriteBytes(list, guests.join(QLatin1Char('\n')).toUtf8());
    const QString prizes = dir.filePath(QStringLiteral("prizes.txt"));
    const std::vector<std::pair<QString, int>> counts{
        {QStringLiteral("Grand prize"), 1},    {QStringLiteral("Bicycle"), 1},
        {QStringLiteral("Picnic basket"), 2},  {QStringLiteral("Bottle of wine"), 3},
        {QStringLiteral("Cinema tickets"), 5}, {QStringLiteral("Mug"), 40}};
    QByteArray prizeFile;
    for (const auto& [name, count] : counts) prizeFile += name.toUtf8() + '\t' + QByteArray::number(count) + '\n';
    WriteBytes(prizes, prizeFile);
    const QString record = dir.filePath(QStringLiteral("draws.jsonl"));

    const SimRun evening = RunSimulator(
        {QStringLiteral("--names"), list, QStringLiteral("--prizes"), prizes, QStringLiteral("--one-program"),
         QStringLiteral("--quick"), QStringLiteral("on"), QStringLiteral("--exclude-past-winners"),
         QStringLiteral("on"), QStringLiteral("--absent"), QStringLiteral("0.2"), QStringLiteral("--seed"),
         QStringLiteral("2412"), QStringLiteral("--record"), record});
    ASSERT_TRUE(evening.finished);
    ASSERT_EQ(evening.exitCode, 0) << evening.errors.toStdString();

    const std::vector<QJsonObject> lines = RecordLines(record);
    std::map<QString, int> present;
    QSet<QString> winners;
    QSet<QString> absent;
    for (const QJsonObject& line : lines) {
        const QString ending = line.value(QStringLiteral("ending")).toString();
        const QString prize = line.value(QStringLiteral("prize")).toString();
        const QString winner = line.value(QStringLiteral("winner")).toString();
        const bool quick = line.value(QStringLiteral("quick")).toBool();
        // Nobody who was away is drawn again tonight, into a battle or a quick draw.
        QStringList drawn = quick ? QStringList{winner} : QStringList();
        for (const QJsonValue& player : line.value(QStringLiteral("players")).toArray()) drawn << player.toString();
        for (const QString& name : drawn) EXPECT_FALSE(absent.contains(name)) << name.toStdString() << " again";
        // The single prizes are battles; the rest, more than one left, are quick.
        const int count =
            std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == prize; })->second;
        EXPECT_EQ(quick, count > 1) << prize.toStdString();
        if (ending == QLatin1String("absent")) {
            absent.insert(winner);
        } else {
            ASSERT_EQ(ending, QStringLiteral("won"));
            EXPECT_FALSE(winners.contains(winner)) << winner.toStdString() << " won twice";
            winners.insert(winner);
            ++present[prize];
        }
    }
    for (const auto& [name, count] : counts) EXPECT_EQ(present[name], count) << name.toStdString();
    EXPECT_FALSE(absent.isEmpty()) << "a fifth of the winners were away";

    // The simulator's own lines say the same: each draw's prize, and those said to be away.
    QSet<QString> reportedAbsent;
    for (const QJsonObject& game : evening.games) {
        EXPECT_FALSE(game.value(QStringLiteral("prize")).toString().isEmpty());
        for (const QJsonValue& name : game.value(QStringLiteral("absent")).toArray()) reportedAbsent << name.toString();
    }
    EXPECT_EQ(reportedAbsent, absent);

    // Every line replays: the battles to their five, sunk order and winner, the quick picks to their places.
    for (int number = 1; number <= static_cast<int>(lines.size()); ++number) {
        SCOPED_TRACE(number);
        const SimRun replay =
            RunSimulator({QStringLiteral("--replay"), record, QStringLiteral("--draw"), QString::number(number)});
        ASSERT_TRUE(replay.finished);
        EXPECT_EQ(replay.exitCode, 0) << replay.output.toStdString() << replay.errors.toStdString();
        EXPECT_TRUE(replay.output.contains("the replay matches the record"));
    }
}

// ---------------------------------------------------------------------------------------------
// The pace: how long the show plays, never how the draw comes out

namespace {

const QStringList kPaceNames{QStringLiteral("full"), QStringLiteral("brisk"), QStringLiteral("leisurely")};
// The show as the room sees it, with its reactions, scenes and fanfares.
const QStringList kAsTheRoomSeesIt{QStringLiteral("--animations"), QStringLiteral("on"), QStringLiteral("--sound"),
                                   QStringLiteral("on")};

// What a draw decides: who plays, how the battle goes, who wins. Nothing of it may follow the pace.
const char* const kDecisions[] = {"players",        "sunk_order",     "winner",         "winner_slot",
                                  "kamikaze_turns", "computer_turns", "computer_shots", "forced_picks",
                                  "hits",           "misses",         "left_shots"};

struct PaceBatch {
    const char* name;
    int games;
    std::uint32_t firstSeed;
    QStringList options;
};

const PaceBatch kPaceBatches[] = {
    // Fifty games, enough to meet kamikaze runs, forced picks and every ship's scene many times.
    {"AsTheRoomSeesIt", 50, 300, kAsTheRoomSeesIt},
    {"Plain", 10, 400, {}},
};

/** Each batch played once at each pace, for every test of the pace to read. */
class SimulatorPace : public testing::Test {
protected:
    static void SetUpTestSuite() {
        runs_ = new std::map<std::string, std::map<QString, SimRun>>;
        for (const PaceBatch& batch : kPaceBatches)
            for (const QString& pace : kPaceNames)
                (*runs_)[batch.name][pace] = RunSimulator(
                    QStringList{QStringLiteral("--games"), QString::number(batch.games), QStringLiteral("--seed"),
                                QString::number(batch.firstSeed), QStringLiteral("--pace"), pace} +
                    batch.options);
    }
    static void TearDownTestSuite() {
        delete runs_;
        runs_ = nullptr;
    }

    /** The batch's games at `pace`, once the run is known to have played every one of them. */
    static const std::vector<QJsonObject>& Games(const PaceBatch& batch, const QString& pace) {
        const SimRun& run = (*runs_)[batch.name][pace];
        EXPECT_TRUE(run.finished) << "darivo-sim did not finish";
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.games.size(), static_cast<std::size_t>(batch.games)) << run.output.toStdString();
        return run.games;
    }

    static std::map<std::string, std::map<QString, SimRun>>* runs_;
};

std::map<std::string, std::map<QString, SimRun>>* SimulatorPace::runs_ = nullptr;

TEST_F(SimulatorPace, EachSeedDrawsTheSameFiveSinksTheSameOrderAndCrownsTheSameWinnerAtEveryPace) {
    for (const PaceBatch& batch : kPaceBatches) {
        SCOPED_TRACE(batch.name);
        const std::vector<QJsonObject>& full = Games(batch, QStringLiteral("full"));
        for (const QString& pace : kPaceNames) {
            SCOPED_TRACE(pace.toStdString());
            const std::vector<QJsonObject>& games = Games(batch, pace);
            ASSERT_EQ(games.size(), full.size());
            EveryGameIsAFairDraw(games);
            for (std::size_t i = 0; i < games.size(); ++i) {
                SCOPED_TRACE(Describe(games[i]));
                EXPECT_EQ(games[i][QStringLiteral("seed")], full[i][QStringLiteral("seed")]);
                EXPECT_EQ(games[i][QStringLiteral("pace")].toString(), pace) << "the program played at the pace asked";
                for (const char* decision : kDecisions)
                    EXPECT_EQ(games[i][QLatin1String(decision)], full[i][QLatin1String(decision)]) << decision;
            }
        }
    }
}

// The show's length in virtual time, from Start to the Winner dialog: a share of the design's
// length, game by game, not a measure of how fast the machine runs it.
TEST_F(SimulatorPace, BriskPlaysTheShowInTwoThirdsOfItsLengthAndLeisurelyInOneAndAHalfTimes) {
    struct Share {
        const char* pace;
        double least;
        double most;
    };
    const Share shares[] = {{"brisk", 0.55, 0.75}, {"leisurely", 1.30, 1.70}};
    for (const PaceBatch& batch : kPaceBatches) {
        SCOPED_TRACE(batch.name);
        const std::vector<QJsonObject>& full = Games(batch, QStringLiteral("full"));
        for (const Share& share : shares) {
            SCOPED_TRACE(share.pace);
            const std::vector<QJsonObject>& games = Games(batch, QLatin1String(share.pace));
            ASSERT_EQ(games.size(), full.size());
            double paced = 0;
            double designed = 0;
            for (std::size_t i = 0; i < games.size(); ++i) {
                SCOPED_TRACE(Describe(games[i]));
                const double length = games[i][QStringLiteral("show_seconds")].toDouble();
                const double fullLength = full[i][QStringLiteral("show_seconds")].toDouble();
                ASSERT_GT(fullLength, 30.0) << "a whole show, Today's Players to the Winner dialog";
                EXPECT_GE(length / fullLength, share.least);
                EXPECT_LE(length / fullLength, share.most);
                EXPECT_LE(length, games[i][QStringLiteral("virtual_ms")].toDouble() / 1000)
                    << "the show ends before the operator's OK";
                paced += length;
                designed += fullLength;
            }
            EXPECT_GE(paced / designed, share.least);
            EXPECT_LE(paced / designed, share.most);
        }
    }
}

TEST(SimulatorReplay, ADrawRecordedAtOnePaceReplaysTheSameAtEveryOther) {
    // Three draws of one program, as at an event, so that the later ones carry over the
    // computer's count towards a sure hit; replayed with the room's show on, where pace counts most.
    struct Case {
        const char* recordedAt;
        QStringList replayedAt;
    };
    const Case cases[] = {
        {"full", {QStringLiteral("brisk"), QStringLiteral("leisurely")}},
        {"brisk", {QStringLiteral("full")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "recorded at " << c.recordedAt);
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("draws.jsonl"));
        const SimRun recorded =
            RunSimulator(QStringList{QStringLiteral("--games"), QStringLiteral("3"), QStringLiteral("--seed"),
                                     QStringLiteral("31"), QStringLiteral("--one-program"), QStringLiteral("--pace"),
                                     QLatin1String(c.recordedAt), QStringLiteral("--record"), record} +
                         kAsTheRoomSeesIt);
        ASSERT_TRUE(recorded.finished);
        ASSERT_EQ(recorded.exitCode, 0) << recorded.errors.toStdString();
        ASSERT_EQ(ReadBytes(record).count('\n'), 3);
        for (const QString& pace : c.replayedAt) {
            for (const int draw : {1, 2, 3}) {
                SCOPED_TRACE(testing::Message() << "draw " << draw << " replayed at " << pace.toStdString());
                const SimRun replay =
                    RunSimulator(QStringList{QStringLiteral("--replay"), record, QStringLiteral("--draw"),
                                             QString::number(draw), QStringLiteral("--pace"), pace} +
                                 kAsTheRoomSeesIt);
                ASSERT_TRUE(replay.finished);
                EXPECT_EQ(replay.exitCode, 0) << replay.output.toStdString() << replay.errors.toStdString();
                EXPECT_TRUE(replay.output.contains("the replay matches the record")) << replay.output.toStdString();
            }
        }
    }
}

}  // namespace
