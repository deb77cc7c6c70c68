/*
 * Turns the words the program was started with into one CommandLine action, and carries out the
 * two actions that open no window. ParseCommandLine tries its rules in a fixed order: a parse
 * error, help, version, more than one file, --check, the import options, --print-names, then
 * --language and the file for a normal run. The first rule that decides returns at once, so help
 * outranks every later error. Each refusal carries its whole message in `text` for the caller to
 * print. RunShowCheck and RunPrintNames write to the streams they are given and return the exit
 * code the caller ends with.
 */
#include "app/CommandLine.h"

#include "app/Languages.h"
#include "app/ShowFiles.h"
#include "evening/PlayerDraw.h"
#include "lists/NameColumns.h"
#include "toolkit/FileError.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

namespace app {

namespace {

// Used when there is no first argument, or when it has no file name part.
const QString kDefaultProgramName = QStringLiteral("darivo");

// The file name part of the first argument: "/usr/bin/darivo" gives "darivo", and a path ending in
// a separator gives the default.
QString ProgramName(const QStringList& arguments) {
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? kDefaultProgramName : name;
}

// The message reads "darivo: <why>" and then a pointer to --help. The braces fill nameList, import
// and language empty, in the struct's order.
CommandLine Refused(const QString& program, const QString& why) {
    return {CommandLine::Action::Refuse,
            {},
            {},
            QStringLiteral("%1: %2\nTry '%1 --help' for what it accepts.\n").arg(program, why),
            {}};
}

// Messages meant for the terminal go out in the local 8-bit encoding.
void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// Names go out as UTF-8 whatever the terminal's locale, so a script reads every script's names.
void PrintUtf8(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const QDir& startFolder) {
    const QString program = ProgramName(arguments);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws a door-prize winner from a list of names by staging a sea battle."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version."));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Loads every picture, sound and caption file of the show without opening a window, names "
                       "each one that cannot be used, and ends: with 0 when all can be used, with 1 when any "
                       "cannot. The operator's check before an event."));
    const QCommandLineOption printNames(
        QStringLiteral("print-names"),
        QStringLiteral("Prints the names a draw would take from FILE, one a line, after the same import as File > "
                       "Open... (a table's columns by the guess, or as the options below say), and ends. Names "
                       "that appear more than once are listed on standard error."));
    const QCommandLineOption sheet(QStringLiteral("sheet"), QStringLiteral("With --print-names: the workbook's sheet."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption column(
        QStringLiteral("column"),
        QStringLiteral("With --print-names: a column that makes the name, by its header (by its number from 1 "
                       "with --no-header); give it again for the next one, as First Name then Last Name."),
        QStringLiteral("HEADER"));
    const QCommandLineOption noHeader(QStringLiteral("no-header"),
                                      QStringLiteral("With --print-names: the first row is a name, not headers."));
    const QCommandLineOption separator(
        QStringLiteral("separator"),
        QStringLiteral("With --print-names: what separates a text file's values: , or ; or tab."),
        QStringLiteral("SEP"));
    QStringList codes;
    for (const Language& known : Languages()) codes << known.code;
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("The window speaks CODE for this run, whatever Options > Language keeps: %1.")
            .arg(codes.join(QStringLiteral(", "))),
        QStringLiteral("CODE"));
    parser.addOptions({help, version, check, printNames, sheet, column, noHeader, separator, language});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A name list to open once the window is shown, as File > Open... "
                                                "opens it."),
                                 QStringLiteral("[FILE]"));

    // The parser takes the first item as the program itself and skips it, so an empty list is
    // given the program's name for that place. Unknown options and missing option values come back
    // through errorText.
    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments))
        return Refused(program, parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program by its whole path, or not at all without an application; the
        // usage line names it as it was started.
        const QString options = parser.helpText().section(QLatin1Char('\n'), 1);
        return {CommandLine::Action::ShowHelp,
                {},
                {},
                QStringLiteral("Usage: %1 [options] [FILE]\n").arg(program) + options,
                {}};
    }
    if (parser.isSet(version)) return {CommandLine::Action::ShowVersion, {}, {}, VersionText() + QLatin1Char('\n'), {}};

    const QStringList files = parser.positionalArguments();
    // For example, "darivo a.csv b.csv" is refused with "One name list at a time, not 2: a.csv,
    // b.csv."
    if (files.size() > 1)
        return Refused(program, QStringLiteral("One name list at a time, not %1: %2.")
                                    .arg(files.size())
                                    .arg(files.join(QStringLiteral(", "))));
    // --check is decided before the import options are read, and it is refused only when a file is
    // also given.
    if (parser.isSet(check)) {
        if (!files.isEmpty()) return Refused(program, QStringLiteral("--check opens no name list."));
        return {CommandLine::Action::Check, {}, {}, {}, {}};
    }
    // Read whether or not --print-names was given; the check further down refuses them without it.
    lists::ImportOptions import;
    import.sheet = parser.value(sheet);
    import.columns = parser.values(column);
    import.noHeader = parser.isSet(noHeader);
    // SeparatorNamed gives nothing for a name it does not know, so "--separator pipe" is refused
    // here.
    if (parser.isSet(separator)) {
        import.separator = lists::SeparatorNamed(parser.value(separator));
        if (!import.separator)
            return Refused(program,
                           QStringLiteral("--separator takes , or ; or tab, not \"%1\".").arg(parser.value(separator)));
    }
    const bool importGiven =
        parser.isSet(sheet) || parser.isSet(column) || parser.isSet(noHeader) || parser.isSet(separator);
    if (parser.isSet(printNames)) {
        if (files.isEmpty()) return Refused(program, QStringLiteral("--print-names needs the name list's file."));
        // The path is made absolute against the start folder and cleaned: from /home/a,
        // "../lists/x.csv" becomes "/home/lists/x.csv".
        CommandLine command{CommandLine::Action::PrintNames,
                            QDir::cleanPath(startFolder.absoluteFilePath(files.first())),
                            import,
                            {},
                            {}};
        return command;
    }
    // The import options only steer --print-names, so a run that opens the window refuses them
    // rather than ignoring them.
    if (importGiven)
        return Refused(program,
                       QStringLiteral("--sheet, --column, --no-header and --separator go with --print-names."));
    CommandLine run;
    if (parser.isSet(language)) {
        // The code is matched leniently, so "pt-PT" runs in "pt_BR". The stored value is always a
        // code from Languages().
        const std::optional<QString> known = KnownLanguage(parser.value(language));
        if (!known)
            return Refused(program, QStringLiteral("--language takes one of %1, not \"%2\".")
                                        .arg(codes.join(QStringLiteral(", ")), parser.value(language)));
        run.language = *known;
    }
    // A run with no file opens the window with no list.
    if (files.isEmpty()) return run;
    // An empty argument, as "" in a shell, is refused rather than made into a path.
    if (files.first().isEmpty()) return Refused(program, QStringLiteral("The name list's file name is empty."));
    run.nameList = QDir::cleanPath(startFolder.absoluteFilePath(files.first()));
    return run;
}

// DARIVO_VERSION is a macro that must be defined when this file is built.
QString VersionText() { return QStringLiteral("Brimvale Darivo %1").arg(QStringLiteral(DARIVO_VERSION)); }

int RunShowCheck(std::FILE* verdict, std::FILE* problems) {
    const ShowFilesCheck check = ShowFiles::CheckBeforeEvent();
    for (const ShowFileProblem& problem : check.problems) Print(problems, problem.message + QLatin1Char('\n'));
    // Flushed before the verdict, so on a shared terminal the problem lines come before the
    // one-line summary.
    std::fflush(problems);
    if (check.problems.empty()) {
        Print(verdict, QStringLiteral("All %1 files of the show can be used.\n").arg(check.filesChecked));
        return 0;
    }
    Print(verdict, QStringLiteral("%1 of the %2 files of the show cannot be used; the show would go on without them.\n")
                       .arg(check.problems.size())
                       .arg(check.filesChecked));
    // Any unusable file gives exit code 1, even though the show would still run without it.
    return kExitCheckFailed;
}

// Read failures of any kind reach the catch as FileError. The names go to `names` only when the
// whole import succeeded, so a failed import prints no partial list.
int RunPrintNames(const QString& path, const lists::ImportOptions& options, std::FILE* names, std::FILE* problems) {
    QStringList drawn;
    try {
        lists::ListSource source = lists::ReadListFile(path);
        if (lists::IsTable(source.format)) {
            drawn = lists::NamesOf(source, lists::ChoiceFromOptions(source, options)).names;
        } else {
            // A plain list refuses only --sheet and --column; --no-header and --separator are not
            // checked here.
            if (!options.sheet.isEmpty() || !options.columns.isEmpty())
                throw toolkit::FileError(QFileInfo(path).fileName(),
                                         QStringLiteral("It is a plain list, a name a line: it has no sheets or "
                                                        "columns to choose."));
            drawn = evening::NamesOf(source.text);
        }
    } catch (const toolkit::FileError& error) {
        PrintUtf8(problems, error.Message() + QLatin1Char('\n'));
        return kExitCheckFailed;
    }
    for (const QString& name : drawn) PrintUtf8(names, name + QLatin1Char('\n'));
    // The names are flushed before the repeated-name lines start on the other stream.
    std::fflush(names);
    // Each repeated name is reported once with its count, and the exit code stays 0.
    for (const auto& [name, count] : lists::RepeatedNames(drawn))
        PrintUtf8(problems, QStringLiteral("%1 appears %2 times\n").arg(name).arg(count));
    return 0;
}

}  // namespace app
