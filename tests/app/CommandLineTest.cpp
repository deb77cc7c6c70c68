// The command line: the words the program accepts, a name list opened from it as File > Open...
// opens one, and the operator's check of the show's files before an event.

#include "ProgramRun.h"
#include "app/CommandLine.h"
#include "app/Program.h"
#include "dialogs/TAboutBox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Action = app::CommandLine::Action;
using testing_support::ProgramRun;

// ---- Reading the command line -------------------------------------------------------------

TEST(CommandLine, EachWayOfStartingIsReadAsOneAction) {
    // A relative list is found from the folder the program started in, as "darivo %f" gives it.
    const QDir start(QStringLiteral("/events/spring"));
    // The arguments include argv[0]. nameList is the absolute path expected, and inText is a piece
    // the message must contain; an empty piece matches any text.
    struct Case {
        QStringList arguments;
        Action action;
        QString nameList;
        QString inText;
    };
    // Relative files resolve against start, so "../autumn/names.txt" from /events/spring gives
    // /events/autumn/names.txt. "--" ends the options, so "-guests.txt" is a file. Help wins over
    // --check or a file. Two files, a file with --check, "--check=yes" and an empty argument are
    // all refused.
    const Case cases[] = {
        {{"darivo"}, Action::Run, {}, {}},
        {{}, Action::Run, {}, {}},
        {{"darivo", "names.txt"}, Action::Run, "/events/spring/names.txt", {}},
        {{"darivo", "../autumn/names.txt"}, Action::Run, "/events/autumn/names.txt", {}},
        {{"darivo", "/home/op/Guests List.txt"}, Action::Run, "/home/op/Guests List.txt", {}},
        {{"darivo", "--", "-guests.txt"}, Action::Run, "/events/spring/-guests.txt", {}},
        {{"darivo", "--check"}, Action::Check, {}, {}},
        {{"darivo", "--help"}, Action::ShowHelp, {}, "Usage: darivo [options] [FILE]\n"},
        {{"/usr/bin/darivo", "-h"}, Action::ShowHelp, {}, "Usage: darivo [options] [FILE]\n"},
        {{"darivo", "--check", "--help"}, Action::ShowHelp, {}, "--check"},
        {{"darivo", "names.txt", "--help"}, Action::ShowHelp, {}, "FILE"},
        {{"darivo", "--version"}, Action::ShowVersion, {}, "Brimvale Darivo " DARIVO_PROJECT_VERSION "\n"},
        {{"darivo", "-v"}, Action::ShowVersion, {}, "Brimvale Darivo " DARIVO_PROJECT_VERSION "\n"},
        {{"darivo", "--frobnicate"}, Action::Refuse, {}, "darivo: Unknown option 'frobnicate'."},
        {{"/opt/darivo/darivo", "-x", "names.txt"}, Action::Refuse, {}, "darivo: Unknown option 'x'."},
        {{"darivo", "--check=yes"}, Action::Refuse, {}, "'--check'"},
        {{"darivo", "a.txt", "b.txt"}, Action::Refuse, {}, "a.txt, b.txt"},
        {{"darivo", "--check", "names.txt"}, Action::Refuse, {}, "--check"},
        {{"darivo", ""}, Action::Refuse, {}, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The start folder is passed in, so the results do not depend on the test's own working
        // directory.
        const app::CommandLine line = app::ParseCommandLine(c.arguments, start);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.nameList, c.nameList);
        EXPECT_TRUE(line.text.contains(c.inText)) << line.text.toStdString();
        // Every refusal, whatever its reason, ends with the same pointer to the help.
        if (c.action == Action::Refuse) {
            EXPECT_TRUE(line.text.endsWith(QStringLiteral("Try 'darivo --help' for what it accepts.\n")))
                << line.text.toStdString();
        }
    }
}

TEST(CommandLine, LanguageSpeaksALanguageOfTheProgramForThisRunAlone) {
    // The language is normalized: "pt-br" gives "pt_BR" and "ZH" gives "zh_CN". With no option it
    // stays empty, and an unknown code or a missing value is refused.
    const struct {
        QStringList arguments;
        Action action;
        const char* language;
        const char* inText;
    } cases[] = {
        {{"darivo", "--language", "de"}, Action::Run, "de", ""},
        {{"darivo", "--language=pt-br", "names.txt"}, Action::Run, "pt_BR", ""},
        {{"darivo", "--language", "ZH"}, Action::Run, "zh_CN", ""},
        {{"darivo"}, Action::Run, "", ""},
        {{"darivo", "--language", "xx"}, Action::Refuse, "", "--language takes one of en, de, fr"},
        {{"darivo", "--language"}, Action::Refuse, "", "--language"},
        // The check, the help and the names printed stay English, for logs and scripts.
        {{"darivo", "--check", "--language", "de"}, Action::Check, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The root as start folder, since no case here checks where a file resolves to.
        const app::CommandLine line = app::ParseCommandLine(c.arguments, QDir::root());
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.language, QLatin1String(c.language));
        EXPECT_TRUE(line.text.contains(QLatin1String(c.inText))) << line.text.toStdString();
    }
}

TEST(CommandLine, TheHelpNamesEveryOptionAndTheFile) {
    const QString help = app::ParseCommandLine({"darivo", "--help"}, QDir::root()).text;
    for (const char* word : {"-h, --help", "-v, --version", "--check", "--language", "FILE", "name list"})
        EXPECT_TRUE(help.contains(QLatin1String(word))) << word << " in\n" << help.toStdString();
    // Ends with a newline, so the text can be printed as is.
    EXPECT_TRUE(help.endsWith(QLatin1Char('\n')));
}

// ---- A name list from the command line ----------------------------------------------------

/** What a name list's opening left on the main window, and whether the window was up for its box. */
struct Opened {
    QString editorText;
    bool editorShown = false;
    bool playEnabled = false;
    QString openedFile;
    QStringList errors;
    // Starts true and is and-ed with LoopRunning each time a box opens, so a single box shown
    // while the loop is not running leaves it false.
    bool boxesOverTheRunningLoop = true;

    // The defaulted comparison covers every field, so the two ways of opening must agree in all of
    // them.
    bool operator==(const Opened&) const = default;
};

// Lets gtest print both sides in full when two Opened values differ.
std::ostream& operator<<(std::ostream& out, const Opened& opened) {
    return out << "editor \"" << opened.editorText.toStdString() << "\" shown " << opened.editorShown << ", play "
               << opened.playEnabled << ", file \"" << opened.openedFile.toStdString() << "\", boxes ["
               << opened.errors.join(QStringLiteral(" | ")).toStdString() << "] over the loop "
               << opened.boxesOverTheRunningLoop;
}

/** Runs the program with a name list opened by `open`, and tells what the window shows afterwards. */
Opened OpenIn(const std::function<void(ProgramRun&)>& open) {
    ProgramRun run;
    Opened opened;
    // Text typed beforehand shows whether the opening replaced the editor's contents or left them.
    run.form().Memo1.SetText(QStringLiteral("Typed before"));
    run.toolkit().messages.whileOpen = [&] { opened.boxesOverTheRunningLoop &= run.state().LoopRunning; };
    open(run);
    // At 1000 ticks it takes its snapshot and closes the form, which ends run.Run().
    run.At(1000, [&] {
        opened.editorText = run.form().Memo1.Text();
        opened.editorShown = run.form().Memo1.Visible() && run.form().DoItBtn.Visible();
        opened.playEnabled = run.form().NewPlayer->Enabled();
        opened.openedFile = run.form().OpenDialog1.FileName();
        opened.errors = run.toolkit().messages.errors;
        run.form().Close();
    });
    run.Run();
    return opened;
}

TEST(CommandLineNameList, OpensOnceTheWindowIsShownAsFileOpenDoes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Writes the bytes as given, line endings included, and returns the full path.
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    struct Case {
        const char* what;
        QString path;
        QString editorText;  // empty: the editor keeps what was typed before
        bool playEnabled;
        QString error;  // empty: no box
    };
    // Windows line endings reach the editor as "\n". Three names are shown but Play stays off,
    // with a box. A missing file leaves the typed text in place, and its box names the file.
    const Case cases[] = {
        {"five names", write("five.txt", "Ann\r\nBob\r\nCy\r\nDi\r\nEd\r\n"), "Ann\nBob\nCy\nDi\nEd\n", true, {}},
        {"three names", write("three.txt", "Ann\nBob\nCy"), "Ann\nBob\nCy", false,
         "There must be at least 5 names to choose from."},
        {"no such file", folder.filePath(QStringLiteral("gone.txt")), {}, false, "gone.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The menu way: the dialog's answer is queued first, then File > Open is clicked at 100
        // ticks and takes it.
        const Opened fromMenu = OpenIn([&c](ProgramRun& run) {
            run.At(100, [&run, &c] {
                run.toolkit().fileDialogs.answers.push_back(c.path);
                run.form().New1Click();
            });
        });
        // The command-line way: asked for before the run starts, so the opening has to wait until
        // the window is shown.
        const Opened fromCommandLine = OpenIn([&c](ProgramRun& run) { run.program().OpenNameListOnceShown(c.path); });
        EXPECT_EQ(fromCommandLine, fromMenu);

        EXPECT_EQ(fromCommandLine.openedFile, c.path) << "Options > Play and the record of draws need the file";
        EXPECT_EQ(fromCommandLine.editorText, c.editorText.isEmpty() ? QStringLiteral("Typed before") : c.editorText);
        EXPECT_EQ(fromCommandLine.playEnabled, c.playEnabled);
        EXPECT_TRUE(fromCommandLine.boxesOverTheRunningLoop);
        if (c.error.isEmpty()) {
            EXPECT_TRUE(fromCommandLine.errors.isEmpty());
        } else {
            ASSERT_EQ(fromCommandLine.errors.size(), 1);
            EXPECT_TRUE(fromCommandLine.errors[0].contains(c.error)) << fromCommandLine.errors[0].toStdString();
        }
    }
}

// ---- The program as it is started --------------------------------------------------------

struct Finished {
    // Set only when the process ended normally, so -1 does not survive in a result Start returns.
    int exitCode = -1;
    QString output;
    QString errors;
};

/** Runs `program` in `folder` with no display of any kind, as over ssh before an event. */
std::optional<Finished> Start(const QString& program, const QStringList& arguments, const QString& folder,
                              const QString& dataFolder = {}, const QString& desktopLanguage = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANG gets the whole value and LANGUAGE the part before the first '_'; "de_DE.UTF-8" gives
    // "de".
    if (!desktopLanguage.isEmpty()) {
        environment.insert(QStringLiteral("LANG"), desktopLanguage);
        environment.insert(QStringLiteral("LANGUAGE"), desktopLanguage.section(QLatin1Char('_'), 0, 0));
    }
    // With no display variable and no platform chosen, the program has to answer without any
    // display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
    // Nothing installed on this machine stands in for a file the folder lacks.
    if (!dataFolder.isEmpty()) {
        // Points both the user and system data lookups at dataFolder, so only that folder is
        // searched for data files.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder);
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataFolder);
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // Waits up to 120000 ms. A timeout or a crash kills the process and gives nullopt, so a hung
    // program fails the test instead of blocking it.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return Finished{process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                    QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(DarivoCommand, AnswersWithoutADisplayAndEndsWithTheExitCodeOfItsAnswer) {
    struct Case {
        QStringList arguments;
        int exitCode;
        QString output;
        QString errors;
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: darivo [options] [FILE]", {}},
        {{"--version"}, 0, "Brimvale Darivo " DARIVO_PROJECT_VERSION "\n", {}},
        {{"--frobnicate"}, app::kExitBadUsage, {}, "darivo: Unknown option 'frobnicate'."},
        {{"one.txt", "two.txt"}, app::kExitBadUsage, {}, "one.txt, two.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // Started from the temporary folder, so no name list or data of the project's folders is
        // near it.
        const std::optional<Finished> run = Start(QStringLiteral(DARIVO_EXE), c.arguments, QDir::tempPath());
        ASSERT_TRUE(run) << "darivo did not end";
        EXPECT_EQ(run->exitCode, c.exitCode);
        EXPECT_TRUE(run->output.contains(c.output)) << run->output.toStdString();
        EXPECT_TRUE(run->errors.contains(c.errors)) << run->errors.toStdString();
        // An empty expected output would pass the contains check above on its own, so here nothing
        // at all may have been printed.
        if (c.output.isEmpty()) {
            EXPECT_TRUE(run->output.isEmpty()) << run->output.toStdString();
        }
        if (c.errors.isEmpty()) {
            EXPECT_TRUE(run->errors.isEmpty()) << run->errors.toStdString();
        }
    }
}

TEST(Version, TheAboutBoxNamesTheReleaseThatVersionPrints) {
    // One number for the program: the About box shows the major and minor of what --version prints.
    ProgramRun run;
    const QString printed = QStringLiteral(DARIVO_PROJECT_VERSION);
    // The About box keeps the first two dot-separated parts: a version of 2.3.1 would show "V
    // 2.3".
    EXPECT_EQ(run.program().AboutBox().Version.Caption(),
              QStringLiteral("V ") + printed.section(QLatin1Char('.'), 0, 1));
}

TEST(DarivoCheck, FindsEveryFileOfTheRunFolderUsable) {
    QTemporaryDir nothingInstalled;
    // The real run folder, with an empty data folder, so every file the check finds is in the run
    // folder itself.
    const std::optional<Finished> run =
        Start(QStringLiteral(DARIVO_EXE), {"--check"}, QStringLiteral(DARIVO_RUN_DIR), nothingInstalled.path());
    ASSERT_TRUE(run) << "darivo --check did not end";
    EXPECT_EQ(run->exitCode, 0) << run->errors.toStdString();
    EXPECT_TRUE(run->errors.isEmpty()) << run->errors.toStdString();
    EXPECT_TRUE(run->output.startsWith(QStringLiteral("All "))) << run->output.toStdString();
    // Exactly one newline: the verdict is a single line, with nothing on standard error.
    EXPECT_EQ(run->output.count(QLatin1Char('\n')), 1) << "one line of verdict";
}

TEST(DarivoCheck, NamesAMissingPictureAndAnUnreadableCaptionFileAndFails) {
    // A copy of the run folder, the program with it, so that nothing of the original is found.
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QDir runFolder(QStringLiteral(DARIVO_RUN_DIR));
    // Copies every file below the run folder, subfolders included, keeping each one's relative
    // path.
    QDirIterator files(runFolder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = QDir(copy.path()).filePath(runFolder.relativeFilePath(from));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
        ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
    }
    // The removed file name must match the start of the first problem checked below.
    ASSERT_TRUE(QFile::remove(QDir(copy.path()).filePath(QStringLiteral("bmp/hit.bmp"))));
    // Present but not a file: no one can read it, root included.
    ASSERT_TRUE(QFile::remove(QDir(copy.path()).filePath(QStringLiteral("captions.txt"))));
    // A folder in place of the file: it exists under that name but cannot be read as a file.
    ASSERT_TRUE(QDir(copy.path()).mkdir(QStringLiteral("captions.txt")));
    // A language's own copy is read too, as the show would read it in that language.
    QFile emptied(QDir(copy.path()).filePath(QStringLiteral("team.de.txt")));
    // Truncated to zero bytes; the check reports it as empty and goes on with the default.
    ASSERT_TRUE(emptied.open(QIODevice::WriteOnly | QIODevice::Truncate));
    emptied.close();
    // An empty data folder inside the copy, passed to Start in place of installed data.
    const QString nothingInstalled = QDir(copy.path()).filePath(QStringLiteral("nothing-installed"));
    ASSERT_TRUE(QDir().mkpath(nothingInstalled));

    // The program is run from the copy, next to the copied files.
    const QString program = QDir(copy.path()).filePath(QFileInfo(QStringLiteral(DARIVO_EXE)).fileName());
    // In English for the log, on a desktop that speaks German too.
    const std::optional<Finished> run =
        Start(program, {"--check"}, copy.path(), nothingInstalled, QStringLiteral("de_DE.UTF-8"));
    ASSERT_TRUE(run) << "darivo --check did not end";
    EXPECT_EQ(run->exitCode, app::kExitCheckFailed);
    const QStringList problems = run->errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three problems, one per line, in this order: the missing picture, the empty team file, then
    // the unreadable captions.
    ASSERT_EQ(problems.size(), 3) << run->errors.toStdString();
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("Cannot open file \"bmp\\hit.bmp\"")))
        << problems[0].toStdString();
    EXPECT_TRUE(problems[1].contains(QStringLiteral("team.de.txt is empty.  Using default.")))
        << problems[1].toStdString();
    EXPECT_TRUE(problems[2].contains(QStringLiteral("captions.txt"))) << problems[2].toStdString();
    // The verdict counts the problems found, here 3.
    EXPECT_TRUE(run->output.startsWith(QStringLiteral("3 of the "))) << run->output.toStdString();
    EXPECT_EQ(run->output.count(QLatin1Char('\n')), 1) << "one line of verdict";
}

}  // namespace

namespace {

TEST(DarivoPrintNames, PrintsTheNamesADrawWouldTakeAfterTheSameImport) {
    QTemporaryDir folder;
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Returns the bare name, which resolves because the program is started in this folder.
        return QString::fromLatin1(name);
    };
    // A header row, ';' separators and Windows line endings, with a row whose names are both blank
    // and a row that differs from another only in case.
    const QString csv =
        write("guests.csv", "Nr.;Vorname;Nachname\r\n1;J\xC3\xBCrgen;Wei\xC3\x9F\r\n2;Ann;Lee\r\n3;;\r\n4;ann;LEE\r\n");
    const QString plain = write("plain.txt", "  Ann Lee \n\n   \nBob\n");
    struct Case {
        const char* what;
        QStringList arguments;
        int exitCode;
        QString output;
        QString errors;
    };
    // The blank row prints nothing. "ann LEE" is still printed, though it counts as a repeat of
    // "Ann Lee". Without a header the header row becomes a name. A ',' separator leaves whole
    // lines as one column. An absent column exits with 1, and import options without --print-names
    // are a usage error.
    const Case cases[] = {
        {"a table by the guess; a repeated name on standard error",
         {"--print-names", csv},
         0,
         "Jürgen Weiß\nAnn Lee\nann LEE\n",
         "Ann Lee appears 2 times\n"},
        {"columns by their headers, in order",
         {"--print-names", csv, "--column", "Nachname", "--column", "Vorname"},
         0,
         "Weiß Jürgen\nLee Ann\nLEE ann\n",
         "Lee Ann appears 2 times\n"},
        {"without a header, columns by number",
         {"--print-names", csv, "--no-header", "--column", "3"},
         0,
         "Nachname\nWeiß\nLee\nLEE\n",
         "Lee appears 2 times\n"},
        {"a separator that splits nothing leaves one column, under its header",
         {"--print-names", csv, "--separator", ","},
         0,
         "1;Jürgen;Weiß\n2;Ann;Lee\n3;;\n4;ann;LEE\n",
         {}},
        {"a plain list: its names, trimmed, no blank ones", {"--print-names", plain}, 0, "Ann Lee\nBob\n", {}},
        {"a column the file does not have",
         {"--print-names", csv, "--column", "Email"},
         1,
         {},
         "Cannot open file \"guests.csv\". It has no column headed \"Email\""},
        {"a plain list has no columns to choose",
         {"--print-names", plain, "--column", "Name"},
         1,
         {},
         "It is a plain list"},
        {"the import options only go with --print-names",
         {csv, "--column", "Vorname"},
         app::kExitBadUsage,
         {},
         "go with --print-names"},
        {"a separator the program does not know",
         {"--print-names", csv, "--separator", "|"},
         app::kExitBadUsage,
         {},
         "--separator takes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Finished> run = Start(QStringLiteral(DARIVO_EXE), c.arguments, folder.path());
        ASSERT_TRUE(run) << "darivo did not end";
        EXPECT_EQ(run->exitCode, c.exitCode) << run->errors.toStdString();
        // The output is compared whole, so order, trimming and the final newline all count.
        EXPECT_EQ(run->output, c.output);
        if (c.errors.isEmpty())
            EXPECT_TRUE(run->errors.isEmpty()) << run->errors.toStdString();
        else
            EXPECT_TRUE(run->errors.contains(c.errors)) << run->errors.toStdString();
    }
}

}  // namespace
