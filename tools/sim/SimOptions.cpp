/*
 * Turns the simulator's command line into checked SimOptions, or into a help request or one error
 * message. ParseCommandLine declares every option on a QCommandLineParser, parses once, then reads
 * and checks the values one by one, and returns at the first bad value with only that error. The
 * helpers OnOff and MomentOf turn "on|off" and "MS|random" text into values. ScaleOf is shared
 * with RawScaleArgument's caller, so --scale read before Qt starts and --scale read here pass the
 * same check.
 */
#include "SimOptions.h"

#include "app/Languages.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace sim {

namespace {
// Only the exact lowercase words count: "On", "1" or "yes" give nothing, and the caller turns that
// into an error.
std::optional<bool> OnOff(const QString& value) {
    if (value == QLatin1String("on")) return true;
    if (value == QLatin1String("off")) return false;
    return std::nullopt;
}

// "random" gives a moment drawn later, with its milliseconds left at 0; otherwise a whole number
// of at least 0 is needed. For example, "250" gives {false, 250}, while "-5" and "1.5" give
// nothing, since toLongLong does not accept a fraction.
std::optional<Moment> MomentOf(const QString& value) {
    if (value == QLatin1String("random")) return Moment{true, 0};
    bool ok = false;
    const qint64 ms = value.toLongLong(&ok);
    if (!ok || ms < 0) return std::nullopt;
    return Moment{false, ms};
}
}  // namespace

// isfinite is needed because NaN fails both comparisons that follow, so without it a "nan" would
// pass. For example, "1.25" gives 1.25 and "8" gives 8, while "0", "-1" and "8.5" give nothing.
std::optional<double> ScaleOf(const QString& value) {
    bool ok = false;
    const double scale = value.toDouble(&ok);
    if (!ok || !std::isfinite(scale) || scale <= 0.0 || scale > kMaxScale) return std::nullopt;
    return scale;
}

// Scans the raw arguments by hand, since it runs before Qt, and so before any QCommandLineParser,
// exists.
QString RawScaleArgument(int argc, const char* const* argv) {
    static constexpr char kName[] = "--scale";
    // sizeof counts the terminating null, so "--scale" gives 8 and kLength is 7, the characters to
    // compare.
    static constexpr std::size_t kLength = sizeof kName - 1;
    QString value;
    // Starts at 1 to skip the program name and goes on past the first match, so "--scale 2
    // --scale=3" gives "3", the last one, as the parser would.
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // Whatever follows "--" is no option, as the parser sees it.
        if (std::strcmp(argument, "--") == 0) break;
        // The exact word takes the next argument as its value and skips it. A "--scale" at the
        // very end leaves the value as it was.
        if (std::strcmp(argument, kName) == 0) {
            if (i + 1 < argc) value = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strncmp(argument, kName, kLength) == 0 && argument[kLength] == '=') {
            // The prefix test together with the '=' check keeps "--scaled" or "--scale2" from
            // matching, and "--scale=1.5" yields "1.5".
            value = QString::fromLocal8Bit(argument + kLength + 1);
        }
    }
    // The text is not checked here; the caller passes it through ScaleOf.
    return value;
}

// Each value is checked where it is read, so a value that depends on an earlier one, such as
// --draw on --replay, must be read after it.
ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays whole games of The Brimvale Darivo without a screen, on a virtual clock, and prints one "
        "line of JSON per game. Run it from the program's folder: it reads bmp/, ships/ and sounds/ there."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption gamesOption(QStringLiteral("games"), QStringLiteral("Number of games (default 1)."),
                                         QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the first game; game g uses S+g-1 (default: "
                                                       "from the clock, printed on stderr)."),
                                        QStringLiteral("S"));
    const QCommandLineOption namesOption(QStringLiteral("names"),
                                         QStringLiteral("Name list to open (default names.txt)."),
                                         QStringLiteral("FILE"), QStringLiteral("names.txt"));
    const QCommandLineOption animationsOption(QStringLiteral("animations"),
                                              QStringLiteral("Options > Animations (default off)."),
                                              QStringLiteral("on|off"), QStringLiteral("off"));
    const QCommandLineOption soundOption(QStringLiteral("sound"), QStringLiteral("Options > Sound (default off)."),
                                         QStringLiteral("on|off"), QStringLiteral("off"));
    const QCommandLineOption paceOption(
        QStringLiteral("pace"),
        QStringLiteral("Options > Pace: the battle and its scenes at the design's timing, at two thirds of it or at "
                       "one and a half times (default full)."),
        QStringLiteral("full|brisk|leisurely"), QStringLiteral("full"));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("Options > Language: the dialogs, the boxes and the show's words in CODE, as the program's own "
                       "menu offers them (en, de, fr, es, it, nl, pl, pt_BR, sv, cs, tr, ja, zh_CN; default en)."),
        QStringLiteral("CODE"), QStringLiteral("en"));
    const QCommandLineOption framesOption(
        QStringLiteral("frames"),
        QStringLiteral("Save the main window as a PNG file into DIR every 100 virtual ms, to review a game."),
        QStringLiteral("DIR"));
    const QCommandLineOption framesEveryOption(
        QStringLiteral("frames-every"),
        QStringLiteral("Save the --frames every MS virtual ms instead (default 100), for fewer files from a long run."),
        QStringLiteral("MS"), QStringLiteral("100"));
    const QCommandLineOption restartOption(
        QStringLiteral("restart-at"),
        QStringLiteral("Confirm Options > Play MS virtual ms after Start, or at a moment drawn from the game's seed; "
                       "the new game then plays to its winner."),
        QStringLiteral("MS|random"));
    const QCommandLineOption closeOption(
        QStringLiteral("close-at"),
        QStringLiteral("Close the main window MS virtual ms after Start, or at a moment drawn from the game's seed."),
        QStringLiteral("MS|random"));
    const QCommandLineOption memoryOption(
        QStringLiteral("report-memory"),
        QStringLiteral("Add the simulator's memory when the game ended to each line: private_kb (the pages it "
                       "dirtied itself), proportional_kb and resident_kb."));
    const QCommandLineOption oneProgramOption(
        QStringLiteral("one-program"),
        QStringLiteral("Play every game on one program, as at an event: after each winner the operator chooses "
                       "Options > Play. Every line then carries the first seed, and only the whole run replays."));
    const QCommandLineOption scaleOption(
        QStringLiteral("scale"),
        QStringLiteral("Run as on a screen with display scale F (1, 1.25, 1.5, 2, 3...), as QT_SCALE_FACTOR does; "
                       "--frames are then saved at that screen's pixels (default 1)."),
        QStringLiteral("F"), QStringLiteral("1"));
    const QCommandLineOption recordOption(
        QStringLiteral("record"),
        QStringLiteral("Add every draw to the record of draws FILE, as the program does to its own."),
        QStringLiteral("FILE"));
    const QCommandLineOption replayOption(
        QStringLiteral("replay"),
        QStringLiteral("Play a draw of the record of draws RECORD again, on the same name list (its recorded file, "
                       "or --names), and tell whether the five, the sunk order and the winner match. Exits 0 when "
                       "they do, 1 when not, 2 when the list is not the one drawn from."),
        QStringLiteral("RECORD"));
    const QCommandLineOption drawOption(
        QStringLiteral("draw"),
        QStringLiteral("With --replay: the draw to play, 1 for the record's first (default: its last)."),
        QStringLiteral("N"));
    const QCommandLineOption fairnessOption(
        QStringLiteral("fairness"),
        QStringLiteral("Play N draws of the name list on one program and report, per name, how often it was drawn "
                       "and won against equal chances, and the win rate of each ship."),
        QStringLiteral("N"));
    const QCommandLineOption realPointerOption(
        QStringLiteral("real-pointer"),
        QStringLiteral("Move the desktop's own mouse pointer, as the program does, instead of a stand-in that always "
                       "follows. Where the window system keeps the pointer (Wayland) the program draws its own "
                       "cursor; drawn_cursor_moves counts the places it was seen at."));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"),
                                         QStringLiteral("With --names of a workbook: the sheet of the names."),
                                         QStringLiteral("NAME"));
    const QCommandLineOption columnOption(
        QStringLiteral("column"),
        QStringLiteral("With --names of a table: a column that makes the name, by its header (by number from 1 with "
                       "--no-header); again for the next one. Without it, the import's guess."),
        QStringLiteral("HEADER"));
    const QCommandLineOption noHeaderOption(QStringLiteral("no-header"),
                                            QStringLiteral("With --names of a table: its first row is names too."));
    const QCommandLineOption separatorOption(QStringLiteral("separator"),
                                             QStringLiteral("With --names of a text table: , or ; or tab."),
                                             QStringLiteral("SEP"));
    const QCommandLineOption prizesOption(
        QStringLiteral("prizes"),
        QStringLiteral("The evening's prizes, one a line: its name, a tab and how many. With --one-program every "
                       "prize is drawn to its last winner."),
        QStringLiteral("FILE"));
    const QCommandLineOption quickOption(
        QStringLiteral("quick"),
        QStringLiteral("Options > Quick Draw: a prize with more than one left is drawn at once, without a battle "
                       "(default off)."),
        QStringLiteral("on|off"), QStringLiteral("off"));
    const QCommandLineOption excludeOption(QStringLiteral("exclude-past-winners"),
                                           QStringLiteral("Options > Exclude Past Winners (default off)."),
                                           QStringLiteral("on|off"), QStringLiteral("off"));
    const QCommandLineOption absentOption(
        QStringLiteral("absent"),
        QStringLiteral("The operator says Not Here to each winner with probability P (0 to 1; default 0), by the "
                       "simulator's own chance, never the draw's."),
        QStringLiteral("P"), QStringLiteral("0"));
    // An option declared above but left out of this list is unknown to the parser, and parse()
    // would reject it.
    parser.addOptions({gamesOption,      seedOption,        namesOption,   animationsOption, soundOption,
                       framesOption,     framesEveryOption, restartOption, closeOption,      memoryOption,
                       oneProgramOption, scaleOption,       recordOption,  replayOption,     drawOption,
                       fairnessOption,   realPointerOption, sheetOption,   columnOption,     noHeaderOption,
                       separatorOption,  prizesOption,      quickOption,   excludeOption,    absentOption,
                       paceOption,       languageOption});

    // The help text is taken before parsing, so every result carries it, whether it holds an
    // error, a help request or options.
    ParsedCommandLine result;
    result.helpText = parser.helpText();
    // This fails on an unknown option or an option that lacks its value, with the parser's own
    // wording.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    // Help comes before every value check, so "--help --games 0" asks for help, not for the games
    // error.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        result.helpRequested = true;
        return result;
    }
    // Only the first stray argument is named, even when there are several.
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return result;
    }

    SimOptions options;
    bool ok = false;
    // With no --games given, the option's default "1" is read, so this check always has text to
    // look at.
    options.games = parser.value(gamesOption).toInt(&ok);
    if (!ok || options.games < 1) {
        result.error =
            QStringLiteral("--games wants a whole number of at least 1, not \"%1\"").arg(parser.value(gamesOption));
        return result;
    }
    // Without --seed, firstSeed stays 0 and seedFromClock stays true. toUInt rejects negative
    // numbers and anything past 4294967295.
    if (parser.isSet(seedOption)) {
        options.firstSeed = parser.value(seedOption).toUInt(&ok);
        if (!ok) {
            result.error = QStringLiteral("--seed wants a whole number from 0 to 4294967295, not \"%1\"")
                               .arg(parser.value(seedOption));
            return result;
        }
        options.seedFromClock = false;
    }
    // Both values are read before either is checked, so one message covers a bad --animations, a
    // bad --sound, or both.
    const auto animations = OnOff(parser.value(animationsOption));
    const auto sound = OnOff(parser.value(soundOption));
    if (!animations || !sound) {
        result.error = QStringLiteral("--animations and --sound want on or off");
        return result;
    }
    options.animations = *animations;
    options.sound = *sound;
    // A name PaceNamed does not know gives nothing, which ends the parse here.
    const std::optional<presentation::Pace> pace = presentation::PaceNamed(parser.value(paceOption));
    if (!pace) {
        result.error =
            QStringLiteral("--pace wants full, brisk or leisurely, not \"%1\"").arg(parser.value(paceOption));
        return result;
    }
    options.pace = *pace;
    // The code this gives back, not the text as typed, is what goes into the options.
    const std::optional<QString> language = app::KnownLanguage(parser.value(languageOption));
    if (!language) {
        result.error = QStringLiteral(
                           "--language wants a language the program speaks (en, de, fr, es, it, nl, pl, "
                           "pt_BR, sv, cs, tr, ja, zh_CN), not \"%1\"")
                           .arg(parser.value(languageOption));
        return result;
    }
    options.language = *language;
    const auto quick = OnOff(parser.value(quickOption));
    const auto exclude = OnOff(parser.value(excludeOption));
    if (!quick || !exclude) {
        result.error = QStringLiteral("--quick and --exclude-past-winners want on or off");
        return result;
    }
    options.quick = *quick;
    options.excludePastWinners = *exclude;
    // The negated range test also rejects NaN, since every comparison with NaN is false. "0.3"
    // passes; "1.2" and "nan" do not.
    options.absent = parser.value(absentOption).toDouble(&ok);
    if (!ok || !(options.absent >= 0.0 && options.absent <= 1.0)) {
        result.error =
            QStringLiteral("--absent wants a chance from 0 to 1, not \"%1\"").arg(parser.value(absentOption));
        return result;
    }
    // The file is read whole and handed to PrizesFromText, which reports a problem through
    // `error`; any text there fails the parse. Without --prizes the list stays empty.
    if (parser.isSet(prizesOption)) {
        QFile file(parser.value(prizesOption));
        if (!file.open(QIODevice::ReadOnly)) {
            result.error = QStringLiteral("cannot read the prizes \"%1\"").arg(parser.value(prizesOption));
            return result;
        }
        QString error;
        options.prizes = evening::PrizesFromText(file.readAll(), error);
        if (!error.isEmpty()) {
            result.error = QStringLiteral("the prizes \"%1\": %2").arg(parser.value(prizesOption), error);
            return result;
        }
    }

    // A list that cannot be read would only show up as an error box in every game, after the
    // wait for the watchdog; say so at once instead.
    // A replay reads the list its record names, unless told otherwise.
    options.namesGiven = parser.isSet(namesOption);
    // With --replay but no --names, the default names.txt is neither checked nor kept, so
    // nameListPath stays empty. With --names, the file must be readable even for a replay.
    if (options.namesGiven || !parser.isSet(replayOption)) {
        const QFileInfo names(parser.value(namesOption));
        if (!names.isFile() || !names.isReadable()) {
            result.error = QStringLiteral("cannot read the name list \"%1\"").arg(parser.value(namesOption));
            return result;
        }
        options.nameListPath = names.absoluteFilePath();
    }

    // These are taken as given, whether or not the list is a table; every --column is kept, in
    // order.
    options.import.sheet = parser.value(sheetOption);
    options.import.columns = parser.values(columnOption);
    options.import.noHeader = parser.isSet(noHeaderOption);
    // A separator is only looked up when one is given; a name SeparatorNamed does not know is an
    // error.
    if (parser.isSet(separatorOption)) {
        options.import.separator = lists::SeparatorNamed(parser.value(separatorOption));
        if (!options.import.separator) {
            result.error =
                QStringLiteral("--separator wants , or ; or tab, not \"%1\"").arg(parser.value(separatorOption));
            return result;
        }
    }

    // The record is only made absolute and not checked, since draws are added to it and it may not
    // exist yet.
    if (parser.isSet(recordOption)) options.recordPath = QFileInfo(parser.value(recordOption)).absoluteFilePath();
    // The replay record must already exist and be readable, unlike the record written to.
    if (parser.isSet(replayOption)) {
        const QFileInfo record(parser.value(replayOption));
        if (!record.isFile() || !record.isReadable()) {
            result.error = QStringLiteral("cannot read the record of draws \"%1\"").arg(parser.value(replayOption));
            return result;
        }
        options.replayPath = record.absoluteFilePath();
    }
    // This comes after replayPath is set, so "--draw 2" without --replay fails here, as do "0" and
    // text that is not a number.
    if (parser.isSet(drawOption)) {
        options.replayDraw = parser.value(drawOption).toInt(&ok);
        if (!ok || options.replayDraw < 1 || options.replayPath.isEmpty()) {
            result.error = QStringLiteral("--draw wants --replay and a draw number of at least 1, not \"%1\"")
                               .arg(parser.value(drawOption));
            return result;
        }
    }
    // Fairness is read before the clash check below, which needs both values.
    if (parser.isSet(fairnessOption)) {
        options.fairnessDraws = parser.value(fairnessOption).toInt(&ok);
        if (!ok || options.fairnessDraws < 1) {
            result.error = QStringLiteral("--fairness wants a number of draws of at least 1, not \"%1\"")
                               .arg(parser.value(fairnessOption));
            return result;
        }
    }
    if (!options.replayPath.isEmpty() && options.fairnessDraws > 0) {
        result.error = QStringLiteral("--replay and --fairness are two different runs");
        return result;
    }

    // The folder must already exist and be writable; it is not created.
    if (parser.isSet(framesOption)) {
        const QFileInfo frames(parser.value(framesOption));
        if (!frames.isDir() || !frames.isWritable()) {
            result.error =
                QStringLiteral("--frames wants a folder to write into, not \"%1\"").arg(parser.value(framesOption));
            return result;
        }
        options.framesFolder = frames.absoluteFilePath();
    }
    // This is checked even without --frames, so a bad --frames-every fails the run either way.
    options.framesEveryMs = parser.value(framesEveryOption).toInt(&ok);
    if (!ok || options.framesEveryMs < 1) {
        result.error = QStringLiteral("--frames-every wants a whole number of milliseconds of at least 1, not \"%1\"")
                           .arg(parser.value(framesEveryOption));
        return result;
    }

    // Both moments share one parse and one error path; the message names the option by its first
    // name, for example "--close-at wants a number of milliseconds or random".
    for (const auto& [option, target] :
         {std::pair{&restartOption, &options.restartAt}, std::pair{&closeOption, &options.closeAt}}) {
        // An option that is not given leaves its moment empty, which means it never happens.
        if (!parser.isSet(*option)) continue;
        *target = MomentOf(parser.value(*option));
        if (!*target) {
            result.error = QStringLiteral("--%1 wants a number of milliseconds or random, not \"%2\"")
                               .arg(option->names().first(), parser.value(*option));
            return result;
        }
    }

    // --scale is checked again here even though RawScaleArgument already read it, so a bad value
    // still ends the run with a message. With no --scale, the default "1" passes.
    const std::optional<double> scale = ScaleOf(parser.value(scaleOption));
    if (!scale) {
        result.error = QStringLiteral("--scale wants a number above 0 and at most %1, not \"%2\"")
                           .arg(kMaxScale)
                           .arg(parser.value(scaleOption));
        return result;
    }
    options.scale = *scale;

    options.reportMemory = parser.isSet(memoryOption);
    options.realPointer = parser.isSet(realPointerOption);
    options.oneProgram = parser.isSet(oneProgramOption);
    // This needs both moments already parsed; with --one-program either one, a fixed time or
    // "random", is refused.
    if (options.oneProgram && (options.restartAt || options.closeAt)) {
        result.error =
            QStringLiteral("--one-program plays whole draws; it does not go with --restart-at or --close-at");
        return result;
    }
    // Options are filled in only when every check passes; each early return leaves them empty
    // beside the error or the help request.
    result.options = options;
    return result;
}

}  // namespace sim
