// A file the program reads by its design name is found in the current folder, else beside the
// executable, else in the user's data folder, else in the system's: the first that has it.

#include "toolkit/DataFolders.h"
#include "toolkit/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/** Sets an environment variable for the life of the object, then puts back what was there. */
class ScopedEnvironment {
public:
    // The earlier state is read before overwriting it, so the destructor can either restore the
    // old value or unset the variable.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }

private:
    // Not copied: the name must outlive the object. String literals are used here.
    const char* name_;
    bool had_;
    QByteArray previous_;
};

/** Changes the current folder for the life of the object. */
class ScopedCurrentFolder {
public:
    // The current path is taken before changing it, so the destructor can restore it.
    explicit ScopedCurrentFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~ScopedCurrentFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

const QStringList kFolders{QString(), QStringLiteral("/opt/darivo"),
                           QStringLiteral("/home/op/.local/share/brimvale-darivo"),
                           QStringLiteral("/usr/share/brimvale-darivo")};

TEST(DataFolders, TheFirstFolderThatHasTheFileWinsAndNoneMeansTheCurrentFolder) {
    struct Case {
        const char* name;
        QStringList existing;
        QString expected;
        // FirstExistingPath calls the predicate once per candidate path. Recording each call shows
        // where the search stopped.
        qsizetype looked;  // folders looked in: it stops at the first that has the file
    };
    const QString file = QStringLiteral("bmp/sunset4.bmp");
    const std::vector<Case> cases{
        {"only here", {file}, file, 1},
        {"here and beside the program", {file, "/opt/darivo/bmp/sunset4.bmp"}, file, 1},
        {"beside the program and the user's",
         {"/opt/darivo/bmp/sunset4.bmp", "/home/op/.local/share/brimvale-darivo/bmp/sunset4.bmp"},
         "/opt/darivo/bmp/sunset4.bmp",
         2},
        {"the user's over the system's",
         {"/home/op/.local/share/brimvale-darivo/bmp/sunset4.bmp", "/usr/share/brimvale-darivo/bmp/sunset4.bmp"},
         "/home/op/.local/share/brimvale-darivo/bmp/sunset4.bmp",
         3},
        {"only the system's",
         {"/usr/share/brimvale-darivo/bmp/sunset4.bmp"},
         "/usr/share/brimvale-darivo/bmp/sunset4.bmp",
         4},
        {"a folder of that name is no file elsewhere", {"/usr/share/brimvale-darivo/bmp"}, file, 4},
        {"nowhere", {}, file, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSet<QString> existing(c.existing.begin(), c.existing.end());
        QStringList asked;
        // The predicate answers from the case's set. For "a folder of that name" the set holds
        // only the bmp folder, which never equals a file's path, so all four folders are asked and
        // the file name comes back as given.
        const QString found = toolkit::FirstExistingPath(file, kFolders, [&](const QString& path) {
            asked.append(path);
            return existing.contains(path);
        });
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(asked.size(), c.looked) << asked.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(DataFolders, AreTheCurrentFolderTheProgramsFolderTheUsersDataTheSystemsThenThePrefixs) {
    // XDG_DATA_HOME and XDG_DATA_DIRS are fixed so the expected list is known. The two
    // colon-separated entries become two system folders, in order.
    const ScopedEnvironment home("XDG_DATA_HOME", "/home/op/.local/share");
    const ScopedEnvironment dirs("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    const QStringList expected{QString(),
                               QCoreApplication::applicationDirPath(),
                               QStringLiteral("/home/op/.local/share/brimvale-darivo"),
                               QStringLiteral("/usr/local/share/brimvale-darivo"),
                               QStringLiteral("/usr/share/brimvale-darivo"),
                               QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/brimvale-darivo")};
    EXPECT_EQ(toolkit::DataFolders(), expected);
}

// The same order through SystemPath, over real folders: what an operator does to override the
// installed caption files, and what the current folder still decides.
TEST(DataFolders, SystemPathFindsADesignNameInTheFirstFolderThatHasIt) {
    // The whole tree lives under a temporary folder that QTemporaryDir removes when `root` is
    // destroyed.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir tree(root.path());
    for (const char* folder : {"here", "home/brimvale-darivo/bmp", "system/brimvale-darivo/bmp"})
        ASSERT_TRUE(tree.mkpath(QString::fromLatin1(folder)));
    const ScopedEnvironment home("XDG_DATA_HOME", tree.filePath(QStringLiteral("home")).toLocal8Bit());
    const ScopedEnvironment dirs("XDG_DATA_DIRS", tree.filePath(QStringLiteral("system")).toLocal8Bit());
    // Declared after the environment guards, so at scope exit it is destroyed first and the
    // current folder is restored before the variables are.
    const ScopedCurrentFolder here(tree.filePath(QStringLiteral("here")));

    const auto place = [&](const QString& relative) {
        // Opening for writing creates an empty file. Only its existence matters. An ASSERT inside
        // the lambda returns from the lambda only.
        QFile file(tree.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
    };
    place(QStringLiteral("system/brimvale-darivo/captions.txt"));
    place(QStringLiteral("system/brimvale-darivo/team.txt"));
    place(QStringLiteral("home/brimvale-darivo/team.txt"));
    place(QStringLiteral("system/brimvale-darivo/bmp/hit.bmp"));
    place(QStringLiteral("here/opponents.txt"));
    place(QStringLiteral("system/brimvale-darivo/opponents.txt"));

    struct Case {
        const char* name;
        QString designName;
        QString expected;
    };
    const std::vector<Case> cases{
        {"installed only", "captions.txt", tree.filePath("system/brimvale-darivo/captions.txt")},
        {"the operator's copy overrides the installed one", "team.txt", tree.filePath("home/brimvale-darivo/team.txt")},
        {"a backslash name in a subfolder", "bmp\\hit.bmp", tree.filePath("system/brimvale-darivo/bmp/hit.bmp")},
        {"the current folder comes first", "opponents.txt", "opponents.txt"},
        {"missing everywhere is named as the current folder's", "bmp\\gone.bmp", "bmp/gone.bmp"},
        {"an absolute name is taken as it is", tree.filePath("elsewhere.txt"), tree.filePath("elsewhere.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toolkit::SystemPath(c.designName), c.expected);
    }
}

}  // namespace
