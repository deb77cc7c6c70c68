// darivo-sim: plays whole games of the real program headless and reports each as a line of JSON.
#include "Fairness.h"
#include "MemoryUse.h"
#include "Replay.h"
#include "ScriptedOperator.h"
#include "SimOptions.h"
#include "SimulatedGame.h"
#include "evening/DrawRecord.h"
#include "evening/Evening.h"
#include "lists/ListFile.h"
#include "model/SeededRandom.h"
#include "toolkit/Caches.h"
#include "toolkit/FileError.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QStringView>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

QtMessageHandler qtHandler = nullptr;

// Games last about 58 to 80 virtual seconds from Start to the Winner dialog's close, at the
// design's pace; the span follows the pace, so that a random moment still falls in the game.
constexpr toolkit::Tick kMomentSpanMs = 85000;
constexpr std::uint32_t kRestartSalt = 0x52455354;  // "REST"
constexpr std::uint32_t kCloseSalt = 0x434c4f53;    // "CLOS"

// The offscreen platform has no window to raise and no session folder, and says so for every
// dialog; in a headless run that is no news, and it would bury the games' own failure reports.
// Wayland refuses every move of the pointer with a line of its own; --real-pointer expects that,
// and drawn_cursor_moves tells what came of it.
void DropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static constexpr QStringView kNotes[] = {u"This plugin does not support", u"QStandardPaths: XDG_RUNTIME_DIR",
                                             u"Setting cursor position is not possible on wayland"};
    for (QStringView note : kNotes) {
        if (message.startsWith(note)) return;
    }
    if (qtHandler)
        qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void PrintTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

/**
 * The names the program's editor holds once the list at `path` is opened: a plain list's text,
 * or a table's names as `choice` (else `options`, else the guess) takes them. Throws
 * toolkit::FileError.
 */
QString EditorTextOf(const QString& path, const lists::ImportOptions& options,
                     const std::optional<lists::ImportChoice>& choice = std::nullopt) {
    lists::ListSource source = lists::ReadListFile(path);
    if (!lists::IsTable(source.format)) return source.text;
    return lists::NamesOf(source, choice ? *choice : lists::ChoiceFromOptions(source, options))
        .names.join(QLatin1Char('\n'));
}

std::uint32_t SeedFromClock() {
    const auto now = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    return static_cast<std::uint32_t>(now ^ (now >> 32));
}

/**
 * Draws a recorded quick draw again from its seed, on the names that could be drawn then (`past`
 * holds the draws before it), and compares every place: 0 when each recorded pick is the pick of
 * its place, 1 when not.
 */
int ReplayQuickDraw(const std::vector<evening::DrawEntry>& entries,
                    std::vector<evening::DrawEntry>::const_iterator first, const QString& pastPath, const QString& text,
                    int number, const QString& recordPath) {
    std::vector<evening::DrawEntry> picks;
    for (auto entry = first; entry != entries.end(); ++entry)
        if (entry->quick && entry->seed == first->seed && entry->time == first->time) picks.push_back(*entry);
    evening::DrawRecord before(pastPath);
    evening::Evening then;
    then.SetRecord(&before);
    const evening::Eligibility eligible =
        then.Eligible(evening::NamesOf(text), evening::DrawRule::Names, first->excludePastWinners, 1);
    model::SeededRandom random(0);
    random.SeedDraw(first->seed);
    evening::QuickPicks drawn(eligible.candidates, random);
    QString report = QStringLiteral("draw %1 of %2: %3, seed %4, a quick draw of %5 picks\n")
                         .arg(number)
                         .arg(recordPath, first->time.toString(Qt::ISODate))
                         .arg(first->seed)
                         .arg(picks.size());
    bool matches = true;
    std::map<int, QString> byPlace;
    for (const evening::DrawEntry& pick : picks) byPlace[pick.place] = pick.winner;
    for (const auto& [place, winner] : byPlace) {
        std::optional<QString> again;
        while (drawn.Place() < place && (again = drawn.Next())) {
        }
        const bool same = again && drawn.Place() == place && *again == winner;
        matches = matches && same;
        report += same ? QStringLiteral("place %1: match (%2)\n").arg(place).arg(winner)
                       : QStringLiteral("place %1: DIFFER (recorded %2, replayed %3)\n")
                             .arg(place)
                             .arg(winner, again.value_or(QStringLiteral("nobody")));
    }
    report += matches ? QStringLiteral("the replay matches the record\n")
                      : QStringLiteral("the replay DOES NOT match the record\n");
    PrintTo(stdout, report);
    return matches ? 0 : 1;
}

/**
 * Plays a recorded draw again on its name list and prints how it compares: 0 when the five, the
 * sunk order and the winner match, 1 when not, 2 when it cannot be replayed.
 */
int Replay(const sim::SimOptions& options, sim::GameSettings settings, toolkit::Caches& caches) {
    const evening::DrawRecord::Contents contents = evening::DrawRecord(options.replayPath).Read();
    if (!contents.error.isEmpty() || contents.entries.empty()) {
        PrintTo(stderr, QStringLiteral("darivo-sim: the record of draws \"%1\" holds no draw%2\n")
                            .arg(options.replayPath,
                                 contents.error.isEmpty() ? QString() : QStringLiteral(": ") + contents.error));
        return 2;
    }
    // A draw's number is its line in the record, counting every line, as every version counts them.
    const int count = contents.entries.back().line;
    const int number = options.replayDraw == 0 ? count : options.replayDraw;
    if (number > count) {
        PrintTo(stderr, QStringLiteral("darivo-sim: the record holds %1 draws, not %2\n").arg(count).arg(number));
        return 2;
    }
    const auto found = std::find_if(contents.entries.begin(), contents.entries.end(),
                                    [number](const evening::DrawEntry& entry) { return entry.line == number; });
    if (found == contents.entries.end()) {
        PrintTo(stderr,
                QStringLiteral("darivo-sim: line %1 of the record is no draw this simulator can read\n").arg(number));
        return 2;
    }
    const evening::DrawEntry& recorded = *found;
    if (recorded.rule != evening::DrawRule::Lines && recorded.rule != evening::DrawRule::Names) {
        PrintTo(stderr, QStringLiteral("darivo-sim: draw %1 was drawn by rule %2, which this simulator does not know\n")
                            .arg(number)
                            .arg(static_cast<int>(recorded.rule)));
        return 2;
    }

    const QString list = options.namesGiven ? options.nameListPath : recorded.listFile;
    if (list.isEmpty()) {
        PrintTo(
            stderr,
            QStringLiteral("darivo-sim: draw %1 was drawn from names typed in; give them with --names\n").arg(number));
        return 2;
    }
    // A table is read again as the draw's record says it was imported.
    std::optional<lists::ImportChoice> choice;
    if (!recorded.import.isEmpty()) {
        choice = lists::ChoiceFromJson(recorded.import);
        if (!choice) {
            PrintTo(stderr,
                    QStringLiteral("darivo-sim: draw %1 records an import this simulator cannot read\n").arg(number));
            return 2;
        }
    }
    QString text;
    try {
        text = EditorTextOf(list, options.import, choice);
    } catch (const toolkit::FileError& error) {
        PrintTo(stderr, QStringLiteral("darivo-sim: %1\n").arg(error.Message()));
        return 2;
    }
    if (evening::HashListText(text) != recorded.listSha256) {
        PrintTo(stderr, QStringLiteral("darivo-sim: \"%1\" is not the name list draw %2 was drawn from: its SHA-256 "
                                       "differs, so a replay would prove nothing\n")
                            .arg(list)
                            .arg(number));
        return 2;
    }

    // Those left out then, the absent always and the winners when asked, are those recorded before it;
    // a quick draw's picks before the replayed one are the quick draw's own.
    const auto firstOfDraw = recorded.quick ? std::find_if(contents.entries.begin(), contents.entries.end(),
                                                           [&recorded](const evening::DrawEntry& entry) {
                                                               return entry.quick && entry.seed == recorded.seed &&
                                                                      entry.time == recorded.time;
                                                           })
                                            : found;
    QTemporaryDir pastDraws;
    const evening::DrawRecord past(pastDraws.filePath(QStringLiteral("draws.jsonl")));
    past.AppendAll(std::vector<evening::DrawEntry>(contents.entries.begin(), firstOfDraw));
    settings.recordPath = past.Path();
    settings.excludePastWinners = recorded.excludePastWinners;
    if (recorded.quick)
        return ReplayQuickDraw(contents.entries, firstOfDraw, past.Path(), text, number, options.replayPath);
    settings.nameListPath = QFileInfo(list).absoluteFilePath();
    settings.drawSeed = recorded.seed;
    settings.drawRule = recorded.rule;
    if (recorded.rule == evening::DrawRule::Lines) settings.linesWhenRecorded = recorded.listLines;
    settings.followUpWhenRecorded = recorded.followUp;
    settings.importChoice = choice;
    const sim::GameReport replayed = sim::PlaySimulatedGame(settings, caches);
    const sim::ReplayVerdict verdict = sim::CompareReplay(recorded, replayed);
    PrintTo(stdout, QStringLiteral("draw %1 of %2: %3, seed %4, %5\n")
                            .arg(number)
                            .arg(options.replayPath, recorded.time.toString(Qt::ISODate))
                            .arg(recorded.seed)
                            .arg(evening::EndingName(recorded.ending)) +
                        verdict.text +
                        (verdict.Matches() ? QStringLiteral("the replay matches the record\n")
                                           : QStringLiteral("the replay DOES NOT match the record\n")));
    if (!replayed.Succeeded())
        PrintTo(stderr, QStringLiteral("darivo-sim: the replay failed: %1\n").arg(replayed.error));
    return verdict.Matches() ? 0 : 1;
}

/** Plays `options.fairnessDraws` draws on one program and prints the fairness report: 0 when fair. */
int Fairness(const sim::SimOptions& options, const sim::GameSettings& settings, toolkit::Caches& caches) {
    QString text;
    try {
        text = EditorTextOf(options.nameListPath, options.import);
    } catch (const toolkit::FileError& error) {
        PrintTo(stderr, QStringLiteral("darivo-sim: %1\n").arg(error.Message()));
        return 2;
    }
    // What the draw picks from: each name of the list, once for each time it is listed.
    const QStringList names = evening::NamesOf(text);

    std::vector<sim::DrawOutcome> outcomes;
    int failures = 0;
    sim::PlaySimulatedDraws(settings, caches, options.fairnessDraws, [&](const sim::GameReport& report) {
        if (!report.Succeeded()) ++failures;
        outcomes.push_back({report.players, report.winnerSlot});
    });
    const sim::FairnessReport report = sim::TallyFairness(names, outcomes);
    PrintTo(stdout, sim::FormatFairness(report));
    if (failures > 0) {
        PrintTo(stderr, QStringLiteral("darivo-sim: %1 of the draws failed\n").arg(failures));
        return 1;
    }
    return report.drawnTest.Consistent() && report.wonTest.Consistent() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    qtHandler = qInstallMessageHandler(DropOffscreenNotes);
    // Qt reads the display scale only while the application starts, so --scale is picked out
    // here; a value that is no scale is left for the parser to refuse with the other mistakes.
    if (const auto scale = sim::ScaleOf(sim::RawScaleArgument(argc, argv)))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale, 'g', 17));
    // No screen is needed, but a caller may still ask for a platform of its choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    // As the program itself sets up Qt, so controls measure and draw the same.
    QApplication::setApplicationName(QStringLiteral("Brimvale Darivo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const sim::ParsedCommandLine parsed = sim::ParseCommandLine(QApplication::arguments());
    if (parsed.helpRequested) {
        PrintTo(stdout, parsed.helpText);
        return 0;
    }
    if (!parsed.options) {
        PrintTo(stderr, QStringLiteral("darivo-sim: %1\nTry darivo-sim --help.\n").arg(parsed.error));
        return 2;
    }
    const sim::SimOptions& options = *parsed.options;

    // Each game makes the program anew, which loads the same pictures and lays out the same
    // captions each time: the work is kept for the next program. A file still as it was is not
    // decoded again; one changed or replaced during a run is read afresh.
    toolkit::Caches caches(/*keepDecodedFiles=*/true);

    const std::uint32_t firstSeed = options.seedFromClock ? SeedFromClock() : options.firstSeed;
    if (options.seedFromClock) PrintTo(stderr, QStringLiteral("seed: %1\n").arg(firstSeed));

    int failures = 0;
    const auto print = [&](const sim::GameReport& report) {
        PrintTo(stdout, QString::fromUtf8(QJsonDocument(report.ToJson()).toJson(QJsonDocument::Compact)) + '\n');
        if (report.Succeeded()) return;
        ++failures;
        QString why = QStringLiteral("darivo-sim: game %1 (seed %2) failed: %3\n")
                          .arg(report.game)
                          .arg(report.seed)
                          .arg(report.error);
        for (const QString& message : report.messages) why += QStringLiteral("  message box: %1\n").arg(message);
        PrintTo(stderr, why);
    };

    const std::int64_t momentSpanMs = presentation::Paced(options.pace, kMomentSpanMs);
    const auto settingsFor = [&](int game) {
        sim::GameSettings settings;
        settings.game = game;
        settings.seed = firstSeed + static_cast<std::uint32_t>(game - 1);
        settings.nameListPath = options.nameListPath;
        settings.animations = options.animations;
        settings.sound = options.sound;
        settings.pace = options.pace;
        settings.language = options.language;
        settings.framesFolder = options.framesFolder;
        settings.framesEveryMs = options.framesEveryMs;
        settings.recordPath = options.recordPath;
        settings.realPointer = options.realPointer;
        settings.importOptions = options.import;
        settings.prizes = options.prizes;
        settings.quick = options.quick;
        settings.excludePastWinners = options.excludePastWinners;
        settings.absent = options.absent;
        // Random moments fall anywhere from Start to a little past the usual end of a game.
        if (options.restartAt)
            settings.restartAtMs = sim::ResolveMoment(*options.restartAt, settings.seed, kRestartSalt, momentSpanMs);
        if (options.closeAt)
            settings.closeAtMs = sim::ResolveMoment(*options.closeAt, settings.seed, kCloseSalt, momentSpanMs);
        return settings;
    };

    if (!options.replayPath.isEmpty()) return Replay(options, settingsFor(1), caches);
    if (options.fairnessDraws > 0) return Fairness(options, settingsFor(1), caches);

    if (options.oneProgram) {
        // With prizes, the whole evening: every prize to its last winner, however many draws that takes.
        const int draws = options.prizes.empty() ? options.games : sim::ScriptedOperator::kWholeEvening;
        sim::PlaySimulatedDraws(settingsFor(1), caches, draws, [&](sim::GameReport report) {
            if (options.reportMemory) report.memory = sim::MemoryUseNow();
            print(report);
        });
    } else {
        for (int game = 1; game <= options.games; ++game) {
            sim::GameReport report = sim::PlaySimulatedGame(settingsFor(game), caches);
            if (options.reportMemory) report.memory = sim::MemoryUseNow();
            print(report);
        }
    }
    return failures == 0 ? 0 : 1;
}
