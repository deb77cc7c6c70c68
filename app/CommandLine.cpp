#include "app/CommandLine.h"

#include "app/ShowFiles.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

namespace app {

namespace {

const QString kDefaultProgramName = QStringLiteral("darivo");

QString ProgramName(const QStringList& arguments) {
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? kDefaultProgramName : name;
}

CommandLine Refused(const QString& program, const QString& why) {
    return {CommandLine::Action::Refuse,
            {},
            QStringLiteral("%1: %2\nTry '%1 --help' for what it accepts.\n").arg(program, why)};
}

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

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
    parser.addOptions({help, version, check});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A name list to open once the window is shown, as File > Open... "
                                                "opens it."),
                                 QStringLiteral("[FILE]"));

    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments))
        return Refused(program, parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program by its whole path, or not at all without an application; the
        // usage line names it as it was started.
        const QString options = parser.helpText().section(QLatin1Char('\n'), 1);
        return {
            CommandLine::Action::ShowHelp, {}, QStringLiteral("Usage: %1 [options] [FILE]\n").arg(program) + options};
    }
    if (parser.isSet(version)) return {CommandLine::Action::ShowVersion, {}, VersionText() + QLatin1Char('\n')};

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Refused(program, QStringLiteral("One name list at a time, not %1: %2.")
                                    .arg(files.size())
                                    .arg(files.join(QStringLiteral(", "))));
    if (parser.isSet(check)) {
        if (!files.isEmpty()) return Refused(program, QStringLiteral("--check opens no name list."));
        return {CommandLine::Action::Check, {}, {}};
    }
    if (files.isEmpty()) return {};
    if (files.first().isEmpty()) return Refused(program, QStringLiteral("The name list's file name is empty."));
    return {CommandLine::Action::Run, QDir::cleanPath(startFolder.absoluteFilePath(files.first())), {}};
}

QString VersionText() { return QStringLiteral("Brimvale Darivo %1").arg(QStringLiteral(DARIVO_VERSION)); }

int RunShowCheck(std::FILE* verdict, std::FILE* problems) {
    const ShowFilesCheck check = ShowFiles::CheckBeforeEvent();
    for (const ShowFileProblem& problem : check.problems) Print(problems, problem.message + QLatin1Char('\n'));
    std::fflush(problems);
    if (check.problems.empty()) {
        Print(verdict, QStringLiteral("All %1 files of the show can be used.\n").arg(check.filesChecked));
        return 0;
    }
    Print(verdict, QStringLiteral("%1 of the %2 files of the show cannot be used; the show would go on without them.\n")
                       .arg(check.problems.size())
                       .arg(check.filesChecked));
    return kExitCheckFailed;
}

}  // namespace app
