#pragma once

#include "lists/ListFile.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace app {

/** What the program was asked to do by the words it was started with. */
struct CommandLine {
    enum class Action {
        Run,          // the draw's window, with `nameList` opened once it is shown if there is one
        Check,        // the operator's check of the show's files, with no window
        PrintNames,   // the names a draw would take from `nameList`, imported by `import`, with no window
        ShowHelp,     // print `text` and end
        ShowVersion,  // print `text` and end
        Refuse,       // bad usage: print `text` as the error and end
    };

    Action action = Action::Run;
    /** The name list to open, made absolute against the folder the program started in. */
    QString nameList;
    /** How a table is imported for PrintNames: sheet, columns, header, separator. */
    lists::ImportOptions import;
    /** The help, the version, or what was wrong with the command line. */
    QString text;
    /** The language of this run's window (--language), a code the program speaks; empty: as Options > Language keeps
     * it. */
    QString language;
};

/** The exit code of a command line that cannot be followed. */
constexpr int kExitBadUsage = 2;
/** The exit code of a check that found a file of the show that cannot be used. */
constexpr int kExitCheckFailed = 1;

/**
 * Reads `arguments` as the program was started with them, the first being the program itself.
 * A relative name list is taken from `startFolder`, as a desktop's "darivo %f" or a shell gives it.
 */
CommandLine ParseCommandLine(const QStringList& arguments, const QDir& startFolder);

/** The program's name and the version it was built as. */
QString VersionText();

/**
 * Loads every picture, sound and caption file of the show from where the program would find
 * them, writes each one that cannot be used to `problems` and a one-line verdict to `verdict`.
 * Returns the exit code: 0 when every file can be used, kExitCheckFailed otherwise.
 */
int RunShowCheck(std::FILE* verdict, std::FILE* problems);

/**
 * Prints the names a draw would take from the list at `path`, one a line in UTF-8, to `names`,
 * after the same import as File > Open... (a table by `options`, else the guess); the names that
 * appear more than once go to `problems` with their counts. Returns 0, or 1 with the message the
 * program would show written to `problems`.
 */
int RunPrintNames(const QString& path, const lists::ImportOptions& options, std::FILE* names, std::FILE* problems);

}  // namespace app
